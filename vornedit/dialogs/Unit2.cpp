/*
 * Builds a window that sums up a task's layouts: areas, saw figures, fewest possible boards, edge
 * bands, costs and the raws used. The constructor lays out empty controls and restores the place
 * and column widths from the settings; ShowTask then fills everything and may be called again for
 * another task, as each list is cleared first. The destructor writes the place and the dragged
 * column widths back. fitting_ and resized_ work together to tell widths set by the window from
 * widths set by the user.
 */
#include "vornedit/dialogs/Unit2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "contract/Bands.h"
#include "cutstats/BandTotals.h"
#include "cutstats/Costs.h"
#include "cutstats/TaskBound.h"
#include "cutstats/SawStats.h"
#include "i18n/SummaryWords.h"
#include "i18n/UserNotation.h"
#include "vornedit/view/GridCells.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

// The properties dialog keeps the defaults for new tasks in this same section, so a new key here
// must not clash with one of those.
constexpr const char* kSection = "taskedit";
// ListView1 has nine columns and only 0 to 7 are remembered. The last one, "Number", is never
// recorded as resized, so ShowTask fits it each time.
constexpr int kStoredColumns = 8;

QLabel* figureLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

// The settings must not be null: they are read here and in ShowTask, and written in the
// destructor, so the window shares ownership of them.
TForm2::TForm2(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings)
    : QDialog(parent), settings_(std::move(settings)) {
    setObjectName("Form2");
    setWindowTitle(tr("Summary"));
    setSizeGripEnabled(true);

    auto* group = new QGroupBox(tr("Summary"), this);
    auto* grid = new QGridLayout(group);
    Label1 = figureLabel("Label1", group);
    Label2 = figureLabel("Label2", group);
    Label3 = figureLabel("Label3", group);
    Label4 = figureLabel("Label4", group);
    Label5 = figureLabel("Label5", group);
    // Raw figures stand in the left column, part figures in the middle and the rate on the right.
    // The saw cuts follow in row 2; the offcuts and the board bound span all three columns because
    // their text can be long.
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Label4, 1, 1);
    grid->addWidget(Label5, 0, 2);
    Label6 = figureLabel("Label6", group);
    Label7 = figureLabel("Label7", group);
    Label8 = figureLabel("Label8", group);
    Label8->setWordWrap(true);
    grid->addWidget(Label6, 2, 0);
    grid->addWidget(Label7, 2, 1);
    grid->addWidget(Label8, 3, 0, 1, 3);
    BoundLabel = figureLabel("BoundLabel", group);
    BoundLabel->setWordWrap(true);
    grid->addWidget(BoundLabel, 4, 0, 1, 3);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({tr("No."), tr("Raw No."), tr("Raw Type"), tr("Raw Spec"), tr("Raw Name"),
                                tr("XSize"), tr("YSize"), tr("ZSize"), tr("Number")});
    ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    // The same columns are right-aligned in the rows ShowTask adds; change both places together.
    for (int c : {5, 6, 7, 8}) ListView1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Grid lines: every cell drawn with its borders.
    ListView1->setStyleSheet("QTreeView::item { border: 1px solid #c0c0c0; border-top: none; "
                             "border-left: none; }");
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("CloseButton");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(group);
    lay->addWidget(new QLabel(tr("Raws Used List :"), this));
    lay->addWidget(ListView1, 1);
    BandsLabel = new QLabel(tr("Edge Bands Used :"), this);
    BandsLabel->setObjectName("BandsLabel");
    BandList = new QTreeWidget(this);
    BandList->setObjectName("BandList");
    BandList->setRootIsDecorated(false);
    BandList->setHeaderLabels({tr("No."), tr("Band"), tr("Edges"), tr("Pieces"), tr("Metres")});
    for (int c : {2, 3, 4}) BandList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Copies the grid lines from ListView1, whose style sheet has to be set before this point.
    BandList->setStyleSheet(ListView1->styleSheet());
    lay->addWidget(BandsLabel);
    lay->addWidget(BandList, 1);
    CostsLabel = new QLabel(this);
    CostsLabel->setObjectName("CostsLabel");
    CostList = new QTreeWidget(this);
    CostList->setObjectName("CostList");
    CostList->setRootIsDecorated(false);
    CostList->setHeaderLabels({tr("Material"), tr("Boards"), tr("Remnants"), tr("Boards cost"), tr("Band cost"),
                               tr("Cut cost"), tr("Total")});
    for (int c = 1; c < CostList->columnCount(); ++c)
        CostList->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    CostList->setStyleSheet(ListView1->styleSheet());
    lay->addWidget(CostsLabel);
    lay->addWidget(CostList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    lay->addLayout(buttons);

    // The window opens where it was, kept within the screen's work area;
    // first showings take two thirds of it, centred.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 900, 600);
    const auto& st = *settings_;
    // The size is settled before the position, because the limits for left and top depend on it.
    // On a work area of 1920 by 1080 with nothing stored this gives 1280 by 720; a stored width of
    // 2500 is cut to 1920.
    QRect place(0, 0, std::min(st.readInt(kSection, "Form2 Width", screen.width() * 2 / 3), screen.width()),
                std::min(st.readInt(kSection, "Form2 Height", screen.height() * 2 / 3), screen.height()));
    // Centring first makes place.left() and place.top() the fallbacks for the two reads that
    // follow.
    place.moveCenter(screen.center());
    // QRect::right() is left + width - 1, hence the + 1. With a work area from 0 to 1919 and a
    // width of 1280 the largest left is 640, so a stored 1800 becomes 640. The width is at most
    // the screen's, so the upper limit never falls below the lower one, which std::clamp requires.
    place.moveTo(std::clamp(st.readInt(kSection, "Form2 Left", place.left()), screen.left(),
                            screen.right() + 1 - place.width()),
                 std::clamp(st.readInt(kSection, "Form2 Top", place.top()), screen.top(),
                            screen.bottom() + 1 - place.height()));
    // Sets the geometry without the window frame. The destructor stores geometry(), which also
    // leaves the frame out, so the window does not creep from one showing to the next.
    setGeometry(place);
    fitting_ = true;
    for (int i = 0; i < kStoredColumns; ++i) {
        const std::string name = "Col" + std::to_string(i) + " Width";
        if (st.contains(kSection, name)) ListView1->setColumnWidth(i, st.readInt(kSection, name, 100));
    }
    fitting_ = false;
    // Connected after the stored widths are restored, so restoring them does not count as a resize
    // by the user. Later changes count only while fitting_ is false.
    connect(ListView1->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!fitting_ && column < kStoredColumns) resized_.insert(column);
    });
}

