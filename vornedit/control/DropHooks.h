// Routes the platform's drag and drop on one widget to its owner's hooks:
// only drags of a raw from the raws grid (our mime type, started by that
// grid) are offered; anything else is refused before the hooks are asked.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace vornedit {

class TDropHooks : public QObject {
public:
    // Watches target's drag events; source is the widget our drags start from.
    TDropHooks(QWidget* target, const QObject* source);

    // Whether the drag may be dropped here.
    std::function<bool()> OnDragOver;
    std::function<void()> OnDragDrop;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const QObject* source_;
};

}  // namespace vornedit
