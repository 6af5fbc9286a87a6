// The window both converters share: caption and font, the dialog for .cut
// files, and the one run of FormShow once the window is up.
#pragma once

#include "legacy/ui/OpenDialog.h"

#include <QWidget>

#include <functional>

namespace legacy {

class ConverterForm : public QWidget {
public:
    ConverterForm(const QString& caption, const QString& taskPath, QWidget* parent);

    OpenDialog OpenDialog1;

    // The converter's work; closes the window when done or cancelled.
    virtual void FormShow() = 0;

    // Shows a warning about a conversion that went through; tests replace it.
    std::function<void(const QString& text)> showWarning;

protected:
    // The task file named on the command line.
    const QString& taskPath() const { return taskPath_; }
    std::string localTaskPath() const;
    std::string localChosenPath() const;

    void showEvent(QShowEvent* event) override;

private:
    QString taskPath_;
    bool shown_ = false;
};

}  // namespace legacy
