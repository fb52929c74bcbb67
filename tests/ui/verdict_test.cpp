// The verdict: the mark (shown only with a hint, its sign drawn in shape and
// colour, readable on the window), the verdict in words, and both on the window
// as a user meets them: beside the deviation and in the copied check, opened
// with Ctrl+Shift+A or from the menus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "tests/common/contrast.h"
#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/error_picture.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"
#include "ui/verdict_text.h"

using lumero::AccuracyClass;
using lumero::CheckFigures;
using lumero::MeterData;
using lumero::controls::VerdictMark;
using Sign = lumero::controls::VerdictMark::Sign;

namespace {

bool near(const QColor& a, const QColor& b) { return colourDistance(a, b) < 24; }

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
    const QRect line = textNamed(form, "ErrTXT")->geometry();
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

// The window with a class 2 meter of qp 1,5 m³/h and Δθmin 3 K.
struct VerdictOnTheWindow : ActiveForm<> {
    static inline const MeterData kMeter{AccuracyClass::Two, 1.5L, 3};

    void TearDown() override { EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString(); }

    QString copied() {
        QApplication::clipboard()->clear();
        form->CopyCheck->trigger();
        return QApplication::clipboard()->text();
    }
    // The mark as shown: visible with its hint, right of the deviation's
    // caption and level with it.
    void expectMark(Sign sign, const QString& hint) {
        const VerdictMark* mark = named<lumero::controls::VerdictMark>(*form, "VerdictErr");
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->sign(), sign);
        EXPECT_EQ(mark->Hint().toStdString(), hint.toStdString());
        const QRect caption = textNamed(*form, "ErrTXT")->geometry();
        EXPECT_EQ(mark->x(), caption.right() + 5);
        // Level: the middles apart by half a pixel at most.
        EXPECT_LE(std::abs(2 * mark->y() + mark->height() - 2 * caption.y() - caption.height()), 1);
    }
    // Runs `act`, which opens the dialog modally, and `inDialog` on the dialog
    // once it is up.
    void withDialog(const std::function<void()>& act, const std::function<void(lumero::MeterDialog&)>& inDialog) {
        bool seen = false;
        QObject scope;  // the call dies with what it captures, should no dialog open
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<lumero::MeterDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen = true;
            inDialog(*dialog);
        });
        act();
        EXPECT_TRUE(seen) << "no dialog opened";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog stayed open";
    }
};

// Without meter data the mark is the door to them: a sign of its own whose hint
// says how to give them, no verdict in the copy; a click, Enter or Space on it
// opens the dialog.
TEST_F(VerdictOnTheWindow, WithoutMeterDataTheMarkIsTheDoorToThem) {
    EXPECT_FALSE(form->page().meterData().has_value());
    EXPECT_TRUE(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->isVisible());
    EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(), Sign::Door);
    EXPECT_TRUE(named<lumero::controls::VerdictMark>(*form, "VerdictErr")
                    ->Hint()
                    .contains(QString::fromUtf8("„Arvesti andmed…“")));
    EXPECT_TRUE(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint().contains("Ctrl+Shift+A"));
    EXPECT_FALSE(copied().contains(QString::fromUtf8("viga")));
    EXPECT_EQ(form->EnterMeterData->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
}

