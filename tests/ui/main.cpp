// The window tests run on Qt's offscreen platform unless told otherwise, so
// they need no display server. Its screen is odd-sized both ways (the halves
// of its spare room are not whole), see screen.json. On Windows that platform
// takes its fonts from one folder: the Linux machine's Liberation fonts, which
// wine reaches through its drive of the whole file system.

#include <QApplication>

#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", UI_TEST_PLATFORM);
#ifdef UI_TEST_FONT_DIR
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", UI_TEST_FONT_DIR);
#endif
    QApplication app(argc, argv);
    lumero::initApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
