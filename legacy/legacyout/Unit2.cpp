/*
 * Runs one export per window: the dialog starts from a name derived from the task file, and the
 * confirmed name goes to legacy::ExportTask. Cancelling skips straight to close(), while an
 * exception leaves before it.
 */
#include "legacy/legacyout/Unit2.h"

#include "legacy/Unit2005.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace legacyout {

QString ReplaceExtension(const QString& path)
{
    // The dot stays, so "job.vnt" gives "job.cut". The minimum keeps chopped() within its valid
    // range: an empty path gives just "cut".
    return path.chopped(std::min<qsizetype>(3, path.size())) + QStringLiteral("cut");
}

TForm1::TForm1(const QString& taskPath, QWidget* parent)
    : ConverterForm(QCoreApplication::translate("legacyout::TForm1", "Export to Lindar 2005"), taskPath, parent)
{
    move(253, 349);
    resize(552, 125);

    Label1 = new QLabel(QCoreApplication::translate("legacyout::TForm1", "File name:"), this);
    Label1->setObjectName("Label1");
    Label1->move(16, 14);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(64, 12, 461, 13);
    ProgressBar1->setValue(ProgressBar1->minimum());
}

void TForm1::FormShow()
{
    // Must precede Execute, which puts the chosen name into the same field for localChosenPath()
    // to read.
    OpenDialog1.FileName = ReplaceExtension(taskPath());
    OpenDialog1.SaveCaption = QCoreApplication::translate("legacyout::TForm1", "Export");
    if (OpenDialog1.Execute(this)) {
        // The file is written either way; the user learns what it lacks.
        const std::string lost = legacy::ExportTask(localTaskPath(), localChosenPath());
        if (!lost.empty())
            showWarning(QString::fromStdString(lost));
    }
    close();
}

}  // namespace legacyout
