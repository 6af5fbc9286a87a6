// Small pieces shared by the control's grids and the pop-out editors' grids.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QObject>
#include <functional>

#include "vornedit/control/DrawGrid.h"
#include "vornedit/view/GridCells.h"

namespace vornedit {

// Places a type list over the cell (col, row) of grid, one pixel wider and
// higher on each side, with type selected, and shows it. Selecting the entry
// by program is no change by the user: the list's signals stay quiet.
// The column kind of the Type column, in both grids.
inline constexpr int kTypeColumn = 1;

void PlaceTypeList(QComboBox& list, const TDrawGrid& grid, int col, int row, int type);

// The type a type list names: its selected entry or, in an editable list,
// the entry whose text is typed, in any letter case; -1 when it names none.
int TypeListIndex(const QComboBox& list);
// Calls changed when the user picks an entry or, in an editable list, at
// every change of the typed text, so a typed type is written as it is
// typed. An editable list takes no typed text in as an entry of its own.
void ConnectTypeList(QComboBox& list, QObject* context, const std::function<void()>& changed);

// Selecting the cell (col, row) of a grid of items with a type list: hides
// the list and appends plain items while there are fewer than row; a Type
// column then shows the list on the cell with the item's type (typeOf) and
// may be selected, any other column only when it can be edited.
template <class Columns, class Items, class TypeOf>
bool SelectGridCell(QComboBox& list, const TDrawGrid& grid, const Columns& columns, Items& items,
                    int col, int row, TypeOf typeOf) {
    list.hide();
    while (items.Count() < row) items.Add();
    if (col < 0 || col >= columns.Count()) return false;
    if (columns.Item(col).ColType == kTypeColumn) {
        PlaceTypeList(list, grid, col, row, typeOf(*items.Item(row - 1)));
        return true;
    }
    return TakesInput(columns, columns.Item(col));
}

// Selecting the cell (col, row) of a parts grid: hides the band list, then,
// for a band column of an existing part, fills it with kNoBandText and the
// task's band names, selects the part's band on that edge and shows it on
// the cell. Returns whether it is shown (the cell may then be selected).
bool ShowBandList(QComboBox& list, const TDrawGrid& grid, const TPartColCollection& columns,
                  const kw::ITask& task, int col, int row);

// The tag that marks the grid of a pop-out editor: a double click there
// does not open another pop-out.
inline constexpr int kPopOutGridTag = 123;

// Passes the events of a widget to a function; an event the function uses
// (returns true for) goes no further.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> onEvent);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<bool(QEvent*)> onEvent_;
};

}  // namespace vornedit
