// The window's layout against one table: every component's creation order,
// place, size, colours, font, text, hint, cursor and visibility once the
// window is up.

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/form1.h"

using lumero::TForm1;
using lumero::controls::BitButton;
using lumero::controls::EditBox;
using lumero::controls::StaticText;

namespace {

// A Verdict mark stands beside the deviation's caption, which sizes itself to
// its text in the platform's font: its place is checked against the caption.
enum class Kind { Image, Box, Text, Button, Spinner, Timer, Mark, Verdict };

#if defined(Q_OS_WIN)
// Windows has the layout's own faces.
constexpr const char* kSans = "MS Sans Serif";
constexpr const char* kGothic = "Century Gothic";
constexpr const char* kCourier = "Courier New";
#else
// The installed faces that stand in for the layout's.
constexpr const char* kSans = "Liberation Sans";     // MS Sans Serif
constexpr const char* kGothic = "URW Gothic";        // Century Gothic
constexpr const char* kCourier = "Liberation Mono";  // Courier New
#endif

const QColor kYellowish(255, 255, 144);
const QColor kYellow(255, 255, 0);
const QColor kDarkShadow(64, 64, 64);
const QColor kGray(128, 128, 128);
const QColor kTs(216, 0, 32), kPs(200, 0, 56), kTr(104, 0, 152), kPr(80, 0, 176), kG(160, 0, 88), kQ(136, 0, 120),
    kMaker(152, 0, 104);

struct Component {
    const char* name;
    Kind kind;
    QRect place;       // a static text sizes itself to its caption: only its corner is checked
    const char* text;  // nullptr: a result, written by the first calculation, or no text
    QColor ground;     // invalid: no colour of its own
    QColor ink;
    int pixels = 0;
    const char* face = kSans;
    const char* hint = "";
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool shown = true;
};

// In creation order.
const Component kLayout[] = {
    {"MOV", Kind::Image, {264, 3, 21, 21}, nullptr, {}, {}, 0, kSans, "Nihutan programmiakent", Qt::DragMoveCursor},
    {"T1sis", Kind::Box, {165, 24, 58, 21}, "70", kTs, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"P1sis", Kind::Box, {165, 48, 58, 21}, "4", kPs, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"T2sis", Kind::Box, {165, 144, 58, 21}, "50", kTr, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"P2sis", Kind::Box, {165, 168, 58, 21}, "2", kPr, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"Gsis", Kind::Box, {77, 80, 67, 21}, "1", kG, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"Qsis", Kind::Box, {77, 112, 67, 21}, "22", kQ, kYellowish, 11, kSans, "", Qt::IBeamCursor},
    {"VsTXT", Kind::Text, {272, 48, 52, 20}, nullptr, kPs, kYellowish, 13},
    {"HrTXT", Kind::Text, {272, 144, 50, 20}, nullptr, kTr, kYellowish, 13},
    {"StaticText4", Kind::Text, {128, 24, 35, 20}, "Ts =", kTs, kYellow, 13},
    {"StaticText6", Kind::Text, {226, 24, 20, 20}, "°C", kTs, kYellowish, 13},
    {"StaticText7", Kind::Text, {226, 48, 28, 20}, "bar", kPs, kYellowish, 13},
    {"FR",
     Kind::Button,
     {12, 96, 28, 18},
     "S/R",
     {},
     kDarkShadow,
     12,
     kSans,
     "Supplay/ Return",
     Qt::PointingHandCursor},
    {"Exit",
     Kind::Button,
     {490, 96, 44, 18},
     "VÄLJU",
     {},
     kYellowish,
     11,
     kSans,
     "Väljun programmist",
     Qt::PointingHandCursor},
    {"StaticText5", Kind::Text, {128, 48, 35, 20}, "Ps =", kPs, kYellow, 13},
    {"StaticText11", Kind::Text, {128, 168, 32, 20}, "Pr =", kPr, kYellow, 13},
    {"StaticText10", Kind::Text, {128, 144, 32, 20}, "Tr =", kTr, kYellow, 13},
    {"StaticText8", Kind::Text, {48, 80, 28, 20}, "G =", kG, kYellow, 13},
    {"StaticText9", Kind::Text, {48, 112, 28, 20}, "Q =", kQ, kYellow, 13},
    {"StaticText16",
     Kind::Text,
     {440, 88, 38, 67},
     "e",
     kMaker,
     kYellow,
     53,
     kGothic,
     "Saadan Nurvile E-kirja",
     Qt::PointingHandCursor},
    {"StaticText15",
     Kind::Text,
     {408, 57, 102, 31},
     " Nurvi ",
     kMaker,
     kYellowish,
     23,
     kCourier,
     "Nurvi kodulehekülg",
     Qt::PointingHandCursor},
    {"StaticText17", Kind::Text, {226, 144, 20, 20}, "°C", kTr, kYellowish, 13},
    {"StaticText18", Kind::Text, {226, 168, 28, 20}, "bar", kPr, kYellowish, 13},
    {"F", Kind::Text, {72, 40, 42, 28}, "Sup", kPs, kYellow, 19, kSans, "", Qt::ArrowCursor, false},
    {"R", Kind::Text, {72, 136, 36, 28}, "Ret", kTr, kYellow, 19},
    {"T1M", Kind::Spinner, {205, 26, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"P1M", Kind::Spinner, {205, 50, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"T2M", Kind::Spinner, {205, 146, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"P2M", Kind::Spinner, {205, 170, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"GM", Kind::Spinner, {129, 82, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"QM", Kind::Spinner, {129, 114, 16, 17}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"ErrTXT", Kind::Text, {249, 106, 135, 33}, nullptr, kQ, kYellowish, 24},
    {"StaticText1", Kind::Text, {149, 80, 36, 20}, "m³/h", kG, kYellowish, 13},
    {"StaticText2", Kind::Text, {149, 112, 27, 20}, "kW", kQ, kYellowish, 13},
    {"VrTXT", Kind::Text, {272, 168, 49, 20}, nullptr, kPr, kYellowish, 13},
    {"QeTXT", Kind::Text, {192, 77, 135, 33}, nullptr, kG, kYellowish, 24, kSans, "k = 1,15083 kWh/(m³·K) (Ret)"},
    {"HsTXT", Kind::Text, {272, 24, 53, 20}, nullptr, kTs, kYellowish, 13},
    {"Timer1", Kind::Timer, {}, nullptr, {}, {}},
    {"SteamS", Kind::Mark, {250, 37, 18, 18}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"SteamR", Kind::Mark, {250, 157, 18, 18}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    {"SteamQe", Kind::Mark, {227, 111, 18, 18}, nullptr, {}, {}, 0, kSans, "", Qt::ArrowCursor, false},
    // Four pixels right of the deviation's caption, level with it (at 336, 110
    // with Linux's faces), hidden without meter data.
    {"VerdictErr",
     Kind::Verdict,
     {4, 0, 18, 18},
     nullptr,
     {},
     {},
     0,
     kSans,
     "Otsuse annavad „Arvesti andmed…“: klõpsa siin või vajuta Ctrl+Shift+A",
     Qt::PointingHandCursor,
     true},
    // Under the deviation, on the window's own ground, hidden until a period
    // is too short for its registers.
    {"ShortPeriod", Kind::Text, {192, 133, 0, 11}, "", kGray, kYellow, 10, kSans, "", Qt::ArrowCursor, false},
    // Right of the handle; hidden, and with neither text nor hint, while IFC-67 is on.
    {"FormulationMark", Kind::Text, {290, 7, 58, 13}, "", kTs, kYellowish, 10, kSans, "", Qt::ArrowCursor, false},
    // What the window checks besides a heat meter's power: nothing at
    // start-up, so hidden and empty, centred at the window's foot.
    {"CheckWords", Kind::Text, {275, 190, 0, 0}, "", kPr, kYellowish, 11, kSans, "", Qt::ArrowCursor, false},
};

QColor groundOf(const QWidget* w) {
    if (const auto* box = qobject_cast<const EditBox*>(w)) return box->Color();
    if (const auto* text = qobject_cast<const StaticText*>(w)) return text->Color();
    return {};
}

QColor inkOf(const QWidget* w) {
    if (qobject_cast<const EditBox*>(w)) return w->palette().color(QPalette::Text);
    if (qobject_cast<const StaticText*>(w)) return w->palette().color(QPalette::WindowText);
    if (qobject_cast<const BitButton*>(w)) return w->palette().color(QPalette::ButtonText);
    return {};
}

QString textOf(const QWidget* w) {
    if (const auto* box = qobject_cast<const EditBox*>(w)) return box->text();
    if (const auto* text = qobject_cast<const StaticText*>(w)) return text->text();
    if (const auto* button = qobject_cast<const BitButton*>(w)) return button->text();
    return {};
}

TEST(Layout, EveryComponentAsLaidOut) {
    ReportRecorder reports;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(550, 210));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(form.font().pixelSize(), 11);

    QStringList created;
    for (const QObject* child : form.children())
        if (!child->objectName().isEmpty()) created << child->objectName();
    QStringList expected;
    for (const Component& c : kLayout) expected << c.name;
    EXPECT_EQ(created, expected);

    for (const Component& c : kLayout) {
        SCOPED_TRACE(c.name);
        if (c.kind == Kind::Timer) continue;
        const auto* w = form.findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        if (c.kind == Kind::Verdict) {
            const QRect caption = textNamed(form, "ErrTXT")->geometry();
            EXPECT_EQ(w->pos(), QPoint(caption.right() + 1 + c.place.x(),
                                       caption.top() + (caption.height() - c.place.height()) / 2));
        } else {
            EXPECT_EQ(w->pos(), c.place.topLeft());
        }
        if (c.kind != Kind::Text) {
            EXPECT_EQ(w->size(), c.place.size());
        }
        if (c.text != nullptr) {
            EXPECT_EQ(textOf(w).toStdString(), c.text);
        }
        EXPECT_EQ(groundOf(w), c.ground);
        EXPECT_EQ(inkOf(w), c.ink);
        if (c.pixels != 0) {
            EXPECT_EQ(w->font().pixelSize(), c.pixels);
            EXPECT_EQ(w->font().bold(), c.kind != Kind::Box);
            EXPECT_EQ(w->font().family().toStdString(), c.face);
        }
        EXPECT_EQ(w->toolTip().toStdString(), c.hint);
        EXPECT_EQ(w->cursor().shape(), c.cursor);
        EXPECT_EQ(w->isVisible(), c.shown);
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

}  // namespace
