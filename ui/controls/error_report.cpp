#include "ui/controls/error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace lumero::controls {

namespace {

struct Capture {
    QPointer<QObject> holder;
    std::function<void()> cancel;
};

Capture& capture() {
    static Capture c;
    return c;
}

ErrorReport::Sink& sink() {
    static ErrorReport::Sink s;
    return s;
}

// Owned by the active window, so that the window manager keeps it above it.
void showBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void PointerCapture::take(QObject* holder, std::function<void()> cancel) {
    capture() = Capture{holder, std::move(cancel)};
}

void PointerCapture::release(QObject* holder) {
    if (capture().holder == holder) capture() = Capture{};
}

void PointerCapture::cancel() {
    Capture c = std::exchange(capture(), Capture{});
    if (c.holder && c.cancel) c.cancel();
}

QObject* PointerCapture::holder() { return capture().holder; }

void ErrorReport::setSink(Sink s) { sink() = std::move(s); }

QString ErrorReport::withFullStop(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void ErrorReport::report(const QString& message) {
    PointerCapture::cancel();
    const QString title = QApplication::applicationDisplayName();
    const QString text = withFullStop(message);
    if (sink())
        sink()(title, text);
    else
        showBox(title, text);
}

}  // namespace lumero::controls
