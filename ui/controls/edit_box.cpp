#include "ui/controls/edit_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include "ui/controls/error_report.h"
#include "ui/controls/palette.h"

namespace lumero::controls {

namespace {

// The character a key press enters, or a null character for keys that enter
// none (arrows, Delete, Home ...). Control combinations count as their control
// character (Ctrl+V is 0x16), whatever text the platform attached to them.
QChar enteredCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) return QChar();
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    const QString text = event.text();
    if (text.isEmpty()) return QChar();
    return text.front();
}

// The key that a replaced character stands for, so the line edit's own
// handling enters it (or deletes, for backspace).
int keyFor(QChar c) {
    switch (c.unicode()) {
        case 0x08:
            return Qt::Key_Backspace;
        case 0x0d:
            return Qt::Key_Return;
        case 0x1b:
            return Qt::Key_Escape;
        default:
            return c.toUpper().unicode();
    }
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    drawFromPalette(*this);
    setAttribute(Qt::WA_NoMousePropagation);
    // Characters arrive as key presses only, so that each one meets the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true);
    setAutoFillBackground(true);
    // An 11 px text in a 21 px box: a thin frame and no extra margins.
    setTextMargins(1, 0, 1, 0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) guarded([this] { OnChange(this); });
    });
}

QColor EditBox::Color() const { return palette().color(QPalette::Base); }

void EditBox::SetColor(const QColor& color) { setPaletteColour(*this, {QPalette::Base, QPalette::Window}, color); }

void EditBox::SetFontColor(const QColor& color) { setPaletteColour(*this, {QPalette::Text}, color); }

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        int key = event->key();
        guarded([&] { OnKeyDown(this, key, event->modifiers()); });
        if (key == 0) {
            event->accept();
            return;
        }
    }
    const QChar typed = enteredCharacter(*event);
    if (typed.isNull() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed;
    bool handled = false;
    guarded([&] {
        OnKeyPress(this, key);
        handled = true;
    });
    if (!handled || key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(QEvent::KeyPress, keyFor(key), Qt::NoModifier, QString(key));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (OnMouseMove) {
        const QPoint pos = event->position().toPoint();
        guarded([&] { OnMouseMove(this, event->modifiers(), pos.x(), pos.y()); });
    }
}

// The line edit's own menu (undo, cut, copy, paste, delete, select all) with
// the shortcut texts of its Ctrl keys left out: the key filter drops those
// keys' control characters, so the menu entries are the way to these actions.
QMenu* EditBox::contextMenu() {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0) continue;
        const QKeySequence keys = QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
        if (!keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::ControlModifier)) action->setText(text.left(tab));
    }
    if (OnContextMenu) guarded([&] { OnContextMenu(menu); });
    return menu;
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace lumero::controls
