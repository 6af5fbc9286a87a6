/*
 * Lets the user choose which columns the raws and parts grids show, with a caption, edit and tab
 * settings and an alignment for each. Both pages come from buildPage, one row per column type, and
 * the row index is the type number throughout. The first showing copies the column collections
 * into the rows with fillRow; closing reads the rows back with valuesOf and rebuilds the
 * collections. In between, the edits live only in the controls.
 */
#include "vornedit/dialogs/Unit7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/FixedWindowLayout.h"

namespace vornedit {

namespace {

// Indexed by column type, so the order must follow the type numbers and there must be an entry for
// each type. The texts are only marked for translation here; buildPage translates them with tr(),
// which looks them up in the same context.
const std::vector<const char*> kRawRowNames = {
    QT_TRANSLATE_NOOP("vornedit::TForm7", "No."), QT_TRANSLATE_NOOP("vornedit::TForm7", "Type"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Specification"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Name"), QT_TRANSLATE_NOOP("vornedit::TForm7", "XSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "YSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "ZSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Stock Number"),
    QT_TRANSLATE_NOOP("vornedit::TForm7", "Remain Number"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Used Number"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Cut Width"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Cut Length"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Min Cut Size"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Use First"),
    QT_TRANSLATE_NOOP("vornedit::TForm7", "Trim Left"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Trim Right"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Trim Top"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Trim Bottom"),
    QT_TRANSLATE_NOOP("vornedit::TForm7", "Price"),
};

// Same rule as for the raws: the position is the part column type, so "DirXY" at position 7 labels
// type 7.
const std::vector<const char*> kPartRowNames = {
    QT_TRANSLATE_NOOP("vornedit::TForm7", "No."), QT_TRANSLATE_NOOP("vornedit::TForm7", "Type"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Specification"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Name"), QT_TRANSLATE_NOOP("vornedit::TForm7", "XSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "YSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "ZSize"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirXY"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirYX"),
    QT_TRANSLATE_NOOP("vornedit::TForm7", "DirXZ"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirZX"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirYZ"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirZY"), QT_TRANSLATE_NOOP("vornedit::TForm7", "DirID"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Plan Number"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Remain Number"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Used Number"),
    QT_TRANSLATE_NOOP("vornedit::TForm7", "Band Top"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Band Bottom"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Band Left"), QT_TRANSLATE_NOOP("vornedit::TForm7", "Band Right"),
};

// The raw rows' check boxes are CheckBox1 .. CheckBox13 for types 0 to 12,
// CheckBox91 for type 13 and CheckBox92 .. CheckBox95 for the trims; the part
// rows' are CheckBox40 .. CheckBox60.
QString rawCheckBoxName(int type) {
    // Two number ranges, split at kRawUseFirst, keep the raw names clear of the part names: type
    // 12 gives CheckBox13, type 13 gives CheckBox91 and type 14 gives CheckBox92.
    return QString("CheckBox%1").arg(type < kRawUseFirst ? type + 1 : 91 + type - kRawUseFirst);
}
QString partCheckBoxName(int type) { return QString("CheckBox%1").arg(40 + type); }

}  // namespace

// Holds references to both collections, which must outlive the dialog because closing writes to
// them. The rows stay unchecked until the first showing.
TForm7::TForm7(QWidget* parent, TRawColCollection& raws, TPartColCollection& parts,
               MessageFunction message)
    : QDialog(parent), raws_(raws), parts_(parts), message_(std::move(message)) {
    setObjectName("Form7");
    setWindowTitle(tr("Editor Options"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(buildPage(RawRows, kRawColTypeCount, kRawRowNames, RawColDefaultCaption,
                                   rawCheckBoxName),
                         tr("Raw Editor"));
    PageControl1->addTab(buildPage(PartRows, kPartColTypeCount, kPartRowNames,
                                   PartColDefaultCaption, partCheckBoxName),
                         tr("Part Editor"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("Button1");
    connect(close, &QPushButton::clicked, this, &TForm7::Button1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* lay = new kw::FixedWindowLayout(this, QSize(688, 539));
    lay->addWidget(PageControl1, 1);
    lay->addLayout(buttons);
}

// Fills rows with one entry per type and returns the page in a scroll area, which has no parent
// until addTab takes it. rows must be a member of the dialog, since the check box handlers keep a
// reference to it.
QWidget* TForm7::buildPage(std::vector<Row>& rows, int typeCount,
                           const std::vector<const char*>& names,
                           const std::function<std::string(int)>& defaultCaption,
                           const std::function<QString(int)>& checkBoxName) {
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    const QString headings[] = {tr("Type"),       tr("Caption"),      tr("Can Edit"),   tr("Tab Stop"),
                                tr("Left Align"), tr("Center Align"), tr("Right Align")};
    for (int c = 0; c < 7; ++c) grid->addWidget(new QLabel(headings[c], page), 0, c);
    rows.reserve(static_cast<size_t>(typeCount));
    for (int type = 0; type < typeCount; ++type) {
        const QString suffix = QString::number(type);
        Row r{};
        r.Shown = new QCheckBox(tr(names[static_cast<size_t>(type)]), page);
        r.Shown->setObjectName(checkBoxName(type));
        r.Caption = new QLineEdit(page);
        // The names with a suffix are the same on both pages, for example Caption3, so a search by
        // name has to start from the page.
        r.Caption->setObjectName("Caption" + suffix);
        r.CanEdit = new QCheckBox(page);
        r.CanEdit->setObjectName("CanEdit" + suffix);
        r.TabStop = new QCheckBox(page);
        r.TabStop->setObjectName("TabStop" + suffix);
        r.Left = new QRadioButton(page);
        r.Left->setObjectName("LeftAlign" + suffix);
        r.Centre = new QRadioButton(page);
        r.Centre->setObjectName("CenterAlign" + suffix);
        r.Right = new QRadioButton(page);
        r.Right->setObjectName("RightAlign" + suffix);
        // Each row's three buttons are exclusive among themselves only.
        r.Aligns = new QButtonGroup(page);
        // The button ids are the alignment values themselves, so checkedId() can be stored and
        // button() can look one up without a conversion.
        r.Aligns->addButton(r.Left, kAlignLeft);
        r.Aligns->addButton(r.Right, kAlignRight);
        r.Aligns->addButton(r.Centre, kAlignCentre);
        QWidget* cells[] = {r.Shown, r.Caption, r.CanEdit, r.TabStop, r.Left, r.Centre, r.Right};
        for (int c = 0; c < 7; ++c) {
            // Grid row 0 holds the headings. The cells after the check box start disabled to match
            // its unchecked state, because toggled fires only on a change.
            grid->addWidget(cells[c], type + 1, c);
            if (c > 0) cells[c]->setEnabled(false);
        }
        rows.push_back(r);
    }
    // The empty row below the last one takes the spare height and keeps the rows together at the
    // top.
    grid->setRowStretch(typeCount + 1, 1);
    for (int type = 0; type < typeCount; ++type) {
        // The handler finds its row by index, and copies defaultCaption because the parameter
        // refers to an object that may be gone once the page is built.
        connect(rows[static_cast<size_t>(type)].Shown, &QCheckBox::toggled, this,
                [this, &rows, type, defaultCaption] {
                    RowCheckClick(rows[static_cast<size_t>(type)], defaultCaption(type));
                });
    }
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

// Switching a row off only disables its cells. Switching it on again keeps a caption that is not
// empty, but sets editing, tab stop and centre alignment afresh.
void TForm7::RowCheckClick(Row& row, const std::string& defaultCaption) {
    const bool on = row.Shown->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{row.Caption, row.CanEdit, row.TabStop,
                                                      row.Left, row.Centre, row.Right})
        w->setEnabled(on);
    if (!on) return;
    if (row.Caption->text().isEmpty()) row.Caption->setText(QString::fromStdString(defaultCaption));
    row.CanEdit->setChecked(true);
    row.TabStop->setChecked(true);
    row.Centre->setChecked(true);
}

// A column that is not shown leaves its row as built, unchecked and disabled.
void TForm7::fillRow(Row& row, const TOptionRow& values) {
    if (!values.Shown) return;
    // Checking the row first gives it the defaults; the stored values follow.
    row.Shown->setChecked(true);
    row.Caption->setText(QString::fromStdString(values.Caption));
    row.CanEdit->setChecked(values.CanEdit);
    row.TabStop->setChecked(values.TabStop);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all three are cleared. If no button has the stored alignment, none is left checked.
    row.Aligns->setExclusive(false);
    for (QAbstractButton* b : row.Aligns->buttons()) b->setChecked(false);
    row.Aligns->setExclusive(true);
    if (QAbstractButton* b = row.Aligns->button(values.Align)) b->setChecked(true);
}

// Both sides are built with the same type count, which is what makes the shared index valid.
void TForm7::FormShow() {
    const auto rawValues = OptionRowsOf(raws_, kRawColTypeCount);
    for (size_t i = 0; i < RawRows.size(); ++i) fillRow(RawRows[i], rawValues[i]);
    const auto partValues = OptionRowsOf(parts_, kPartColTypeCount);
    for (size_t i = 0; i < PartRows.size(); ++i) fillRow(PartRows[i], partValues[i]);
    PageControl1->setCurrentIndex(0);
}

// Returns a value for each type, shown or not, in type order. The alignment is -1 when no button
// of the row is checked, as in a row never switched on.
std::vector<TOptionRow> TForm7::valuesOf(const std::vector<Row>& rows) {
    std::vector<TOptionRow> values;
    for (const Row& r : rows)
        values.push_back(TOptionRow{r.Shown->isChecked(), r.Caption->text().toStdString(),
                                    r.CanEdit->isChecked(), r.TabStop->isChecked(),
                                    r.Aligns->checkedId()});
    return values;
}

// The two grids are handled separately: if one has no column chosen, the user is told and the
// other is still rebuilt.
void TForm7::FormClose() {
    if (!RebuildColumns(valuesOf(RawRows), raws_))
        message_(this, tr("Warning"), tr("No column is chosen for the raws grid: it keeps its columns."));
    if (!RebuildColumns(valuesOf(PartRows), parts_))
        message_(this, tr("Warning"), tr("No column is chosen for the parts grid: it keeps its columns."));
}

void TForm7::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can receive further show events, for instance after being hidden. Filling the rows
    // again would overwrite what the user has changed.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TForm7::done(int result) {
    // Every way of closing applies the rows, once.
    if (shown_ && !closed_) {
        // Set before FormClose, because a message shown there may let another close request in,
        // which would otherwise apply the rows twice. A dialog that was never shown has unfilled
        // rows and must not apply them. Neither flag is reset, so one object serves one showing.
        closed_ = true;
        FormClose();
    }
    QDialog::done(result);
}

}  // namespace vornedit
