// The import window: asks for a .cut file and imports it over the task file
// named on the command line.
#pragma once

#include "legacy/ui/ConverterForm.h"

namespace legacyin {

class TForm1 : public legacy::ConverterForm {
public:
    explicit TForm1(const QString& taskPath, QWidget* parent = nullptr);

    // Asks for the file to import, imports it and closes the window; an
    // error leaves the window open and the task file as it was. Values the
    // file lacks are named in a warning.
    void FormShow() override;
};

}  // namespace legacyin
