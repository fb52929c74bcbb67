#pragma once
// What the window tests on a real display server share: the window's bands and
// ellipse as they should appear, the pointer driven through the X server (XTest,
// by xdotool), a press counter, and the search for a pixel column of the window
// that no control covers.

#include <gtest/gtest.h>

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

namespace lumero::on_screen {

inline constexpr int kWaitMs = 5000;

// Band i of the background; the window is 210 pixels high, so band i is pixel row i.
inline QColor band(int row) { return QColor(255 - row % 256, 0, row % 256); }

// Whether the pixel (x, y) of the window lies in the ellipse inscribed in the box
// (1, 1) - (550, 210), right and bottom excluded: whether its centre does.
inline bool insideEllipse(int x, int y) {
    const double dx = (x + 0.5 - 275.5) / 274.5;
    const double dy = (y + 0.5 - 105.5) / 104.5;
    return dx * dx + dy * dy < 1.0;
}

// Runs xdotool with the given arguments against the X server of DISPLAY.
inline ::testing::AssertionResult xdotool(const QStringList& args, QString* output = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return ::testing::AssertionFailure() << "xdotool " << args.join(' ').toStdString()
                                             << " failed: " << process.readAllStandardError().toStdString();
    }
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return ::testing::AssertionSuccess();
}

inline QStringList num(QPoint p) { return {QString::number(p.x()), QString::number(p.y())}; }

// Counts the presses that reach a widget, whoever handles them.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

// A pixel column of the window that no visible control covers (with a pixel to
// spare either side), as near the middle as there is one.
inline std::optional<int> freeColumn(const QWidget& window) {
    for (int offset = 0; offset < 275; ++offset) {
        for (int x : {275 - offset, 276 + offset}) {
            bool free = true;
            for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = child->geometry().adjusted(-1, -1, 1, 1);
                if (child->isVisible() && g.left() <= x && x <= g.right()) free = false;
            }
            if (free) return x;
        }
    }
    return std::nullopt;
}

// The colour (as a name) of window pixel (x, y) on a screenshot.
using PixelAt = std::function<QString(int x, int y)>;

// Rows firstRow ... lastRow of window column x: the band of the row inside the
// ellipse, `below` (what lies under the window) outside it. The column must cut
// well into the ellipse.
inline void expectColumn(const PixelAt& at, int x, int firstRow, int lastRow, const QString& below) {
    int rowsInside = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        const bool inside = y >= 0 && y < 210 && insideEllipse(x, y);
        rowsInside += inside;
        EXPECT_EQ(at(x, y), inside ? band(y).name() : below) << "column " << x << ", row " << y;
    }
    EXPECT_GT(rowsInside, 150) << "column " << x << " is too near the end of the ellipse";
}

// Single window pixels that lie inside the ellipse (their band) or outside it (`below`).
struct Pixel {
    int x, y;
    bool inside;
};

inline void expectPixels(const PixelAt& at, std::initializer_list<Pixel> pixels, const QString& below) {
    for (const Pixel& p : pixels)
        EXPECT_EQ(at(p.x, p.y), p.inside ? band(p.y).name() : below) << "pixel " << p.x << ", " << p.y;
}

}  // namespace lumero::on_screen
