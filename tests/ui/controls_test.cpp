// Event order of the controls that the window's handlers rely on.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "tests/common/contrast.h"
#include "tests/common/report_recorder.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/pictures.h"

using namespace lumero::controls;

// ---------------------------------------------------------------------------
// Edit box: change handler

TEST(EditBox, WriteRunsChangeNestedBeforeReturningAndSameTextRunsNothing) {
    EditBox box;
    QStringList log;
    box.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &box);
        log << "enter " + box.text();
        if (box.text() == "250") box.setText("200");  // a clamp, nested once more
        log << "leave " + box.text();
    };

    box.setText("250");
    EXPECT_EQ(log, QStringList({"enter 250", "enter 200", "leave 200", "leave 200"}));
    EXPECT_EQ(box.text(), "200");

    log.clear();
    box.setText("200");
    EXPECT_TRUE(log.isEmpty()) << "the same text must run nothing";
    box.setText("2e2");
    box.setText("2E2");  // the comparison is case-sensitive
    EXPECT_EQ(log, QStringList({"enter 2e2", "leave 2e2", "enter 2E2", "leave 2E2"}));
}

TEST(EditBox, TypingRunsChangeForEachCharacter) {
    EditBox box;
    QStringList seen;
    box.OnChange = [&](QObject*) { seen << box.text(); };
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(seen, QStringList({"1", "12"}));
}

TEST(EditBox, ErrorInChangeRunByAWriteIsReportedAndTheWriterGoesOn) {
    ReportRecorder reports;
    EditBox box;
    box.OnChange = [&](QObject*) {
        if (box.text() == "bad") throw std::runtime_error("'bad' is not a valid floating point value");
    };
    QStringList steps;
    guarded([&] {
        box.setText("bad");
        steps << "after the failed write";
        box.setText("good");
        steps << "after the second write";
    });
    EXPECT_EQ(steps, QStringList({"after the failed write", "after the second write"}));
    EXPECT_EQ(reports.texts, QStringList({"'bad' is not a valid floating point value."}));
    EXPECT_EQ(box.text(), "good");
}

// ---------------------------------------------------------------------------
// Edit box: key filter hook

namespace {

// Replaces "." by ",", drops "a" and Ctrl+V's control character, passes the rest.
struct FilteredBox {
    EditBox box;
    QString hookSaw;

    FilteredBox(const QString& text) {
        box.setText(text);
        box.setCursorPosition(text.size());
        box.OnKeyPress = [this](QObject*, QChar& key) {
            hookSaw += key;
            if (key == '.') key = ',';
            if (key == 'a' || key == QChar(0x16)) key = QChar(0);
        };
    }
};

}  // namespace

TEST(EditBox, KeyHookReplacesOrDropsEnteredCharacters) {
    struct Case {
        const char* name;
        QString before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString after;
        QString hookSaw;
    };
    const Case cases[] = {
        {"digit passes", "1", Qt::Key_2, Qt::NoModifier, "12", "2"},
        {"point enters a comma", "1", Qt::Key_Period, Qt::NoModifier, "1,", "."},
        {"dropped letter", "1", Qt::Key_A, Qt::NoModifier, "1", "a"},
        {"backspace passes the hook and deletes", "12", Qt::Key_Backspace, Qt::NoModifier, "1", "\b"},
        {"Enter is a character", "1", Qt::Key_Return, Qt::NoModifier, "1", "\r"},
        {"Escape is a character", "1", Qt::Key_Escape, Qt::NoModifier, "1", "\x1b"},
        {"Ctrl+V is a control character and can be dropped", "1", Qt::Key_V, Qt::ControlModifier, "1", "\x16"},
        {"Delete enters nothing and works as usual", "12", Qt::Key_Delete, Qt::NoModifier, "12", ""},
        {"Left enters nothing", "12", Qt::Key_Left, Qt::NoModifier, "12", ""},
    };
    QApplication::clipboard()->setText("99");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilteredBox f(c.before);
        QTest::keyClick(&f.box, c.key, c.mods);
        EXPECT_EQ(f.box.text(), c.after);
        EXPECT_EQ(f.hookSaw, c.hookSaw);
    }
}

