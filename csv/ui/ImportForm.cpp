/*
 * Turns a CSV file into rows appended to a task file, with a grid in which the user says what each
 * column holds. Loading a file sets the task and the parsed table, then fills the grid. From there
 * one checking step reads the whole table with the current column mapping, refreshes the problems,
 * warnings and importable items, and decides whether importing is allowed. That step runs again
 * after each change of a mapping box or of the list kind, while a change of code page goes back to
 * loading. Importing uses the items of the last check and closes the window after saving.
 */
#include "csv/ui/ImportForm.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "i18n/Translations.h"
#include "platform/FileRead.h"

namespace csvin {

namespace {

// Rows of the file the preview shows after the header.
constexpr int kPreviewRows = 50;

// A read failure is thrown again with the path in its text. It is a plain runtime_error, so
// LoadFile, which catches only CsvError, lets it pass to its caller instead of listing it under
// Problems.
std::string readFile(const QString& path) {
    try {
        return kw::readRegularFile(QFile::encodeName(path).toStdString());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(TForm1::tr("Cannot read '%1': %2").arg(path, QString::fromUtf8(e.what())).toStdString());
    }
}

}  // namespace

// The texts are translated in TForm1's context, as a free function has no tr of its own. There is
// no default case, and a value outside the cases gives an empty string. A new column needs its
// case here, or its entry in the mapping boxes is blank.
QString ColumnText(csv::Column c) {
    switch (c) {
    case csv::Column::Ignore: return TForm1::tr("(ignore)");
    case csv::Column::Name: return TForm1::tr("Name");
    case csv::Column::Length: return TForm1::tr("Length (X size)");
    case csv::Column::Width: return TForm1::tr("Width (Y size)");
    case csv::Column::Thickness: return TForm1::tr("Thickness (Z size)");
    case csv::Column::Quantity: return TForm1::tr("Quantity");
    case csv::Column::Material: return TForm1::tr("Material");
    case csv::Column::Grain: return TForm1::tr("Grain (yes: do not turn)");
    case csv::Column::Rotate: return TForm1::tr("Rotate (no: do not turn)");
    case csv::Column::Kerf: return TForm1::tr("Kerf (raws)");
    case csv::Column::MinCut: return TForm1::tr("Minimum cut (raws)");
    case csv::Column::UseFirst: return TForm1::tr("Use first (raws)");
    case csv::Column::BandTop: return TForm1::tr("Band on the top edge");
    case csv::Column::BandBottom: return TForm1::tr("Band on the bottom edge");
    case csv::Column::BandLeft: return TForm1::tr("Band on the left edge");
    case csv::Column::BandRight: return TForm1::tr("Band on the right edge");
    case csv::Column::TrimLeft: return TForm1::tr("Trim, left edge");
    case csv::Column::TrimRight: return TForm1::tr("Trim, right edge");
    case csv::Column::TrimTop: return TForm1::tr("Trim, top edge");
    case csv::Column::TrimBottom: return TForm1::tr("Trim, bottom edge");
    case csv::Column::ExtraLength: return TForm1::tr("Extra length (band)");
    }
    return {};
}

TForm1::TForm1(const QString& taskPath, std::shared_ptr<kw::SettingsStore> settings, QWidget* parent)
    : QWidget(parent), taskPath_(taskPath), settings_(std::move(settings)) {
    setObjectName("Form1");
    setWindowTitle(tr("Import parts, raws or edge bands from a CSV file"));
    resize(900, 560);

    OpenDialog1.DefaultExt = QStringLiteral("csv");
    OpenDialog1.Filter = tr("CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*");

    FileLabel = new QLabel(this);
    FileLabel->setObjectName("FileLabel");
    ChooseButton = new QPushButton(tr("Choose file..."), this);
    ChooseButton->setObjectName("ChooseButton");
    EncodingBox = new QComboBox(this);
    EncodingBox->setObjectName("EncodingBox");
    // Each entry carries its encoding key as item data. encoding() reads that key and not the
    // label, so translating the label changes nothing.
    EncodingBox->addItem(tr("UTF-8"), QString::fromStdString(csv::EncodingKey(csv::Encoding::Utf8)));
    EncodingBox->addItem(tr("Western European (Windows-1252)"),
                         QString::fromStdString(csv::EncodingKey(csv::Encoding::Windows1252)));
    EncodingBox->addItem(tr("Chinese (GBK)"), QString::fromStdString(csv::EncodingKey(csv::Encoding::Gbk)));
    PartsButton = new QRadioButton(tr("Parts list"), this);
    PartsButton->setObjectName("PartsButton");
    RawsButton = new QRadioButton(tr("Raws list"), this);
    RawsButton->setObjectName("RawsButton");
    BandsButton = new QRadioButton(tr("Edge bands list"), this);
    BandsButton->setObjectName("BandsButton");
    // A stored value other than "raws" or "bands" selects the parts list. The toggled signals are
    // connected further down, so this first choice does not start a check.
    const std::string list = settings_->readString("csvin", "List", "parts");
    (list == "raws" ? RawsButton : list == "bands" ? BandsButton : PartsButton)->setChecked(true);

    Preview = new QTableWidget(this);
    Preview->setObjectName("Preview");
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Problems = new QListWidget(this);
    Problems->setObjectName("Problems");
    Warnings = new QLabel(this);
    Warnings->setObjectName("Warnings");
    Warnings->setWordWrap(true);
    Warnings->hide();
    ImportButton = new QPushButton(tr("Import"), this);
    ImportButton->setObjectName("ImportButton");
    // Stays off until check() has found at least one item and no problem.
    ImportButton->setEnabled(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("File:"), this));
    top->addWidget(FileLabel, 1);
    top->addWidget(new QLabel(tr("Code page:"), this));
    top->addWidget(EncodingBox);
    top->addWidget(ChooseButton);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(tr("Append as:"), this));
    kindRow->addWidget(PartsButton);
    kindRow->addWidget(RawsButton);
    kindRow->addWidget(BandsButton);
    kindRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ImportButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(kindRow);
    layout->addWidget(new QLabel(tr("Choose what each column holds; sizes are in the task's display unit."), this));
    layout->addWidget(Preview, 3);
    layout->addWidget(Warnings);
    layout->addWidget(new QLabel(tr("Problems (nothing is imported while there is one):"), this));
    layout->addWidget(Problems, 1);
    layout->addLayout(buttons);

    connect(ChooseButton, &QPushButton::clicked, this, &TForm1::ChooseButtonClick);
    connect(ImportButton, &QPushButton::clicked, this, &TForm1::ImportButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    // Choosing another button emits toggled twice, once for the button going off and once for the
    // one going on. Only the second runs the check, so the table is read once per choice.
    for (QRadioButton* button : {PartsButton, RawsButton, BandsButton})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) check();
        });
    // Before a first file is chosen there is nothing to read again, and the new code page simply
    // applies to the next load. Reloading rebuilds the mapping boxes from the remembered mapping,
    // so choices made since the last import are replaced.
    connect(EncodingBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!path_.isEmpty()) LoadFile(path_);
    });
}

