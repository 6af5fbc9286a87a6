/*
 * Runs one import per window: the chosen .cut file goes through legacy::ImportTask into the task
 * file, and an exception from it skips close().
 */
#include "legacy/legacyin/Unit1.h"

#include "legacy/Unit2005.h"

#include <QCoreApplication>
#include <QScreen>

namespace legacyin {

TForm1::TForm1(const QString& taskPath, QWidget* parent)
    : ConverterForm(QCoreApplication::translate("legacyin::TForm1", "Lindar 2005 file import"), taskPath, parent)
{
    setFixedSize(210, 86);
    if (const QScreen* screen = this->screen()) {
        // With an available area of 1920 by 1080 at the origin, the 210 by 86 frame lands at (855,
        // 497).
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::FormShow()
{
    if (OpenDialog1.Execute(this)) {
        const std::string missing = legacy::ImportTask(localChosenPath(), localTaskPath());
        if (!missing.empty())
            showWarning(QString::fromStdString(missing));
    }
    close();
}

}  // namespace legacyin
