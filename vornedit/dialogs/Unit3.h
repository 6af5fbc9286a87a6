// The "Raws Editor" window: the raws in a large grid. The control routes the
// grid's painting, editing, keys, double clicks and row moves to its own raws
// handlers; the window adds its place, the growth of the list when the empty
// row is entered, and the type list.
#pragma once

#include <functional>

#include "vornedit/dialogs/PopOutForm.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

class TForm3 : public TPopOutForm {
    Q_OBJECT
public:
    TForm3(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings);

    void DrawGrid1SelectCell(int col, int row, bool& canSelect);
    void ComboBox1Change();
    void ComboBox1KeyDown(int& key);

    TDrawGrid* DrawGrid1;
    QComboBox* ComboBox1;
    // Set by the control before the window is shown.
    TRawColCollection* Columns = nullptr;
    std::function<void(TDrawGrid&)> NextTabStop;
};

}  // namespace vornedit