// X11 attaches the text "\x7f" to Delete; it still enters no character.
TEST(EditBox, DeleteAndHomeKeysStillEditWithoutTheHook) {
    FilteredBox f("12");
    QTest::keyClick(&f.box, Qt::Key_Home);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(&f.box, &press);
    EXPECT_EQ(f.box.text(), "2");
    EXPECT_TRUE(f.hookSaw.isEmpty());
}

TEST(EditBox, ControlCharacterLetThroughKeepsItsMeaning) {
    EditBox box;
    box.OnKeyPress = [](QObject*, QChar&) {};
    QApplication::clipboard()->setText("99");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "99");
}

// ---------------------------------------------------------------------------
// Static text

TEST(StaticText, SizesItselfToEveryCaption) {
    StaticText text;
    text.setGeometry(10, 10, 135, 33);
    QFont font;
    font.setPixelSize(24);
    font.setBold(true);
    text.setFont(font);
    const QFontMetrics fm(font);
    for (const QString& caption : {QString("Qe = 23,017 kW"), QString("-4,42 %"), QString("Qe = -1234567,890 kW")}) {
        text.SetCaption(caption);
        EXPECT_GE(text.width(), fm.horizontalAdvance(caption)) << caption.toStdString();
        EXPECT_LE(text.width(), fm.horizontalAdvance(caption) + 4) << caption.toStdString();
        EXPECT_EQ(text.pos(), QPoint(10, 10));
    }
}

// ---------------------------------------------------------------------------
// Timer

// The hold counter's timer is enabled on every spinner press; enabling it again
// while it runs must not restart its period, and disabling keeps the counter.
TEST(Timer, EnablingARunningTimerDoesNotRestartItAndDisablingKeepsTheTag) {
    Timer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10000);
    timer.SetEnabled(true);
    QTest::qWait(50);
    const int left = timer.remainingTime();
    timer.SetEnabled(true);
    EXPECT_LE(timer.remainingTime(), left);

    int ticks = 0;
    timer.OnTimer = [&](QObject*) { timer.Tag = ++ticks; };
    timer.tick();
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Tag, 1);
}

// ---------------------------------------------------------------------------
// Error report

TEST(ErrorReport, AddsAFullStopUnlessTheMessageEndsInOne) {
    EXPECT_EQ(ErrorReport::withFullStop("'1,2,3' is not a valid floating point value"),
              "'1,2,3' is not a valid floating point value.");
    EXPECT_EQ(ErrorReport::withFullStop("Invalid floating point operation."), "Invalid floating point operation.");
}

TEST(ErrorReport, ShowsAnErrorBoxWithOkUnderTheApplicationTitle) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;
    QObject scope;  // the call dies with what it captures, should no box open
    QTimer::singleShot(0, &scope, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    guarded([] { throw std::runtime_error("Floating point division by zero"); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, "Lumero");
    EXPECT_EQ(text, "Floating point division by zero.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// The box opens over the active window; with none active (the compositor gave
// the keyboard elsewhere) over the main window, the first offered while it lives.
TEST(ErrorReport, BelongsToTheActiveWindowElseToTheMainWindow) {
    auto main = std::make_unique<QWidget>();
    QWidget other;
    ErrorReport::offerMainWindow(main.get());
    ErrorReport::offerMainWindow(&other);  // a second window is no main window
    ASSERT_EQ(ErrorReport::mainWindow(), main.get());
    main->show();
    other.show();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(ErrorReport::owner(), main.get());
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(ErrorReport::owner(), &other);

    QWidget* seen = nullptr;
    QObject scope;  // the call dies with what it captures, should no box open
    QTimer::singleShot(0, &scope, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->parentWidget();
        box->accept();
    });
    guarded([] { throw std::runtime_error("Invalid floating point operation"); });
    EXPECT_EQ(seen, &other);

    main.reset();  // once the main window is gone, the next one offered is
    ErrorReport::offerMainWindow(&other);
    EXPECT_EQ(ErrorReport::mainWindow(), &other);
}

// ---------------------------------------------------------------------------
// Spinner

namespace {

// A shown spinner whose handlers write what they see into a log.
struct SpinnerFixture : ::testing::Test {
    QWidget window;
    UpDown* spinner = new UpDown(&window);
    QStringList log;
    ReportRecorder reports;

    const QPoint upper{8, 3};
    const QPoint lower{8, 13};

    void SetUp() override {
        window.resize(40, 40);
        spinner->move(5, 5);
        spinner->show();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        spinner->OnChanging = [this](QObject* s, bool&) {
            EXPECT_EQ(s, spinner);
            log << QString("changing %1").arg(spinner->Position());
        };
        spinner->OnMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log << QString("down %1 %2").arg(b == Qt::LeftButton ? "left" : "right").arg(spinner->Position());
        };
        spinner->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log << QString("up %1 %2").arg(b == Qt::LeftButton ? "left" : "right").arg(spinner->Position());
        };
    }
};

}  // namespace