// The door opens the dialog by a click, Enter and Space; with meter data the
// mark, Ctrl+Shift+G and the menus' entry open "Vea pilt", which follows the
// check while it is shown and closes when the data are forgotten.
TEST_F(VerdictOnTheWindow, TheDoorOpensTheDialogAndWithDataThePicture) {
    const auto cancel = [](lumero::MeterDialog& d) { QTest::keyClick(d.Qp, Qt::Key_Escape); };
    withDialog([&] { QTest::mouseClick(named<lumero::controls::VerdictMark>(*form, "VerdictErr"), Qt::LeftButton); },
               cancel);
    named<lumero::controls::VerdictMark>(*form, "VerdictErr")->setFocus();
    withDialog([&] { QTest::keyClick(named<lumero::controls::VerdictMark>(*form, "VerdictErr"), Qt::Key_Return); },
               cancel);
    withDialog([&] { QTest::keyClick(named<lumero::controls::VerdictMark>(*form, "VerdictErr"), Qt::Key_Space); },
               cancel);
    EXPECT_FALSE(form->page().meterData().has_value());
    EXPECT_EQ(form->page().picture(), nullptr) << "nothing of the picture is made before it is first opened";

    form->page().setMeterData(kMeter);
    QTest::mouseClick(named<lumero::controls::VerdictMark>(*form, "VerdictErr"), Qt::LeftButton);
    ASSERT_NE(form->page().picture(), nullptr);
    EXPECT_TRUE(form->page().picture()->isVisible());
    EXPECT_EQ(form->page().picture()->objectName(), "VeaPilt");
    EXPECT_EQ(form->page().picture()->windowTitle(), "Vea pilt");
    EXPECT_EQ(form->page().picture()->accessibleDescription(),
              named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint());
    boxNamed(*form, "Qsis")->setText("23,5");  // within now: the picture follows
    EXPECT_EQ(form->page().picture()->accessibleDescription(),
              named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint());
    form->page().picture()->close();

    QApplication::setActiveWindow(form.get());
    QTest::keyClick(boxNamed(*form, "T1sis"), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form->page().picture()->isVisible());
    form->page().picture()->close();
    std::unique_ptr<QMenu> menu(form->checkMenu());
    ASSERT_TRUE(menu->actions().contains(form->ShowPicture));
    form->ShowPicture->trigger();
    EXPECT_TRUE(form->page().picture()->isVisible());
    form->page().setMeterData(std::nullopt);
    EXPECT_FALSE(form->page().picture()->isVisible());
}

// From the start-up state: the verdict outside, within, at the boundary where
// the deviation shown is E shown, and each reason for none; the copied check
// gains the hint as a line after the results and before any steam line.
TEST_F(VerdictOnTheWindow, MarkAndCopyFollowTheCheck) {
    const QString meter = QString::fromUtf8(" (klass 2, qp 1,5 m³/h, Δθmin 3 K): ");
    const QString limit = QString::fromUtf8("Suurim lubatud viga ±3,63 %") + meter;
    const QString none = QString::fromUtf8("Otsust pole") + meter;
    using lumero::controls::EditBox;
    struct Step {
        const char* what;
        std::vector<std::pair<const char*, const char*>> texts;  // a box's name, its text
        const char* deviation;
        Sign sign;
        QString hint;
        QString steamLine;
    };
    const Step steps[] = {
        {"start-up", {}, "-4,42 %", Sign::Outside, limit + QString::fromUtf8("hälve on üle piiri"), {}},
        {"within", {{"Qsis", "23,5"}}, "2,10 %", Sign::Within, limit + QString::fromUtf8("hälve on piires"), {}},
        {"the deviation shown is E",
         {{"Qsis", "23,852"}},
         "3,63 %",
         Sign::Within,
         limit + QString::fromUtf8("hälve on piires"),
         {}},
        {"one step beyond",
         {{"Qsis", "23,854"}},
         "3,64 %",
         Sign::Outside,
         limit + QString::fromUtf8("hälve on üle piiri"),
         {}},
        {"the same below",
         {{"Qsis", "22,181"}},
         "-3,63 %",
         Sign::Within,
         limit + QString::fromUtf8("hälve on piires"),
         {}},
        {"Δθ below Δθmin",
         {{"Qsis", "22"}, {"T1sis", "52"}},
         nullptr,
         Sign::Neutral,
         none + QString::fromUtf8("Δθ 2 K on alla Δθmin, arvesti on väljaspool oma töötingimusi"),
         {}},
        {"no flow",
         {{"T1sis", "70"}, {"Gsis", "0"}},
         "-4,42 %",
         Sign::Neutral,
         none + QString::fromUtf8("G on 0, voolu pole"),
         {}},
        {"no power",  // the same state at supply and return
         {{"Gsis", "1"}, {"P1sis", "2"}, {"T1sis", "50"}},
         nullptr,
         Sign::Neutral,
         none + QString::fromUtf8("Qe on 0, hälvet pole"),
         {}},
        {"steam",
         {{"P1sis", "4"}, {"T1sis", "143,7"}},
         nullptr,
         Sign::Neutral,
         none + QString::fromUtf8("aur, tulemused ei kehti"),
         QString::fromUtf8("Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar")},
        {"back at the start",
         {{"T1sis", "70"}},
         "-4,42 %",
         Sign::Outside,
         limit + QString::fromUtf8("hälve on üle piiri"),
         {}},
    };
    form->page().setMeterData(kMeter);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& [box, text] : step.texts) boxNamed(*form, box)->setText(QString::fromUtf8(text));
        if (step.deviation != nullptr) {
            EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), step.deviation);
        }
        expectMark(step.sign, step.hint);
        // The check as copied without meter data (the deviation, then k),
        // then the verdict, then steam.
        const QString check = copied();
        const QStringList lines = check.split(u'\n', Qt::SkipEmptyParts);
        const qsizetype deviation = lines.indexOf(textNamed(*form, "ErrTXT")->text());
        ASSERT_GE(deviation, 0) << check.toStdString();
        EXPECT_EQ(lines.value(deviation + 1), textNamed(*form, "QeTXT")->toolTip());
        EXPECT_EQ(lines.value(deviation + 2), step.hint);
        EXPECT_EQ(lines.mid(deviation + 3), step.steamLine.isEmpty() ? QStringList() : QStringList{step.steamLine});
    }
}

