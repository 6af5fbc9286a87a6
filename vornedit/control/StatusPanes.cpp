/*
 * Lays out a row of text panes and shortens their texts to fit. A change of text or size leads to
 * arrange, which measures the texts, has StatusPaneWidths share out the bar and passes each text
 * through ElideBetween. The whole text stays in panes_, so a bar that grows again can show it in
 * full.
 */
#include "vornedit/control/StatusPanes.h"

#include <numeric>

namespace vornedit {

std::array<int, 4> StatusPaneWidths(int room, const std::array<int, 4>& needed) {
    std::array<int, 4> widths{};
    for (size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(kStatusPaneWidths[i], needed[i]);
    const int gaps = kStatusPaneGap * static_cast<int>(widths.size() - 1);
    if (std::accumulate(widths.begin(), widths.end(), gaps) <= room) return widths;
    // Short of room: the figures just as wide as they need, the raw the rest.
    std::copy(needed.begin() + 1, needed.end(), widths.begin() + 1);
    // With 400 pixels and needs of 300, 60, 90 and 70, the figures take 220, the gaps 6 and the
    // raw 174. The raw stops at 0 when the figures alone fill the bar.
    widths[0] = std::max(0, room - std::accumulate(widths.begin() + 1, widths.end(), gaps));
    return widths;
}

QString ElideBetween(const QString& text, int keepHead, int keepTail, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString head = text.left(keepHead), tail = text.right(keepTail);
    const int room = width - fm.horizontalAdvance(head) - fm.horizontalAdvance(tail) - fm.horizontalAdvance(QChar(0x2026));
    if (keepHead + keepTail > text.size() || room < 0) return fm.elidedText(text, Qt::ElideRight, width);
    // room leaves out the ellipsis, but elidedText counts the one it adds itself, so its width is
    // given back here.
    return head + fm.elidedText(text.mid(keepHead, text.size() - keepHead - keepTail), Qt::ElideRight,
                                room + fm.horizontalAdvance(QChar(0x2026))) +
           tail;
}

TStatusPanes::TStatusPanes(QWidget* parent) : QWidget(parent) {
    for (size_t i = 0; i < panes_.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("StatusBar1Panel%1").arg(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        panes_[i].label = l;
    }
    arrange();
}

void TStatusPanes::setText(int pane, const QString& text, int keepHead, int keepTail) {
    Pane& p = panes_[static_cast<size_t>(pane)];
    p.text = text;
    p.keepHead = keepHead;
    p.keepTail = keepTail;
    arrange();
}

void TStatusPanes::resizeEvent(QResizeEvent*) { arrange(); }

// The panes side by side, each showing as much of its text as its width
// holds; the bar never asks to be wider than it is.
void TStatusPanes::arrange() {
    const QFontMetrics fm(font());
    std::array<int, 4> needed{}, padding{};
    for (size_t i = 0; i < panes_.size(); ++i) {
        const QLabel* l = panes_[i].label;
        // Frame, margin and one spare letter; the same amount comes off again before eliding, so a
        // pane as wide as its need shows its text whole.
        padding[i] = 2 * (l->frameWidth() + l->margin()) + fm.horizontalAdvance('x');
        needed[i] = fm.horizontalAdvance(panes_[i].text) + padding[i];
    }
    const std::array<int, 4> widths = StatusPaneWidths(width(), needed);
    int x = 0;
    for (size_t i = 0; i < panes_.size(); ++i) {
        const Pane& p = panes_[i];
        p.label->setGeometry(x, 0, widths[i], height());
        p.label->setText(ElideBetween(p.text, p.keepHead, p.keepTail, fm, widths[i] - padding[i]));
        x += widths[i] + kStatusPaneGap;
    }
}

}  // namespace vornedit
