// "Check Layouts ...": the faults of the layout check of every job, one line
// each. Choosing one shows its job in the editor with the cut selected.
// Before the print plug-in runs the same list is offered, with the choice
// to print anyway.
#pragma once

#include <vector>

#include <QDialog>

#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"
#include "platform/ModalBoxes.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

class EditorControl;

class TCheckLayouts : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Review, BeforePrint };
    // Result codes besides Rejected (closed without a choice).
    static constexpr int kShow = 2, kPrintAnyway = 3;

    TCheckLayouts(QWidget* parent, std::vector<kw::JobFault> faults, Purpose purpose);

    // The fault that "Show" was pressed for, or null.
    const kw::JobFault* chosen() const;

    QLabel* Label1;
    QListWidget* ListView1;
    QPushButton* ShowButton;
    QPushButton* PrintButton;  // before printing only
    QPushButton* CloseButton;

private:
    std::vector<kw::JobFault> faults_;
};

// Checks every job of task. Without faults: before printing nothing is
// shown, otherwise a message says that every job passes. With faults: the
// list; a chosen fault is shown in editor. Returns whether printing may go
// on: no fault, or the user chose to print anyway.
bool ReviewLayouts(QWidget* parent, kw::ModalBoxes& modal, const kw::ITask& task, EditorControl& editor,
                   TCheckLayouts::Purpose purpose);

}  // namespace vorn
