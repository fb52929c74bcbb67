#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMenu>

#include <algorithm>
#include <cstdlib>

#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "ui/controls/verdict_mark.h"
#include "ui/controls/warning_mark.h"
#include "ui/read_only_text.h"

namespace lumero {

namespace {

// The role and the speaker a control's maker gave it, kept as properties of
// the control.
constexpr char kRoleProperty[] = "lumeroAccessibleRole";
constexpr char kWordsProperty[] = "lumeroSpokenWords";
// The property that makes a control a line of the window's reading order.
constexpr char kReadingLine[] = "lumeroReadingLine";
// The property naming the control another is heard right after.
constexpr char kReadAfter[] = "lumeroReadAfter";

AccessibleRole roleOf(const QObject* control) {
    const QVariant role = control->property(kRoleProperty);
    return role.isValid() ? static_cast<AccessibleRole>(role.toInt()) : AccessibleRole::Other;
}

const SpokenWords* wordsOf(const QObject* control) {
    return reinterpret_cast<const SpokenWords*>(control->property(kWordsProperty).value<quintptr>());
}

// The window a control belongs to: its parent, where that is the window.
const QWidget* windowOf(const QObject* control) {
    const QObject* parent = control->parent();
    return parent != nullptr && parent->isWidgetType() && roleOf(parent) == AccessibleRole::Window
               ? static_cast<const QWidget*>(parent)
               : nullptr;
}

// A static text: heard as the text it shows, and its text can be read like any
// other. A text that runs a click is a link, named by what it does (its hint),
// with a press action that does what the click does.
class TextAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit TextAccessible(controls::StaticText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return isLink() ? QAccessible::Link : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (isLink()) return label()->toolTip();
                // A result is heard as its row says it.
                if (const SpokenWords* words = resultWords()) return words->spokenName();
                return label()->text();
            case QAccessible::Description:
                if (isLink()) return {};  // the hint is its name already
                // A result: what the marks beside it say.
                if (const SpokenWords* words = resultWords()) return words->spokenDescription();
                break;
            default:
                break;
        }
        return QAccessibleWidget::text(t);
    }

    // A caption labels the box it is the buddy of.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr) {
            if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(label()->buddy()))
                rels.append({box, QAccessible::Labelled});
        }
        return rels;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = isLink();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isLink()) names.prepend(QAccessibleActionInterface::pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (isLink() && action == QAccessibleActionInterface::pressAction())
            label()->Click();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, read only: no caret and no selection.
    QString shownText() const override { return label()->text(); }

    // The text starts at the control's left edge, on one line.
    QRect characterRect(int offset) const override {
        const QString caption = label()->text();
        if (offset < 0 || offset >= caption.size()) return {};
        const QFontMetrics fm(label()->font());
        const int left = fm.horizontalAdvance(caption.left(offset));
        const QRect local(left, 0, fm.horizontalAdvance(caption.at(offset)), fm.height());
        return local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = label()->mapFromGlobal(point);
        const QString caption = label()->text();
        const QFontMetrics fm(label()->font());
        if (local.y() < 0 || local.y() >= fm.height() || local.x() < 0) return -1;
        for (int i = 0; i < caption.size(); ++i)
            if (local.x() < fm.horizontalAdvance(caption.left(i + 1))) return i;
        return -1;
    }

private:
    controls::StaticText* label() const { return static_cast<controls::StaticText*>(widget()); }
    bool isLink() const { return static_cast<bool>(label()->OnClick); }
    const SpokenWords* resultWords() const {
        return roleOf(label()) == AccessibleRole::Result ? wordsOf(label()) : nullptr;
    }
};

// A steam mark or the verdict mark: a text named with its warning or verdict,
// shown only while that holds. Its hint is its name, so it has no description
// besides. A verdict mark that does something when activated is a button
// named with its hint, whose press action is that activation.
class MarkAccessible : public QAccessibleWidget {
public:
    explicit MarkAccessible(QWidget* mark) : QAccessibleWidget(mark, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return pressable() ? QAccessible::Button : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return {};
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(QAccessibleActionInterface::pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (pressable() && action == QAccessibleActionInterface::pressAction())
            static_cast<controls::VerdictMark*>(widget())->Activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const {
        const auto* verdict = qobject_cast<const controls::VerdictMark*>(widget());
        return verdict != nullptr && verdict->activatable();
    }
};

// A spinner of an input box, named after the box's quantity ("Ts üles/alla":
// up/down), with increase and decrease actions that are short clicks on its
// upper and lower arrow.
class SpinnerAccessible : public QAccessibleWidget {
public:
    explicit SpinnerAccessible(controls::UpDown* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (const SpokenWords* words = wordsOf(widget());
            t == QAccessible::Name && roleOf(widget()) == AccessibleRole::Spinner && words != nullptr)
            return words->spokenName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()} +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        auto* spinner = static_cast<controls::UpDown*>(widget());
        if (action == QAccessibleActionInterface::increaseAction())
            spinner->ClickArrow(+1);
        else if (action == QAccessibleActionInterface::decreaseAction())
            spinner->ClickArrow(-1);
        else
            QAccessibleWidget::doAction(action);
    }
};

// A push button named by its caption; the supply/return toggle adds the pipe it
// has set ("S/R: Ret"), as the text beside it shows.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(controls::BitButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (const SpokenWords* words = wordsOf(widget());
            roleOf(widget()) == AccessibleRole::FlowToggle && words != nullptr)
            return words->spokenName();
        return button()->text();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{QAccessibleActionInterface::pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    controls::BitButton* button() const { return static_cast<controls::BitButton*>(widget()); }
};

