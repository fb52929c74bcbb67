// "Arvesti andmed" as a user meets it: the fields as they open, a valid entry
// taken with Enter or OK, an invalid one kept with a message in the dialog,
// Esc, "Eemalda", and what labels the fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "calc/permitted_error.h"
#include "ui/meter_dialog.h"

using lumero::AccuracyClass;
using lumero::MeterData;
using lumero::MeterDialog;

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
        {"", "3", qpWrong, true},        {"abc", "3", qpWrong, true},      {"0", "3", qpWrong, true},
        {"-1,5", "3", qpWrong, true},    {"1,5,0", "3", qpWrong, true},    {"1,5", "", dtMinWrong, false},
        {"1,5", "0", dtMinWrong, false}, {"1,5", "-3", dtMinWrong, false}, {"1e99999", "3", qpWrong, true},
        {"", "0", qpWrong, true},  // the first wrong field is named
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
    QTest::keyClick(dialog.Qp, Qt::Key_Return);
    ASSERT_TRUE(dialog.Message->isVisible());
    QTest::keyClicks(dialog.Qp, "1,5");
    QTest::keyClick(dialog.Qp, Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(finished, QDialog::Accepted);
    EXPECT_EQ(dialog.meterData(), (MeterData{AccuracyClass::Two, 1.5L, 3}));
    EXPECT_EQ(dialog.Qp->accessibleDescription(), "");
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
// the buttons have their texts.
TEST_F(DialogTest, FieldsAreLabelledAndNamed) {
    MeterDialog dialog(std::nullopt);
    open(dialog);
    const struct {
        QWidget* field;
        const char* label;
        const char* name;
    } table[] = {
        {dialog.Klass, "&Täpsusklass", "Täpsusklass"},
        {dialog.Qp, "&qp, m³/h", "qp, m³/h"},
        {dialog.DtMin, "Δθ&min, K", "Δθmin, K"},
    };
    for (const auto& row : table) {
        const QLabel* label = nullptr;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->buddy() == row.field) label = l;
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        EXPECT_EQ(row.field->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_FALSE(row.field->toolTip().isEmpty()) << row.name;
    }
    EXPECT_EQ(dialog.Eemalda->text(), "Eemalda");
    EXPECT_NE(dialog.Buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_NE(dialog.Buttons->button(QDialogButtonBox::Cancel), nullptr);
    // The mnemonic reaches its field.
    dialog.Klass->setFocus();
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.DtMin);
}

}  // namespace
