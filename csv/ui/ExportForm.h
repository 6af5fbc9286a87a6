// The csvout window: which list to write (parts, raws, the cut list with the
// saw figures, the layout, or the edge bands with their pieces and metres),
// then the file to write it to: a CSV file, or a workbook for a name ending
// in .xlsx.
#pragma once

#include <QWidget>
#include <memory>

#include "csv/ListExport.h"
#include "legacy/ui/OpenDialog.h"
#include "platform/SettingsStore.h"

class QPushButton;
class QRadioButton;

namespace csvout {

// The proposed file name: the task's path with "-parts.csv", "-raws.csv",
// "-cuts.csv" or "-bands.csv" in place of its extension.
QString ProposedName(const QString& taskPath, csv::ExportKind kind);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(const QString& taskPath, std::shared_ptr<kw::SettingsStore> settings, QWidget* parent = nullptr);

    legacy::OpenDialog SaveDialog1;

    QRadioButton* PartsButton;
    QRadioButton* RawsButton;
    QRadioButton* CutsButton;
    QRadioButton* LayoutButton;
    QRadioButton* BandsButton;
    QRadioButton* CostsButton;
    QPushButton* ExportButton;
    QPushButton* CancelButton;

    // Asks for the file and writes the chosen list into it; closes when done.
    void ExportButtonClick();

private:
    csv::ExportKind kind() const;

    QString taskPath_;
    std::shared_ptr<kw::SettingsStore> settings_;
};

}  // namespace csvout
