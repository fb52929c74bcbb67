// The main window: start-up, the supply/return toggle, keyboard order, error
// reports, exit and the two links.

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "calc/number_text.h"
#include "tests/common/contrast.h"
#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "tests/common/url_recorder.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "ui/form1.h"
#include "ui/layout.h"
#include "ui/reading.h"

using lumero::TForm1;
using lumero::controls::EditBox;
using lumero::controls::StaticText;

namespace {

struct FormTest : ShownForm<> {
    std::array<QString, lumero::kResultCount> captions() const { return resultCaptions(*form); }
};

const std::array<QString, lumero::kResultCount> kStartUp = {
    "Hs = 81,4649 kWh/t", "Vs = 1,02268 m³/t", "Hr = 58,1714 kWh/t", "Vr = 1,01203 m³/t", "Qe = 23,017 kW", "-4,42 %"};

}  // namespace

// The boxes are made while the application's font is theirs: afterwards the
// application's font, and with it that of menus and hints, is what it was.
TEST(FormStartUp, LeavesTheApplicationFontAsItFoundIt) {
    const QFont before = QApplication::font();
    QFont distinct("Liberation Mono");
    distinct.setPixelSize(17);
    QApplication::setFont(distinct);
    {
        TForm1 form;
        for (const EditBox* box : form.findChildren<EditBox*>()) {
            EXPECT_EQ(box->font().family(), lumero::layout::font(lumero::layout::Face::SansSerif, 11, false).family());
            EXPECT_EQ(box->font().pixelSize(), 11);
        }
        EXPECT_EQ(QApplication::font(), distinct);
        QMenu menu;
        EXPECT_EQ(menu.font(), distinct);
    }
    QApplication::setFont(before);
    EXPECT_EQ(QApplication::font(), before);
}

TEST_F(FormTest, OpensWithTheStartUpResultsAtTheReturnPipe) {
    EXPECT_EQ(captions(), kStartUp);
    EXPECT_TRUE(form->R->isVisible());
    EXPECT_FALSE(form->F->isVisible());
    EXPECT_EQ(form->page().flowPoint(), lumero::FlowPoint::Return);
    for (const StaticText* text : form->findChildren<StaticText*>()) {
        for (const char* layoutCaption : {"HsTXT", "VsTXT", "HrTXT", "VrTXT", "StaticText3"})
            EXPECT_NE(text->text(), layoutCaption);
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(FormTest, FlowPointToggleOnceAndTwice) {
    QTest::mouseClick(form->FR, Qt::LeftButton);
    EXPECT_EQ(form->page().flowPoint(), lumero::FlowPoint::Supply);
    EXPECT_TRUE(form->F->isVisible());
    EXPECT_FALSE(form->R->isVisible());
    auto supply = kStartUp;
    supply[4] = "Qe = 22,777 kW";
    supply[5] = "-3,41 %";
    EXPECT_EQ(captions(), supply);

    QTest::mouseClick(form->FR, Qt::LeftButton);
    EXPECT_EQ(form->page().flowPoint(), lumero::FlowPoint::Return);
    EXPECT_FALSE(form->F->isVisible());
    EXPECT_TRUE(form->R->isVisible());
    EXPECT_EQ(captions(), kStartUp);
}

// Half the spare room each way, rounded down: on this odd-sized screen the
// centre of the window would lie half a pixel off the screen's.
TEST_F(FormTest, OpensCentredOnTheScreen) {
    const QRect screen = form->screen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1025, 769)) << "the window tests run on the screen of tests/ui/screen.json";
    EXPECT_EQ(form->pos(), screen.topLeft() + QPoint(237, 279));
}

TEST_F(FormTest, HeatPowerBoxHasTheFocusAndTabGoesThroughBoxesAndButtons) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), boxNamed(*form, "Qsis"));

    for (auto* spinner : {spinnerNamed(*form, "T1M"), spinnerNamed(*form, "QM")})
        spinner->show();  // shown spinners take no focus either
    const QList<QWidget*> expected{named<lumero::controls::VerdictMark>(*form, "VerdictErr"),
                                   form->FR,
                                   form->Exit,
                                   boxNamed(*form, "T1sis"),
                                   boxNamed(*form, "P1sis"),
                                   boxNamed(*form, "T2sis"),
                                   boxNamed(*form, "P2sis"),
                                   boxNamed(*form, "Gsis"),
                                   boxNamed(*form, "Qsis")};
    QList<QWidget*> visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, expected);
}

