#pragma once
// Replaces the error box with a list of what it would have shown.

#include <QString>
#include <QStringList>

#include "ui/controls/error_report.h"

struct ReportRecorder {
    QStringList titles;
    QStringList texts;

    ReportRecorder() {
        lumero::controls::ErrorReport::setSink([this](const QString& title, const QString& text) {
            titles << title;
            texts << text;
        });
    }
    ~ReportRecorder() { lumero::controls::ErrorReport::setSink({}); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;
};