// Both sources are needed: a width dragged in this showing reaches the settings only in the
// destructor, and a width from an earlier showing is not in resized_.
bool TForm2::userWidth(int column) const {
    return resized_.count(column) > 0 ||
           (column < kStoredColumns && settings_->contains(kSection, "Col" + std::to_string(column) + " Width"));
}

// Runs when the object is destroyed, not when the window is closed. The list still exists here,
// since QWidget deletes its children after this body, so columnWidth gives the final width after
// any number of drags.
TForm2::~TForm2() {
    auto& st = *settings_;
    st.writeInt(kSection, "Form2 Left", geometry().left());
    st.writeInt(kSection, "Form2 Top", geometry().top());
    st.writeInt(kSection, "Form2 Width", geometry().width());
    st.writeInt(kSection, "Form2 Height", geometry().height());
    // Only widths the user chose: a fitted width suits only this task.
    for (int i : resized_) st.writeInt(kSection, "Col" + std::to_string(i) + " Width", ListView1->columnWidth(i));
    st.flush();
}

// Fills Label6 to Label8. The smallest offcut that counts comes from the settings and the task
// together, and the same minimum is passed to the statistics and shown in the text, so the two
// agree.
void TForm2::showSaw(const kw::ITask& task) {
    const cutstats::MinOffcut min = cutstats::ReadMinOffcut(*settings_, task);
    const cutstats::SawFigures saw = cutstats::TaskSawStats(task, min);
    const QString unit = QString::fromStdString(task.LengthUnit());
    const auto length = [&](int64_t v) { return QString::fromStdString(cutstats::ShownLength(task, v)); };
    Label6->setText(saw.guillotine ? tr("Saw Cuts = %1").arg(saw.cutCount)
                                   : tr("Saw Cuts = %1 (a layout is not cut through straight)").arg(saw.cutCount));
    // With an empty unit the text would end in a blank, which trimmed() removes. Passing both
    // values to one arg call replaces the markers in a single pass, so a percent sign in the unit
    // is left alone.
    Label7->setText(tr("Total Cut Length = %1 %2").arg(length(saw.cutLength), unit).trimmed());
    const QString list = QString::fromStdString(cutstats::OffcutList(task, saw.offcuts, kw::displayNotation().decimalPoint));
    Label8->setText(tr("Offcuts of at least %1 × %2: %3")
                        .arg(length(min.length), length(min.width), list.isEmpty() ? tr("none") : list));
}

