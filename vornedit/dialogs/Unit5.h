// The "Parts Editor" window: the parts in a large grid, routed to the
// control's parts handlers like the "Raws Editor".
#pragma once

#include "vornedit/dialogs/PopOutForm.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

class TForm5 : public TPopOutForm {
    Q_OBJECT
public:
    TForm5(QWidget* parent, std::shared_ptr<kw::SettingsStore> settings);

    void DrawGrid2SelectCell(int col, int row, bool& canSelect);
    void ComboBox5Change();

    TDrawGrid* DrawGrid2;
    QComboBox* ComboBox5;
    // The drop-down of a band column's cell; the control handles its changes.
    QComboBox* BandList;
    // Set by the control before the window is shown.
    TPartColCollection* Columns = nullptr;
};

}  // namespace vornedit
