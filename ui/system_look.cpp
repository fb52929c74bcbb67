#include "ui/system_look.h"

#include <QApplication>

#if defined(Q_OS_WIN)
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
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

// The hint's ground in its palette's tooltip colours: the ground in ToolTipBase
// framed in ToolTipText, as Windows draws a tooltip of the system's colours.
// Qt's Windows style draws the visual style's tooltip part instead, a white
// ground whatever the system's tooltip colours are. Everything else is the
// application's style.
class HintStyle : public QProxyStyle {
public:
    HintStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelTipLabel) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->fillRect(option->rect, option->palette.toolTipBase());
        painter->setPen(option->palette.toolTipText().color());
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// Gives each hint its style and the palette as it is shown, after Qt's Windows
// style has polished it: the style gives a hint the text colour of the visual
// style's tooltip part over any palette set before.
class HintColours : public QObject {
public:
    HintColours(const QPalette& palette, QObject* parent) : QObject(parent), palette_(palette), style_(new HintStyle) {
        style_->setParent(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            auto* hint = static_cast<QWidget*>(watched);
            if (hint->style() != style_) hint->setStyle(style_);
            if (hint->palette() != palette_) hint->setPalette(palette_);
        }
        return false;
    }

private:
    QPalette palette_;
    QStyle* style_;
};

QColor systemColour(int index) {
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// The system's faces and tooltip colours where Qt's own choice falls short on
// Windows; why, see docs/engineering.md ("Hints, menus and the error box on Windows").
void useSystemLookForPopups(QApplication& app, std::initializer_list<const char*> messageFaceClasses) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        if (HDC screen = GetDC(nullptr)) {
            const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
            const QFont message = systemFont(metrics.lfMessageFont, screen, dpi);
            QApplication::setFont(message, "QMessageBox");
            // A window's fields and painted texts take its face.
            for (const char* className : messageFaceClasses) QApplication::setFont(message, className);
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
void useSystemLookForPopups(QApplication&, std::initializer_list<const char*>) {}
#endif

}  // namespace lumero
