// The csvin window: a CSV file (parts, raws or edge bands) in a preview with the column mapping the user can
// change, every refused row listed, and the import into the task file named
// on the command line once the whole file is good.
#pragma once

#include <QWidget>
#include <memory>

#include "csv/ListImport.h"
#include "legacy/ui/OpenDialog.h"
#include "platform/SettingsStore.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace csvin {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(const QString& taskPath, std::shared_ptr<kw::SettingsStore> settings, QWidget* parent = nullptr);

    legacy::OpenDialog OpenDialog1;

    QLabel* FileLabel;
    QPushButton* ChooseButton;
    QComboBox* EncodingBox;  // the file's code page; a change reads the file again
    QRadioButton* PartsButton;
    QRadioButton* RawsButton;
    QRadioButton* BandsButton;
    QTableWidget* Preview;  // row 0: a mapping box per column, then the header and rows
    QListWidget* Problems;
    QLabel* Warnings;  // what the import assumes for the whole file; hidden when nothing
    QPushButton* ImportButton;
    QPushButton* CancelButton;

    // Reads the file into the preview with the remembered mapping.
    void LoadFile(const QString& path);
    // The mapping box of a column.
    QComboBox* MappingBox(int column) const;

    // Asks for the file once the window is up.
    void FormShow();
    void ChooseButtonClick();
    void ImportButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    csv::ListKind kind() const;
    csv::Encoding encoding() const;
    std::vector<csv::Column> mapping() const;
    // Reads the rows with the current mapping and lists the problems.
    void check();

    QString taskPath_;
    QString path_;  // the CSV file shown
    std::shared_ptr<kw::SettingsStore> settings_;
    std::shared_ptr<kw::ITask> task_;
    csv::CsvTable table_;  // from the header on
    std::optional<kw::Message> droppedLines_;  // the warning of DropLinesAboveHeader
    std::vector<csv::ListItem> items_;
    bool shown_ = false;
};

// The column's name as the mapping box shows it.
QString ColumnText(csv::Column c);

}  // namespace csvin
