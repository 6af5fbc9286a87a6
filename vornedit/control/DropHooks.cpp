/*
 * Filters the target's drag events, letting OnDragOver decide while the drag hovers and OnDragDrop
 * act on the drop. Every event other than enter, move and drop passes through untouched.
 */
#include "vornedit/control/DropHooks.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "vornedit/view/Gestures.h"

namespace vornedit {

TDropHooks::TDropHooks(QWidget* target, const QObject* source) : QObject(target), source_(source) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool TDropHooks::eventFilter(QObject*, QEvent* e) {
    const auto type = e->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    // Enter and move events derive from QDropEvent in Qt, so this one cast serves all three types.
    auto* d = static_cast<QDropEvent*>(e);
    const bool ours = d->source() == source_ && d->mimeData()->hasFormat(kRawMimeType);
    if (type == QEvent::Drop) {
        if (ours && OnDragDrop) {
            d->acceptProposedAction();
            OnDragDrop();
        } else {
            d->ignore();
        }
        return true;
    }
    if (ours && OnDragOver && OnDragOver())
        d->acceptProposedAction();
    else
        d->ignore();
    return true;
}

}  // namespace vornedit
