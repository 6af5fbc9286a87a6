// Checks that a window shown on screen has a fixed border: it cannot be
// resized, is at least its design size and shows every control whole.
#pragma once

#include <QSize>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kw::test {

inline void expectFixedBorder(QWidget& window, QSize design)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.size().expandedTo(design), window.size()) << "smaller than designed";
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && !control->isWindow()) {
            EXPECT_TRUE(window.rect().contains(QRect(control->mapTo(&window, QPoint()), control->size())))
                << control->objectName().toStdString() << " " << control->metaObject()->className();
        }
    }
    window.close();
}

}  // namespace kw::test
