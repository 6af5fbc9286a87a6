// The stock library's window: what the library holds, and for the task the
// host handed over, buttons that fill its raws from the library and take
// it off the library once cut. The library is opened for each action only,
// so other programs can use it meanwhile.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace vornstock {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // taskPath may be empty: then the window only shows the library.
    TForm1(std::string libraryPath, std::string taskPath, QWidget* parent = nullptr);

    void FillButtonClick();
    void TakeButtonClick();
    // Lists the library anew.
    void Reload();

    QListWidget* LibraryList;
    QLabel* StatusLabel;
    QPushButton* FillButton;
    QPushButton* TakeButton;
    QPushButton* CloseButton;

private:
    void showLines(const std::vector<std::string>& lines);
    void fault(const QString& text);

    std::string libraryPath_, taskPath_;
};

}  // namespace vornstock
