// The window's menus and its window-wide shortcuts. "Kopeeri tulemused" copies
// the check as text, "Arvesti andmed…" takes the meter's data for the verdict;
// a right click on the bare window or on a result text offers both, as does
// each input box's own menu at its end, and Ctrl+Shift+C and Ctrl+Shift+A do
// the same wherever the focus is. Their access letters (O, E) are the first
// of each text that no entry of the boxes' menu takes in English, Estonian or
// German (Qt's Undo, Redo, Cut, Copy and Paste have theirs).

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/form1.h"
#include "ui/result_row.h"

namespace lumero {

namespace {

// An action of the whole window on a shortcut: a window shortcut reaches the
// window before the focused box's key filter, which would drop the control
// character. Its handler runs inside the error guard.
template <class Handler>
QAction* windowAction(QWidget* window, const QString& text, QKeySequence key, Handler handler) {
    auto* action = new QAction(text, window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    QObject::connect(action, &QAction::triggered, window,
                     [handler, action] { controls::guarded([&] { handler(action); }); });
    window->addAction(action);
    return action;
}

}  // namespace

void TForm1::wireMenus() {
    for (auto& row : inputs_) {
        row->box()->OnContextMenu = [this](QMenu* menu) {
            menu->addSeparator();
            menu->addAction(CopyCheck);
            menu->addAction(EnterMeterData);
        };
    }
    EnterMeterData =
        windowAction(this, QStringLiteral("Arv&esti andmed…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                     [this](QObject* sender) { MeterDataClick(sender); });
    CopyCheck = windowAction(this, QStringLiteral("K&opeeri tulemused"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                             [this](QObject* sender) { CopyCheckClick(sender); });

    // The bare window and the result texts; the other controls keep their own
    // right click (the boxes their edit menu, the spinners their hold counter).
    QList<QWidget*> surfaces{this};
    for (auto& row : results_) surfaces << row->text();
    for (QWidget* surface : surfaces) {
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(surface, &QWidget::customContextMenuRequested, this, [this, surface](const QPoint& at) {
            QMenu* menu = checkMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(surface->mapToGlobal(at));
        });
    }
}

QMenu* TForm1::checkMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(CopyCheck);
    menu->addAction(EnterMeterData);
    return menu;
}

QString TForm1::checkText() const {
    QString text;
    for (const auto& row : inputs_) text += row->copyLine() + u'\n';
    text += FR->text() + QStringLiteral(" = ") + (flowPoint() == FlowPoint::Supply ? F : R)->text() + u'\n';
    for (const auto& row : results_) text += row->text()->text() + u'\n';
    // The notes on the results (the heat coefficient k), a line each.
    for (const auto& row : results_)
        if (!row->note().isEmpty()) text += row->note() + u'\n';
    // The verdict, while meter data are given.
    for (const auto& row : results_)
        if (const QString line = row->verdictLine(); !line.isEmpty()) text += line + u'\n';
    // The warnings of the steam marks shown beside the results, each once.
    QStringList warnings;
    for (const auto& row : results_)
        for (const QString& line : row->steamLines())
            if (!warnings.contains(line)) warnings << line;
    for (const QString& line : warnings) text += line + u'\n';
    return text;
}

void TForm1::CopyCheckClick(QObject*) { QApplication::clipboard()->setText(checkText()); }

}  // namespace lumero
