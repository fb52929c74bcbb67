#pragma once
// The one door through which every event enters the program: a handler runs
// inside `guarded`, and an exception it raises ends that handler only. The
// report first cancels the pointer capture of whichever control holds it, then
// shows the error box (error icon, OK, the application's title, the message
// with a full stop). The box belongs to the active window of the program, or
// to the main window when none is active (a compositor may leave the window
// inactive), so that the desktop puts it over the window; it takes the
// keyboard, and Enter or Space closes it.

#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

class QObject;
class QWidget;

namespace lumero::controls {

// The control that holds the pointer between a press and its release, and how
// to make it let go. One holder at a time, as with the platform's capture.
class PointerCapture {
public:
    static void take(QObject* holder, std::function<void()> cancel);
    // Forgets the holder if it is `holder`; called by the holder on its release.
    static void release(QObject* holder);
    // Makes the holder let go (runs its cancel callback once) and forgets it.
    static void cancel();
    static QObject* holder();
};

class ErrorReport {
public:
    using Sink = std::function<void(const QString& title, const QString& text)>;

    // Replaces the message box (tests record instead); an empty sink restores it.
    static void setSink(Sink sink);

    // The window the box belongs to when no window of the program is active:
    // the first one offered, as long as it lives (the program's first window is
    // its main window); a later offer while it lives changes nothing.
    static void offerMainWindow(QWidget* window);
    static QWidget* mainWindow();

    // The window the box opens over: the active one, else the main window.
    static QWidget* owner();

    // Cancels the pointer capture and reports the message.
    static void report(const QString& message);

    // The message as the box shows it: a full stop added unless it ends in one.
    static QString withFullStop(const QString& message);
};

// An error given with its whole message, which may hold characters (NUL)
// where what() would end.
class Failure : public std::runtime_error {
public:
    explicit Failure(QString message) : std::runtime_error(message.toStdString()), message_(std::move(message)) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Runs one event handler; an exception ends it and is reported.
template <class F>
void guarded(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const Failure& e) {
        ErrorReport::report(e.message());
    } catch (const std::exception& e) {
        ErrorReport::report(QString::fromUtf8(e.what()));
    }
}

}  // namespace lumero::controls
