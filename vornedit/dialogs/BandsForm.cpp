/*
 * Shows the task's edge bands as table rows and turns each user action into a change of the task.
 * Buttons, check box and cell edits go through step(), which runs the change inside the caller's
 * step function and then refills the widgets from the task, so what is shown comes from the task
 * and not from what was typed. Row r of the table stands for band r of the collection. Refilling
 * sets cell texts and so fires the table's change signal again; loading_ marks that time and makes
 * CellChanged ignore it.
 */
#include "vornedit/dialogs/BandsForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <stdexcept>

#include "contract/Bands.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/dialogs/PropertiesForm.h"

namespace vornedit {

namespace {

// The three lengths of a band, by table column.
int32_t lengthOf(const kw::IBand& band, int column) {
    // Every column other than thickness and width falls to the extra length, so callers must pass
    // one of the three length columns. The same holds for setLengthOf.
    switch (column) {
    case TBandsForm::kThickness: return band.Thickness();
    case TBandsForm::kWidth: return band.Width();
    default: return band.ExtraLength();
    }
}

void setLengthOf(kw::IBand& band, int column, int32_t v) {
    switch (column) {
    case TBandsForm::kThickness: band.setThickness(v); break;
    case TBandsForm::kWidth: band.setWidth(v); break;
    default: band.setExtraLength(v); break;
    }
}

}  // namespace

TBandsForm::TBandsForm(QWidget* parent, std::shared_ptr<kw::ITaskHistory> history, StepFunction step,
                       MessageFunction message)
    : QDialog(parent), history_(std::move(history)), step_(std::move(step)), message_(std::move(message)) {
    setObjectName("BandsForm");
    setWindowTitle(tr("Edge Bands"));
    BandTable = new QTableWidget(0, kColumnCount, this);
    BandTable->setObjectName("BandTable");
    BandTable->setHorizontalHeaderLabels(
        {tr("Name"), tr("Thickness"), tr("Width"), tr("Extra Length"), tr("Price per Metre")});
    BandTable->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    BandTable->setSelectionMode(QAbstractItemView::SingleSelection);
    BandTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
        // the table could then click one of them.
        b->setAutoDefault(false);
        return b;
    };
    AddButton = button(tr("Add"), "AddButton");
    EditButton = button(tr("Edit"), "EditButton");
    DeleteButton = button(tr("Delete"), "DeleteButton");
    CloseButton = button(tr("Close"), "CloseButton");
    FinishedBox = new QCheckBox(tr("Sizes are finished sizes"), this);
    FinishedBox->setObjectName("FinishedBox");
    FinishedBox->setToolTip(
        tr("The parts' sizes include their edge bands: each part is cut smaller by the thickness of the bands on "
           "its edges."));

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {AddButton, EditButton, DeleteButton}) side->addWidget(b);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(BandTable, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FinishedBox);
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    lay->addLayout(bottom);
    resize(560, 320);

    connect(AddButton, &QPushButton::clicked, this, &TBandsForm::AddClick);
    connect(EditButton, &QPushButton::clicked, this, &TBandsForm::EditClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBandsForm::DeleteClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // The clicked signal comes only from the user. A toggled signal would also fire from
    // setChecked in LoadFromTask and record a step nobody made.
    connect(FinishedBox, &QCheckBox::clicked, this, &TBandsForm::FinishedClick);
    connect(BandTable, &QTableWidget::itemChanged, this, &TBandsForm::CellChanged);
    // Comes last because it fills widgets created above; the change signal is already connected by
    // now, and loading_ keeps it quiet.
    LoadFromTask();
}

