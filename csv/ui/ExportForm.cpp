/*
 * Shows the window that exports one list of a task file as CSV or as a workbook. The radio buttons
 * hold the choice and kind() reads it from them, so there is no separate state to keep in step. A
 * click on Export proposes a file name for that kind, asks for the target, loads the task for its
 * offcut limit, and writes the file in the format its extension names.
 */
#include "csv/ui/ExportForm.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace csvout {

namespace {

const char* suffixOf(csv::ExportKind kind) {
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later. Cuts leaves the switch and takes the return below it.
    switch (kind) {
    case csv::ExportKind::Parts: return "-parts.csv";
    case csv::ExportKind::Raws: return "-raws.csv";
    case csv::ExportKind::Bands: return "-bands.csv";
    case csv::ExportKind::Layout: return "-layout.csv";
    case csv::ExportKind::Costs: return "-costs.csv";
    case csv::ExportKind::Cuts: break;
    }
    return "-cuts.csv";
}

}  // namespace

QString ProposedName(const QString& taskPath, csv::ExportKind kind) {
    const QFileInfo info(taskPath);
    // Only the last extension is dropped: "/jobs/desk.v2.vnt" gives "/jobs/desk.v2-parts.csv". A
    // name without any extension is kept whole, so "/jobs/desk" gives "/jobs/desk-parts.csv".
    const QString base = info.completeSuffix().isEmpty() ? taskPath : info.path() + "/" + info.completeBaseName();
    return base + suffixOf(kind);
}

TForm1::TForm1(const QString& taskPath, std::shared_ptr<kw::SettingsStore> settings, QWidget* parent)
    : QWidget(parent), taskPath_(taskPath), settings_(std::move(settings)) {
    setObjectName("Form1");
    setWindowTitle(tr("Export to a CSV file"));

    SaveDialog1.DefaultExt = QStringLiteral("csv");
    SaveDialog1.Filter = tr("CSV files (*.csv)|*.csv|Spreadsheet workbooks (*.xlsx)|*.xlsx|All files (*)|*");

    auto* group = new QGroupBox(tr("Write"), this);
    // Sharing the group box as parent makes the radio buttons exclude each other.
    PartsButton = new QRadioButton(tr("the parts list"), group);
    PartsButton->setObjectName("PartsButton");
    RawsButton = new QRadioButton(tr("the raws list"), group);
    RawsButton->setObjectName("RawsButton");
    CutsButton = new QRadioButton(tr("the cut list with saw cuts and offcuts"), group);
    CutsButton->setObjectName("CutsButton");
    LayoutButton = new QRadioButton(tr("the layout: each piece placed and each offcut"), group);
    LayoutButton->setObjectName("LayoutButton");
    BandsButton = new QRadioButton(tr("the edge bands with pieces and metres"), group);
    BandsButton->setObjectName("BandsButton");
    CostsButton = new QRadioButton(tr("the costs of boards, bands and saw cuts"), group);
    CostsButton->setObjectName("CostsButton");
    // One button is checked from the start, and exclusive buttons keep it that way, so there is
    // always a kind to export.
    PartsButton->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(PartsButton);
    choices->addWidget(RawsButton);
    choices->addWidget(CutsButton);
    choices->addWidget(LayoutButton);
    choices->addWidget(BandsButton);
    choices->addWidget(CostsButton);

    ExportButton = new QPushButton(tr("Export..."), this);
    ExportButton->setObjectName("ExportButton");
    ExportButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ExportButton);
    buttons->addWidget(CancelButton);
    // The layouts take no part in ownership of the choice: the window owns its widgets as their
    // parent and deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(ExportButton, &QPushButton::clicked, this, &TForm1::ExportButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Parts needs no test of its own: it is what remains when no other button is checked. A new button
// needs a line here and a suffix in suffixOf.
csv::ExportKind TForm1::kind() const {
    if (RawsButton->isChecked()) return csv::ExportKind::Raws;
    if (CutsButton->isChecked()) return csv::ExportKind::Cuts;
    if (LayoutButton->isChecked()) return csv::ExportKind::Layout;
    if (BandsButton->isChecked()) return csv::ExportKind::Bands;
    if (CostsButton->isChecked()) return csv::ExportKind::Costs;
    return csv::ExportKind::Parts;
}

void TForm1::ExportButtonClick() {
    SaveDialog1.FileName = ProposedName(taskPath_, kind());
    // Cancelling the dialog leaves the window open with the choice unchanged.
    if (!SaveDialog1.Execute(this)) return;
    // Both paths are turned into the file system's encoding, since the export functions take byte
    // strings.
    const std::string taskPath = QFile::encodeName(taskPath_).toStdString();
    const std::string outPath = QFile::encodeName(SaveDialog1.FileName).toStdString();
    // Loaded anew at each click, so the offcut limit follows the task file as it is now, not as it
    // was when the window opened.
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    const cutstats::MinOffcut min = cutstats::ReadMinOffcut(*settings_, *task);
    const csv::CsvStyle style = csv::StyleFor(kw::displayNotation());
    // The name as chosen decides, not the proposal, which ends in ".csv"; picking "desk.xlsx"
    // writes a workbook.
    if (SaveDialog1.FileName.endsWith(".xlsx", Qt::CaseInsensitive))
        csv::ExportWorkbookFile(taskPath, outPath, kind(), min, style.decimalMark);
    else
        csv::ExportCsvFile(taskPath, outPath, kind(), min, style);
    // Reached only when the export has succeeded; an exception from loading or writing skips it.
    close();
}

}  // namespace csvout
