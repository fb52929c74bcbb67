// The input boxes as a user drives them: typing, pasting, hovering and the
// spinners, traced where the order of writes and recalculations matters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <QKeyEvent>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/common/form_rows.h"
#include "tests/common/shown_form.h"
#include "ui/check_page.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/form1.h"

using lumero::Extended;
using lumero::Result;
using lumero::TForm1;
using lumero::controls::EditBox;
using lumero::controls::UpDown;

namespace {

// The window with a trace of every box write (as its change handler starts)
// and every recalculation (as it writes its first caption).
class TracedPage : public lumero::CheckPage {
public:
    using CheckPage::CheckPage;
    void setResultText(Result text, std::string_view caption) override {
        if (text == Result::SupplyEnthalpy) trace.push_back("calc");
        CheckPage::setResultText(text, caption);
    }
    std::vector<std::string> trace;
};

class TracedForm : public TForm1 {
public:
    TracedForm()
        : TForm1(nullptr, [](QWidget& face) -> std::unique_ptr<lumero::CheckPage> {
              return std::make_unique<TracedPage>(face, lumero::kPowerCheck);
          }) {
        for (EditBox* box : boxes()) {
            auto original = box->OnChange;
            box->OnChange = [this, box, original](QObject* sender) {
                trace.push_back(box->objectName().toStdString() + ":" + box->text().toStdString());
                original(sender);
            };
        }
        trace.clear();
    }
    std::vector<EditBox*> boxes() { return inputBoxes(*this); }
    std::vector<std::string>& trace = static_cast<TracedPage&>(page()).trace;
};

class InputFields : public ShownForm<TracedForm> {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        form->trace.clear();
    }
    void TearDown() override { form.reset(); }

    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const QString& caption : resultCaptions(*form)) out.push_back(caption.toStdString());
        return out;
    }

    // The pointer over the box reveals its spinner, as a user reaches it (two
    // moves, so that at least one is a real move whatever the last position).
    static void hover(QWidget* w, QPoint at = QPoint(5, 5)) {
        QTest::mouseMove(w, at + QPoint(2, 1));
        QTest::mouseMove(w, at);
    }
    static QPoint arrow(int direction) { return direction > 0 ? QPoint(8, 3) : QPoint(8, 13); }
    void press(EditBox* box, UpDown* spinner, int direction, Qt::MouseButton button = Qt::LeftButton) {
        hover(box);
        ASSERT_TRUE(spinner->isVisible());
        QTest::mousePress(spinner, button, {}, arrow(direction));
    }
    static void release(UpDown* spinner, int direction, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(spinner, button, {}, arrow(direction));
    }
    void click(EditBox* box, UpDown* spinner, int direction) {
        press(box, spinner, direction);
        release(spinner, direction);
    }
    // Puts a text into a box as a paste would: unfiltered, whole.
    static void paste(EditBox* box, const QString& text) {
        box->selectAll();
        box->insert(text);
    }
    void retype(EditBox* box, const char* keys) {
        box->setFocus();
        box->clear();
        form->trace.clear();
        QTest::keyClicks(box, keys);
    }

    std::vector<std::string>& errors = reports.messages;
};