void TBandsForm::LoadFromTask() {
    loading_ = true;
    const auto t = task();
    const auto bands = t->Bands();
    // Read before the row count changes, since removing rows can move the table's current cell.
    const int current = BandTable->currentRow();
    BandTable->setRowCount(bands->Count());
    // Items are kept and only their texts set: this runs inside the table's
    // own change signal, whose item must outlive it.
    const auto setCell = [this](int r, int c, const std::string& text, Qt::Alignment align) {
        QTableWidgetItem* item = BandTable->item(r, c);
        // Only cells of newly added rows have no item yet; the alignment is set once, when the
        // item is made.
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(align);
            BandTable->setItem(r, c, item);
        }
        item->setText(QString::fromStdString(text));
    };
    for (int32_t r = 0; r < bands->Count(); ++r) {
        const auto b = bands->Item(r);
        setCell(r, kName, b->Name(), Qt::AlignLeft | Qt::AlignVCenter);
        // Relies on thickness, width and extra length being neighbours in the Column enumeration.
        for (int c = kThickness; c <= kExtraLength; ++c)
            setCell(r, c, FormatFixed(t->ToDisplay(lengthOf(*b, c)), kw::LengthStyleOf(*t)), Qt::AlignRight | Qt::AlignVCenter);
        setCell(r, kPrice, FormatFixed(b->Price(), 2), Qt::AlignRight | Qt::AlignVCenter);
    }
    // The row is restored only if it still exists: with row 4 current and four bands left after a
    // deletion, the table's own choice stands.
    if (current >= 0 && current < bands->Count()) BandTable->setCurrentCell(current, BandTable->currentColumn());
    FinishedBox->setChecked(t->SizesAreFinished());
    DeleteButton->setEnabled(bands->Count() > 0);
    EditButton->setEnabled(bands->Count() > 0);
    loading_ = false;
}

void TBandsForm::step(const std::function<void(kw::ITask&)>& change) {
    // task() is called inside the lambda, so the change reaches the task that is current when the
    // caller runs it, not one fetched earlier.
    step_([&] { change(*task()); });
    LoadFromTask();
}

void TBandsForm::AddClick() {
    // The count before adding is the index of the new band: with three bands, row is 3 and the
    // name becomes "Band 4".
    const int32_t row = task()->Bands()->Count();
    step([&](kw::ITask& t) {
        t.Bands()->Add()->setName(tr("Band %1").arg(row + 1).toStdString());
    });
    // step() has already refilled the table, so the new row and its item exist and can be edited.
    BandTable->setCurrentCell(row, kName);
    BandTable->editItem(BandTable->item(row, kName));
}

void TBandsForm::EditClick() {
    if (QTableWidgetItem* item = BandTable->currentItem()) BandTable->editItem(item);
}

void TBandsForm::DeleteClick() {
    const int32_t row = BandTable->currentRow();
    // The current row is -1 when no cell is current. Returning here also avoids an undo step that
    // changes nothing.
    if (row < 0 || row >= task()->Bands()->Count()) return;
    step([&](kw::ITask& t) {
        // Both calls belong to one step, so that a single undo brings back the band together with
        // the parts' references to it.
        t.Bands()->Delete(row);
        kw::BandDeleted(t, row);
    });
}

void TBandsForm::FinishedClick() {
    const bool on = FinishedBox->isChecked();
    step([&](kw::ITask& t) { t.setSizesAreFinished(on); });
}

void TBandsForm::CellChanged(QTableWidgetItem* item) {
    if (loading_ || !item) return;
    const int row = item->row(), column = item->column();
    const QString text = item->text();
    if (column == kName) {
        step([&](kw::ITask& t) { t.Bands()->Item(row)->setName(text.toStdString()); });
        return;
    }
    int32_t v = 0;
    try {
        // A price is read as a plain decimal; the other columns follow the task's length style,
        // which may use fractions.
        if (column == kPrice) {
            const double price = ParseDecimal(text);
            if (price < 0) throw std::invalid_argument(tr("A price must not be negative.").toStdString());
            step([&](kw::ITask& t) { t.Bands()->Item(row)->setPrice(price); });
            return;
        }
        const double shown = ParseLength(text, kw::LengthStyleOf(*task()));
        if (shown < 0) throw std::invalid_argument(tr("A length must not be negative.").toStdString());
        // The typed value is in display units and is turned into the task's whole-number units,
        // the reverse of ToDisplay in LoadFromTask.
        v = task()->FromDisplay(shown);
    } catch (const std::exception& e) {
        message_(this, tr("Error"), QString::fromStdString(e.what()));
        // Nothing was stored, so refilling replaces the refused text with the task's value.
        LoadFromTask();
        return;
    }
    step([&](kw::ITask& t) { setLengthOf(*t.Bands()->Item(row), column, v); });
}

}  // namespace vornedit