// Shows the boards used against the lower bound. The label is hidden when the total bound is 0, as
// there is then nothing to compare with.
void TForm2::showBound(const kw::ITask& task) {
    const std::vector<cutstats::MaterialBound> bounds = cutstats::MaterialBounds(task);
    const int64_t least = cutstats::TotalBound(bounds);
    BoundLabel->setVisible(least > 0);
    // Sums over every material, including those without a bound of their own. Those get no line
    // below, so the lines can add up to less than this total: with 3 and 5 boards used the first
    // line says 8 even if only one of the two is listed.
    int64_t used = 0;
    for (const cutstats::MaterialBound& m : bounds) used += m.used;
    QStringList lines{tr("Boards Used = %1, Fewest Possible = %2").arg(used).arg(least)};
    // A single material would only repeat the first line.
    if (bounds.size() > 1)
        for (const cutstats::MaterialBound& m : bounds)
            if (m.bound.Boards > 0)
                lines << tr("%1: %2 used, fewest possible %3")
                             .arg(QString::fromStdString(m.spec))
                             .arg(m.used)
                             .arg(m.bound.Boards);
    BoundLabel->setText(lines.join('\n'));
}

// The heading and the list are shown or hidden together, and the columns are fitted last, once the
// rows they must hold exist.
void TForm2::showBands(const kw::ITask& task) {
    BandList->clear();
    const std::vector<kw::BandTotal> totals = kw::BandTotals(task);
    BandsLabel->setVisible(!totals.empty());
    BandList->setVisible(!totals.empty());
    int no = 0;
    for (const kw::BandTotal& total : totals) {
        auto* item = new QTreeWidgetItem(BandList);
        item->setText(0, QString::number(++no));
        item->setText(1, QString::fromStdString(BandName(task, total.band)));
        item->setText(2, QString::number(total.edges));
        item->setText(3, QString::number(total.pieces));
        item->setText(4, QString::fromStdString(kw::WriteFixed(total.metres, 2, kw::displayNotation())));
        for (int c : {2, 3, 4}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < BandList->columnCount(); ++i) BandList->resizeColumnToContents(i);
}

void TForm2::showCosts(const kw::ITask& task) {
    // Cleared before the price check, so that rows of an earlier task do not stay in the hidden
    // list.
    CostList->clear();
    const bool priced = cutstats::HasPrices(task);
    CostsLabel->setVisible(priced);
    CostList->setVisible(priced);
    if (!priced) return;
    const QString currency = QString::fromStdString(task.Currency());
    CostsLabel->setText(currency.isEmpty() ? tr("Costs :") : tr("Costs (%1) :").arg(currency));
    // Amounts carry two decimals in the user's notation and no currency, which stands once in the
    // heading.
    const auto money = [](double v) { return QString::fromStdString(kw::WriteFixed(v, 2, kw::displayNotation())); };
    const cutstats::CostTable table = cutstats::ComputeCosts(task);
    // Shared by the material rows and the total, so that both fill and align the columns alike.
    const auto addRow = [&](const QString& material, const cutstats::MaterialCost& c) {
        auto* item = new QTreeWidgetItem(CostList);
        item->setText(0, material);
        item->setText(1, QString::number(c.boards));
        item->setText(2, QString::number(c.remnants));
        item->setText(3, money(c.boardCost));
        item->setText(4, money(c.bandCost));
        item->setText(5, money(c.cutCost));
        item->setText(6, money(c.total()));
        for (int col = 1; col < CostList->columnCount(); ++col)
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const cutstats::MaterialCost& c : table.rows) {
        // The thickness is part of the name because rows with the same specification can differ in
        // it.
        addRow(QString::fromStdString(c.specText) + ", " +
                   QString::fromStdString(cutstats::DisplayLength(task, c.thickness)),
               c);
    }
    addRow(tr("Total"), table.sum());
    for (int i = 0; i < CostList->columnCount(); ++i) CostList->resizeColumnToContents(i);
}

void TForm2::ShowTask(const kw::ITask& task) {
    // Computed once and used for both the labels and the list, so the two describe the same state
    // of the task.
    const cutstats::SummaryFigures f = cutstats::ComputeSummary(task);
    const cutstats::SummaryTexts t =
        cutstats::FormatSummary(f, AreaUnitText(task.AreaUnit()), kw::translatedSummaryWords());
    Label1->setText(QString::fromStdString(t.rawArea));
    Label2->setText(QString::fromStdString(t.rawNumber));
    Label3->setText(QString::fromStdString(t.partArea));
    Label4->setText(QString::fromStdString(t.partNumber));
    Label5->setText(QString::fromStdString(t.rate));
    showSaw(task);
    showBound(task);
    showBands(task);
    showCosts(task);

    ListView1->clear();
    const auto raws = task.Raws();
    // A negative size means unlimited and is shown as kInfiniteText; 0 is still written as a
    // length.
    const auto size = [&](int32_t v) {
        return QString::fromStdString(v < 0 ? std::string(kInfiniteText)
                                            : kw::WriteLength(task.ToDisplay(v), kw::LengthStyleOf(task),
                                                              kw::displayNotation()));
    };
    // The first column counts the rows of this list, the second gives the raw's place in the task.
    // If only the raw at index 2 is used, its row shows 1 and 3.
    int no = 0;
    for (const auto& row : f.rows) {
        const auto r = raws->Item(row.rawIndex);
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, QString::number(++no));
        item->setText(1, QString::number(row.rawIndex + 1));
        item->setText(2, QString::fromStdString(TypeText(r->RawType())));
        item->setText(3, QString::fromStdString(r->Spec()));
        item->setText(4, QString::fromStdString(r->Name()));
        item->setText(5, size(r->XSize()));
        item->setText(6, size(r->YSize()));
        item->setText(7, size(r->ZSize()));
        item->setText(8, QString::number(row.boards));
        item->setTextAlignment(1, Qt::AlignCenter);
        for (int c : {5, 6, 7, 8}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Columns whose width the user has not set fit their contents.
    fitting_ = true;
    // Fitting a column emits sectionResized. Without fitting_ the fitted width would be taken for
    // the user's, be stored, and never be fitted again.
    for (int i = 0; i < ListView1->columnCount(); ++i)
        if (!userWidth(i)) ListView1->resizeColumnToContents(i);
    fitting_ = false;
}

}  // namespace vornedit
