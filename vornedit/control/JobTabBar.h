// The tab bar of the jobs. A task may hold thousands of jobs, and the bar
// lays out every tab again after each tab it gains; asking the style for
// each tab's size every time made filling the bar grow with the square of
// the jobs. This bar remembers the sizes per caption.
#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QTabBar>
#include <functional>

namespace vornedit {

class TJobTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    // A new font or style gives other sizes.
    void changeEvent(QEvent* e) override;

private:
    using Sizes = QHash<QString, QSize>;
    // The size of tab index, measured when its caption is new.
    QSize remembered(Sizes& sizes, int index, const std::function<QSize()>& measure) const;

    mutable Sizes sizes_;
    mutable Sizes minimumSizes_;
};

}  // namespace vornedit