TEST_F(InputFields, ShortClickStepsOnceAtTheRelease) {
    press(boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M"), +1);
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,0");
    EXPECT_EQ(spinnerNamed(*form, "T1M")->Position(), 1);
    EXPECT_TRUE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
    EXPECT_EQ(form->trace, (std::vector<std::string>{"T1sis:70,0", "calc", "calc"}));
    form->trace.clear();
    named<lumero::controls::Timer>(*form, "Timer1")->tick();
    release(spinnerNamed(*form, "T1M"), +1);
    EXPECT_EQ(form->trace, (std::vector<std::string>{"T1sis:70,1", "calc", "calc"}));
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,1");
    EXPECT_EQ(spinnerNamed(*form, "T1M")->Position(), 0);
    EXPECT_FALSE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
    EXPECT_EQ(form->page().state().T1, 70.0L + 0.1L);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputFields, AStepPastTheBoundIsClampedWithNestedRecalculations) {
    paste(boxNamed(*form, "T1sis"), "200,0");
    form->trace.clear();
    click(boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M"), +1);
    EXPECT_EQ(form->trace, (std::vector<std::string>{"calc", "T1sis:200,1", "T1sis:200", "calc", "calc", "T1sis:200,0",
                                                     "calc", "calc"}));
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "200,0");
    EXPECT_EQ(form->page().state().T1, 200);
}

TEST_F(InputFields, ShortClicksFromTheEdgesOfTheRanges) {
    const struct {
        const char* box;
        const char* spinner;
        const char* start;
        int direction;
        const char* result;
    } table[] = {
        {"T1sis", "T1M", "70", +1, "70,1"},   {"Gsis", "GM", "1", +1, "1,001"},
        {"Qsis", "QM", "22", +1, "22,01"},    {"P1sis", "P1M", "4", -1, "3,9"},
        {"Gsis", "GM", "0,000", -1, "0,000"}, {"Qsis", "QM", "0,00", -1, "-0,01"},
        {"T1sis", "T1M", "0,1", -1, "0,1"},   {"T1sis", "T1M", "200,0", +1, "200,0"},
        {"P2sis", "P2M", "20", +1, "20,0"},   {"Qsis", "QM", "-1000000", -1, "-1000000,00"},
    };
    for (const auto& row : table) {
        EditBox* box = boxNamed(*form, row.box);
        paste(box, row.start);
        click(box, spinnerNamed(*form, row.spinner), row.direction);
        EXPECT_EQ(box->text().toStdString(), row.result) << row.start;
    }
    EXPECT_TRUE(errors.empty());
}

// Up and Down in a box make the very writes, recalculations and error reports
// of a short click on the spinner's matching arrow, clamps included.
TEST_F(InputFields, UpAndDownKeysStepAsAShortClickOnTheArrow) {
    const struct {
        const char* box;
        const char* spinner;
        const char* start;
        Qt::Key key;
        const char* result;
        const char* unreadableT2 = nullptr;  // another box that stops the recalculation
    } table[] = {
        {"T1sis", "T1M", "70", Qt::Key_Up, "70,1"},
        {"T1sis", "T1M", "200", Qt::Key_Up, "200,0"},
        {"T1sis", "T1M", "0,1", Qt::Key_Down, "0,1"},
        {"P1sis", "P1M", "4", Qt::Key_Down, "3,9"},
        {"P1sis", "P1M", "20", Qt::Key_Up, "20,0"},
        {"T2sis", "T2M", "0,15", Qt::Key_Down, "0,1"},
        {"T2sis", "T2M", "199,95", Qt::Key_Up, "200,0"},
        {"P2sis", "P2M", "0,1", Qt::Key_Down, "0,1"},
        {"P2sis", "P2M", "2", Qt::Key_Up, "2,1"},
        {"Gsis", "GM", "1", Qt::Key_Up, "1,001"},
        {"Gsis", "GM", "0,000", Qt::Key_Down, "0,000"},
        {"Gsis", "GM", "100", Qt::Key_Up, "100,000"},
        {"Qsis", "QM", "0,00", Qt::Key_Down, "-0,01"},
        {"Qsis", "QM", "-1000000", Qt::Key_Down, "-1000000,00"},
        {"Qsis", "QM", "1000000", Qt::Key_Up, "1000000,00"},
        // A recalculation that fails ends the first request: the box is only
        // rewritten in its pattern, and each failure has its error box.
        {"Gsis", "GM", "1", Qt::Key_Up, "1,000", "x"},
    };
    for (const auto& row : table) {
        EditBox* box = boxNamed(*form, row.box);
        SCOPED_TRACE(box->objectName().toStdString() + " " + row.start);
        const auto stepBy = [&](const std::function<void()>& step) {
            paste(boxNamed(*form, "T2sis"), "50");
            paste(box, row.start);
            if (row.unreadableT2 != nullptr) paste(boxNamed(*form, "T2sis"), row.unreadableT2);
            form->trace.clear();
            errors.clear();
            step();
            return std::tuple{box->text().toStdString(), form->trace, errors, captions()};
        };
        const auto clicked =
            stepBy([&] { click(box, spinnerNamed(*form, row.spinner), row.key == Qt::Key_Up ? +1 : -1); });
        const auto keyed = stepBy([&] { QTest::keyClick(box, row.key); });
        EXPECT_EQ(std::get<0>(keyed), row.result);
        EXPECT_EQ(keyed, clicked);
        EXPECT_EQ(std::get<2>(keyed).empty(), row.unreadableT2 == nullptr);
    }

    // A held key steps once for each of the keyboard's repeats.
    paste(boxNamed(*form, "T2sis"), "50");
    paste(boxNamed(*form, "Gsis"), "1");
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(boxNamed(*form, "Gsis"), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(boxNamed(*form, "Gsis"), &release);
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "0,997");
    EXPECT_EQ(form->page().state().G, 0.997L);
}

TEST_F(InputFields, TheStepGrowsWithTheHoldCounter) {
    // Counter at 0: 0.1 per repeat; from 3 ticks on, counter / 10.
    press(boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M"), +1);
    spinnerNamed(*form, "T1M")->autoRepeat();
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,1");
    for (int i = 0; i < 3; ++i) named<lumero::controls::Timer>(*form, "Timer1")->tick();
    spinnerNamed(*form, "T1M")->autoRepeat();
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,4");
    named<lumero::controls::Timer>(*form, "Timer1")->tick();
    spinnerNamed(*form, "T1M")->autoRepeat();
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,8");
    EXPECT_EQ(spinnerNamed(*form, "T1M")->Position(), 4);
    release(spinnerNamed(*form, "T1M"), +1);
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "71,2");
    EXPECT_EQ(spinnerNamed(*form, "T1M")->Position(), 0);

    // A press held three ticks but let go before any repeat: one step of 0,3.
    press(boxNamed(*form, "Gsis"), spinnerNamed(*form, "GM"), -1);
    for (int i = 0; i < 3; ++i) named<lumero::controls::Timer>(*form, "Timer1")->tick();
    release(spinnerNamed(*form, "GM"), -1);
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "0,997");
}

