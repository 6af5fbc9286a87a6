// An error escaping an event handler is shown in an error box and ends
// only that handler: the application delivers the next event as before.
#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>
#include <vector>

#include "platform/GuardedApplication.h"

namespace {

// Throws from its handler for user events; counts the events it saw.
class Failing : public QObject {
public:
    int seen = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++seen;
        throw std::runtime_error("Raw index 7 is out of range (0..3)");
    }
};

struct Shown {
    kw::ModalBoxes::Icon icon;
    QString caption, text;
};

}  // namespace

TEST(GuardedApplication, EscapingErrorIsShownAndTheProgramGoesOn) {
    auto* app = static_cast<kw::GuardedApplication*>(QCoreApplication::instance());
    std::vector<Shown> shown;
    app->Boxes.message = [&](QWidget*, kw::ModalBoxes::Icon icon, const QString& caption,
                             const QString& text) { shown.push_back({icon, caption, text}); };
    Failing target;
    for (int i = 0; i < 2; ++i) {
        QEvent e(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&target, &e));
    }
    EXPECT_EQ(target.seen, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon, kw::ModalBoxes::Icon::Error);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].text, "Raw index 7 is out of range (0..3)");
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kw::GuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
