// The verdict's pieces: the mark (shown only with a hint, its sign drawn in
// shape and colour, readable on the window) and the verdict in words.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "calc/permitted_error.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/form1.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::MeterData;
using lumero::controls::VerdictMark;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

// Relative luminance and contrast ratio as the web content accessibility
// guidelines define them.
double luminance(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
}

TEST(VerdictMark, ShownOnlyWithAHintThatIsItsTipAndName) {
    QWidget window;
    auto& mark = *new VerdictMark(&window);
    window.show();
    EXPECT_FALSE(mark.isVisible()) << "hidden until it has a hint";
    EXPECT_EQ(mark.focusPolicy(), Qt::NoFocus);
    mark.SetVerdict(Sign::Outside, "hälve on üle piiri");
    EXPECT_TRUE(mark.isVisible());
    EXPECT_EQ(mark.sign(), Sign::Outside);
    EXPECT_EQ(mark.toolTip(), "hälve on üle piiri");
    EXPECT_EQ(mark.accessibleName(), "hälve on üle piiri");
    mark.SetVerdict(Sign::Within, "hälve on piires");
    EXPECT_EQ(mark.sign(), Sign::Within);
    EXPECT_EQ(mark.accessibleName(), "hälve on piires");
    mark.SetVerdict(Sign::Neutral, "");
    EXPECT_FALSE(mark.isVisible());
    EXPECT_EQ(mark.toolTip(), "");
}

// Each sign as drawn: a white rim round its fill, and a white sign of its own
// shape: a check (ink low left of the centre, the centre's top clear), a cross
// (ink at the centre and towards the corners), a bar (ink across the centre
// only).
TEST(VerdictMark, EachSignHasItsFillAndShape) {
    const int s = VerdictMark::kSize;
    const QColor ink = QColor::fromRgb(VerdictMark::kInk);
    const struct {
        Sign sign;
        QPoint inkAt[2];
        QPoint fillAt[2];
    } table[] = {
        {Sign::Within, {{8, 12}, {12, 7}}, {{9, 6}, {5, 12}}},
        {Sign::Outside, {{9, 9}, {6, 6}}, {{9, 5}, {5, 9}}},
        {Sign::Neutral, {{9, 9}, {6, 9}}, {{9, 5}, {9, 13}}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.sign));
        VerdictMark mark;
        mark.SetVerdict(row.sign, "x");
        const QImage image = mark.grab().toImage();
        ASSERT_EQ(image.size(), QSize(s, s));
        const QColor fill = QColor::fromRgb(VerdictMark::fill(row.sign));
        for (const QPoint& p : row.inkAt) EXPECT_TRUE(near(image.pixelColor(p), ink)) << p.x() << "," << p.y();
        for (const QPoint& p : row.fillAt) EXPECT_TRUE(near(image.pixelColor(p), fill)) << p.x() << "," << p.y();
        // The rim, on the middle of each side.
        for (const QPoint& p : {QPoint(s / 2, 0), QPoint(0, s / 2), QPoint(s - 1, s / 2), QPoint(s / 2, s - 1)})
            EXPECT_TRUE(near(image.pixelColor(p), ink)) << p.x() << "," << p.y();
    }
    EXPECT_NE(VerdictMark::kWithinFill, VerdictMark::kOutsideFill);
}

// The white of the rim against every band of the deviation's line, and the
// white of the sign against each fill: at least 4.5 : 1.
TEST(VerdictMark, ReadsOnTheDeviationsBandsAndOnItsFills) {
    lumero::TForm1 form;
    const QRect line = form.ErrTXT->geometry();
    const QColor ink = QColor::fromRgb(VerdictMark::kInk);
    for (int y = line.top(); y <= line.bottom(); ++y)
        EXPECT_GE(contrast(ink, QColor(255 - y, 0, y)), 4.5) << "row " << y;
    for (const Sign sign : {Sign::Within, Sign::Outside, Sign::Neutral})
        EXPECT_GE(contrast(ink, QColor::fromRgb(VerdictMark::fill(sign))), 4.5) << static_cast<int>(sign);
}

// The verdict in words, with the sign it gets, for the start-up check and a
// class 2 meter of qp 1,5 m³/h and Δθmin 3 K, and as the check changes.
TEST(VerdictText, NamesTheFiguresAndTheVerdictOrWhyThereIsNone) {
    const MeterData meter{AccuracyClass::Two, 1.5L, 3};
    const CheckFigures start{.G = 1, .T1 = 70, .T2 = 50, .Qe = 23.0165479015L, .Err = -4.4165958590L, .steam = false};
    const auto with = [&](auto change) {
        CheckFigures f = start;
        change(f);
        return f;
    };
    const struct {
        MeterData meter;
        CheckFigures check;
        const char* text;
        Sign sign;
    } table[] = {
        {meter, start, "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri",
         Sign::Outside},
        {meter, with([](CheckFigures& f) { f.Err = 2.1L; }),
         "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on piires", Sign::Within},
        {MeterData{AccuracyClass::Three, 0.75L, 10}, with([](CheckFigures& f) { f.Err = -5.0L; }),
         "Suurim lubatud viga ±6,04 % (klass 3, qp 0,75 m³/h, Δθmin 10 K): hälve on piires", Sign::Within},
        {meter, with([](CheckFigures& f) { f.steam = true; }),
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): aur, tulemused ei kehti", Sign::Neutral},
        {meter, with([](CheckFigures& f) { f.G = 0, f.Qe = 0; }),
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): G on 0, voolu pole", Sign::Neutral},
        {meter, with([](CheckFigures& f) { f.Qe = 0; }),
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Qe on 0, hälvet pole", Sign::Neutral},
        {meter, with([](CheckFigures& f) { f.T1 = 52.5L; }),
         "Otsust pole (klass 2, qp 1,5 m³/h, Δθmin 3 K): Δθ 2,5 K on alla Δθmin, arvesti on väljaspool oma "
         "töötingimusi",
         Sign::Neutral},
    };
    for (const auto& row : table) {
        const lumero::Verdict v = lumero::judge(row.meter, row.check);
        EXPECT_EQ(lumero::verdictText(row.meter, v).toStdString(), row.text);
        EXPECT_EQ(lumero::verdictSign(v), row.sign) << row.text;
    }
}

}  // namespace
