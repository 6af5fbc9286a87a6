/*
 * Sets up the pop-out window for parts, where a selected cell can bring up either the type list or
 * the band list. Type changes are written here to the part of the current row; without a task or
 * Columns no cell can be selected.
 */
#include "vornedit/dialogs/Unit5.h"

#include <QCoreApplication>

#include "vornedit/control/GridWidgets.h"

namespace vornedit {

TForm5::TForm5(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings)
    : TPopOutForm(parent, std::move(settings), "Parts Editor",
                  QCoreApplication::translate("vornedit::TForm5", "Parts Editor"), QSize(696, 480),
                  "DrawGrid2", "ComboBox5", true),
      DrawGrid2(grid_), ComboBox5(list_), BandList(new QComboBox(grid_->viewport())) {
    BandList->setObjectName("BandList");
    BandList->hide();
    DrawGrid2->OnSelectCell = [this](int c, int r, bool& can) { DrawGrid2SelectCell(c, r, can); };
    ConnectTypeList(*ComboBox5, this, [this] { ComboBox5Change(); });
}

void TForm5::DrawGrid2SelectCell(int col, int row, bool& canSelect) {
    update();
    const auto t = task();
    canSelect = t && Columns &&
                SelectGridCell(*ComboBox5, *DrawGrid2, *Columns, *t->Parts(), col, row,
                               [](const kw::IPart& p) { return p.PartType(); });
    // Called after the type list has had its turn, and for refused cells too: a band cell becomes
    // selectable here, while a cell already accepted stays so.
    if (t && Columns && ShowBandList(*BandList, *DrawGrid2, *Columns, *t, col, row)) canSelect = true;
}

void TForm5::ComboBox5Change() {
    // A typed text that names no type is not written: a part keeps one of
    // the three types.
    const auto t = task();
    if (const int type = TypeListIndex(*ComboBox5); t && type >= 0)
        RunStep([&] { t->Parts()->Item(DrawGrid2->Row() - 1)->setPartType(type); });
}

}  // namespace vornedit
