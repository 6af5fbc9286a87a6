// The plug-in manager: edits the plug-in list file, which the host reads at
// its next start. It shows the list the host runs and writes the user's own
// (a copy of the installed one the first time).
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "vorn/Modal.h"
#include "vorn/PluginList.h"

// Holds a working copy of the plug-in list in its visible rows: showing the dialog loads them, the
// buttons change them, and only OK saves them. The widgets and click handlers are public, so code
// outside the class can fill in and operate the dialog.
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorn {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // programFolder (with its final separator) is the host's, against which
    // locations are kept relative.
    TForm2(PluginListFiles lists, std::string programFolder, Modal& modal, QWidget* parent = nullptr);

    // The rows as entries, in list order.
    std::vector<PluginEntry> rows() const;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QLabel* Label4;
    QTreeWidget* ListView1;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button2;
    QPushButton* Button3;
    QFileDialog* OpenDialog1;

    void FormShow();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addRow(const PluginEntry& entry);
    void moveSelected(int step);

    PluginListFiles lists_;
    std::string programFolder_;
    // Held by reference, so it must outlive the dialog.
    Modal& modal_;
};

}  // namespace vorn
