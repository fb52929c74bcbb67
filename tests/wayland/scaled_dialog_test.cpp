// The meter dialog as a client of weston with an output scale of 2 on the
// 1280 x 1024 screen (640 x 512 to Qt): the compositor places the dialog, so
// it must be no taller than the screen with its frame, and its buttons are
// found whole on the screen as the compositor shows it; every field is reached
// by the keyboard in view, and a refusal leaves all that so (the dialog does
// not grow under the compositor's placing).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "tests/common/dialog_on_screen.h"
#include "tests/common/on_screen.h"
#include "tests/common/x_screen.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"

namespace {

using lumero::MeterDialog;
using lumero::TForm1;
using namespace lumero::on_screen;
using namespace lumero::dialog_on_screen;

// Whether `part` appears whole, pixel for pixel, somewhere on `screen`.
bool foundOn(const QImage& screen, const QImage& part) {
    const QImage wanted = part.convertToFormat(QImage::Format_RGB32);
    const int w = wanted.width(), h = wanted.height();
    for (int y = 0; y + h <= screen.height(); ++y) {
        for (int x = 0; x + w <= screen.width(); ++x) {
            if (screen.pixel(x, y) != wanted.pixel(0, 0)) continue;
            bool all = true;
            for (int j = 0; all && j < h; ++j) {
                const auto* on = reinterpret_cast<const QRgb*>(screen.constScanLine(y + j)) + x;
                const auto* in = reinterpret_cast<const QRgb*>(wanted.constScanLine(j));
                for (int i = 0; all && i < w; ++i) all = on[i] == in[i];
            }
            if (all) return true;
        }
    }
    return false;
}

// No taller or wider than the screen with its frame, and each button as the
// dialog draws it whole on the screen.
void expectOnTheScreen(const MeterDialog& dialog, const XScreen& screen) {
    const QRect room = dialog.screen()->availableGeometry();
    const QSize framed = dialog.frameGeometry().size();
    EXPECT_LE(framed.height(), room.height()) << "the dialog with its frame is taller than the screen";
    EXPECT_LE(framed.width(), room.width());
    for (QAbstractButton* button : dialog.Buttons->buttons()) {
        const QImage drawn = button->grab().toImage();
        EXPECT_TRUE(QTest::qWaitFor([&] { return foundOn(screen.grab(), drawn); }, kWaitMs))
            << button->text().toStdString() << " is not whole on the screen";
    }
}

TEST(DialogAtScale2, IsNoTallerThanTheScreenWithEveryFieldReachableAlsoWithARefusal) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const XScreen screen;
    // The pointer in a corner, off any button it could light up.
    ASSERT_TRUE(xdotool({"mousemove", "0", "0"}));
    TForm1 form;
    MeterDialog dialog(std::nullopt, &form);
    ASSERT_NO_FATAL_FAILURE(openAt200(form, dialog));
    expectOnTheScreen(dialog, screen);
    expectButtonsWhole(dialog);
    expectEveryFieldReachable(dialog);
    const int height = dialog.height();
    expectRefusalsInView(dialog, [&] {
        EXPECT_EQ(dialog.height(), height) << "the dialog grew where the compositor placed it";
        expectOnTheScreen(dialog, screen);
    });
    dialog.reject();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