TEST_F(SpinnerFixture, LeftPressAsksThenMovesThenRunsMouseDown) {
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(log, QStringList({"changing 0", "down left 1"}));
    spinner->autoRepeat();
    spinner->autoRepeat();
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(log, QStringList({"changing 0", "down left 1", "changing 1", "changing 2", "up left 3"}));
    EXPECT_FALSE(spinner->isHeld());

    log.clear();
    QTest::mousePress(spinner, Qt::LeftButton, {}, lower);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, lower);
    EXPECT_EQ(log, QStringList({"changing 3", "down left 2", "up left 2"}));
}

TEST_F(SpinnerFixture, RightButtonMakesNoRequest) {
    QTest::mousePress(spinner, Qt::RightButton, {}, upper);
    QTest::mouseRelease(spinner, Qt::RightButton, {}, upper);
    EXPECT_EQ(log, QStringList({"down right 0", "up right 0"}));
}

TEST_F(SpinnerFixture, PositionSetFromCodeAsksWithTheOldPositionUnlessUnchanged) {
    spinner->SetPosition(5);
    spinner->SetPosition(5);
    spinner->SetPosition(0);
    EXPECT_EQ(log, QStringList({"changing 0", "changing 5"}));
    EXPECT_EQ(spinner->Position(), 0);
}

TEST_F(SpinnerFixture, StopsAtMinAndMaxButStillAsks) {
    spinner->SetPosition(1000);
    log.clear();
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    spinner->autoRepeat();
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(log, QStringList({"changing 1000", "down left 1000", "changing 1000", "up left 1000"}));

    spinner->SetPosition(-1000);
    QTest::mousePress(spinner, Qt::LeftButton, {}, lower);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, lower);
    EXPECT_EQ(spinner->Position(), -1000);
}

TEST_F(SpinnerFixture, RefusedOrFailedRequestKeepsThePosition) {
    spinner->OnChanging = [](QObject*, bool& allow) { allow = false; };
    spinner->SetPosition(3);
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(spinner->Position(), 0);

    spinner->OnChanging = [](QObject*, bool&) { throw std::runtime_error("'' is not a valid floating point value"); };
    spinner->SetPosition(3);
    EXPECT_EQ(spinner->Position(), 0);
    EXPECT_EQ(reports.texts, QStringList({"'' is not a valid floating point value."}));
}

TEST_F(SpinnerFixture, ErrorDuringAHoldCancelsTheCaptureStopsRepeatingAndDropsTheRelease) {
    int requests = 0;
    spinner->OnChanging = [&](QObject*, bool&) {
        if (++requests == 2) throw std::runtime_error("Invalid floating point operation");
    };
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(PointerCapture::holder(), spinner);
    spinner->autoRepeat();  // fails: one error box
    EXPECT_EQ(reports.texts, QStringList({"Invalid floating point operation."}));
    EXPECT_FALSE(spinner->isHeld());
    EXPECT_EQ(PointerCapture::holder(), nullptr);

    spinner->autoRepeat();  // a stale tick of the repeat makes no request
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, upper);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(spinner->Position(), 1);
    EXPECT_EQ(log, QStringList({"down left 1"})) << "the release after a cancelled capture reaches no handler";
}

TEST_F(SpinnerFixture, ReleaseHandsTheCaptureBack) {
    QTest::mousePress(spinner, Qt::RightButton, {}, upper);
    EXPECT_EQ(PointerCapture::holder(), spinner);
    QTest::mouseRelease(spinner, Qt::RightButton, {}, upper);
    EXPECT_EQ(PointerCapture::holder(), nullptr);
}

