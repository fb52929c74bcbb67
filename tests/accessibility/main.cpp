// The accessibility tests run on a real X server with the AT-SPI bus served
// (scripts/with-atspi); Qt delivers accessibility events only while it is.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/application.h"

namespace {

// Qt finds the bus through the session bus after the event loop has run a little.
struct ServedAccessibilityBus : ::testing::Environment {
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
            << "Qt does not serve the AT-SPI bus: run the tests under scripts/with-atspi";
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    lumero::initApplication(app);
    ::testing::AddGlobalTestEnvironment(new ServedAccessibilityBus);
    return RUN_ALL_TESTS();
}
