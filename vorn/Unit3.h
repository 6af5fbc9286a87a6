// The splash window: the program's picture for about six seconds at start,
// or until clicked; "About ..." shows it without the timer.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace vorn {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // picturePath: a picture that replaces the built-in one when it loads.
    explicit TForm3(bool withTimer, QWidget* parent = nullptr, const QString& picturePath = "logo.jpg");

    QLabel* Image1;
    QTimer* Timer1;

    void Timer1Timer();
    void Image1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool withTimer_;
    int ticks_ = 0;
};

}  // namespace vorn
