// The window tests run on Qt's offscreen platform unless told otherwise, so
// they need no display server.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    lumero::initApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
