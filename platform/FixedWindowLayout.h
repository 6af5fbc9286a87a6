// The top layout of a window with a fixed border: the window takes the
// layout's size and cannot be resized (QLayout::SetFixedSize); it is never
// smaller than its design size and grows when its texts need more room, as
// in another language or at a larger font.
#pragma once

#include <QSize>
#include <QVBoxLayout>

namespace kw {

class FixedWindowLayout : public QVBoxLayout {
public:
    // design: the size of the window's client area as designed.
    FixedWindowLayout(QWidget* window, QSize design);

    QSize sizeHint() const override;

private:
    QSize design_;
};

}  // namespace kw