// The window's controls in the order a sighted user reads the window: row by
// row from the top, each row from left to right. The rows are the lines of the
// controls marked as lines (the input boxes); a control belongs to the line
// nearest its vertical centre (so "Sup" and " Nurvi " to Ps's line, S/R and
// VÄLJU to G's, "e" to Q's, "Ret" to Tr's), and the handle, wholly above the
// first line, comes first. In a line the caption comes before its box, the box
// before its spinner, unit and result. Hidden controls (the spinners, "Sup" or
// "Ret") keep their place. A control told to be read after another follows it
// wherever it stands.
QList<QWidget*> readingOrder(const QWidget& form) {
    QList<QWidget*> controls;
    QList<int> lines;
    int firstLineTop = 0;
    for (QObject* child : form.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || qobject_cast<QMenu*>(w) != nullptr) continue;
        controls << w;
        if (!w->property(kReadingLine).toBool()) continue;
        firstLineTop = lines.isEmpty() ? w->geometry().top() : std::min(firstLineTop, w->geometry().top());
        lines << w->geometry().center().y();
    }
    std::sort(lines.begin(), lines.end());
    const auto lineOf = [&](const QWidget* w) {
        if (lines.isEmpty() || w->geometry().bottom() < firstLineTop) return -1;
        const int centre = w->geometry().center().y();
        int nearest = 0;
        for (int i = 1; i < lines.size(); ++i)
            if (std::abs(lines[i] - centre) < std::abs(lines[nearest] - centre)) nearest = i;
        return nearest;
    };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const int la = lineOf(a), lb = lineOf(b);
        return la != lb ? la < lb : a->x() < b->x();
    });
    for (QWidget* follower : QList<QWidget*>(controls)) {
        const auto* before = follower->property(kReadAfter).value<QWidget*>();
        if (before == nullptr || !controls.contains(before)) continue;
        controls.removeOne(follower);
        controls.insert(controls.indexOf(before) + 1, follower);
    }
    return controls;
}

// The window: a frame named after the program, its controls in reading order.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window, form->windowTitle()) {}

    int childCount() const override { return static_cast<int>(order().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = order();
        if (index < 0 || index >= controls.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->object() == nullptr) return -1;
        return static_cast<int>(order().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> order() const { return readingOrder(*widget()); }
};

// A picture of the form. The handle, the one that moves the window with a drag
// of the pointer, is named by what it does and offers no action, since a drag
// is none that assistive technology could perform; its hint stays its
// description.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isHandle()) return QStringLiteral("Lohista akent");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return isHandle() ? QStringList() : QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (!isHandle()) QAccessibleWidget::doAction(action);
    }

private:
    bool isHandle() const { return roleOf(widget()) == AccessibleRole::Handle; }
};

// Called by Qt for each object assistive technology first asks about; null
// leaves the object to Qt's own interfaces. The controls are told apart by kind
// only: an interface may be made while the window is still being built, so what
// a control is to the window is looked up when it is asked for.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (object->isWidgetType() && roleOf(object) == AccessibleRole::Window)
        return new FormAccessible(static_cast<QWidget*>(object));
    if (windowOf(object) == nullptr) return nullptr;
    if (auto* picture = qobject_cast<controls::Image*>(object)) return new PictureAccessible(picture);
    if (auto* text = qobject_cast<controls::StaticText*>(object)) return new TextAccessible(text);
    if (auto* spinner = qobject_cast<controls::UpDown*>(object)) return new SpinnerAccessible(spinner);
    if (auto* button = qobject_cast<controls::BitButton*>(object)) return new ButtonAccessible(button);
    if (auto* mark = qobject_cast<controls::WarningMark*>(object)) return new MarkAccessible(mark);
    if (auto* mark = qobject_cast<controls::VerdictMark*>(object)) return new MarkAccessible(mark);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget* control, AccessibleRole role, const SpokenWords* words) {
    control->setProperty(kRoleProperty, static_cast<int>(role));
    control->setProperty(kWordsProperty, QVariant::fromValue(reinterpret_cast<quintptr>(words)));
}

void forgetSpokenWords(QWidget* control) { control->setProperty(kWordsProperty, QVariant()); }

void markReadingLine(QWidget* control) { control->setProperty(kReadingLine, true); }

void readAfter(QWidget* control, QWidget* before) {
    control->setProperty(kReadAfter, QVariant::fromValue(before));
}

}  // namespace lumero
