// A label that looks like a web link (blue, underlined, hand cursor) and
// reports a click with the left button.
#pragma once

#include <QLabel>

namespace vorncalc {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vorncalc
