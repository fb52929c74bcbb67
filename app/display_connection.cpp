#include "app/display_connection.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace lumero {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

struct Watch {
    std::mutex mutex;
    bool active = false;
    std::string program;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Watch& watch() {
    static Watch w;
    return w;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether the platform plugin failed for want of a display: none named, or the
// one named did not answer (what Qt's X11 and Wayland plugins say then).
bool displayMissing(const std::vector<HeldMessage>& held) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    for (const HeldMessage& m : held) {
        if (m.text.contains(QLatin1String("could not connect to display")) ||
            m.text.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}
#else
bool displayMissing(const std::vector<HeldMessage>&) { return false; }
#endif

void pass(const HeldMessage& m) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(), m.category.c_str());
    qt_message_output(m.type, context, m.text);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& w = watch();
    std::unique_lock lock(w.mutex);
    w.held.push_back({type, context.category ? context.category : "default", context.file ? context.file : "",
                      context.function ? context.function : "", context.line, text});
    if (type != QtFatalMsg) return;
    // Only the platform plugin's failure ends the making of the application object.
    if (displayMissing(w.held)) {
        std::fprintf(stderr,
                     "Lumero needs a desktop session (X11 or Wayland) and could not connect to a display; "
                     "to run it without one for a test, use scripts/with-xvfb from Lumero's source folder: "
                     "scripts/with-xvfb %s\n",
                     w.program.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Another failure: Qt's own messages, and its end of the program.
    std::vector<HeldMessage> held = std::move(w.held);
    w.active = false;
    qInstallMessageHandler(w.previous);
    lock.unlock();
    for (const HeldMessage& m : held) pass(m);
}

}  // namespace

DisplayConnectionWatch::DisplayConnectionWatch(const char* program) {
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.program = program ? program : "lumero";
    w.active = true;
    w.previous = qInstallMessageHandler(hold);
}

void DisplayConnectionWatch::connected() {
    Watch& w = watch();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(w.mutex);
        if (!w.active) return;
        w.active = false;
        qInstallMessageHandler(w.previous);
        held = std::move(w.held);
    }
    for (const HeldMessage& m : held) pass(m);
}

}  // namespace lumero