// A box that does not read ends the calculation before the deviation: the
// mark keeps describing the deviation shown. Other data then judge it anew.
TEST_F(VerdictOnTheWindow, AnUnreadableBoxLeavesTheMarkDescribingTheResultsShown) {
    form->page().setMeterData(kMeter);
    boxNamed(*form, "Qsis")->setText("23,5");
    const QString within = named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint();
    boxNamed(*form, "Qsis")->setText("5,,");
    EXPECT_EQ(reports.texts.size(), 1);
    EXPECT_EQ(textNamed(*form, "ErrTXT")->text(), "2,10 %");
    expectMark(Sign::Within, within);
    boxNamed(*form, "Gsis")->setText("0");  // the calculation ends at Q again
    EXPECT_EQ(reports.texts.size(), 2);
    reports.texts.clear();
    expectMark(Sign::Within, within);
    // A class 1 meter of qp 15 m³/h: 1,15 + 0,95 + 0,65 = 2,75, on the G of 1 shown.
    form->page().setMeterData(MeterData{AccuracyClass::One, 15, 3});
    expectMark(Sign::Within,
               QString::fromUtf8("Suurim lubatud viga ±2,75 % (klass 1, qp 15 m³/h, Δθmin 3 K): hälve on piires"));
    form->page().setMeterData(std::nullopt);
    EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(), Sign::Door);
}

// Ctrl+Shift+A from a box and the entry of the window's menu open the dialog
// with the data given; OK takes new data, "Eemalda" forgets them, Esc leaves
// them.
TEST_F(VerdictOnTheWindow, ShortcutAndMenuOpenTheDialog) {
    withDialog([&] { QTest::keyClick(boxNamed(*form, "T1sis"), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); },
               [](lumero::MeterDialog& d) {
                   EXPECT_EQ(d.Qp->text(), "");
                   d.Qp->setText("1,5");
                   QTest::keyClick(d.Qp, Qt::Key_Return);
               });
    EXPECT_EQ(form->page().meterData(), kMeter);
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70") << "the key reached the window, not the box";
    expectMark(Sign::Outside, QString::fromUtf8("Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): "
                                                "hälve on üle piiri"));

    std::unique_ptr<QMenu> menu(form->checkMenu());
    ASSERT_GE(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1], form->EnterMeterData);
    withDialog([&] { menu->actions()[1]->trigger(); },
               [](lumero::MeterDialog& d) {
                   EXPECT_EQ(d.Klass->currentText(), "2");
                   EXPECT_EQ(d.Qp->text(), "1,5");
                   d.Qp->setText("7");
                   QTest::keyClick(d.Qp, Qt::Key_Escape);
               });
    EXPECT_EQ(form->page().meterData(), kMeter);

    withDialog([&] { form->EnterMeterData->trigger(); },
               [](lumero::MeterDialog& d) { QTest::mouseClick(d.Eemalda, Qt::LeftButton); });
    EXPECT_FALSE(form->page().meterData().has_value());
    EXPECT_EQ(named<lumero::controls::VerdictMark>(*form, "VerdictErr")->sign(), Sign::Door);
}

}  // namespace
