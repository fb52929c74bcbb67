// A seeded stream of random user events against the window: typed keys, pastes,
// Up and Down keys, spinner presses, repeats and releases with any button,
// pointer moves on and off a held arrow, timer ticks, hover moves and
// flow-point toggles; now and then between them the meter's data change. After
// every event the window must be sound: each readable box inside its range, the
// captions those of a fresh calculation from the six texts whenever all six
// read, and the verdict beside the deviation that of those captions.

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/permitted_error.h"
#include "calc/verdict.h"
#include "reference/table_view.h"
#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "ui/check_kinds.h"
#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"
#include "ui/result_row.h"
#include "ui/verdict_text.h"

using lumero::Extended;
using lumero::TForm1;
using lumero::controls::EditBox;
using lumero::controls::UpDown;

namespace {

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::strtol(v, nullptr, 10) : fallback;
}

struct Range {
    Extended lower, upper;
};

class RandomEvents {
public:
    // The meter's data come from a stream of their own, so that the user's
    // events are those of the seed whatever the data do. The window starts
    // with a class 2 meter of qp 1,5 m³/h and Δθmin 3 K.
    explicit RandomEvents(std::uint64_t seed) : rng_(seed), meterRng_(seed + 1) {
        form_ = std::make_unique<TForm1>();
        form_->page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
        form_->show();
        for (const lumero::InputField& f : form_->page().kind().inputs) {
            boxes_.push_back(form_->page().input(f.id).box());
            spinners_.push_back(form_->page().input(f.id).spinner());
        }
    }

    TForm1& form() { return *form_; }
    const std::string& lastEvent() const { return last_; }
    long fullChecks() const { return fullChecks_; }

    void next() {
        changeMeterDataNowAndThen();
        const int kind = static_cast<int>(pick(100));
        const size_t i = pick(lumero::kInputCount);
        EditBox* box = boxes_[i];
        UpDown* spinner = spinners_[i];
        if (kind < 30) {
            typeKey(box);
        } else if (kind < 34) {
            // A user putting an unreadable box right again.
            for (size_t b = 0; b < lumero::kInputCount; ++b) {
                Extended v = 0;
                if (!lumero::TryStrToFloat(boxes_[b]->text().toStdString(), v)) {
                    const QString text = QString::number(static_cast<int>(pick(150)));
                    last_ = "repair " + name(b) + " with " + text.toStdString();
                    boxes_[b]->selectAll();
                    boxes_[b]->insert(text);
                    break;
                }
            }
        } else if (kind < 40) {
            const QString text = randomText();
            last_ = "paste '" + text.toStdString() + "' into " + name(i);
            if (pick(2) == 0) box->selectAll();
            box->insert(text);
        } else if (kind < 55) {
            const Qt::MouseButton button = pickButton();
            const int y = pick(2) == 0 ? 3 : 13;
            last_ = "press " + std::to_string(button) + " on spinner " + name(i) + (y == 3 ? " up" : " down");
            QTest::mouseMove(box, QPoint(5, 5));
            if (spinner->isVisible()) QTest::mousePress(spinner, button, {}, QPoint(8, y));
        } else if (kind < 65) {
            last_ = "repeat " + name(i);
            spinner->autoRepeat();
        } else if (kind < 77) {
            const Qt::MouseButton button = pickButton();
            last_ = "release " + std::to_string(button) + " on spinner " + name(i);
            if (spinner->isVisible()) QTest::mouseRelease(spinner, button, {}, QPoint(8, pick(2) == 0 ? 3 : 13));
        } else if (kind < 85) {
            last_ = "tick";
            named<lumero::controls::Timer>(*form_, "Timer1")->tick();
        } else if (kind < 95) {
            const int where = static_cast<int>(pick(4));
            last_ = "hover " + std::to_string(where) + " " + name(i);
            if (where == 0) QTest::mouseMove(box, QPoint(3, 3));
            if (where == 1) QTest::mouseMove(form_.get(), QPoint(420, 170));
            if (where == 2) QTest::mouseMove(textNamed(*form_, "StaticText4"), QPoint(2, 2));
            // On an arrow or off the spinner, as during a hold.
            if (where == 3 && spinner->isVisible()) QTest::mouseMove(spinner, QPoint(8, pick(2) == 0 ? 3 : 40));
        } else {
            last_ = "S/R";
            QTest::mouseClick(form_->FR, Qt::LeftButton);
        }
    }

