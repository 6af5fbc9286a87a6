#include "vornedit/control/GridWidgets.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <algorithm>

#include "vornedit/control/GridEdit.h"

namespace vornedit {

void PlaceTypeList(QComboBox& list, const TDrawGrid& grid, int col, int row, int type) {
    const QRect cell = grid.CellRect(col, row);
    list.setGeometry(cell.left(), cell.top(), cell.width() + 2, cell.height() + 2);
    {
        const QSignalBlocker quiet(&list);
        list.setCurrentIndex(type >= 0 && type < list.count() ? type : -1);
    }
    list.show();
    list.raise();
}

bool ShowBandList(QComboBox& list, const TDrawGrid& grid, const TPartColCollection& columns,
                  const kw::ITask& task, int col, int row) {
    list.hide();
    const auto parts = task.Parts();
    if (col < 0 || col >= columns.Count() || row < 1 || row > parts->Count()) return false;
    const int kind = columns.Item(col).ColType;
    if (!IsPartBandColumn(kind)) return false;
    {
        const QSignalBlocker quiet(&list);
        list.clear();
        list.addItem(QCoreApplication::translate("vornedit::TTaskEdit", "(none)"));
        const auto bands = task.Bands();
        for (int32_t i = 0; i < bands->Count(); ++i)
            list.addItem(QString::fromStdString(bands->Item(i)->Name()));
    }
    PlaceTypeList(list, grid, col, row, PartBand(*parts->Item(row - 1), kind) + 1);
    // Band names are longer than the type names: the list may be wider than its cell.
    list.resize(std::max(list.width(), list.sizeHint().width()), list.height());
    return true;
}

EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> onEvent)
    : QObject(target), onEvent_(std::move(onEvent)) {
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* e) { return onEvent_(e); }

}  // namespace vornedit