// While the pointer is off the pressed arrow the hold makes no requests, by
// the clock or otherwise; back on the arrow it repeats again.
TEST_F(SpinnerFixture, HoldPausesWhileThePointerIsOffThePressedArrow) {
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    ASSERT_TRUE(spinner->isRepeating());
    spinner->autoRepeat();
    QTest::mouseMove(spinner, QPoint(8, 60));  // far below the spinner
    EXPECT_TRUE(spinner->isHeld());
    EXPECT_FALSE(spinner->isRepeating());
    const qsizetype before = log.size();
    for (int i = 0; i < 3; ++i) spinner->autoRepeat();
    QTest::qWait(600);                 // longer than the wait before the first repeat
    QTest::mouseMove(spinner, lower);  // the other arrow is off the pressed one too
    spinner->autoRepeat();
    EXPECT_EQ(log.size(), before);

    QTest::mouseMove(spinner, upper);
    EXPECT_TRUE(spinner->isRepeating());
    QTRY_VERIFY_WITH_TIMEOUT(log.size() > before, 5000);  // the clock goes on
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, QPoint(8, 60));
    EXPECT_FALSE(spinner->isHeld());
    EXPECT_TRUE(log.last().startsWith("up left")) << "the release ends the hold wherever it is";
    EXPECT_EQ(log.count("changing 0"), 1);
    EXPECT_GE(log.filter("changing").size(), 3);  // press, the repeat before leaving, one after coming back
}

// ---------------------------------------------------------------------------
// The handle's picture

// The handle is drawn at the screen's own pixels: 21 x 21 in the window's
// pixels at any scale, only its two colours (crisp, no blur), and at 2:1 as
// much yellow as the 1:1 picture doubled but finer than that doubling: edges
// that step by one device pixel, not two.
TEST(HandlePicture, IsDrawnAtTheScreensPixels) {
    const auto draw = lumero::handlePicture();
    const QColor red(230, 0, 16), yellow(247, 255, 9);
    const auto yellowPixels = [&](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                EXPECT_TRUE(c == red || c == yellow) << x << ", " << y << ": " << c.name().toStdString();
                count += c == yellow;
            }
        return count;
    };
    const QImage single = draw(1).toImage();
    ASSERT_EQ(single.size(), QSize(21, 21));
    const int singleYellow = yellowPixels(single);
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap picture = draw(ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.width(), static_cast<int>(std::ceil(21 * ratio)));
        EXPECT_EQ(picture.height(), picture.width());
        EXPECT_NEAR(yellowPixels(picture.toImage()), singleYellow * ratio * ratio, 0.1 * singleYellow * ratio * ratio);
    }
    const QImage fine = draw(2).toImage();
    int oddSteps = 0;  // pixels unlike their left or upper neighbour in the same 2 x 2 block
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            oddSteps += (x % 2 == 1 && fine.pixel(x, y) != fine.pixel(x - 1, y)) ||
                        (y % 2 == 1 && fine.pixel(x, y) != fine.pixel(x, y - 1));
    EXPECT_GT(oddSteps, 10) << "the 1:1 picture doubled";
}

// ---------------------------------------------------------------------------
// Hint marks: the steam warning and the verdict's badge