    // Every readable box in range; captions as a fresh calculation gives them.
    void check() {
        static const Range ranges[] = {{0.1L, 200}, {0.1L, 20}, {0.1L, 200}, {0.1L, 20}, {0, 100}, {-1000000, 1000000}};
        static_assert(std::size(ranges) == lumero::kInputCount);
        lumero::testing::TableView fresh;
        bool allRead = true;
        for (size_t i = 0; i < lumero::kInputCount; ++i) {
            const std::string text = boxes_[i]->text().toStdString();
            fresh.inputs[i] = text;
            Extended v = 0;
            if (!lumero::TryStrToFloat(text, v)) {
                allRead = false;
                continue;
            }
            ASSERT_GE(v, ranges[i].lower) << name(i) << " '" << text << "'";
            ASSERT_LE(v, ranges[i].upper) << name(i) << " '" << text << "'";
        }
        std::vector<const lumero::controls::StaticText*> shown;
        for (const lumero::ResultText& t : form_->page().kind().results)
            shown.push_back(form_->page().result(t.id).text());
        for (size_t r = 0; r < lumero::kResultCount; ++r) {
            const std::string caption = shown[r]->text().toStdString();
            ASSERT_EQ(caption.find("NAN"), std::string::npos) << caption;
            ASSERT_EQ(caption.find("INF"), std::string::npos) << caption;
        }
        if (!allRead) return;
        ++fullChecks_;
        fresh.flow = form_->page().flowPoint();
        lumero::HeatBalance calc;
        calc.loadConstants();
        try {
            calc.calculate(fresh);
        } catch (const lumero::ArithmeticError&) {
            // Written up to the failing operation: those captions must agree.
        }
        for (size_t r = 0; r < lumero::kResultCount; ++r) {
            if (fresh.writes[r] == 0) continue;
            if (r == 5 && calc.Qe == 0) continue;  // a zero power keeps the last deviation
            ASSERT_EQ(shown[r]->text().toStdString(), fresh.captions[r]) << "caption " << r;
        }
        // The verdict as the meter's data give it on those captions; without
        // them the door to them.
        const std::optional<lumero::MeterData>& meter = form_->page().meterData();
        const lumero::controls::VerdictMark* verdict = named<lumero::controls::VerdictMark>(*form_, "VerdictErr");
        // Without meter data the mark is the door to them, with a hint of its own.
        ASSERT_EQ(verdict->sign() == lumero::controls::VerdictMark::Sign::Door, !meter.has_value());
        ASSERT_FALSE(verdict->Hint().isEmpty());
        if (meter && fresh.balanceWrites > 0) {
            const QString expected = lumero::verdictText(*meter, lumero::judge(*meter, lumero::checkFigures(calc)));
            ASSERT_EQ(verdict->Hint().toStdString(), expected.toStdString());
        }
        // The heat coefficient k beside Qe, of the last complete calculation.
        if (fresh.balanceWrites > 0) {
            QString k = lumero::coefficientText(lumero::heatCoefficient(calc, fresh.flow), fresh.flow);
            if (fresh.balancePhases[0].steam || fresh.balancePhases[1].steam)
                k += QString::fromUtf8("; aur, k ei kehti");
            // A heat meter with the return warmer: where a cooling meter is chosen.
            if (calc.T1 < calc.T2)
                k += QString::fromUtf8("\nTs on alla Tr: jahutusarvesti valitakse „Arvesti andmed…“ aknas (Mõõdab: jahutus)");
            ASSERT_EQ(textNamed(*form_, "QeTXT")->toolTip().toStdString(), k.toStdString());
        }
        // The steam marks as the phases that came with those captions.
        const bool steam[] = {fresh.statePhases[0].steam, fresh.statePhases[1].steam,
                              fresh.balancePhases[0].steam || fresh.balancePhases[1].steam};
        const bool written[] = {fresh.writes[0] > 0, fresh.writes[2] > 0, fresh.balanceWrites > 0};
        const lumero::controls::WarningMark* marks[] = {named<lumero::controls::WarningMark>(*form_, "SteamS"),
                                                        named<lumero::controls::WarningMark>(*form_, "SteamR"),
                                                        named<lumero::controls::WarningMark>(*form_, "SteamQe")};
        for (size_t m = 0; m < 3; ++m) {
            if (written[m]) {
                ASSERT_EQ(!marks[m]->Hint().isEmpty(), steam[m]) << "steam mark " << m;
            }
        }
    }

private:
    size_t pick(size_t n) { return static_cast<size_t>(rng_() % n); }