// Show events come each time the window is shown again, for example after being hidden. The flag
// keeps the file question to the first one.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // From the event loop once the window is up, so that an error reaches
    // the application's handler.
    QMetaObject::invokeMethod(this, &TForm1::FormShow, Qt::QueuedConnection);
}

// A file loaded before the queued call arrives has already filled the label, and then no dialog
// opens.
void TForm1::FormShow() {
    if (FileLabel->text().isEmpty()) ChooseButtonClick();
}

void TForm1::ChooseButtonClick() {
    if (OpenDialog1.Execute(this)) LoadFile(OpenDialog1.FileName);
}

// Reads the task anew with every file. The rows are checked against this copy, and
// ImportButtonClick later builds the saved task from it.
void TForm1::LoadFile(const QString& path) {
    task_ = kw::CoTask::Create();
    task_->LoadFromFile(QFile::encodeName(taskPath_).toStdString());
    path_ = path;
    FileLabel->setText(path);
    Problems->clear();
    Warnings->hide();
    Preview->clear();
    Preview->setRowCount(0);
    // mapping() walks the grid's columns, so with none left no box of the previous file can be
    // read.
    Preview->setColumnCount(0);
    try {
        table_ = csv::ReadCsv(csv::ToUtf8(readFile(path), encoding()));
    } catch (const csv::CsvError& e) {
        // With the table empty, check() returns at once. Switching the list kind therefore cannot
        // clear the problems listed here or enable the import.
        table_ = {};
        for (const auto& p : e.problems()) Problems->addItem(kw::translated(csv::Describe(p)));
        ImportButton->setEnabled(false);
        return;
    }
    // Must come before the header is taken, because from here on the first record counts as the
    // header. The callback supplies the remembered mapping for whatever line's fields it is given.
    droppedLines_ = csv::DropLinesAboveHeader(
        table_, [this](const std::vector<std::string>& fields) { return csv::RememberedMapping(*settings_, fields); });
    const std::vector<std::string> header =
        table_.records.empty() ? std::vector<std::string>{} : table_.records.front().fields;
    const std::vector<csv::Column> remembered = csv::RememberedMapping(*settings_, header);
    // The extra one is the header record. A file of 200 records shows 51 of them in 52 grid rows,
    // the first holding the mapping boxes. The limit affects the display only, as check() reads
    // the whole table.
    const int rows = std::min<int>(static_cast<int>(table_.records.size()), kPreviewRows + 1);
    Preview->setColumnCount(static_cast<int>(header.size()));
    Preview->setRowCount(rows + 1);
    Preview->setVerticalHeaderItem(0, new QTableWidgetItem(tr("Holds")));
    for (int c = 0; c < static_cast<int>(header.size()); ++c) {
        auto* box = new QComboBox(Preview);
        box->setObjectName(QString("Mapping%1").arg(c));
        for (const csv::Column column : csv::kColumns)
            box->addItem(ColumnText(column), QString::fromStdString(csv::ColumnKey(column)));
        // Set before the signal is connected, so filling the grid does not run a check per column
        // while later columns still lack their box. The single check follows at the end of the
        // load.
        box->setCurrentIndex(box->findData(QString::fromStdString(csv::ColumnKey(remembered[static_cast<size_t>(c)]))));
        connect(box, &QComboBox::currentIndexChanged, this, [this] { check(); });
        Preview->setCellWidget(0, c, box);
    }
    for (int r = 0; r < rows; ++r) {
        const csv::CsvRecord& record = table_.records[static_cast<size_t>(r)];
        Preview->setVerticalHeaderItem(r + 1, new QTableWidgetItem(r == 0 ? tr("Header")
                                                                          : QString::number(record.lines.front())));
        // The header sets the number of columns. With a header of 4 fields, a record of 6 shows
        // its first 4 and a record of 2 leaves two cells empty.
        for (int c = 0; c < static_cast<int>(record.fields.size()) && c < Preview->columnCount(); ++c)
            Preview->setItem(r + 1, c, new QTableWidgetItem(QString::fromStdString(record.fields[static_cast<size_t>(c)])));
    }
    Preview->resizeColumnsToContents();
    check();
}