// Both marks show their hint alike: hidden until they have one, the hint their
// tip and their name, hidden again without it; never a Tab stop.
TEST(HintMark, TheSteamWarningAndTheVerdictShowTheirHintAlike) {
    QWidget window;
    auto* warning = new WarningMark(&window);
    auto* verdict = new VerdictMark(&window);
    const struct {
        HintMark* mark;
        std::function<void(const QString&)> setHint;
    } table[] = {
        {warning, [&](const QString& hint) { warning->SetHint(hint); }},
        {verdict, [&](const QString& hint) { verdict->SetVerdict(VerdictMark::Sign::Inconclusive, hint); }},
    };
    window.show();
    for (const auto& row : table) {
        SCOPED_TRACE(row.mark->metaObject()->className());
        EXPECT_FALSE(row.mark->isVisible()) << "hidden until it has a hint";
        EXPECT_EQ(row.mark->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(row.mark->size(), QSize(18, 18));
        row.setHint("Aur: Ts on üle keemistemperatuuri");
        EXPECT_TRUE(row.mark->isVisible());
        EXPECT_EQ(row.mark->Hint(), "Aur: Ts on üle keemistemperatuuri");
        EXPECT_EQ(row.mark->toolTip(), "Aur: Ts on üle keemistemperatuuri");
        EXPECT_EQ(row.mark->accessibleName(), "Aur: Ts on üle keemistemperatuuri");
        row.setHint("");
        EXPECT_FALSE(row.mark->isVisible());
        EXPECT_EQ(row.mark->Hint(), "");
        EXPECT_EQ(row.mark->toolTip(), "");
    }
}

namespace {

bool nearColour(const QColor& a, const QColor& b) { return colourDistance(a, b) < 24; }

QImage drawn(VerdictMark::Sign sign) {
    VerdictMark mark;
    mark.SetVerdict(sign, "x");
    return mark.grab().toImage();
}

constexpr VerdictMark::Sign kAllSigns[] = {VerdictMark::Sign::Within, VerdictMark::Sign::Outside,
                                           VerdictMark::Sign::Neutral, VerdictMark::Sign::Inconclusive};

}  // namespace

// The white sign reads on each fill at 4.5 : 1 or better, and no two fills are
// alike.
TEST(VerdictMark, EachSignReadsOnItsFillAndNoTwoFillsAreAlike) {
    const QColor ink = QColor::fromRgb(VerdictMark::kInk);
    for (const VerdictMark::Sign sign : kAllSigns) {
        const QColor fill = QColor::fromRgb(VerdictMark::fill(sign));
        EXPECT_GE(contrast(ink, fill), 4.5) << static_cast<int>(sign);
        for (const VerdictMark::Sign other : kAllSigns) {
            if (other == sign) continue;
            const QColor o = QColor::fromRgb(VerdictMark::fill(other));
            EXPECT_GE(
                std::abs(fill.red() - o.red()) + std::abs(fill.green() - o.green()) + std::abs(fill.blue() - o.blue()),
                100)
                << static_cast<int>(sign) << " and " << static_cast<int>(other);
        }
    }
}

// The inconclusive sign is a question mark on its fill in the white rim: ink
// on the hook's top and right, on the stem and on the dot, the fill inside the
// hook and beside the stem. Its ink stands where no other sign has ink, and
// the other way round, by a dozen pixels or more.
TEST(VerdictMark, TheInconclusiveSignIsAQuestionMarkShapedUnlikeTheOthers) {
    const int s = VerdictMark::kSize;
    const QColor ink = QColor::fromRgb(VerdictMark::kInk);
    const QColor fill = QColor::fromRgb(VerdictMark::kInconclusiveFill);
    const QImage question = drawn(VerdictMark::Sign::Inconclusive);
    ASSERT_EQ(question.size(), QSize(s, s));
    for (const QPoint p : {QPoint(8, 3), QPoint(11, 6), QPoint(8, 9), QPoint(8, 14)})
        EXPECT_TRUE(nearColour(question.pixelColor(p), ink)) << "ink at " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(8, 6), QPoint(5, 9), QPoint(13, 10)})
        EXPECT_TRUE(nearColour(question.pixelColor(p), fill)) << "fill at " << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(s / 2, 0), QPoint(0, s / 2), QPoint(s - 1, s / 2), QPoint(s / 2, s - 1)})
        EXPECT_TRUE(nearColour(question.pixelColor(p), ink)) << "rim at " << p.x() << "," << p.y();

    // Inside the rim only.
    const auto inkInside = [&](const QImage& image, int x, int y) {
        const double dx = x + 0.5 - s / 2.0, dy = y + 0.5 - s / 2.0;
        return dx * dx + dy * dy < 6.5 * 6.5 && nearColour(image.pixelColor(x, y), ink);
    };
    for (const VerdictMark::Sign other : kAllSigns) {
        if (other == VerdictMark::Sign::Inconclusive) continue;
        const QImage image = drawn(other);
        int differing = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) differing += inkInside(question, x, y) != inkInside(image, x, y);
        EXPECT_GE(differing, 12) << static_cast<int>(other);
    }
}