TEST_F(InputFields, APressAloneOnlyRewritesTheBoxInItsPattern) {
    const auto before = captions();
    press(boxNamed(*form, "P1sis"), spinnerNamed(*form, "P1M"), +1);
    EXPECT_EQ(boxNamed(*form, "P1sis")->text(), "4,0");
    EXPECT_EQ(captions(), before);
    for (EditBox* other : {boxNamed(*form, "T1sis"), boxNamed(*form, "T2sis"), boxNamed(*form, "P2sis"),
                           boxNamed(*form, "Gsis"), boxNamed(*form, "Qsis")})
        EXPECT_FALSE(other->text().contains(',')) << other->objectName().toStdString();
}

TEST_F(InputFields, OtherButtonsOnlyRunTheHoldCounter) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        named<lumero::controls::Timer>(*form, "Timer1")->Tag = 7;
        press(boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M"), +1, button);
        EXPECT_TRUE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
        EXPECT_EQ(named<lumero::controls::Timer>(*form, "Timer1")->Tag, 0);
        named<lumero::controls::Timer>(*form, "Timer1")->tick();
        release(spinnerNamed(*form, "T1M"), +1, button);
        EXPECT_FALSE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
        EXPECT_EQ(named<lumero::controls::Timer>(*form, "Timer1")->Tag, 1);
        EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70");
        EXPECT_TRUE(form->trace.empty());
    }
}

TEST_F(InputFields, TheKeyFilterLetsDigitsAndTheCommaThrough) {
    const struct {
        const char* keys;
        const char* text;
    } table[] = {
        {"12", "12"}, {"1.5", "1,5"}, {"1,5", "1,5"}, {"-3", "3"}, {"+3", "3"},
        {"a1b", "1"}, {"1 2", "12"},  {"1e5", "15"},  {"\t", ""},
    };
    for (const auto& row : table) {
        retype(boxNamed(*form, "Gsis"), row.keys);
        EXPECT_EQ(boxNamed(*form, "Gsis")->text().toStdString(), row.text) << row.keys;
    }
    // Backspace deletes; keys that enter no character move the caret as usual.
    retype(boxNamed(*form, "Gsis"), "123");
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "100");  // clamped at the third key
    QTest::keyClick(boxNamed(*form, "Gsis"), Qt::Key_Backspace);
    QTest::keyClick(boxNamed(*form, "Gsis"), Qt::Key_Home);
    QTest::keyClick(boxNamed(*form, "Gsis"), Qt::Key_Delete);
    QTest::keyClick(boxNamed(*form, "Gsis"), '9');
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "90");
    // Control characters are characters too: Ctrl+V pastes nothing.
    QApplication::clipboard()->setText("55");
    QTest::keyClick(boxNamed(*form, "Gsis"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "90");
}

