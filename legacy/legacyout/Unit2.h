// The export window: asks for the .cut file to write and exports the task
// file named on the command line into it.
#pragma once

#include "legacy/ui/ConverterForm.h"

class QLabel;
class QProgressBar;

namespace legacyout {

// path without its last three characters, followed by "cut".
QString ReplaceExtension(const QString& path);

class TForm1 : public legacy::ConverterForm {
public:
    explicit TForm1(const QString& taskPath, QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* ProgressBar1;

    // Proposes the task's name with the .cut extension, exports into the
    // chosen file, names what the file could not keep in a warning and
    // closes the window; an error leaves the window open.
    void FormShow() override;
};

}  // namespace legacyout
