#include "vornedit/control/JobTabBar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionTab>

namespace vornedit {

QSize TJobTabBar::remembered(Sizes& sizes, int index, const std::function<QSize()>& measure) const {
    // A tab with a sign is wider than one without.
    const QString text = isMarked(index) ? tabText(index) + QChar(0x1f) : tabText(index);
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

void TJobTabBar::setMarked(int index, bool marked) {
    if (isMarked(index) == marked) return;
    // The mark is kept as the tab's data, which moves with the tab and
    // changes nothing of its layout; the sign does.
    setTabData(index, marked);
    setTabIcon(index, marked ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

void TJobTabBar::initStyleOption(QStyleOptionTab* option, int index) const {
    QTabBar::initStyleOption(option, index);
    if (isMarked(index)) option->palette.setColor(QPalette::WindowText, kFaultColor);
}

void TJobTabBar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        sizes_.clear();
        minimumSizes_.clear();
    }
    QTabBar::changeEvent(e);
}

void TJobTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    updateGeometry();
}

void TJobTabBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    updateGeometry();
}

}  // namespace vornedit
