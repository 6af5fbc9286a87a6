/*
 * Sets up the pop-out window for raws: selecting a cell places the type list, and choosing a type
 * writes it to the raw of the current row. Columns has to be set first, as no cell can be selected
 * without it.
 */
#include "vornedit/dialogs/Unit3.h"

#include <QCoreApplication>

#include "vornedit/control/GridWidgets.h"

namespace vornedit {

TForm3::TForm3(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings)
    : TPopOutForm(parent, std::move(settings), "Raws Editor",
                  QCoreApplication::translate("vornedit::TForm3", "Raws Editor"), QSize(676, 474),
                  "DrawGrid1", "ComboBox1", false),
      DrawGrid1(grid_), ComboBox1(list_) {
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& can) { DrawGrid1SelectCell(c, r, can); };
    ConnectTypeList(*ComboBox1, this, [this] { ComboBox1Change(); });
    // Return true swallows the key press. ComboBox1KeyDown signals this by setting the key to 0;
    // other keys go on to the list.
    new EventHook(ComboBox1, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        int key = static_cast<QKeyEvent*>(e)->key();
        ComboBox1KeyDown(key);
        return key == 0;
    });
}

void TForm3::DrawGrid1SelectCell(int col, int row, bool& canSelect) {
    const auto t = task();
    canSelect = t && Columns &&
                SelectGridCell(*ComboBox1, *DrawGrid1, *Columns, *t->Raws(), col, row,
                               [](const kw::IRaw& r) { return r.RawType(); });
}

void TForm3::ComboBox1Change() {
    const auto t = task();
    // A negative index means no type is chosen and nothing is written. Grid row 1 holds item 0.
    if (const int type = TypeListIndex(*ComboBox1); t && type >= 0)
        RunStep([&] { t->Raws()->Item(DrawGrid1->Row() - 1)->setRawType(type); });
}

void TForm3::ComboBox1KeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    ComboBox1->hide();
    DrawGrid1->setFocus();
    if (NextTabStop) NextTabStop(*DrawGrid1);
}

}  // namespace vornedit
