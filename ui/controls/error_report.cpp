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

QPointer<QWidget>& mainWindowSlot() {
    static QPointer<QWidget> w;
    return w;
}

// Owned by a window of the program, so that the window manager or compositor
// keeps it above that window and, where it places dialogs itself, over it.
// OK, the box's focused and default button, answers Enter and Space.
void showBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, ErrorReport::owner());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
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

void ErrorReport::offerMainWindow(QWidget* window) {
    if (mainWindowSlot().isNull()) mainWindowSlot() = window;
}

QWidget* ErrorReport::mainWindow() { return mainWindowSlot(); }

QWidget* ErrorReport::owner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainWindow();
}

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
