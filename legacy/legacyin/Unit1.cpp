#include "legacy/legacyin/Unit1.h"

#include "legacy/Unit2005.h"

#include <QScreen>

namespace legacyin {

TForm1::TForm1(const QString& taskPath, QWidget* parent)
    : ConverterForm(QStringLiteral("Lindar2005文件导入"), taskPath, parent)
{
    setFixedSize(210, 86);
    if (const QScreen* screen = this->screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::FormShow()
{
    if (OpenDialog1.Execute(this))
        legacy::ImportTask(localChosenPath(), localTaskPath());
    close();
}

}  // namespace legacyin
