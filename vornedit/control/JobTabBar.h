// The tab bar of the jobs. The tab of a job that fails the layout check is
// marked: a warning sign and red text. A task may hold thousands of jobs,
// and the bar lays out every tab again after each tab it gains; asking the
// style for each tab's size every time made filling the bar grow with the
// square of the jobs. This bar remembers the sizes per caption (marked or
// not).
#pragma once

#include <QColor>
#include <QHash>
#include <QSize>
#include <QString>
#include <QTabBar>
#include <functional>

namespace vornedit {

// Text of a tab or status text that names a fault of the layout check.
inline const QColor kFaultColor{200, 0, 0};

class TJobTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    void setMarked(int index, bool marked);
    bool isMarked(int index) const { return tabData(index).toBool(); }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int index) const override;
    // A new font or style gives other sizes.
    void changeEvent(QEvent* e) override;
    // A hidden QTabBar that gains or loses tabs leaves its layout with the
    // size it had before: shown later, a task's jobs had a bar of no height.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    using Sizes = QHash<QString, QSize>;
    // The size of tab index, measured when its caption is new.
    QSize remembered(Sizes& sizes, int index, const std::function<QSize()>& measure) const;

    mutable Sizes sizes_;
    mutable Sizes minimumSizes_;
};

}  // namespace vornedit
