#pragma once
// Fixtures with a main window shown and exposed (and, in the second, active),
// and the error box replaced by a recorder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "tests/common/report_recorder.h"
#include "ui/form1.h"

template <class Form = lumero::TForm1>
struct ShownForm : ::testing::Test {
    ReportRecorder reports;
    std::unique_ptr<Form> form = std::make_unique<Form>();

    void SetUp() override {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

// The same window, and the active one, as a user who has clicked it finds it:
// its window-wide shortcuts and its dialogs' activation rely on that.
template <class Form = lumero::TForm1>
struct ActiveForm : ShownForm<Form> {
    void SetUp() override {
        ShownForm<Form>::SetUp();
        QApplication::setActiveWindow(this->form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(this->form.get()));
    }
};
