#pragma once
// A timer with an integer Tag that the program uses as a counter. Enabling an
// enabled timer changes nothing (it does not restart); disabling keeps the Tag.

#include <QTimer>

#include <functional>

namespace lumero::controls {

class Timer : public QTimer {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    bool Enabled() const { return isActive(); }
    void SetEnabled(bool enabled);

    // Delivers one tick now, as the clock would.
    void tick();

    int Tag = 0;
    std::function<void(QObject* Sender)> OnTimer;
};

}  // namespace lumero::controls