TEST_F(InputFields, TypingIsClampedAtOnce) {
    retype(boxNamed(*form, "T1sis"), "0");
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "0,1");
    EXPECT_EQ(form->trace, (std::vector<std::string>{"T1sis:0", "T1sis:0,1", "calc", "calc"}));

    retype(boxNamed(*form, "T1sis"), "25");
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "25");
    QTest::keyClick(boxNamed(*form, "T1sis"), '0');
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "200");
    retype(boxNamed(*form, "T1sis"), "200");
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "200");

    // A lone comma reads 0: below the range of a temperature, inside that of the flow.
    retype(boxNamed(*form, "P2sis"), ",");
    EXPECT_EQ(boxNamed(*form, "P2sis")->text(), "0,1");
    retype(boxNamed(*form, "Gsis"), ",");
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), ",");
    EXPECT_EQ(form->page().state().G, 0);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Qe = 0,000 kW");
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputFields, EmptyingABoxRecalculatesNothing) {
    const auto before = captions();
    boxNamed(*form, "T2sis")->setFocus();
    boxNamed(*form, "T2sis")->selectAll();
    QTest::keyClick(boxNamed(*form, "T2sis"), Qt::Key_Backspace);
    EXPECT_EQ(boxNamed(*form, "T2sis")->text(), "");
    EXPECT_EQ(form->trace, (std::vector<std::string>{"T2sis:"}));
    EXPECT_EQ(captions(), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputFields, UnreadableTextsAreReportedAndKeepTheResults) {
    const auto before = captions();
    boxNamed(*form, "Qsis")->setFocus();
    boxNamed(*form, "Qsis")->end(false);
    QTest::keyClicks(boxNamed(*form, "Qsis"), ",5,");
    EXPECT_EQ(errors, (std::vector<std::string>{"'22,5,' is not a valid floating point value."}));
    EXPECT_EQ(form->page().state().Q, 22.5L);
    EXPECT_EQ(captions()[4], before[4]);
    EXPECT_NE(captions()[5], before[5]);  // 22,5 was read and shown before the second comma

    // While the box is unreadable every recalculation stops there again.
    paste(boxNamed(*form, "Gsis"), "2");
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text().toStdString(), before[4]);

    // Pasted texts are not filtered: a negative temperature is clamped, a word reported.
    paste(boxNamed(*form, "Qsis"), "22");
    errors.clear();
    paste(boxNamed(*form, "T1sis"), "-40");
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "0,1");
    paste(boxNamed(*form, "P1sis"), "abc");
    EXPECT_EQ(errors, (std::vector<std::string>{"'abc' is not a valid floating point value."}));
}

TEST_F(InputFields, APressOnAnUnreadableBoxRewritesTheLastValue) {
    paste(boxNamed(*form, "T1sis"), "7,,");
    ASSERT_EQ(errors.size(), 1U);
    errors.clear();
    press(boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M"), -1);
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "70,0");
    EXPECT_TRUE(errors.empty());
    release(spinnerNamed(*form, "T1M"), -1);
    EXPECT_EQ(boxNamed(*form, "T1sis")->text(), "69,9");
}

// With another box unreadable the recalculation fails before it reads the
// stepped box: the step is written back and the spinner keeps its position.
TEST_F(InputFields, AFailedStepIsUndone) {
    press(boxNamed(*form, "Gsis"), spinnerNamed(*form, "GM"), +1);
    ASSERT_EQ(spinnerNamed(*form, "GM")->Position(), 1);
    paste(boxNamed(*form, "T2sis"), "x");
    errors.clear();
    form->page().input(lumero::Input::Flow).spinnerReleased();  // the release's request
    EXPECT_EQ(boxNamed(*form, "Gsis")->text(), "1,000");
    EXPECT_EQ(form->page().state().G, 1);
    EXPECT_EQ(spinnerNamed(*form, "GM")->Position(), 1);
    // One box for each of the two writes (each change recalculates and meets the
    // bad box) and one for the spinner's own recalculation.
    EXPECT_EQ(errors, std::vector<std::string>(3, "'x' is not a valid floating point value."));
}

