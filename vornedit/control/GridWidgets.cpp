#include "vornedit/control/GridWidgets.h"

#include <QSignalBlocker>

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

int TypeListIndex(const QComboBox& list) {
    return list.isEditable() ? list.findText(list.currentText(), Qt::MatchFixedString) : list.currentIndex();
}

// An editable list's text follows a picked entry too, so its text alone is
// watched: one call per change.
void ConnectTypeList(QComboBox& list, QObject* context, const std::function<void()>& changed) {
    if (!list.isEditable()) {
        QObject::connect(&list, &QComboBox::currentIndexChanged, context, changed);
        return;
    }
    list.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(&list, &QComboBox::editTextChanged, context, changed);
}

EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> onEvent)
    : QObject(target), onEvent_(std::move(onEvent)) {
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* e) { return onEvent_(e); }

}  // namespace vornedit
