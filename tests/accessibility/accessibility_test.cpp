// What assistive technology hears of the window, asked through Qt's accessibility
// interfaces in the program's own process, with the events it is sent caught.

#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "tests/common/form_rows.h"
#include "tests/common/report_recorder.h"
#include "tests/common/shown_form.h"
#include "tests/common/url_recorder.h"
#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/timer.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"

using lumero::TForm1;
using lumero::controls::EditBox;
using lumero::controls::StaticText;
using lumero::controls::UpDown;

namespace {

// One accessibility event as assistive technology would receive it.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString inserted;  // for a text update
};

std::vector<Heard>* heard = nullptr;

void record(QAccessibleEvent* event) {
    if (heard == nullptr) return;
    QString inserted;
    if (event->type() == QAccessible::TextUpdated)
        inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    heard->push_back({event->object(), event->type(), inserted});
}

QAccessibleInterface* interfaceOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString textContents(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text == nullptr ? QStringLiteral("<no text>") : text->text(0, text->characterCount());
}

struct AccessibilityTest : ShownForm<> {
    std::vector<Heard> events;
    QAccessible::UpdateHandler previous = nullptr;

    void SetUp() override {
        heard = &events;
        previous = QAccessible::installUpdateHandler(record);
        ShownForm::SetUp();
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(previous);
        heard = nullptr;
        EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString();
    }

    int count(QObject* object, QAccessible::Event type) const {
        int n = 0;
        for (const Heard& e : events) n += e.object == object && e.type == type;
        return n;
    }

    QString lastInserted(QObject* object) const {
        QString text;
        for (const Heard& e : events)
            if (e.object == object && e.type == QAccessible::TextUpdated) text = e.inserted;
        return text;
    }
};

}  // namespace

TEST_F(AccessibilityTest, ResultsAreHeardAsShownAndEveryChangeIsAnnounced) {
    struct Result {
        const char* text;
        const char* what;  // said before the text where the text does not say it
    };
    const Result results[] = {
        {"HsTXT", ""}, {"VsTXT", ""}, {"HrTXT", ""}, {"VrTXT", ""}, {"QeTXT", ""}, {"ErrTXT", "Hälve = "},
    };
    const auto expectHeardAsShown = [&] {
        for (const Result& r : results) {
            StaticText* text = textNamed(*form, r.text);
            QAccessibleInterface* iface = interfaceOf(text);
            SCOPED_TRACE(text->objectName().toStdString());
            EXPECT_EQ(iface->role(), QAccessible::StaticText);
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(r.what) + text->text());
            EXPECT_EQ(textContents(iface), text->text());
        }
    };
    EXPECT_EQ(interfaceOf(textNamed(*form, "QeTXT"))->text(QAccessible::Name), "Qe = 23,017 kW");
    EXPECT_EQ(interfaceOf(textNamed(*form, "ErrTXT"))->text(QAccessible::Name), "Hälve = -4,42 %");
    expectHeardAsShown();

    std::array<QString, std::size(results)> before;
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = textNamed(*form, results[i].text)->text();
    events.clear();
    boxNamed(*form, "T1sis")->setText("80");  // the supply water and with it Qe
    boxNamed(*form, "Qsis")->setText("30");   // the deviation again
    expectHeardAsShown();

    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        StaticText* text = textNamed(*form, results[i].text);
        SCOPED_TRACE(text->objectName().toStdString());
        if (text->text() == before[i]) {
            EXPECT_EQ(count(text, QAccessible::NameChanged), 0);
            EXPECT_EQ(count(text, QAccessible::TextUpdated), 0);
            continue;
        }
        ++changed;
        EXPECT_GE(count(text, QAccessible::NameChanged), 1);
        EXPECT_EQ(lastInserted(text), text->text());
    }
    EXPECT_EQ(changed, 4) << "Hs, Vs, Qe and the deviation follow the supply temperature and Q";
}