    // About once in 500 events: other meter data, now and then none.
    void changeMeterDataNowAndThen() {
        if (meterRng_() % 500 != 0) return;
        static const Extended qps[] = {0.6L, 1.5L, 2.5L, 15, 1e-6L, 1e6L};
        static const Extended dtMins[] = {3, 5, 10, 0.5L, 150};
        if (meterRng_() % 4 == 0) {
            form_->page().setMeterData(std::nullopt);
            return;
        }
        lumero::MeterData data{static_cast<lumero::AccuracyClass>(1 + meterRng_() % 3),
                               qps[meterRng_() % std::size(qps)], dtMins[meterRng_() % std::size(dtMins)]};
        // Now and then the rated conditions, the in-service limit and the
        // check's own measurement, each figure given or not.
        if (meterRng_() % 2 == 0) {
            const auto maybe = [this](Extended value) {
                return meterRng_() % 2 == 0 ? std::optional<Extended>(value) : std::nullopt;
            };
            data.qi = maybe(data.qp / static_cast<Extended>(2 + meterRng_() % 50));
            data.qs = maybe(data.qp * static_cast<Extended>(1 + meterRng_() % 4));
            data.dtMax = maybe(data.dtMin + static_cast<Extended>(1 + meterRng_() % 150));
            data.tMin = maybe(static_cast<Extended>(meterRng_() % 40));
            data.tMax = maybe(static_cast<Extended>(50 + meterRng_() % 150));
            data.limit = meterRng_() % 2 == 0 ? lumero::Limit::E : lumero::Limit::TwiceE;
            data.temperatures =
                meterRng_() % 2 == 0 ? lumero::TemperatureSource::Reference : lumero::TemperatureSource::MeterDisplay;
            data.uG = maybe(static_cast<Extended>(meterRng_() % 600) / 100);
            data.uDt = maybe(static_cast<Extended>(meterRng_() % 100) / 100);
        }
        form_->page().setMeterData(data);
    }
    Qt::MouseButton pickButton() {
        const size_t b = pick(10);
        return b < 8 ? Qt::LeftButton : (b == 8 ? Qt::RightButton : Qt::MiddleButton);
    }
    std::string name(size_t i) const { return boxes_[i]->accessibleName().toStdString() + "#" + std::to_string(i); }

    void typeKey(EditBox* box) {
        static const char printable[] = "01234567890123456789012345678901234567890,.-+eE aZ!";
        box->setFocus();
        const size_t k = pick(20);
        if (k < 12) {
            const char c = printable[pick(sizeof printable - 1)];
            last_ = std::string("key '") + c + "'";
            QTest::keyClick(box, c);
        } else {
            static const Qt::Key special[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                              Qt::Key_Right,     Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return,
                                              Qt::Key_Escape,    Qt::Key_Up,        Qt::Key_Down};
            const Qt::Key key = special[pick(std::size(special))];
            last_ = "key " + std::to_string(key);
            QTest::keyClick(box, key);
        }
        if (pick(10) == 0) {
            last_ += " ctrl+a";
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
    }

    QString randomText() {
        static const char* samples[] = {
            "",       " ",        "-",      "+",       ",",       ",,",   "1,2,3",   "1e3", "1E-3",
            "-5",     "  7 ",     "1e5000", "1e-5000", "1e-4950", "0x10", "inf",     "nan", "250",
            "-0",     "0,0001",   "99,99",  "100,001", "1e6",     "-1e6", "1000001", "١٢",  "7°",
            "12,5e1", "20,00001", "0,0999", "1e-400",  ",5",      "5,",   "-,",      "e",   "1 2",
        };
        if (pick(3) == 0) return QString::fromUtf8(samples[pick(std::size(samples))]);
        // A random number text in the shape the reader accepts, sometimes broken.
        std::string t;
        if (pick(4) == 0) t += pick(2) == 0 ? "-" : "+";
        for (size_t n = pick(8); n > 0; --n) t += static_cast<char>('0' + pick(10));
        if (pick(2) == 0) t += ',';
        for (size_t n = pick(6); n > 0; --n) t += static_cast<char>('0' + pick(10));
        if (pick(4) == 0) t += "e" + std::to_string(static_cast<int>(pick(40)) - 20);
        if (pick(8) == 0) t.insert(pick(t.size() + 1), 1, "x, .-"[pick(5)]);
        return QString::fromStdString(t);
    }

    std::mt19937_64 rng_;
    std::mt19937_64 meterRng_;
    std::unique_ptr<TForm1> form_;
    std::vector<EditBox*> boxes_;
    std::vector<UpDown*> spinners_;
    std::string last_;
    long fullChecks_ = 0;
};

// The stream is the same on every run unless LUMERO_FUZZ_SEED picks another.
constexpr long kSeed = 20260214;

TEST(RandomEvents, TheWindowStaysSoundUnderAnyEventStream) {
    const auto seed = static_cast<std::uint64_t>(envOr("LUMERO_FUZZ_SEED", kSeed));
    std::printf("random events: seed %llu (LUMERO_FUZZ_SEED)\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    const long events = envOr("LUMERO_FUZZ_EVENTS", 800000);
    ReportRecorder reports;
    const std::vector<std::string>& reported = reports.messages;
    RandomEvents run(seed);
    for (long n = 0; n < events; ++n) {
        run.next();
        SCOPED_TRACE(testing::Message() << "seed " << seed << " (LUMERO_FUZZ_SEED), event " << n << ": "
                                        << run.lastEvent());
        run.check();
        if (HasFatalFailure()) break;
    }
    RecordProperty("events", static_cast<int>(events));
    std::printf(
        "random events: %ld without a fault (seed %llu); %ld with all six boxes readable, %zu errors reported\n",
        events, static_cast<unsigned long long>(seed), run.fullChecks(), reported.size());
    for (const auto& r : reported) ASSERT_TRUE(r.ends_with(".")) << r;
}

}  // namespace