TEST_F(InputFields, AnErrorDuringAHoldEndsItWithoutAStreamOfBoxes) {
    paste(boxNamed(*form, "T2sis"), "x");
    errors.clear();
    press(boxNamed(*form, "Qsis"), spinnerNamed(*form, "QM"), +1);
    // One box for the rewrite's change, one for the spinner's recalculation.
    const size_t reported = errors.size();
    EXPECT_EQ(reported, 2U);
    EXPECT_FALSE(spinnerNamed(*form, "QM")->isHeld());
    for (int i = 0; i < 5; ++i) spinnerNamed(*form, "QM")->autoRepeat();
    release(spinnerNamed(*form, "QM"), +1);
    EXPECT_EQ(errors.size(), reported);
    // The release was not the spinner's any more: the counter goes on.
    EXPECT_TRUE(named<lumero::controls::Timer>(*form, "Timer1")->Enabled());
    EXPECT_EQ(boxNamed(*form, "Qsis")->text(), "22,00");
}

TEST_F(InputFields, HoverPaintsBoxesBlackUntilTheBareWindowIsReached) {
    hover(boxNamed(*form, "T1sis"));
    hover(textNamed(*form, "StaticText4"));
    hover(boxNamed(*form, "Gsis"));
    for (auto [box, spinner] : {std::pair{boxNamed(*form, "T1sis"), spinnerNamed(*form, "T1M")},
                                std::pair{boxNamed(*form, "Gsis"), spinnerNamed(*form, "GM")}}) {
        EXPECT_EQ(box->Color(), QColor(Qt::black));
        EXPECT_TRUE(spinner->isVisible());
    }
    EXPECT_FALSE(spinnerNamed(*form, "P1M")->isVisible());
    QTest::mouseMove(form.get(), QPoint(420, 170));
    const std::pair<EditBox*, QColor> rest[] = {
        {boxNamed(*form, "T1sis"), QColor(216, 0, 32)},  {boxNamed(*form, "P1sis"), QColor(200, 0, 56)},
        {boxNamed(*form, "T2sis"), QColor(104, 0, 152)}, {boxNamed(*form, "P2sis"), QColor(80, 0, 176)},
        {boxNamed(*form, "Gsis"), QColor(160, 0, 88)},   {boxNamed(*form, "Qsis"), QColor(136, 0, 120)},
    };
    for (const auto& [box, colour] : rest) EXPECT_EQ(box->Color(), colour) << box->objectName().toStdString();
    for (UpDown* s : inputSpinners(*form)) EXPECT_FALSE(s->isVisible());
}

// While a button pressed on the bare window is held, the moves come to the
// window wherever the pointer goes; only those over the bare surface restore
// the boxes.
TEST_F(InputFields, AHeldButtonRestoresTheBoxesOnlyOverTheBareSurface) {
    const QPoint bare(420, 170);
    QTest::mouseMove(form.get(), bare);
    QTest::mousePress(form.get(), Qt::RightButton, {}, bare);
    form->page().input(lumero::Input::Flow).hover();  // as a move over the box does
    ASSERT_EQ(boxNamed(*form, "Gsis")->Color(), QColor(Qt::black));
    const QPoint elsewhere[] = {
        boxNamed(*form, "T1sis")->geometry().center(),         // a box
        textNamed(*form, "StaticText4")->geometry().center(),  // a text
        QPoint(3, 3),                                          // outside the outline
        QPoint(600, 100),                                      // off the window
    };
    for (const QPoint at : elsewhere) {
        QTest::mouseMove(form.get(), at);
        EXPECT_EQ(boxNamed(*form, "Gsis")->Color(), QColor(Qt::black)) << at.x() << ", " << at.y();
    }
    QTest::mouseMove(form.get(), bare + QPoint(1, 0));
    EXPECT_EQ(boxNamed(*form, "Gsis")->Color(), QColor(160, 0, 88));
    QTest::mouseRelease(form.get(), Qt::RightButton, {}, bare + QPoint(1, 0));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
