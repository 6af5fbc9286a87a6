#include "platform/FixedWindowLayout.h"

namespace kw {

FixedWindowLayout::FixedWindowLayout(QWidget* window, QSize design) : QVBoxLayout(window), design_(design)
{
    setSizeConstraint(QLayout::SetFixedSize);
}

QSize FixedWindowLayout::sizeHint() const
{
    // The hint includes the layout's margins; the windows set none of their own.
    return QVBoxLayout::sizeHint().expandedTo(design_);
}

}  // namespace kw