// A result that rests on steam is heard with the warning as its description,
// beside its unchanged name; the mark is a text named with the warning. Its
// coming and going is announced on each result it concerns, and on the mark.
TEST_F(AccessibilityTest, ResultsOnSteamAreHeardWithTheWarningAndItsChangeAnnounced) {
    const QString supply = QString::fromUtf8("Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar");
    StaticText* supplyResults[] = {textNamed(*form, "HsTXT"), textNamed(*form, "VsTXT"), textNamed(*form, "QeTXT"),
                                   textNamed(*form, "ErrTXT")};
    StaticText* returnResults[] = {textNamed(*form, "HrTXT"), textNamed(*form, "VrTXT")};
    const auto description = [](QObject* o) { return interfaceOf(o)->text(QAccessible::Description); };
    // Qe is heard with the heat coefficient k, its hint, before any warning.
    const auto heard = [this](StaticText* r, const QString& warning) {
        QStringList lines;
        if (r == textNamed(*form, "QeTXT")) lines << r->toolTip();
        if (!warning.isEmpty()) lines << warning;
        return lines.join(u'\n');
    };
    for (StaticText* r : supplyResults) EXPECT_EQ(description(r), heard(r, {})) << r->objectName().toStdString();
    EXPECT_TRUE(description(textNamed(*form, "QeTXT")).startsWith("k = 1,15083 kWh/(m³·K) (Ret)"));

    struct Step {
        const char* text;
        QString warning;
    };
    for (const Step& step : {Step{"143,7", supply}, Step{"143,8", supply}, Step{"143,6", QString()}}) {
        SCOPED_TRACE(step.text);
        events.clear();
        const bool changes = named<lumero::controls::WarningMark>(*form, "SteamS")->Hint() != step.warning;
        boxNamed(*form, "T1sis")->setText(step.text);
        for (StaticText* r : supplyResults) {
            SCOPED_TRACE(r->objectName().toStdString());
            EXPECT_EQ(description(r), heard(r, step.warning));
            EXPECT_EQ(interfaceOf(r)->text(QAccessible::Name).endsWith(r->text()), true);
            EXPECT_EQ(count(r, QAccessible::DescriptionChanged), changes ? 1 : 0);
        }
        for (StaticText* r : returnResults) {
            EXPECT_EQ(description(r), "");
            EXPECT_EQ(count(r, QAccessible::DescriptionChanged), 0);
        }
        for (lumero::controls::WarningMark* mark : {named<lumero::controls::WarningMark>(*form, "SteamS"),
                                                    named<lumero::controls::WarningMark>(*form, "SteamQe")}) {
            SCOPED_TRACE(mark->objectName().toStdString());
            QAccessibleInterface* iface = interfaceOf(mark);
            EXPECT_EQ(iface->role(), QAccessible::StaticText);
            EXPECT_EQ(iface->state().invisible, step.warning.isEmpty());
            EXPECT_EQ(iface->text(QAccessible::Name), step.warning);
            EXPECT_EQ(iface->text(QAccessible::Description), "");
            const QAccessible::Event shownOrHidden =
                step.warning.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow;
            EXPECT_EQ(count(mark, shownOrHidden), changes ? 1 : 0);
        }
    }
}

// With meter data the deviation is heard with the verdict as its description
// (before any steam warning), and the mark beside it is a text named with the
// verdict. A change of the verdict's words is announced on the deviation; a
// change of the deviation that leaves them is not. Without data, the mark is
// heard as the door to them.
TEST_F(AccessibilityTest, DeviationIsHeardWithTheVerdictAndItsChangeAnnounced) {
    const auto description = [](QObject* o) { return interfaceOf(o)->text(QAccessible::Description); };
    const QString meter = QString::fromUtf8("(klass 2, qp 1,5 m³/h, Δθmin 3 K)");
    const QString outside =
        QString::fromUtf8("Suurim lubatud viga ±3,63 % ") + meter + QString::fromUtf8(": hälve on üle piiri");
    const QString within =
        QString::fromUtf8("Suurim lubatud viga ±3,63 % ") + meter + QString::fromUtf8(": hälve on piires");
    const QString steam = QString::fromUtf8("Otsust pole ") + meter + QString::fromUtf8(": aur, tulemused ei kehti\n") +
                          QString::fromUtf8("Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar");
    struct Step {
        const char* what;
        std::function<void()> change;
        QString verdict;
    };
    TForm1& f = *form;
    const Step steps[] = {
        {"meter data given",
         [&] {
             f.page().setMeterData(lumero::MeterData{lumero::AccuracyClass::Two, 1.5L, 3});
         },
         outside},
        {"Q within", [&] { boxNamed(f, "Qsis")->setText("23,5"); }, within},
        {"Q still within", [&] { boxNamed(f, "Qsis")->setText("23,6"); }, within},
        {"Ts steam", [&] { boxNamed(f, "T1sis")->setText("143,7"); }, steam},
        {"Ts liquid", [&] { boxNamed(f, "T1sis")->setText("70"); }, within},
        {"data forgotten", [&] { f.page().setMeterData(std::nullopt); }, QString()},
    };
    EXPECT_EQ(description(textNamed(*form, "ErrTXT")), "");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        events.clear();
        const QString before = description(textNamed(*form, "ErrTXT"));
        step.change();
        EXPECT_EQ(description(textNamed(*form, "ErrTXT")), step.verdict);
        EXPECT_EQ(count(textNamed(*form, "ErrTXT"), QAccessible::DescriptionChanged), before != step.verdict ? 1 : 0);
        EXPECT_TRUE(interfaceOf(textNamed(*form, "ErrTXT"))->text(QAccessible::Name).startsWith("Hälve = "));
        // The mark is a button: it opens the picture, and without data, as the
        // door to them, the dialog, whose way its name tells.
        QAccessibleInterface* mark = interfaceOf(named<lumero::controls::VerdictMark>(*form, "VerdictErr"));
        EXPECT_EQ(mark->role(), QAccessible::Button);
        EXPECT_FALSE(mark->state().invisible);
        EXPECT_EQ(mark->text(QAccessible::Name), step.verdict.isEmpty()
                                                     ? named<lumero::controls::VerdictMark>(*form, "VerdictErr")->Hint()
                                                     : step.verdict.section(u'\n', 0, 0));
        EXPECT_EQ(mark->text(QAccessible::Description), "");
    }
}

// Over a period too short for its registers the deviation is heard with the
// verdict, which carries the too-short line the window shows under it as a
// sentence of its own; the line itself is a text heard right after the
// verdict mark, and its coming is announced as a change of the deviation's
// description.
TEST_F(AccessibilityTest, TheTooShortLineIsHeardWithTheDeviation) {
    lumero::MeterData meter{lumero::AccuracyClass::Two, 1.5L, 3};
    meter.flowTime = 2, meter.stepE = 1, meter.stepV = 0.001L;
    form->page().setMeterData(meter);
    events.clear();
    form->PeriodCheck->trigger();
    StaticText* line = textNamed(*form, "ShortPeriod");
    StaticText* deviation = textNamed(*form, "ErrTXT");
    const QString expected = QString::fromUtf8("periood liiga lühike: vaja ≥ 139,7 kWh ≈ 13 h");
    ASSERT_TRUE(line->isVisible());
    ASSERT_EQ(line->text(), expected);
    EXPECT_GE(count(deviation, QAccessible::DescriptionChanged), 1);
    const QString description = interfaceOf(deviation)->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromUtf8(". Näitude sammude jaoks ") + expected))
        << description.toStdString();
    QAccessibleInterface* heardLine = interfaceOf(line);
    EXPECT_EQ(heardLine->role(), QAccessible::StaticText);
    EXPECT_EQ(heardLine->text(QAccessible::Name), expected);
    EXPECT_FALSE(heardLine->state().invisible);
    QAccessibleInterface* window = interfaceOf(form.get());
    EXPECT_EQ(window->indexOfChild(heardLine), window->indexOfChild(interfaceOf(named<lumero::controls::VerdictMark>(*form, "VerdictErr"))) + 1);
    form->PeriodCheck->trigger();
    EXPECT_TRUE(interfaceOf(line)->state().invisible) << "the power check";
    EXPECT_FALSE(interfaceOf(deviation)->text(QAccessible::Description).contains(expected));
}

// Beside the boiling line the warning heard names a boiling temperature below
// the temperature it calls above it, and the pressure as the box shows it.
TEST_F(AccessibilityTest, SteamWarningBesideTheBoilingLineIsHeardAsShown) {
    const struct {
        const char *t, *p, *warning;
    } table[] = {
        {"130", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},
        {"129,97", "2,7", "Aur: Ts on üle keemistemperatuuri 129,96 °C rõhul 2,7 bar"},
        {"143,7", "4,005", "Aur: Ts on üle keemistemperatuuri 143,65 °C rõhul 4,005 bar"},
        {"200", "0,1", "Aur: Ts on üle keemistemperatuuri 45,80 °C rõhul 0,1 bar"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.t);
        boxNamed(*form, "P1sis")->setText(row.p);
        boxNamed(*form, "T1sis")->setText(row.t);
        const QString warning = QString::fromUtf8(row.warning);
        EXPECT_EQ(interfaceOf(textNamed(*form, "HsTXT"))->text(QAccessible::Description), warning);
        EXPECT_EQ(interfaceOf(textNamed(*form, "ErrTXT"))->text(QAccessible::Description), warning);
        EXPECT_EQ(interfaceOf(named<lumero::controls::WarningMark>(*form, "SteamS"))->text(QAccessible::Name), warning);
    }
}

TEST_F(AccessibilityTest, BoxesAreNamedWithCaptionAndUnitAndLabelledByTheCaption) {
    struct Box {
        const char* box;
        const char* caption;
        const char* name;
    };
    const Box boxes[] = {
        {"T1sis", "StaticText4", "Ts, °C"},   {"P1sis", "StaticText5", "Ps, bar"}, {"T2sis", "StaticText10", "Tr, °C"},
        {"P2sis", "StaticText11", "Pr, bar"}, {"Gsis", "StaticText8", "G, m³/h"},  {"Qsis", "StaticText9", "Q, kW"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        QAccessibleInterface* box = interfaceOf(boxNamed(*form, b.box));
        QAccessibleInterface* caption = interfaceOf(textNamed(*form, b.caption));
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(b.name));
        EXPECT_EQ(textContents(box), (boxNamed(*form, b.box))->text());

        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), caption->object());
        const auto labelled = caption->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled[0].first->object(), box->object());
    }
}

TEST_F(AccessibilityTest, WindowIsATopLevelFrameNamedLumero) {
    QAccessibleInterface* window = interfaceOf(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Lumero");
    EXPECT_EQ(form->windowTitle(), "Lumero");

    QAccessibleInterface* application = interfaceOf(qApp);
    bool listed = false;
    for (int i = 0; i < application->childCount(); ++i) listed |= application->child(i)->object() == form.get();
    EXPECT_TRUE(listed);
}

using lumero::testing::UrlRecorder;

TEST_F(AccessibilityTest, LinksSayWhatTheyDoAndTheirPressOpensTheAddressOutsideTheTabOrder) {
    const QUrl home(QStringLiteral(CONFIGURED_HOME_PAGE));
    const QUrl mail(QStringLiteral(CONFIGURED_MAIL_ADDRESS));
    struct Link {
        const char* text;
        const char* name;
        QUrl address;
    };
    const Link links[] = {
        {"StaticText15", "Nurvi kodulehekülg", home},
        {"StaticText16", "Saadan Nurvile E-kirja", mail},
    };
    for (const Link& l : links) {
        SCOPED_TRACE(l.name);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(l.address.scheme(), &recorder, "open");
        QAccessibleInterface* link = interfaceOf(textNamed(*form, l.text));
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), QString::fromUtf8(l.name));
        EXPECT_FALSE(link->state().focusable);
        ASSERT_NE(link->actionInterface(), nullptr);
        EXPECT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QDesktopServices::unsetUrlHandler(l.address.scheme());
        EXPECT_EQ(recorder.opened, QList<QUrl>({l.address}));
    }
    // The plain captions stay plain.
    QAccessibleInterface* caption = interfaceOf(textNamed(*form, "StaticText4"));
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_FALSE(caption->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Each spinner's increase and decrease action leaves the window exactly as a short
// click on its upper or lower arrow does.
TEST_F(AccessibilityTest, SpinnerActionsDoWhatAShortClickOnTheArrowDoes) {
    struct Spinner {
        const char* spinner;
        const char* name;
    };
    const Spinner spinners[] = {
        {"T1M", "Ts üles/alla"}, {"P1M", "Ps üles/alla"}, {"T2M", "Tr üles/alla"},
        {"P2M", "Pr üles/alla"}, {"GM", "G üles/alla"},   {"QM", "Q üles/alla"},
    };
    const auto state = [](const TForm1& f) {
        return std::vector<QString>{
            boxNamed(f, "T1sis")->text(),
            boxNamed(f, "P1sis")->text(),
            boxNamed(f, "T2sis")->text(),
            boxNamed(f, "P2sis")->text(),
            boxNamed(f, "Gsis")->text(),
            boxNamed(f, "Qsis")->text(),
            textNamed(f, "HsTXT")->text(),
            textNamed(f, "VsTXT")->text(),
            textNamed(f, "HrTXT")->text(),
            textNamed(f, "VrTXT")->text(),
            textNamed(f, "QeTXT")->text(),
            textNamed(f, "ErrTXT")->text(),
            QString::number(named<lumero::controls::Timer>(f, "Timer1")->Tag),
            QString::number(named<lumero::controls::Timer>(f, "Timer1")->Enabled()),
        };
    };
    for (const Spinner& s : spinners) {
        for (const int direction : {+1, -1}) {
            SCOPED_TRACE(std::string(s.name) + (direction > 0 ? " up" : " down"));
            TForm1 byAction;
            TForm1 byMouse;
            for (TForm1* f : {&byAction, &byMouse}) {
                f->show();
                (spinnerNamed(*f, s.spinner))->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            }
            const auto before = state(byAction);
            QAccessibleInterface* spinner = interfaceOf(spinnerNamed(byAction, s.spinner));
            EXPECT_EQ(spinner->text(QAccessible::Name), QString::fromUtf8(s.name));
            ASSERT_NE(spinner->actionInterface(), nullptr);
            spinner->actionInterface()->doAction(direction > 0 ? QAccessibleActionInterface::increaseAction()
                                                               : QAccessibleActionInterface::decreaseAction());
            UpDown* clicked = spinnerNamed(byMouse, s.spinner);
            QTest::mouseClick(clicked, Qt::LeftButton, {},
                              QPoint(clicked->width() / 2, direction > 0 ? 3 : clicked->height() - 3));

            EXPECT_NE(state(byAction), before) << "the action stepped nothing";
            EXPECT_EQ(state(byAction), state(byMouse));
            EXPECT_EQ((spinnerNamed(byAction, s.spinner))->Position(), clicked->Position());
            EXPECT_FALSE((spinnerNamed(byAction, s.spinner))->isHeld());
        }
    }
}

TEST_F(AccessibilityTest, FlowPointIsHeardInTheToggleNameAndItsChangeAnnounced) {
    QAccessibleInterface* toggle = interfaceOf(form->FR);
    EXPECT_EQ(toggle->role(), QAccessible::Button);
    EXPECT_EQ(toggle->text(QAccessible::Name), "S/R: Ret");
    EXPECT_EQ(toggle->text(QAccessible::Description), "Supplay/ Return");

    events.clear();
    toggle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->page().flowPoint(), lumero::FlowPoint::Supply);
    EXPECT_TRUE(form->F->isVisible());
    EXPECT_EQ(toggle->text(QAccessible::Name), "S/R: Sup");
    EXPECT_EQ(count(form->FR, QAccessible::NameChanged), 1);
    EXPECT_EQ(textNamed(*form, "QeTXT")->text(), "Qe = 22,777 kW");

    QTest::mouseClick(form->FR, Qt::LeftButton);
    EXPECT_EQ(toggle->text(QAccessible::Name), "S/R: Ret");
    EXPECT_EQ(count(form->FR, QAccessible::NameChanged), 2);
}

