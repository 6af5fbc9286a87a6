/*
 * Positions the drop-down type list on a grid cell and lets a function filter a widget's events.
 */
#include "vornedit/control/GridWidgets.h"

#include <QSignalBlocker>

namespace vornedit {

void PlaceTypeList(QComboBox& list, const TDrawGrid& grid, int col, int row, int type) {
    const QRect cell = grid.CellRect(col, row);
    list.setGeometry(cell.left(), cell.top(), cell.width() + 2, cell.height() + 2);
    {
        const QSignalBlocker quiet(&list);
        // A type without an entry in the list selects nothing.
        list.setCurrentIndex(type >= 0 && type < list.count() ? type : -1);
    }
    list.show();
    list.raise();
}

EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> onEvent)
    : QObject(target), onEvent_(std::move(onEvent)) {
    // The target is also the parent, so Qt deletes the hook with it.
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* e) { return onEvent_(e); }

}  // namespace vornedit
