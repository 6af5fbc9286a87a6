/*
 * Shows a picture in a frameless window that closes when clicked or, if asked to, after a count of
 * timer ticks.
 */
#include "vorn/Unit3.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace vorn {

TForm3::TForm3(bool withTimer, QWidget* parent, const QString& picturePath)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), withTimer_(withTimer)
{
    setObjectName("Form3");
    setFixedSize(600, 400);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 600, 400);
    Image1->setScaledContents(true);
    QPixmap picture(":/vorn/logo.jpg");
    // Loaded apart, so that a failed load leaves the built-in picture in place.
    QPixmap own;
    if (own.load(picturePath))
        picture = own;
    Image1->setPixmap(picture);
    // A plain QLabel has no click signal, so its mouse events are watched in eventFilter.
    Image1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ticks_ = 0;
    if (withTimer_)
        Timer1->start();
}

void TForm3::Timer1Timer()
{
    // Ticks come once a second: five only count, the sixth closes the window.
    if (++ticks_ > 5) {
        ticks_ = 0;
        Timer1->stop();
        accept();
    }
}

void TForm3::Image1Click()
{
    accept();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorn
