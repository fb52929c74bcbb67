// "Arvesti andmed" as a user meets it: the fields as they open, a valid entry
// taken with Enter or OK, an invalid one kept with a message in the dialog,
// Esc, "Eemalda", and what labels the fields.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "calc/permitted_error.h"
#include "tests/common/report_recorder.h"
#include "ui/check_page.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"

using lumero::AccuracyClass;
using lumero::Limit;
using lumero::MeterData;
using lumero::MeterDialog;
using lumero::TemperatureSource;
using Field = QLineEdit* MeterDialog::*;

namespace {

struct DialogTest : ::testing::Test {
    std::optional<int> finished;

    // Opens the dialog as the window does, modal, and waits until it has the keyboard.
    void open(MeterDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [this](int r) { finished = r; });
        dialog.open();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // The field emptied and the text typed into it key by key.
    static void retype(QLineEdit* field, const char* keys) {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, keys);
    }
    // A class 2 meter of qp 1,5 m³/h and Δθmin 3 K, changed by `change`.
    static MeterData plate(const std::function<void(MeterData&)>& change = {}) {
        MeterData meter;
        meter.qp = 1.5L;
        meter.dtMin = 3;
        if (change) change(meter);
        return meter;
    }
};

TEST_F(DialogTest, OpensWithClass2NoQpAnd3KWithTheFocusOnQp) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Arvesti andmed");
    EXPECT_TRUE(dialog.isModal());
    ASSERT_EQ(dialog.Klass->count(), 3);
    EXPECT_EQ(dialog.Klass->itemText(0), "1");
    EXPECT_EQ(dialog.Klass->itemText(1), "2");
    EXPECT_EQ(dialog.Klass->itemText(2), "3");
    EXPECT_EQ(dialog.Klass->currentText(), "2");
    EXPECT_EQ(dialog.Qp->text(), "");
    EXPECT_EQ(dialog.DtMin->text(), "3");
    EXPECT_FALSE(dialog.Message->isVisible());
    EXPECT_FALSE(dialog.Eemalda->isEnabled()) << "nothing to forget yet";
    EXPECT_EQ(QApplication::focusWidget(), dialog.Qp);
}

// Typed as in the window: the decimal comma, "." entering one. Enter in any
// field takes the data; so does a click on OK.
TEST_F(DialogTest, ValidEntriesAreTakenWithEnterOrOk) {
    const struct {
        int classIndex;
        const char* qp;
        const char* dtMin;
        bool enter;
        MeterData read;
        const char* typedQp;  // as the field shows it
    } table[] = {
        {1, "1,5", "3", true, {AccuracyClass::Two, 1.5L, 3}, "1,5"},
        {0, "2.5", "5", true, {AccuracyClass::One, 2.5L, 5}, "2,5"},
        {2, "0,6", "10", false, {AccuracyClass::Three, 0.6L, 10}, "0,6"},
        {1, " 15 ", "2,5", true, {AccuracyClass::Two, 15, 2.5L}, " 15 "},
        {1, "1e1", "0.5", false, {AccuracyClass::Two, 10, 0.5L}, "1e1"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.qp);
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        dialog.Klass->setCurrentIndex(row.classIndex);
        retype(dialog.DtMin, row.dtMin);
        retype(dialog.Qp, row.qp);
        EXPECT_EQ(dialog.Qp->text(), row.typedQp);
        if (row.enter)
            QTest::keyClick(dialog.Qp, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ASSERT_EQ(finished, QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.meterData(), row.read);
    }
}

// OK with a field that does not read as a number above 0 keeps the dialog
// open, says which in it, and puts the keyboard in that field; a right entry
// after it is taken.
TEST_F(DialogTest, AnInvalidEntryKeepsTheDialogOpenWithAMessage) {
    const char* const qpWrong = "qp peab olema arv üle 0, näiteks 1,5";
    const char* const dtMinWrong = "Δθmin peab olema arv üle 0, näiteks 3";
    const struct {
        const char* qp;
        const char* dtMin;
        const char* message;
        bool inQp;
    } table[] = {
        {"abc", "3", qpWrong, true},
        {"0", "3", qpWrong, true},
        {"-1,5", "3", qpWrong, true},
        {"1,5,0", "3", qpWrong, true},
        {"1,5", "", dtMinWrong, false},
        {"1,5", "0", dtMinWrong, false},
        {"1,5", "-3", dtMinWrong, false},
        {"0,000", "3", qpWrong, true},
        {"abc", "0", qpWrong, true},  // the first wrong field is named
        {"", "0", dtMinWrong, false},  // a Δθmin written is read, with qp or without
        // Figures that read as numbers but cannot be held are named so.
        {"1e99999", "3", "qp on liiga suur", true},
        {"1E100000000000000000000", "3", "qp on liiga suur", true},
        {"1E-4998", "3", "qp on liiga väike", true},  // reads as 0
        {"1E-4940", "3", "qp on liiga väike", true},  // below the smallest normal value
        {"1,5", "0,1e-5000", "Δθmin on liiga väike", false},
        {"1,50000000000000000000000000000000000000000000000000000000000000000", "3", "qp on liiga pikk", true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "qp '" << row.qp << "', dtMin '" << row.dtMin << "'");
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        retype(dialog.DtMin, row.dtMin);
        retype(dialog.Qp, row.qp);
        QTest::keyClick(dialog.Qp, Qt::Key_Return);
        EXPECT_FALSE(finished.has_value());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Message->isVisible());
        EXPECT_EQ(dialog.Message->text(), QString::fromUtf8(row.message));
        QLineEdit* wrong = row.inQp ? dialog.Qp : dialog.DtMin;
        EXPECT_EQ(QApplication::focusWidget(), wrong);
        EXPECT_EQ(wrong->accessibleDescription(), QString::fromUtf8(row.message)) << "a screen reader hears it";
    }

    MeterDialog dialog(std::nullopt);
    open(dialog);
    QTest::keyClicks(dialog.Qp, "x");
    QTest::keyClick(dialog.Qp, Qt::Key_Return);
    ASSERT_TRUE(dialog.Message->isVisible());
    QTest::keyClick(dialog.Qp, Qt::Key_Backspace);
    QTest::keyClicks(dialog.Qp, "1,5");
    QTest::keyClick(dialog.Qp, Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(finished, QDialog::Accepted);
    EXPECT_EQ(dialog.meterData(), (MeterData{AccuracyClass::Two, 1.5L, 3}));
    EXPECT_EQ(dialog.Qp->accessibleDescription(), "");
}

// Without qp the rest is taken without a nameplate (qp 0): the units and what
// the meter measures, Δθmin where it is given; qp given wants Δθmin, and a qi
// is then checked against it.
TEST_F(DialogTest, WithoutQpTheUnitsAndKindAreTakenWithoutANameplate) {
    const struct {
        const char *qp, *dtMin, *qi;
        const char* refusal;  // none where taken
        MeterData read;
    } table[] = {
        {"", "3", "", nullptr, {AccuracyClass::Two, 0, 3}},
        {"", "", "", nullptr, {AccuracyClass::Two, 0, 0}},
        {" ", "", "0,015", nullptr, [] {
             MeterData m{AccuracyClass::Two, 0, 0};
             m.qi = 0.015L;
             return m;
         }()},
        {"1,5", "", "", "Δθmin peab olema arv üle 0, näiteks 3", {}},
        {"1,5", "3", "2", "qi peab olema alla qp (1,5 m³/h)", {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "qp '" << row.qp << "', dtMin '" << row.dtMin << "'");
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        dialog.Liik->setCurrentIndex(1);
        dialog.QUnit->setCurrentIndex(1);
        retype(dialog.Qi, row.qi);
        retype(dialog.DtMin, row.dtMin);
        retype(dialog.Qp, row.qp);
        QTest::keyClick(dialog.Qp, Qt::Key_Return);
        if (row.refusal != nullptr) {
            EXPECT_FALSE(finished.has_value());
            EXPECT_EQ(dialog.Message->text(), QString::fromUtf8(row.refusal));
            continue;
        }
        ASSERT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
        MeterData read = row.read;
        read.kind = lumero::MeterKind::Cooling;
        read.powerUnit = lumero::PowerUnit::MW;
        EXPECT_EQ(dialog.meterData(), read);
        EXPECT_FALSE(dialog.meterData().hasNameplate());
    }
}

// Esc and Cancel leave everything as it was; "Eemalda" forgets the data given.
TEST_F(DialogTest, EscCancelsAndEemaldaForgets) {
    const MeterData given{AccuracyClass::Three, 2.5L, 5};
    {
        MeterDialog dialog(given);
        open(dialog);
        // The data given before, as they were read.
        EXPECT_EQ(dialog.Klass->currentText(), "3");
        EXPECT_EQ(dialog.Qp->text(), "2,5");
        EXPECT_EQ(dialog.DtMin->text(), "5");
        EXPECT_TRUE(dialog.Eemalda->isEnabled());
        retype(dialog.Qp, "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(finished, QDialog::Rejected);
    }
    {
        finished.reset();
        MeterDialog dialog(given);
        open(dialog);
        QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_EQ(finished, QDialog::Rejected);
    }
    {
        finished.reset();
        MeterDialog dialog(given);
        open(dialog);
        retype(dialog.Qp, "");  // what the fields hold does not matter
        QTest::mouseClick(dialog.Eemalda, Qt::LeftButton);
        EXPECT_EQ(finished, MeterDialog::Removed);
    }
}

// Each field is labelled by the text beside it and named for a screen reader;
// the buttons have their texts. The labels' underlined letters are all
// different and none has a descender for the underline to cross (an
// underlined "q" reads as "g").
TEST_F(DialogTest, FieldsAreLabelledAndNamed) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    const struct {
        QWidget* field;
        const char* label;
        const char* name;
    } table[] = {
        {dialog.Klass, "&Täpsusklass", "Täpsusklass"},
        {dialog.Qp, "qp, m³/&h", "qp, m³/h"},
        {dialog.DtMin, "Δθ&min, K", "Δθmin, K"},
        {dialog.Qi, "q&i, m³/h", "qi, m³/h"},
        {dialog.Qs, "q&s, m³/h", "qs, m³/h"},
        {dialog.DtMax, "Δθma&x, K", "Δθmax, K"},
        {dialog.TMin, "θmi&n, °C", "θmin, °C"},
        {dialog.TMax, "θm&ax, °C", "θmax, °C"},
        {dialog.Piir, "&Piir", "Piir"},
        {dialog.Liik, "Mõõda&b", "Mõõdab"},
        {dialog.QUnit, "&Q ühik", "Q ühik"},
        {dialog.EUnit, "E &ühik", "E ühik"},
        {dialog.Vooluhulk, "&Vooluhulk", "Vooluhulk"},
        {dialog.UG, "U(&G), %", "U(G), %"},
        {dialog.Temperatuurid, "Temperatuuri&d", "Temperatuurid"},
        {dialog.UDt, "&U(Δθ), K", "U(Δθ), K"},
        {dialog.Kestus, "&Kestus, h", "Kestus, h"},
        {dialog.SammE, "Energia samm, k&Wh", "Energia samm, kWh"},
        {dialog.SammV, "&Ruumala samm, m³", "Ruumala samm, m³"},
    };
    QString mnemonics;
    for (const auto& row : table) {
        const QLabel* label = nullptr;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->buddy() == row.field) label = l;
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        EXPECT_EQ(row.field->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_FALSE(row.field->toolTip().isEmpty()) << row.name;
        const QChar mnemonic = label->text().at(label->text().indexOf(QLatin1Char('&')) + 1);
        EXPECT_FALSE(QStringLiteral("gjpqy").contains(mnemonic)) << row.label;
        EXPECT_FALSE(mnemonics.contains(mnemonic.toLower())) << row.label;
        mnemonics += mnemonic.toLower();
    }
    // The buttons in the window's language, each with a letter of its own.
    ASSERT_NE(dialog.Buttons->button(QDialogButtonBox::Ok), nullptr);
    ASSERT_NE(dialog.Buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(dialog.Buttons->button(QDialogButtonBox::Ok)->text(), "&OK");
    EXPECT_EQ(dialog.Buttons->button(QDialogButtonBox::Cancel)->text(), "&Loobu");
    EXPECT_EQ(dialog.Eemalda->text(), "&Eemalda");
    for (const QAbstractButton* button : dialog.Buttons->buttons()) {
        const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << button->text().toStdString();
        const QChar mnemonic = button->text().at(amp + 1).toLower();
        EXPECT_FALSE(mnemonics.contains(mnemonic)) << button->text().toStdString();
        mnemonics += mnemonic;
    }
    // The mnemonic reaches its field; the button's presses it.
    dialog.Klass->setFocus();
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.DtMin);
    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return finished.has_value(); }));  // pressed as by a click, shown
    EXPECT_EQ(finished, QDialog::Rejected);
}

// Every field stands in one column: the group's fields at the same left and
// right edge as those above them, each label to the left of its field.
TEST_F(DialogTest, AllFieldsStandInOneColumn) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    const QList<QWidget*> fields = {dialog.Klass, dialog.Qp,     dialog.DtMin,     dialog.Qi,   dialog.Qs,
                                    dialog.DtMax, dialog.TMin,   dialog.TMax,      dialog.Piir, dialog.Liik,
                                    dialog.QUnit, dialog.EUnit,  dialog.Vooluhulk, dialog.UG,   dialog.Temperatuurid,
                                    dialog.UDt,   dialog.Kestus, dialog.SammE,     dialog.SammV};
    const QRect first(fields.front()->mapTo(&dialog, QPoint(0, 0)), fields.front()->size());
    int bottom = -1;
    for (QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QRect place(field->mapTo(&dialog, QPoint(0, 0)), field->size());
        EXPECT_EQ(place.left(), first.left());
        EXPECT_EQ(place.right(), first.right());
        EXPECT_GT(place.top(), bottom) << "below the field before it";
        bottom = place.bottom();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() != field) continue;
            EXPECT_LT(label->mapTo(&dialog, QPoint(label->width(), 0)).x(), place.left());
        }
    }
    EXPECT_TRUE(dialog.Kontroll->geometry().contains(dialog.UG->mapTo(&dialog, QPoint(0, 0))));
    EXPECT_TRUE(dialog.Periood->geometry().contains(dialog.SammV->mapTo(&dialog, QPoint(0, 0))));
}

// The energy register's step is typed as the register shows it: its label and
// accessible name name the meter's energy unit chosen above it and follow every
// change of it while the dialog is open, each with an underlined letter of its
// own without a descender that reaches the field; given data open in their
// unit, and the fields stay in one column.
TEST_F(DialogTest, TheEnergyStepNamesTheMetersEnergyUnit) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    const QLabel* stepLabel = nullptr;
    QString otherMnemonics;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) {
        if (l->buddy() == dialog.SammE) stepLabel = l;
        else if (const qsizetype amp = l->text().indexOf(u'&'); amp >= 0) otherMnemonics += l->text().at(amp + 1).toLower();
    }
    for (const QAbstractButton* button : dialog.Buttons->buttons())
        otherMnemonics += button->text().at(button->text().indexOf(u'&') + 1).toLower();
    ASSERT_NE(stepLabel, nullptr);
    const struct {
        const char *label, *name;
    } units[] = {{"Energia samm, k&Wh", "Energia samm, kWh"},
                 {"Energia samm, M&Wh", "Energia samm, MWh"},
                 {"Energia samm, G&J", "Energia samm, GJ"},
                 {"Energia samm, G&cal", "Energia samm, Gcal"}};
    EXPECT_EQ(stepLabel->text(), QString::fromUtf8(units[0].label));
    for (const int unit : {3, 1, 2, 0, 3}) {
        SCOPED_TRACE(units[unit].name);
        dialog.EUnit->setCurrentIndex(unit);
        EXPECT_EQ(stepLabel->text(), QString::fromUtf8(units[unit].label));
        EXPECT_EQ(dialog.SammE->accessibleName(), QString::fromUtf8(units[unit].name));
        const QChar mnemonic = stepLabel->text().at(stepLabel->text().indexOf(u'&') + 1);
        EXPECT_FALSE(QStringLiteral("gjpqy").contains(mnemonic));
        EXPECT_FALSE(otherMnemonics.contains(mnemonic.toLower()));
        dialog.Klass->setFocus();
        QTest::keyClick(&dialog, mnemonic.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.SammE);
        QApplication::processEvents();
        EXPECT_EQ(dialog.SammE->mapTo(&dialog, QPoint(0, 0)).x(), dialog.Qp->mapTo(&dialog, QPoint(0, 0)).x());
        EXPECT_LT(stepLabel->mapTo(&dialog, QPoint(stepLabel->sizeHint().width(), 0)).x(),
                  dialog.SammE->mapTo(&dialog, QPoint(0, 0)).x());
    }
    MeterDialog given(plate([](MeterData& m) { m.energyUnit = lumero::EnergyUnit::GJ, m.stepE = 0.001L; }));
    for (const QLabel* l : given.findChildren<QLabel*>())
        if (l->buddy() == given.SammE) EXPECT_EQ(l->text(), QString::fromUtf8(units[2].label));
    EXPECT_EQ(given.SammE->text(), "0,001");
}

// A refusal's message stands under the field it names, with the warning sign,
// and goes as soon as that field is edited (not another one); the field's
// description goes with it.
TEST_F(DialogTest, TheMessageStandsUnderItsFieldUntilItIsEdited) {
    const std::pair<Field, const char*> cases[] = {
        {&MeterDialog::Qp, "x"}, {&MeterDialog::TMax, "x"}, {&MeterDialog::UG, "-1"}};
    for (const auto& [wrong, keys] : cases) {
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        QLineEdit* field = dialog.*wrong;
        SCOPED_TRACE(field->objectName().toStdString());
        if (field != dialog.Qp) retype(dialog.Qp, "1,5");
        retype(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(dialog.Message->isVisible());
        const QRect at(field->mapTo(&dialog, QPoint(0, 0)), field->size());
        const QRect message(dialog.Message->mapTo(&dialog, QPoint(0, 0)), dialog.Message->size());
        EXPECT_GE(message.top(), at.bottom()) << "under the field";
        EXPECT_LT(message.top(), at.bottom() + at.height()) << "right under it";
        EXPECT_GE(message.left(), at.left());
        EXPECT_LE(message.right(), at.right() + 1);
        const auto* sign = dialog.findChild<lumero::controls::WarningMark*>();
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(sign->isVisible());
        EXPECT_EQ(sign->mapTo(&dialog, QPoint(0, 0)).y(), message.top()) << "beside the message";

        QLineEdit* other = field == dialog.DtMin ? dialog.Qi : dialog.DtMin;
        QTest::keyClicks(other, "3");
        EXPECT_TRUE(dialog.Message->isVisible()) << "another field edited";
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_FALSE(dialog.Message->isVisible());
        EXPECT_FALSE(sign->isVisible());
        EXPECT_EQ(field->accessibleDescription(), "");
        EXPECT_FALSE(finished.has_value());
    }
}

// The optional fields open empty and each choice at its first entry; U(G) is
// open only while the flow is the reference's, U(Δθ) only while the
// temperatures are the reference thermometers'.
TEST_F(DialogTest, OptionalFieldsOpenEmptyAndUncertaintiesFollowTheirSources) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    for (const QLineEdit* field : {dialog.Qi, dialog.Qs, dialog.DtMax, dialog.TMin, dialog.TMax, dialog.UG, dialog.UDt,
                                   dialog.Kestus, dialog.SammE, dialog.SammV})
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    const std::pair<const QComboBox*, QStringList> choices[] = {
        {dialog.Piir, {"E", "2 E"}},
        {dialog.Liik, {"soojus", "jahutus"}},
        {dialog.QUnit, {"kW", "MW", "GJ/h", "Gcal/h"}},
        {dialog.EUnit, {"kWh", "MWh", "GJ", "Gcal"}},
        {dialog.Vooluhulk, {"etalon", "arvesti näit"}},
        {dialog.Temperatuurid, {"etalontermomeetrid", "arvesti näit"}},
    };
    for (const auto& [box, entries] : choices) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
        EXPECT_EQ(shown, entries) << box->objectName().toStdString();
        EXPECT_EQ(box->currentIndex(), 0) << box->objectName().toStdString();
    }
    EXPECT_TRUE(dialog.Kontroll->isAncestorOf(dialog.UG));
    EXPECT_TRUE(dialog.Kontroll->isAncestorOf(dialog.Vooluhulk));
    EXPECT_TRUE(dialog.Periood->isAncestorOf(dialog.Kestus));
    EXPECT_EQ(dialog.Periood->title(), "Perioodi kontroll");
    const struct {
        QComboBox* source;
        QLineEdit* uncertainty;
        QLineEdit* other;
    } sources[] = {{dialog.Vooluhulk, dialog.UG, dialog.UDt}, {dialog.Temperatuurid, dialog.UDt, dialog.UG}};
    for (const auto& [source, uncertainty, other] : sources) {
        EXPECT_TRUE(uncertainty->isEnabled());
        source->setCurrentIndex(1);
        EXPECT_FALSE(uncertainty->isEnabled());
        EXPECT_TRUE(other->isEnabled());
        source->setCurrentIndex(0);
        EXPECT_TRUE(uncertainty->isEnabled());
    }
}

// The meter's kind and units, the flow's source and the period's figures are
// taken at OK; an empty period figure is none, and so is U(G) while the flow is
// the meter's own (whatever the field holds).
TEST_F(DialogTest, KindUnitsSourcesAndPeriodAreTaken) {
    const struct {
        const char *kestus, *sammE, *sammV, *uG;
        int liik, qUnit, eUnit, vooluhulk;
        MeterData read;
    } table[] = {
        {"2,5", "1", "0.01", "", 1, 1, 1, 0, plate([](MeterData& m) {
             m.flowTime = 2.5L, m.stepE = 1, m.stepV = 0.01L, m.kind = lumero::MeterKind::Cooling;
             m.powerUnit = lumero::PowerUnit::MW, m.energyUnit = lumero::EnergyUnit::MWh;
         })},
        {"", "", "", "5", 0, 3, 3, 1, plate([](MeterData& m) {
             m.flow = lumero::FlowSource::MeterReading, m.powerUnit = lumero::PowerUnit::Gcalh;
             m.energyUnit = lumero::EnergyUnit::Gcal;
         })},
        {"0,001", "0", "0", "5", 0, 2, 2, 0, plate([](MeterData& m) {
             m.flowTime = 0.001L, m.stepE = 0, m.stepV = 0, m.uG = 5, m.powerUnit = lumero::PowerUnit::GJh;
             m.energyUnit = lumero::EnergyUnit::GJ;
         })},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.kestus);
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        retype(dialog.Qp, "1,5");
        retype(dialog.Kestus, row.kestus);
        retype(dialog.SammE, row.sammE);
        retype(dialog.SammV, row.sammV);
        retype(dialog.UG, row.uG);
        dialog.Liik->setCurrentIndex(row.liik);
        dialog.QUnit->setCurrentIndex(row.qUnit);
        dialog.EUnit->setCurrentIndex(row.eUnit);
        dialog.Vooluhulk->setCurrentIndex(row.vooluhulk);
        QTest::keyClick(dialog.SammV, Qt::Key_Return);
        ASSERT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
        EXPECT_EQ(dialog.meterData(), row.read);
    }
}

// The optional data typed as in the window and taken at OK; an empty field is
// none, and so is U(Δθ) while the temperatures are the meter's own (whatever
// the field holds). A limit equal to its bound where the bound allows it.
TEST_F(DialogTest, OptionalEntriesAreTakenAndEmptyOnesAreNone) {
    const struct {
        const char *qi, *qs, *dtMax, *tMin, *tMax;
        int limit, temperatures;
        const char *uG, *uDt;
        MeterData read;
    } table[] = {
        {"0,015", "3", "100", "5", "130", 0, 0, "2", "0,1", plate([](MeterData& m) {
             m.qi = 0.015L, m.qs = 3, m.dtMax = 100, m.tMin = 5, m.tMax = 130, m.uG = 2, m.uDt = 0.1L;
         })},
        {"1.49", "1,5", "3.01", "0", "0,5", 1, 1, "0", "abc", plate([](MeterData& m) {
             m.qi = 1.49L, m.qs = 1.5L, m.dtMax = 3.01L, m.tMin = 0, m.tMax = 0.5L, m.limit = Limit::TwiceE;
             m.temperatures = TemperatureSource::MeterDisplay, m.uG = 0;
         })},
        {"", "", "", "", "", 1, 0, "", "0", plate([](MeterData& m) { m.limit = Limit::TwiceE, m.uDt = 0; })},
        {" ", "", "", "", "20", 0, 0, "3,5", "", plate([](MeterData& m) { m.tMax = 20, m.uG = 3.5L; })},
        {"", "", "", "", "", 0, 0, "", "", plate()},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.qi << " " << row.qs << " " << row.dtMax << " " << row.uDt);
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        retype(dialog.Qp, "1,5");
        const std::pair<QLineEdit*, const char*> typed[] = {
            {dialog.Qi, row.qi},     {dialog.Qs, row.qs}, {dialog.DtMax, row.dtMax}, {dialog.TMin, row.tMin},
            {dialog.TMax, row.tMax}, {dialog.UG, row.uG}, {dialog.UDt, row.uDt}};
        for (const auto& [field, keys] : typed) retype(field, keys);
        EXPECT_EQ(dialog.DtMax->text(), QString::fromUtf8(row.dtMax).replace('.', ','));
        dialog.Piir->setCurrentIndex(row.limit);
        dialog.Temperatuurid->setCurrentIndex(row.temperatures);
        QTest::keyClick(dialog.TMax, Qt::Key_Return);
        ASSERT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
        EXPECT_EQ(dialog.meterData(), row.read);
    }
}

// Each figure that does not read, lies on the wrong side of 0, or contradicts
// the nameplate keeps the dialog open with its message, in the field's
// description too, and the keyboard in that field. The first wrong field from
// the top is named.
TEST_F(DialogTest, OptionalEntriesThatDoNotFitAreRefused) {
    const struct {
        std::vector<std::pair<Field, const char*>> typed;
        Field wrong;
        const char* message;
    } table[] = {
        {{{&MeterDialog::Qi, "abc"}}, &MeterDialog::Qi, "qi peab olema arv, näiteks 0,015"},
        {{{&MeterDialog::Qi, "0"}}, &MeterDialog::Qi, "qi peab olema üle 0"},
        {{{&MeterDialog::Qi, "1,5"}}, &MeterDialog::Qi, "qi peab olema alla qp (1,5 m³/h)"},
        {{{&MeterDialog::Qi, "2"}}, &MeterDialog::Qi, "qi peab olema alla qp (1,5 m³/h)"},
        {{{&MeterDialog::Qs, "3 m3"}}, &MeterDialog::Qs, "qs peab olema arv, näiteks 3"},
        {{{&MeterDialog::Qs, "-3"}}, &MeterDialog::Qs, "qs peab olema üle 0"},
        {{{&MeterDialog::Qs, "1,49"}}, &MeterDialog::Qs, "qs ei saa olla alla qp (1,5 m³/h)"},
        {{{&MeterDialog::DtMax, "x"}}, &MeterDialog::DtMax, "Δθmax peab olema arv, näiteks 100"},
        {{{&MeterDialog::DtMax, "3"}}, &MeterDialog::DtMax, "Δθmax peab olema üle Δθmin (3 K)"},
        {{{&MeterDialog::DtMax, "2,5"}}, &MeterDialog::DtMax, "Δθmax peab olema üle Δθmin (3 K)"},
        {{{&MeterDialog::TMin, "viis"}}, &MeterDialog::TMin, "θmin peab olema arv, näiteks 5"},
        {{{&MeterDialog::TMax, "130°"}}, &MeterDialog::TMax, "θmax peab olema arv, näiteks 130"},
        {{{&MeterDialog::TMin, "90"}, {&MeterDialog::TMax, "90"}},
         &MeterDialog::TMax,
         "θmax peab olema üle θmin (90 °C)"},
        {{{&MeterDialog::TMin, "90,5"}, {&MeterDialog::TMax, "70"}},
         &MeterDialog::TMax,
         "θmax peab olema üle θmin (90,5 °C)"},
        {{{&MeterDialog::UG, "-0,5"}}, &MeterDialog::UG, "U(G) ei saa olla negatiivne"},
        {{{&MeterDialog::UG, "kaks"}}, &MeterDialog::UG, "U(G) peab olema arv, näiteks 2"},
        {{{&MeterDialog::UDt, "-0,1"}}, &MeterDialog::UDt, "U(Δθ) ei saa olla negatiivne"},
        {{{&MeterDialog::UDt, "0,1 K"}}, &MeterDialog::UDt, "U(Δθ) peab olema arv, näiteks 0,1"},
        {{{&MeterDialog::UG, "x"}, {&MeterDialog::Qi, "2"}}, &MeterDialog::Qi, "qi peab olema alla qp (1,5 m³/h)"},
        {{{&MeterDialog::Kestus, "0"}}, &MeterDialog::Kestus, "Kestus peab olema üle 0"},
        {{{&MeterDialog::Kestus, "-1"}}, &MeterDialog::Kestus, "Kestus peab olema üle 0"},
        {{{&MeterDialog::Kestus, "1 h"}}, &MeterDialog::Kestus, "Kestus peab olema arv, näiteks 24"},
        {{{&MeterDialog::SammE, "-1"}}, &MeterDialog::SammE, "Energia samm ei saa olla negatiivne"},
        {{{&MeterDialog::SammE, "1 kWh"}}, &MeterDialog::SammE, "Energia samm peab olema arv, näiteks 1"},
        {{{&MeterDialog::SammV, "-0,01"}}, &MeterDialog::SammV, "Ruumala samm ei saa olla negatiivne"},
        {{{&MeterDialog::SammV, "0,01 m3"}}, &MeterDialog::SammV, "Ruumala samm peab olema arv, näiteks 0,01"},
        {{{&MeterDialog::Qs, "1e5000"}}, &MeterDialog::Qs, "qs on liiga suur"},
        {{{&MeterDialog::TMin, "-1e5000"}}, &MeterDialog::TMin, "θmin on liiga suur"},
        {{{&MeterDialog::UG, "1E-4998"}}, &MeterDialog::UG, "U(G) on liiga väike"},
        {{{&MeterDialog::UDt, "-0,00001e-4930"}}, &MeterDialog::UDt, "U(Δθ) on liiga väike"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.message);
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        retype(dialog.Qp, "1,5");
        for (const auto& [field, keys] : row.typed) retype(dialog.*field, keys);
        QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(finished.has_value());
        EXPECT_TRUE(dialog.Message->isVisible());
        EXPECT_EQ(dialog.Message->text(), QString::fromUtf8(row.message));
        EXPECT_EQ(QApplication::focusWidget(), dialog.*row.wrong);
        EXPECT_EQ((dialog.*row.wrong)->accessibleDescription(), QString::fromUtf8(row.message));
    }
}

// What no meter or reference has is refused with its range; a figure on a
// bound that the range holds is taken.
TEST_F(DialogTest, FiguresBeyondAnyMeterAreRefused) {
    const char* const tMin = "θmin peab olema 0 … 200 °C";
    const char* const tMax = "θmax peab olema 0 … 200 °C";
    const char* const dtMax = "Δθmax ei saa olla üle 200 K";
    const char* const uG = "U(G) peab olema alla 100 %";
    const char* const uDt = "U(Δθ) peab olema alla 10 K";
    const struct {
        Field field;
        const char* typed;
        const char* message;  // none: taken
    } table[] = {
        {&MeterDialog::TMin, "-0,001", tMin},   {&MeterDialog::TMin, "0", nullptr},
        {&MeterDialog::TMin, "200", nullptr},   {&MeterDialog::TMin, "200,001", tMin},
        {&MeterDialog::TMax, "-5", tMax},       {&MeterDialog::TMax, "200", nullptr},
        {&MeterDialog::TMax, "500", tMax},      {&MeterDialog::DtMax, "200", nullptr},
        {&MeterDialog::DtMax, "200,01", dtMax}, {&MeterDialog::UG, "99,99", nullptr},
        {&MeterDialog::UG, "100", uG},          {&MeterDialog::UG, "1000", uG},
        {&MeterDialog::UG, "1e999", uG},        {&MeterDialog::UDt, "9,99", nullptr},
        {&MeterDialog::UDt, "10", uDt},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        finished.reset();
        MeterDialog dialog(std::nullopt);
        open(dialog);
        retype(dialog.Qp, "1,5");
        retype(dialog.*row.field, row.typed);
        QTest::keyClick(dialog.*row.field, Qt::Key_Return);
        if (row.message == nullptr) {
            EXPECT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
            continue;
        }
        EXPECT_FALSE(finished.has_value());
        EXPECT_EQ(dialog.Message->text(), QString::fromUtf8(row.message));
        EXPECT_EQ((dialog.*row.field)->accessibleDescription(), QString::fromUtf8(row.message));
    }
}

// Data given before open as they were read, and OK without a change gives
// them back unchanged.
TEST_F(DialogTest, GivenDataAreShownAgainAndReadBackAsTheyWere) {
    const struct {
        MeterData given;
        const char *qi, *qs, *dtMax, *tMin, *tMax, *piir, *temperatures, *uG, *uDt;
        // What it measures, its units, the flow's source and the period.
        const char *liik = "soojus", *qUnit = "kW", *eUnit = "kWh", *vooluhulk = "etalon";
        const char *kestus = "", *sammE = "", *sammV = "";
    } table[] = {
        {plate([](MeterData& m) {
             m.accuracyClass = AccuracyClass::One, m.qi = 0.015L, m.qs = 3, m.dtMax = 100, m.tMin = 5, m.tMax = 130;
             m.uG = 2, m.uDt = 0.1L;
         }),
         "0,015", "3", "100", "5", "130", "E", "etalontermomeetrid", "2", "0,1"},
        {plate([](MeterData& m) {
             m.tMin = 2.5L, m.limit = Limit::TwiceE, m.temperatures = TemperatureSource::MeterDisplay, m.uG = 5;
         }),
         "", "", "", "2,5", "", "2 E", "arvesti näit", "5", ""},
        {plate([](MeterData& m) {
             m.kind = lumero::MeterKind::Cooling, m.powerUnit = lumero::PowerUnit::Gcalh;
             m.energyUnit = lumero::EnergyUnit::GJ, m.flow = lumero::FlowSource::MeterReading;
             m.flowTime = 0.75L, m.stepE = 0, m.stepV = 0.001L, m.uDt = 0.2L;
         }),
         "", "", "", "", "", "E", "etalontermomeetrid", "", "0,2", "jahutus", "Gcal/h", "GJ", "arvesti näit", "0,75",
         "0", "0,001"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.piir);
        finished.reset();
        MeterDialog dialog(row.given);
        open(dialog);
        const std::pair<const QLineEdit*, const char*> shown[] = {
            {dialog.Qi, row.qi},       {dialog.Qs, row.qs},      {dialog.DtMax, row.dtMax}, {dialog.TMin, row.tMin},
            {dialog.TMax, row.tMax},   {dialog.UG, row.uG},      {dialog.UDt, row.uDt},     {dialog.Kestus, row.kestus},
            {dialog.SammE, row.sammE}, {dialog.SammV, row.sammV}};
        for (const auto& [field, text] : shown)
            EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();
        const std::pair<const QComboBox*, const char*> chosen[] = {
            {dialog.Piir, row.piir},   {dialog.Temperatuurid, row.temperatures},
            {dialog.Liik, row.liik},   {dialog.QUnit, row.qUnit},
            {dialog.EUnit, row.eUnit}, {dialog.Vooluhulk, row.vooluhulk}};
        for (const auto& [box, text] : chosen)
            EXPECT_EQ(box->currentText(), QString::fromUtf8(text)) << box->objectName().toStdString();
        EXPECT_EQ(dialog.UDt->isEnabled(), row.given.temperatures == TemperatureSource::Reference);
        EXPECT_EQ(dialog.UG->isEnabled(), row.given.flow == lumero::FlowSource::Reference);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
        EXPECT_EQ(dialog.meterData(), row.given);
    }
}

// The window keeps what the dialog read while it is open, shows it on the next
// opening, and "Eemalda" forgets all of it.
TEST_F(DialogTest, TheWindowShowsTheDataAgainUntilEemaldaForgetsThem) {
    ReportRecorder reports;
    lumero::TForm1 form;
    form.show();
    // Opens the dialog from the window and runs `inDialog` once it is up.
    const auto fromTheWindow = [&form](const std::function<void(MeterDialog&)>& inDialog) {
        bool seen = false;
        QObject scope;  // the call dies with what it captures, should no dialog open
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<MeterDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen = true;
            inDialog(*dialog);
        });
        form.MeterDataClick(nullptr);
        EXPECT_TRUE(seen);
    };
    fromTheWindow([](MeterDialog& d) {
        retype(d.Qp, "1,5");
        retype(d.Qs, "3");
        retype(d.TMin, "5");
        d.Piir->setCurrentIndex(1);
        d.Temperatuurid->setCurrentIndex(1);
        retype(d.UG, "2");
        d.EUnit->setCurrentIndex(1);
        retype(d.Kestus, "2");
        retype(d.SammE, "1");
        retype(d.SammV, "0,01");
        QTest::keyClick(d.UG, Qt::Key_Return);
    });
    ASSERT_TRUE(form.page().meterData().has_value());
    EXPECT_EQ(form.page().meterData()->qs, 3);
    fromTheWindow([](MeterDialog& d) {
        EXPECT_EQ(d.Qs->text(), "3");
        EXPECT_EQ(d.TMin->text(), "5");
        EXPECT_EQ(d.Piir->currentText(), "2 E");
        EXPECT_EQ(d.Temperatuurid->currentText(), "arvesti näit");
        EXPECT_EQ(d.UG->text(), "2");
        EXPECT_EQ(d.EUnit->currentText(), "MWh");
        EXPECT_EQ(d.Kestus->text(), "2");
        EXPECT_EQ(d.SammE->text(), "1");
        EXPECT_EQ(d.SammV->text(), "0,01");
        QTest::mouseClick(d.Eemalda, Qt::LeftButton);
    });
    EXPECT_FALSE(form.page().meterData().has_value());
    fromTheWindow([](MeterDialog& d) {
        EXPECT_EQ(d.Qp->text(), "");
        for (const QLineEdit* field : {d.Qi, d.Qs, d.DtMax, d.TMin, d.TMax, d.UG, d.UDt, d.Kestus, d.SammE, d.SammV})
            EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
        for (const QComboBox* box : {d.Klass, d.Piir, d.Liik, d.QUnit, d.EUnit, d.Vooluhulk, d.Temperatuurid}) {
            EXPECT_EQ(box->currentIndex(), box == d.Klass ? 1 : 0) << box->objectName().toStdString();
        }
        EXPECT_FALSE(d.Eemalda->isEnabled());
        d.reject();
    });
    EXPECT_FALSE(form.page().meterData().has_value());
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString();
}

// A pasted "2.5" reads as 2,5 in every number field, as a typed "." does.
TEST_F(DialogTest, APastedPointBecomesTheDecimalComma) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    for (QLineEdit* field : {dialog.Qp, dialog.DtMin, dialog.Qi, dialog.Qs, dialog.DtMax, dialog.TMin, dialog.TMax,
                             dialog.UG, dialog.UDt, dialog.Kestus, dialog.SammE, dialog.SammV}) {
        retype(field, "");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "2,5") << field->objectName().toStdString();
    }
    retype(dialog.Qi, "");
    retype(dialog.Qs, "");
    retype(dialog.DtMin, "1");
    retype(dialog.TMin, "1");
    QTest::keyClick(dialog.TMin, Qt::Key_Return);
    ASSERT_EQ(finished, QDialog::Accepted) << dialog.Message->text().toStdString();
    EXPECT_EQ(dialog.meterData().qp, 2.5L);
    EXPECT_EQ(dialog.meterData().dtMax, 2.5L);
}

// A screen reader hears each choice by its name, with the entry chosen as its
// value and text (Qt's own combo box would be named by the entry on Linux: the
// class by "2").
TEST_F(DialogTest, ChoicesAreHeardByTheirNamesWithTheEntryAsValue) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    const struct {
        QComboBox* box;
        const char* name;
        int pick;
        const char* value;
    } table[] = {
        {dialog.Klass, "Täpsusklass", 2, "3"},
        {dialog.Piir, "Piir", 1, "2 E"},
        {dialog.Temperatuurid, "Temperatuurid", 1, "arvesti näit"},
        {dialog.Vooluhulk, "Vooluhulk", 1, "arvesti näit"},
        {dialog.QUnit, "Q ühik", 3, "Gcal/h"},
        {dialog.EUnit, "E ühik", 2, "GJ"},
        {dialog.Liik, "Mõõdab", 1, "jahutus"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(row.box);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), QAccessible::ComboBox);
        EXPECT_EQ(heard->text(QAccessible::Name), QString::fromUtf8(row.name));
        EXPECT_EQ(heard->text(QAccessible::Value), row.box->currentText());
        row.box->setCurrentIndex(row.pick);
        EXPECT_EQ(heard->text(QAccessible::Value), QString::fromUtf8(row.value));
        EXPECT_EQ(heard->text(QAccessible::Name), QString::fromUtf8(row.name));
        // Its text, which a screen reader on Linux reads as its value.
        QAccessibleTextInterface* text = heard->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(row.value));
        ASSERT_EQ(heard->childCount(), 1) << "its list";
        EXPECT_EQ(heard->child(0)->object(), static_cast<QObject*>(row.box->view()));
    }
}

}  // namespace
