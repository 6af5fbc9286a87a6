/*
 * Sets up the state both converters build on: caption, font, dialog defaults and the warning box.
 * The first show event queues FormShow, where the derived window runs the dialog and converts. The
 * local path helpers then turn the two file names into the byte strings the conversion functions
 * take.
 */
#include "legacy/ui/ConverterForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

namespace legacy {

ConverterForm::ConverterForm(const QString& caption, const QString& taskPath, QWidget* parent)
    : QWidget(parent), taskPath_(taskPath)
{
    setObjectName("Form1");
    setWindowTitle(caption);
    QFont font(QStringLiteral("宋体"));
    // A pixel size keeps the text in step with the windows' fixed pixel positions, whatever the
    // screen's DPI.
    font.setPixelSize(12);
    setFont(font);

    showWarning = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("legacy::ConverterForm", "Warning"), text,
                        QMessageBox::Ok, this);
        // Without this Qt guesses the format, and a text that looks like HTML would be shown as
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    OpenDialog1.DefaultExt = QStringLiteral("cut");
    OpenDialog1.FileName = QStringLiteral("*.cut");
    OpenDialog1.Filter = QCoreApplication::translate("legacy::ConverterForm",
                                                     "Lindar 2005 task files(*.cut)|*.cut|All files(*.*)|*.*");
}

std::string ConverterForm::localTaskPath() const
{
    return QFile::encodeName(taskPath_).toStdString();
}

std::string ConverterForm::localChosenPath() const
{
    // Names the chosen file only after Execute has returned true; before that the field holds the
    // proposal or the "*.cut" pattern.
    return QFile::encodeName(OpenDialog1.FileName).toStdString();
}

void ConverterForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again when a hidden window reappears; the flag keeps that from
    // starting a second conversion.
    if (shown_)
        return;
    shown_ = true;
    // From the event loop once the window is up, so that an error reaches
    // the application's handler.
    QMetaObject::invokeMethod(this, &ConverterForm::FormShow, Qt::QueuedConnection);
}

}  // namespace legacy
