// The Wayland window tests run as clients of a real compositor (the wayland platform):
// scripts/with-weston starts a private one and sets WAYLAND_DISPLAY.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
