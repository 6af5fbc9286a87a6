// What the "Raws Editor" and "Parts Editor" windows share: a large grid that
// fills the window, its hidden type list, and the window's place kept in the
// user's settings.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>

#include "contract/TaskStore.h"
#include "platform/SettingsStore.h"
#include "vornedit/control/DrawGrid.h"

namespace vornedit {

class TPopOutForm : public QDialog {
    Q_OBJECT
public:
    // section: where the window's place is kept.
    TPopOutForm(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings, std::string section,
                const QString& caption, const QSize& designSize, const char* gridName,
                const char* listName, bool editableList);
    ~TPopOutForm() override;

    // The grid opens the menu on a right click.
    void setGridMenu(QMenu* menu);

    std::shared_ptr<kw::ITaskHistory> TaskHistory;
    // Runs a change of the task made in the window as the control's undo
    // step; alone, the change just runs.
    std::function<void(const std::function<void()>& change)> RunStep = [](const std::function<void()>& change) {
        change();
    };

protected:
    // Reads and writes the window's place.
    void FormCreate();
    void FormDestroy();
    std::shared_ptr<kw::ITask> task() const { return TaskHistory ? TaskHistory->Task() : nullptr; }

    TDrawGrid* grid_;
    QComboBox* list_;

private:
    std::shared_ptr<kw::SettingsStore> settings_;
    std::string section_;
    QMenu* gridMenu_ = nullptr;
};

}  // namespace vornedit