// Gives null for a column outside the grid, or before a file has filled it.
QComboBox* TForm1::MappingBox(int column) const {
    return qobject_cast<QComboBox*>(Preview->cellWidget(0, column));
}

// A key that is not recognised falls back to UTF-8.
csv::Encoding TForm1::encoding() const {
    return csv::EncodingFromKey(EncodingBox->currentData().toString().toStdString()).value_or(csv::Encoding::Utf8);
}

csv::ListKind TForm1::kind() const {
    if (RawsButton->isChecked()) return csv::ListKind::Raws;
    return BandsButton->isChecked() ? csv::ListKind::Bands : csv::ListKind::Parts;
}

// One entry per grid column, in file order, so that the positions match the fields of the records.
// Every column must already have its box, since the result of MappingBox is used without a null
// test.
std::vector<csv::Column> TForm1::mapping() const {
    std::vector<csv::Column> out;
    for (int c = 0; c < Preview->columnCount(); ++c)
        out.push_back(csv::ColumnFromKey(MappingBox(c)->currentData().toString().toStdString())
                          .value_or(csv::Column::Ignore));
    return out;
}

// Does nothing until a file has been loaded with at least one record. Otherwise it reads
// everything afresh, so the problems, warnings, items and button state all belong to the same
// mapping and list kind.
void TForm1::check() {
    if (!task_ || table_.records.empty()) return;
    Problems->clear();
    const csv::ListReading list = csv::ReadList(table_, mapping(), *task_, kind());
    for (const auto& p : list.problems) Problems->addItem(kw::translated(csv::Describe(p)));
    QStringList warnings;
    // The warning about dropped lines comes from loading and not from reading the list, so it is
    // added again each time the text is rebuilt.
    if (droppedLines_) warnings << tr("Warning: %1").arg(kw::translated(*droppedLines_));
    for (const kw::Message& w : list.warnings) warnings << tr("Warning: %1").arg(kw::translated(w));
    Warnings->setText(warnings.join('\n'));
    Warnings->setVisible(!warnings.isEmpty());
    items_ = list.items;
    // Both tests are needed: a file with nothing to import may have no problems either, and one
    // bad row holds back the whole file.
    ImportButton->setEnabled(list.problems.empty() && !items_.empty());
    ImportButton->setText(list.problems.empty() ? tr("Import %n row(s)", nullptr, static_cast<int>(items_.size()))
                                                : tr("Import"));
}

void TForm1::ImportButtonClick() {
    if (!task_ || items_.empty()) return;
    // Appended to a copy: when saving fails, another click must not append the rows twice.
    const auto updated = kw::CoTask::Create();
    updated->Assign(*task_);
    csv::AppendToTask(*updated, items_, kind());
    updated->SaveToFile(QFile::encodeName(taskPath_).toStdString());
    // The mapping and the list kind are stored only after the save has returned. If saving throws,
    // the settings keep their former values and the window stays open for another try.
    csv::RememberMapping(*settings_, table_.records.front().fields, mapping());
    const csv::ListKind k = kind();
    // These are the words the constructor compares with when it restores the choice, so both
    // places must change together.
    settings_->writeString("csvin", "List", k == csv::ListKind::Raws ? "raws" : k == csv::ListKind::Bands ? "bands" : "parts");
    settings_->flush();
    close();
}

}  // namespace csvin
