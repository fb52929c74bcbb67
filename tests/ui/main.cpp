// The window tests run on Qt's offscreen platform unless told otherwise, so
// they need no display server. Its screen is odd-sized both ways (the halves
// of its spare room are not whole), see screen.json. On Windows that platform
// takes its fonts from one folder: the Linux machine's Liberation fonts, which
// wine reaches through its drive of the whole file system.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/application.h"

namespace {

// Every test starts with the pointer's buttons up. A press that a test leaves
// without its release (a test of what the press alone does, the random event
// stream) stays held for the rest of the program, both in QTest's record and
// in the application's (QGuiApplication::mouseButtons()): the next test's
// pointer moves would then be drags, which show no spinner, and its releases
// would leave a button down and the hold going on.
class ButtonsUpAtEachStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
        if (held == Qt::NoButton) return;
        QWindow nowhere;  // the releases go through the platform's path, as a user's do
        nowhere.resize(10, 10);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!held.testFlag(button)) continue;
            QTestPrivate::qtestMouseButtons |= button;
            QTest::mouseRelease(&nowhere, button);
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", UI_TEST_PLATFORM);
#ifdef UI_TEST_FONT_DIR
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", UI_TEST_FONT_DIR);
#endif
    QApplication app(argc, argv);
    lumero::initApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ButtonsUpAtEachStart);
    return RUN_ALL_TESTS();
}
