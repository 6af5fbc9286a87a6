/*
 * Lays drop-down lists over grid cells and passes their changes, and the events of a watched
 * object, to callbacks. Lists are filled and preset with their signals blocked, so that only later
 * changes reach the handler. ShowBandList fills its list and then has PlaceTypeList position and
 * show it.
 */
#include "vornedit/control/GridWidgets.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <algorithm>

#include "vornedit/view/GridEdit.h"

namespace vornedit {

void PlaceTypeList(QComboBox& list, const TDrawGrid& grid, int col, int row, int type) {
    const QRect cell = grid.CellRect(col, row);
    list.setGeometry(cell.left(), cell.top(), cell.width() + 2, cell.height() + 2);
    {
        const QSignalBlocker quiet(&list);
        // A type outside the entries, such as 3 in a list of three, leaves nothing selected.
        list.setCurrentIndex(type >= 0 && type < list.count() ? type : -1);
    }
    list.show();
    list.raise();
}

int TypeListIndex(const QComboBox& list) {
    // In an editable list the current index can lag behind typed text, so the text is looked up,
    // ignoring case; -1 means no entry matches.
    return list.isEditable() ? list.findText(list.currentText(), Qt::MatchFixedString) : list.currentIndex();
}

// An editable list's text follows a picked entry too, so its text alone is
// watched: one call per change.
void ConnectTypeList(QComboBox& list, QObject* context, const std::function<void()>& changed) {
    if (!list.isEditable()) {
        QObject::connect(&list, &QComboBox::currentIndexChanged, context, changed);
        return;
    }
    // Otherwise Enter would add the typed text as a new entry.
    list.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(&list, &QComboBox::editTextChanged, context, changed);
}

bool ShowBandList(QComboBox& list, const TDrawGrid& grid, const TPartColCollection& columns,
                  const kw::ITask& task, int col, int row) {
    // Hidden first, so every refusal below leaves no list standing over an earlier cell.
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
    // Grid row 1 is part 0. "(none)" takes entry 0, so band 0 is entry 1 and a band of -1 selects
    // "(none)".
    PlaceTypeList(list, grid, col, row, PartBand(*parts->Item(row - 1), kind) + 1);
    // Band names are longer than the type names: the list may be wider than its cell.
    list.resize(std::max(list.width(), list.sizeHint().width()), list.height());
    return true;
}

// The target becomes the parent and deletes the hook with itself; whatever onEvent refers to must
// last as long.
EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> onEvent)
    : QObject(target), onEvent_(std::move(onEvent)) {
    target->installEventFilter(this);
}

// A true result keeps the event from the target.
bool EventHook::eventFilter(QObject*, QEvent* e) { return onEvent_(e); }

}  // namespace vornedit
