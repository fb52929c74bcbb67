#include "ui/controls/timer.h"

#include "ui/controls/error_report.h"

namespace lumero::controls {

Timer::Timer(QObject* parent) : QTimer(parent) { connect(this, &QTimer::timeout, this, &Timer::tick); }

void Timer::SetEnabled(bool enabled) {
    if (enabled == isActive()) return;
    if (enabled)
        start();
    else
        stop();
}

void Timer::tick() {
    if (OnTimer) guarded([this] { OnTimer(this); });
}

}  // namespace lumero::controls
