#include "ui/system_look.h"

#include <QApplication>

#if defined(Q_OS_WIN)
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <cstdlib>

#include <windows.h>
#endif

namespace lumero {

#if defined(Q_OS_WIN)
namespace {

// A face of the system's metrics as a font: the family GDI draws it in and its
// size in points (the height is in pixels of the screen's DPI). The metrics may
// name a face by an alias of the substitution table ("MS Shell Dlg"), which is
// no family of Qt's font list; GDI's own choice for it is.
QFont systemFont(const LOGFONTW& lf, HDC screen, int dpi) {
    QString family = QString::fromWCharArray(lf.lfFaceName);
    if (HFONT font = CreateFontIndirectW(&lf)) {
        const HGDIOBJ old = SelectObject(screen, font);
        wchar_t face[LF_FACESIZE];
        if (GetTextFaceW(screen, LF_FACESIZE, face) > 0) family = QString::fromWCharArray(face);
        SelectObject(screen, old);
        DeleteObject(font);
    }
    QFont f(family);
    if (lf.lfHeight != 0) f.setPointSizeF(std::abs(lf.lfHeight) * 72.0 / dpi);
    f.setWeight(lf.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    return f;
}

// Gives each hint the palette as it is shown, after Qt's Windows style has
// polished it: the style gives a hint the text colour of the visual style's
// tooltip part over any palette set before.
class HintColours : public QObject {
public:
    HintColours(const QPalette& palette, QObject* parent) : QObject(parent), palette_(palette) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            auto* hint = static_cast<QWidget*>(watched);
            if (hint->palette() != palette_) hint->setPalette(palette_);
        }
        return false;
    }

private:
    QPalette palette_;
};

QColor systemColour(int index) {
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// Qt's own choice falls short here. Its application font is the old default GUI
// font, "MS Shell Dlg", a name that only the font substitution table resolves,
// and wine's system metrics name the menu, message and status faces by it too:
// where Qt's font list has no such family (under wine) Qt picks a face of its
// own, a serif. And its Windows style draws a hint's text in the colour of the
// visual style's tooltip part, which under wine is the grey of disabled text on
// white (2.5 : 1). So the faces are taken from the system's metrics as GDI
// resolves them (the message face for the error box, the menu face for menus,
// the status face, which Windows gives its tooltips), and a hint's colours are
// the system's tooltip colours (COLOR_INFOTEXT on COLOR_INFOBK) in every
// colour group.
void useSystemLookForPopups(QApplication& app) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        if (HDC screen = GetDC(nullptr)) {
            const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
            const QFont message = systemFont(metrics.lfMessageFont, screen, dpi);
            QApplication::setFont(message, "QMessageBox");
            QApplication::setFont(message, "lumero::MeterDialog");  // its fields inherit it
            QApplication::setFont(systemFont(metrics.lfMenuFont, screen, dpi), "QMenu");
            QApplication::setFont(systemFont(metrics.lfStatusFont, screen, dpi), "QTipLabel");
            ReleaseDC(nullptr, screen);
        }
    }
    QPalette tip = QToolTip::palette();
    const QColor base = systemColour(COLOR_INFOBK);
    const QColor text = systemColour(COLOR_INFOTEXT);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::ToolTipBase, QPalette::Window, QPalette::Base})
            tip.setColor(group, role, base);
        for (const QPalette::ColorRole role : {QPalette::ToolTipText, QPalette::WindowText, QPalette::Text})
            tip.setColor(group, role, text);
    }
    QToolTip::setPalette(tip);
    app.installEventFilter(new HintColours(tip, &app));
}
#else
void useSystemLookForPopups(QApplication&) {}
#endif

}  // namespace lumero
