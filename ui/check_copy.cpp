// Copying the check as text: a right click on the bare window or on a result
// text offers "Kopeeri tulemused", as does each input box's own menu at its
// end; Ctrl+Shift+C does the same wherever the focus is. "Arvesti andmed…"
// stands beside it in each of these menus.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/form1.h"
#include "ui/input_fields.h"

namespace lumero {

void TForm1::wireCopy() {
    for (const InputField& f : kInputFields) {
        controls::EditBox* box = this->*f.box;
        box->OnContextMenu = [this](QMenu* menu) {
            menu->addSeparator();
            menu->addAction(CopyCheck);
            menu->addAction(EnterMeterData);
        };
    }

    // A window shortcut: it reaches the window before the focused box's key
    // filter, which would drop the control character.
    CopyCheck = new QAction(QStringLiteral("Kopeeri tulemused"), this);
    CopyCheck->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    CopyCheck->setShortcutContext(Qt::WindowShortcut);
    CopyCheck->setShortcutVisibleInContextMenu(true);
    connect(CopyCheck, &QAction::triggered, this, [this] { controls::guarded([this] { CopyCheckClick(CopyCheck); }); });
    addAction(CopyCheck);

    // The bare window and the result texts; the other controls keep their own
    // right click (the boxes their edit menu, the spinners their hold counter).
    QList<QWidget*> surfaces{this};
    for (const ResultText& r : kResultTexts) surfaces << this->*r.text;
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
    for (const InputField& f : kInputFields)
        text += (this->*f.caption)->text() + u' ' + (this->*f.box)->text() + u' ' + (this->*f.unit)->text() + u'\n';
    text += FR->text() + QStringLiteral(" = ") + (flowPoint() == FlowPoint::Supply ? F : R)->text() + u'\n';
    for (const ResultText& r : kResultTexts) text += (this->*r.text)->text() + u'\n';
    // The verdict, while meter data are given.
    for (const ResultText& r : kResultTexts)
        if (r.verdictMark != nullptr && !(this->*r.verdictMark)->Hint().isEmpty())
            text += (this->*r.verdictMark)->Hint() + u'\n';
    // The warnings of the steam marks shown beside the results, each once.
    QStringList warnings;
    for (const ResultText& r : kResultTexts) {
        const QString& hint = (this->*r.steamMark)->Hint();
        if (hint.isEmpty()) continue;
        for (const QString& line : hint.split(u'\n'))
            if (!warnings.contains(line)) warnings << line;
    }
    for (const QString& line : warnings) text += line + u'\n';
    return text;
}

void TForm1::CopyCheckClick(QObject*) { QApplication::clipboard()->setText(checkText()); }

}  // namespace lumero
