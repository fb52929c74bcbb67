#pragma once
// Replaces the error box with a list of what it would have shown.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "ui/controls/error_report.h"

struct ReportRecorder {
    QStringList titles;
    QStringList texts;
    std::vector<std::string> messages;  // the texts, as UTF-8

    ReportRecorder() {
        lumero::controls::ErrorReport::setSink([this](const QString& title, const QString& text) {
            titles << title;
            texts << text;
            messages.push_back(text.toStdString());
        });
    }
    ~ReportRecorder() { lumero::controls::ErrorReport::setSink({}); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;
};