// The window's controls are heard as a sighted user reads the window: row by row
// from the top left. The handle above the rows first, the formulation's mark beside it
// (hidden while IFC-67 is on); "Sup" (hidden at the start)
// before Ps, the logo text at the end of Ps's row; S/R opens and VÄLJU closes G's row,
// "e" ends Q's; "Ret" opens Tr's row. A steam mark comes just before the result it
// marks (hidden, and so silent, while the water is liquid); the verdict mark just
// after the deviation (hidden without meter data), right after it the line
// under the deviation of a period too short (hidden until one is), and the
// words that say what the window checks last (hidden while nothing but a heat
// meter's power is checked).
TEST_F(AccessibilityTest, ControlsAreHeardRowByRowFromTheTopLeft) {
    // One row of the window a line.
    // clang-format off
    const QStringList expected{
        "MOV", "FormulationMark",
        "StaticText4", "T1sis", "T1M", "StaticText6", "SteamS", "HsTXT",
        "F", "StaticText5", "P1sis", "P1M", "StaticText7", "VsTXT", "StaticText15",
        "FR", "StaticText8", "Gsis", "GM", "StaticText1", "QeTXT", "Exit",
        "StaticText9", "Qsis", "QM", "StaticText2", "SteamQe", "ErrTXT", "VerdictErr", "ShortPeriod", "StaticText16",
        "R", "StaticText10", "T2sis", "T2M", "StaticText17", "SteamR", "HrTXT",
        "StaticText11", "P2sis", "P2M", "StaticText18", "VrTXT",
        "CheckWords",
    };
    // clang-format on
    QAccessibleInterface* window = interfaceOf(form.get());
    QStringList heard;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        heard << child->object()->objectName();
        EXPECT_EQ(window->indexOfChild(child), i) << heard.last().toStdString();
        EXPECT_EQ(child->parent()->object(), form.get());
    }
    EXPECT_EQ(heard, expected);
}

// While IAPWS-IF97 is on, h and v are heard with the formulation as their
// description, Qe with k naming it, and the mark beside the handle is a text
// named with it (nameless while hidden); its coming and going is announced on
// each of them. With
// IFC-67 again they are heard as before.
TEST_F(AccessibilityTest, FormulationIsHeardWithTheResultsAndItsChangeAnnounced) {
    const auto description = [](QObject* o) { return interfaceOf(o)->text(QAccessible::Description); };
    StaticText* states[] = {textNamed(*form, "HsTXT"), textNamed(*form, "VsTXT"), textNamed(*form, "HrTXT"),
                            textNamed(*form, "VrTXT")};
    StaticText* mark = form->page().formulationMark();
    const QString k = description(textNamed(*form, "QeTXT"));
    for (const bool if97 : {true, false}) {
        SCOPED_TRACE(if97 ? "IAPWS-IF97" : "IFC-67");
        events.clear();
        form->If97->trigger();
        for (StaticText* r : states) {
            SCOPED_TRACE(r->objectName().toStdString());
            EXPECT_EQ(description(r), if97 ? QString::fromUtf8("Vee omadused IAPWS-IF97 järgi") : QString());
            EXPECT_EQ(count(r, QAccessible::DescriptionChanged), 1);
            EXPECT_EQ(interfaceOf(r)->text(QAccessible::Name), r->text());
        }
        EXPECT_EQ(description(textNamed(*form, "QeTXT")),
                  if97 ? QString::fromUtf8("k = 1,15032 kWh/(m³·K) (Ret, IAPWS-IF97)") : k);
        QAccessibleInterface* heard = interfaceOf(mark);
        EXPECT_EQ(heard->role(), QAccessible::StaticText);
        EXPECT_EQ(heard->text(QAccessible::Name), if97 ? "IAPWS-IF97" : "");
        EXPECT_EQ(heard->state().invisible, !if97);
        EXPECT_EQ(count(mark, if97 ? QAccessible::ObjectShow : QAccessible::ObjectHide), 1);
    }
}

TEST_F(AccessibilityTest, HandleIsNamedByWhatItDoesAndOffersNoAction) {
    QAccessibleInterface* handle = interfaceOf(form->MOV);
    EXPECT_EQ(handle->role(), QAccessible::Graphic);
    EXPECT_EQ(handle->text(QAccessible::Name), "Lohista akent");
    EXPECT_EQ(handle->text(QAccessible::Description), "Nihutan programmiakent");
    const QAccessibleActionInterface* actions = handle->actionInterface();
    EXPECT_TRUE(actions == nullptr || actions->actionNames().isEmpty());
}