namespace {}  // namespace

TEST_F(FormTest, ExitCaptionReadsOnItsFaceAndTheFocusShowsOnBothButtons) {
    const QPalette& exit = form->Exit->palette();
    EXPECT_EQ(exit.color(QPalette::ButtonText), QColor(255, 255, 144));
    EXPECT_GE(contrast(exit.color(QPalette::ButtonText), exit.color(QPalette::Button)), 4.5);

    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QPushButton* button : {static_cast<QPushButton*>(form->FR), static_cast<QPushButton*>(form->Exit)}) {
        SCOPED_TRACE(button->text().toStdString());
        const QColor caption = button->palette().color(QPalette::ButtonText);
        const QImage idle = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        const QImage focused = button->grab().toImage();
        // Down the left edge, beside the caption: face and border at rest, the
        // caption's colour under the focus.
        for (int y = 3; y < button->height() - 3; ++y) {
            EXPECT_NE(idle.pixelColor(1, y), caption) << y;
            EXPECT_EQ(focused.pixelColor(1, y), caption) << y;
        }
    }
}

// Enter and the keypad's Enter press a focused button as Space does: down while
// the key is held, the click at its release, nothing for the keyboard's repeats.
// Escape does nothing.
TEST_F(FormTest, EnterAndSpacePressAFocusedButtonAndEscapeDoesNothing) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    };
    const Key keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    };
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        form->FR->setFocus(Qt::TabFocusReason);
        using lumero::FlowPoint;
        const FlowPoint point = form->page().flowPoint();
        const FlowPoint other = point == FlowPoint::Return ? FlowPoint::Supply : FlowPoint::Return;
        QTest::keyPress(form->FR, k.key, k.modifiers);
        EXPECT_EQ(form->FR->isDown(), k.presses);
        EXPECT_EQ(form->page().flowPoint(), point) << "clicked before the key's release";
        QTest::simulateEvent(form->FR, true, k.key, k.modifiers, {}, true);  // a repeat
        QTest::keyRelease(form->FR, k.key, k.modifiers);
        EXPECT_FALSE(form->FR->isDown());
        EXPECT_EQ(form->page().flowPoint(), k.presses ? other : point);
        EXPECT_EQ(textNamed(*form, "QeTXT")->text(),
                  form->page().flowPoint() == FlowPoint::Return ? "Qe = 23,017 kW" : "Qe = 22,777 kW");
        EXPECT_TRUE(form->isVisible());
    }
    // VÄLJU closes the window at the key's release.
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        form->show();
        form->Exit->setFocus(Qt::TabFocusReason);
        QTest::keyPress(form->Exit, k.key, k.modifiers);
        EXPECT_TRUE(form->isVisible());
        QTest::keyRelease(form->Exit, k.key, k.modifiers);
        EXPECT_EQ(form->isVisible(), !k.presses);
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// The desktop knows the window as "Lumero" (task bar, window lists); it is
// frameless, so no title is drawn.
TEST_F(FormTest, WindowIsTitledLumero) {
    EXPECT_EQ(form->windowTitle(), "Lumero");
    EXPECT_EQ(form->windowHandle()->title(), "Lumero");
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// A text that does not read stops the calculation at its box: the results
// written before that read follow the inputs, the later ones stay as they were.
TEST_F(FormTest, UnreadableBoxIsReportedAndLaterResultsKeepTheirCaptions) {
    struct Case {
        const char* bad;  // the boxes' names
        const char* changed;
        const char* newValue;
        std::array<bool, lumero::kResultCount> follows;  // Hs, Vs, Hr, Vr, Qe, deviation
    };
    const Case cases[] = {
        {"T1sis", "Qsis", "30", {false, false, false, false, false, false}},
        {"P1sis", "Qsis", "30", {false, false, false, false, false, false}},
        {"T2sis", "T1sis", "80", {true, true, false, false, false, false}},
        {"P2sis", "T1sis", "80", {true, true, false, false, false, false}},
        {"Gsis", "T2sis", "40", {false, false, true, true, false, false}},
        {"Qsis", "T2sis", "40", {false, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        ReportRecorder caseReports;
        auto fresh = std::make_unique<TForm1>();
        EditBox* bad = boxNamed(*fresh, c.bad);
        SCOPED_TRACE(bad->accessibleName().toStdString());
        const auto before = [&] { return resultCaptions(*fresh); };
        ASSERT_EQ(before(), kStartUp);

        bad->setText("1,2,3");
        EXPECT_EQ(caseReports.titles, QStringList({"Lumero"}));
        EXPECT_EQ(caseReports.texts, QStringList({"'1,2,3' is not a valid floating point value."}));
        EXPECT_EQ(before(), kStartUp);

        boxNamed(*fresh, c.changed)->setText(c.newValue);
        EXPECT_EQ(caseReports.texts.size(), 2) << "every recalculation meets the bad box again";
        const auto after = before();
        for (std::size_t i = 0; i < lumero::kResultCount; ++i)
            EXPECT_EQ(after[i] != kStartUp[i], c.follows[i]) << "caption " << i << ": " << after[i].toStdString();
        EXPECT_EQ(bad->text(), "1,2,3");
    }
}

TEST_F(FormTest, ErrorInAChangeRunByAWriteIsReportedAndTheWriterGoesOn) {
    lumero::controls::guarded([&] {
        boxNamed(*form, "Gsis")->setText("1,2,3");
        boxNamed(*form, "Gsis")->setText("2");
    });
    EXPECT_EQ(reports.texts, QStringList({"'1,2,3' is not a valid floating point value."}));
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Qe = 46,033 kW");
}

// A box holds no NUL character, but a text read through the calculation's view
// may: the report quotes it whole.
TEST_F(FormTest, AnUnreadableTextIsReportedWholeAlsoPastANul) {
    const std::string text(
        "1\0"
        "2",
        3);
    lumero::controls::guarded([&] { lumero::reading([&] { return lumero::StrToFloat(text); }); });
    const std::string whole(
        "'1\0"
        "2' is not a valid floating point value.",
        42);
    EXPECT_EQ(reports.texts, QStringList({QString::fromUtf8(whole.data(), static_cast<qsizetype>(whole.size()))}));
}

TEST_F(FormTest, ExitClosesTheWindowAndEndsTheEventLoop) {
    bool timedOut = false;
    // The safety net dies with the test: left pending, it would call exit()
    // with no loop running, and every later event loop (a dialog's, a menu's)
    // would then end before it began.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { QTest::mouseClick(form->Exit, Qt::LeftButton); });
    QTimer::singleShot(10000, &scope, [&] {  // a safety net only: the loop should end at once
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int rc = QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(form->isVisible());
}

using lumero::testing::UrlRecorder;

TEST_F(FormTest, LinkTextsHandTheConfiguredAddressesToTheDesktop) {
    const QUrl home(QStringLiteral(CONFIGURED_HOME_PAGE));
    const QUrl mail(QStringLiteral(CONFIGURED_MAIL_ADDRESS));
    ASSERT_EQ(mail.scheme(), "mailto");
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(home.scheme(), &recorder, "open");
    QDesktopServices::setUrlHandler(mail.scheme(), &recorder, "open");

    QTest::mouseClick(form->StaticText15, Qt::LeftButton);
    QTest::mouseClick(form->StaticText16, Qt::LeftButton);
    QTest::mouseClick(form->StaticText16, Qt::RightButton);  // not a click

    QDesktopServices::unsetUrlHandler(home.scheme());
    QDesktopServices::unsetUrlHandler(mail.scheme());
    EXPECT_EQ(recorder.opened, QList<QUrl>({home, mail}));
    EXPECT_TRUE(reports.texts.isEmpty());
}
