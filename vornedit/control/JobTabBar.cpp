#include "vornedit/control/JobTabBar.h"

#include <QEvent>

namespace vornedit {

QSize TJobTabBar::remembered(Sizes& sizes, int index, const std::function<QSize()>& measure) const {
    const QString text = tabText(index);
    const auto known = sizes.constFind(text);
    if (known != sizes.cend()) return *known;
    // Captions of jobs long gone are dropped now and then.
    if (sizes.size() > 2 * count() + 64) sizes.clear();
    const QSize size = measure();
    sizes.insert(text, size);
    return size;
}

QSize TJobTabBar::tabSizeHint(int index) const {
    return remembered(sizes_, index, [&] { return QTabBar::tabSizeHint(index); });
}

QSize TJobTabBar::minimumTabSizeHint(int index) const {
    return remembered(minimumSizes_, index, [&] { return QTabBar::minimumTabSizeHint(index); });
}

void TJobTabBar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        sizes_.clear();
        minimumSizes_.clear();
    }
    QTabBar::changeEvent(e);
}

}  // namespace vornedit
