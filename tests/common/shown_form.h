#pragma once
// A fixture with a main window shown and exposed, and the error box replaced
// by a recorder.

#include <gtest/gtest.h>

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
