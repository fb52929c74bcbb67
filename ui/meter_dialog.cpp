#include "ui/meter_dialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

#include "calc/number_text.h"
#include "ui/controls/warning_mark.h"
#include "ui/meter_dialog_fields.h"
#include "ui/read_only_text.h"

namespace lumero {

namespace {

// What a new meter starts with: class 2, no qp, Δθmin 3 K, nothing else.
constexpr MeterData kStart{AccuracyClass::Two, 0.0L, 3.0L};

// The decimal comma as in the window's boxes: a "." typed or pasted enters a
// comma. Refuses nothing; OK reads the field.
class DecimalCommaValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        return Acceptable;
    }
};

// A combo box of the dialog named by its accessible name, its value (and its
// text, which is what a screen reader on Linux reads as a combo box's value)
// the entry chosen. Qt's own interface names a combo box by its entry on
// Linux, so the class box would be heard as "2". Its list is its child;
// pressing it opens the list.
class MeterDialogComboAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit MeterDialogComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) box()->showPopup();
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The entry chosen, read only: no caret and no selection.
    QString shownText() const override { return box()->currentText(); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* meterDialogInterfaceFor(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box == nullptr || qobject_cast<MeterDialog*>(box->window()) == nullptr) return nullptr;
    return new MeterDialogComboAccessible(box);
}

using meter_dialog_fields::Bounds;
using meter_dialog_fields::Part;
using meter_dialog_fields::Sign;
using Row = meter_dialog_fields::Row<MeterDialog>;
using Group = meter_dialog_fields::Group<MeterDialog>;
const auto& kRows = meter_dialog_fields::kRows<MeterDialog>;
const auto& kGroups = meter_dialog_fields::kGroups<MeterDialog>;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A label without its underline mark: the field's accessible name.
QString withoutMnemonic(const char* label) { return text(label).remove(QLatin1Char('&')); }

// The figure's name in messages: the label up to its comma ("qp" of "qp, m³/h").
QString figureName(const Row& row) { return withoutMnemonic(row.label).section(QLatin1Char(','), 0, 0); }

QString shown(Extended value) { return QString::fromStdString(FloatToStr(value)); }
QString shown(const std::optional<Extended>& value) { return value ? shown(*value) : QString(); }

}  // namespace

MeterDialog::MeterDialog(const std::optional<MeterData>& given, QWidget* parent) : QDialog(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(meterDialogInterfaceFor);
        return true;
    }();
    (void)accessible;

    setObjectName(QStringLiteral("MeterDialog"));
    setWindowTitle(QStringLiteral("Arvesti andmed"));
    setModal(true);

    makeFields(given.value_or(kStart));
    followSources();
    makeRefusal();
    makeButtons(given.has_value());
    arrange();
    (given ? static_cast<QWidget*>(Klass) : Qp)->setFocus();
}

// One grid of labels and fields for each part, a row left free under each
// field for a refusal; the rows from the table, each shown with the data
// given (or the start).
void MeterDialog::makeFields(const MeterData& data) {
    auto* fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("FieldsPage"));
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    auto* plate = new QGridLayout;
    column->addLayout(plate);
    std::array<QGridLayout*, std::size(kGroups) + 1> grids{plate};
    for (const Row& row : kRows) {
        QGridLayout*& grid = grids[static_cast<size_t>(row.part)];
        if (grid == nullptr) {
            const Group& group = kGroups[static_cast<size_t>(row.part) - 1];
            auto* box = new QGroupBox(text(group.title), fields);
            box->setObjectName(QString::fromLatin1(group.name));
            this->*group.box = box;
            column->addWidget(box);
            grid = new QGridLayout(box);
        }
        QWidget* parent = grid->parentWidget() != nullptr ? grid->parentWidget() : fields;
        QWidget* widget = makeField(row, parent, data);
        auto* label = new QLabel(text(row.label), parent);
        label->setBuddy(widget);
        const int at = grid->count() == 0 ? 0 : grid->rowCount() + 1;  // the row under each is a refusal's
        grid->addWidget(label, at, 0);
        grid->addWidget(widget, at, 1);
        grid->setColumnStretch(1, 1);
        if (row.energyUnitLabels[0] != nullptr) followEnergyUnit(row, label, widget);
    }
    Fields = new QScrollArea(this);
    Fields->setObjectName(QStringLiteral("Fields"));
    Fields->setFrameShape(QFrame::NoFrame);
    Fields->setWidgetResizable(true);
    Fields->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fields->setWidget(fields);
}

// A figure in the meter's energy unit names the unit chosen above it, and
// follows a change of it.
void MeterDialog::followEnergyUnit(const Row& row, QLabel* label, QWidget* widget) {
    const auto followUnit = [this, &row, label, widget] {
        const char* inUnit = row.energyUnitLabels[static_cast<size_t>(EUnit->currentIndex())];
        label->setText(text(inUnit));
        widget->setAccessibleName(withoutMnemonic(inUnit));
    };
    followUnit();
    connect(EUnit, &QComboBox::currentIndexChanged, this, [this, followUnit] {
        followUnit();
        alignColumns();
    });
}

// A number field or a choice of the table, named, labelled and hinted as its
// row says and showing its figure or entry of the data.
QWidget* MeterDialog::makeField(const Row& row, QWidget* parent, const MeterData& data) {
    QWidget* widget = nullptr;
    if (row.field != nullptr) {
        auto* field = new QLineEdit(parent);
        field->setValidator(new DecimalCommaValidator(field));
        if (row.required != nullptr)
            field->setText(data.*row.required > 0 ? shown(data.*row.required) : QString());
        else
            field->setText(shown(data.*row.figure));
        this->*row.field = field;
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            if (field == refused_) clearMessage();
        });
        widget = field;
    } else {
        auto* box = new QComboBox(parent);
        for (const char* entry : row.entries)
            if (entry != nullptr) box->addItem(text(entry));
        box->setCurrentIndex(row.chosen(data));
        this->*row.choice = box;
        widget = box;
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setAccessibleName(withoutMnemonic(row.label));
    widget->setToolTip(text(row.hint));
    return widget;
}

// A reference's uncertainty counts only where it measured: the flow
// reference's while the flow is not the meter's, the thermometers' while the
// temperatures are not.
void MeterDialog::followSources() {
    const auto follow = [this] {
        UG->setEnabled(static_cast<FlowSource>(Vooluhulk->currentIndex()) == FlowSource::Reference);
        UDt->setEnabled(static_cast<TemperatureSource>(Temperatuurid->currentIndex()) == TemperatureSource::Reference);
    };
    connect(Vooluhulk, &QComboBox::currentIndexChanged, this, follow);
    connect(Temperatuurid, &QComboBox::currentIndexChanged, this, follow);
    follow();
}

// A refusal: the window's warning sign and the message, under its field.
void MeterDialog::makeRefusal() {
    refusal_ = new QWidget(Fields->widget());
    refusal_->hide();
    auto* refusalRow = new QHBoxLayout(refusal_);
    refusalRow->setContentsMargins(0, 0, 0, 0);
    mark_ = new controls::WarningMark(refusal_);
    refusalRow->addWidget(mark_, 0, Qt::AlignTop);
    Message = new QLabel(refusal_);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    refusalRow->addWidget(Message, 1);
}

// OK and Cancel are Qt's own buttons in the desktop's order, in the window's
// language, and each with its underlined letter as the fields. "Eemalda"
// forgets the data: it takes the role that every desktop's order sets apart
// at the far side, one slip from neither OK nor Loobu.
void MeterDialog::makeButtons(bool given) {
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Loobu"));
    Eemalda = Buttons->addButton(QStringLiteral("&Eemalda"), QDialogButtonBox::ResetRole);
    Eemalda->setObjectName(QStringLiteral("Eemalda"));
    Eemalda->setToolTip(QStringLiteral("Unustan arvesti andmed"));
    Eemalda->setEnabled(given);
    Eemalda->setAutoDefault(false);
    Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(Buttons, &QDialogButtonBox::accepted, this, &MeterDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &MeterDialog::reject);
    connect(Eemalda, &QPushButton::clicked, this, [this] { done(Removed); });
}

// The fields above the buttons. The field that takes the keyboard, by Tab, its
// label's letter or a refusal, is scrolled into view.
void MeterDialog::arrange() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fields, 1);
    layout->addWidget(Buttons);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && Fields->widget()->isAncestorOf(now)) Fields->ensureWidgetVisible(now);
    });
}

void MeterDialog::accept() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->setAccessibleDescription(QString());
    MeterData data;
    if (!readFields(data)) return;
    Read = data;
    clearMessage();
    QDialog::accept();
}

void MeterDialog::setVisible(bool visible) {
    // Sized before Qt places it: the labels' column is set at the polish.
    if (visible) {
        ensurePolished();
        fitToScreen();
    }
    QDialog::setVisible(visible);
}

// Once the window system has framed the window, its frame is known.
void MeterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QMetaObject::invokeMethod(this, &MeterDialog::fitToScreen, Qt::QueuedConnection);
}

namespace {

// Whether a window learns and sets its own place on the screen: not on
// Wayland, where the compositor places it and a window that grows grows
// downwards from where it is.
bool placesItsWindows() { return QGuiApplication::platformName() != QLatin1String("wayland"); }

}  // namespace

void MeterDialog::fitToScreen() {
    const QScreen* on = screen();
    if (on == nullptr) return;
    const QRect room = on->availableGeometry();
    // The frame once the window system has put it on; until then, or where it
    // puts none, room for a title bar.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QMargins edge = layout()->contentsMargins();
    const QSize page = Fields->widget()->sizeHint();
    const int wanted = edge.top() + page.height() + layout()->spacing() + Buttons->sizeHint().height() + edge.bottom();
    int h = std::min(wanted, room.height() - frame.top() - frame.bottom());
    if (isVisible() && h > height() && !placesItsWindows()) h = height();
    int w = edge.left() + page.width() + edge.right();
    if (h < wanted) w += Fields->verticalScrollBar()->sizeHint().width();
    setFixedSize(std::min(w, room.width() - frame.left() - frame.right()), h);
    if (!isVisible() || !placesItsWindows()) return;
    // Whole on the screen: moved up (or left) as far as it reaches past it.
    const QRect framed = frameGeometry();
    const int x = std::max(room.left(), std::min(framed.left(), room.right() + 1 - framed.width()));
    const int y = std::max(room.top(), std::min(framed.top(), room.bottom() + 1 - framed.height()));
    if (x != framed.left() || y != framed.top()) move(x, y);
}

bool MeterDialog::event(QEvent* event) {
    const bool done = QDialog::event(event);
    // Once the labels have their font, and again where it changes.
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        alignColumns();
    return done;
}

void MeterDialog::alignColumns() {
    const QList<QGridLayout*> grids = findChildren<QGridLayout*>();
    int labelWidth = 0;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() != nullptr) labelWidth = std::max(labelWidth, label->sizeHint().width());
    const QMargins frame = Kontroll->contentsMargins() + Kontroll->layout()->contentsMargins();
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    for (QGridLayout* grid : grids) {
        const bool inGroup = qobject_cast<QGroupBox*>(grid->parentWidget()) != nullptr;
        grid->setColumnMinimumWidth(0, inGroup ? labelWidth : labelWidth + frame.left());
        grid->setHorizontalSpacing(gap >= 0 ? gap : fontMetrics().averageCharWidth());
        if (!inGroup) grid->setContentsMargins(0, 0, frame.right(), 0);
    }
}

namespace {

// The longest figure a field reads: far more digits than an extended value
// holds.
constexpr qsizetype kLongestFigure = 64;

// What a field's figure is: a number, or why not.
enum class Reading { Number, NotANumber, TooLong, TooLarge, TooSmall };

// A field as a number. A figure written as a number that lies beyond the
// extended range (from 1E4933 on) is too large; one with a digit other than 0
// that reads as 0 (1E-4998) or as a value below the smallest normal one
// (about 3,4E-4932), where the precision runs out, is too small.
Reading readMeterDialogNumber(const QLineEdit* field, Extended& value) {
    const QString figure = field->text().trimmed();
    if (figure.size() > kLongestFigure) return Reading::TooLong;
    const QByteArray text = field->text().toUtf8();
    if (!TryStrToFloat(std::string_view(text.constData(), static_cast<size_t>(text.size())), value)) {
        // The grammar TryStrToFloat reads; what it refuses in it lies beyond the range.
        static const QRegularExpression number(QStringLiteral("^ *[+-]?([0-9]+,?[0-9]*|,[0-9]*)([eE][+-]?[0-9]+)? *$"));
        return number.match(field->text()).hasMatch() ? Reading::TooLarge : Reading::NotANumber;
    }
    static const QRegularExpression exponent(QStringLiteral("[eE]"));
    static const QRegularExpression notZero(QStringLiteral("[1-9]"));
    const bool digitsNotZero = figure.section(exponent, 0, 0).contains(notZero);
    constexpr Extended smallest = std::numeric_limits<Extended>::min();
    if (digitsNotZero && value > -smallest && value < smallest) return Reading::TooSmall;
    return Reading::Number;
}

bool emptyField(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

}  // namespace

// The rows from the top: the first that is wrong is named. A figure that
// must lie above or below another is checked against that one only where both
// are given; the message stands by the later field. A field that is not
// enabled does not count. The nameplate's qp left empty gives none (qp 0).
bool MeterDialog::readFields(MeterData& data) {
    for (const Row& row : kRows) {
        if (row.choice != nullptr) {
            row.choose(data, (this->*row.choice)->currentIndex());
            continue;
        }
        QLineEdit* field = this->*row.field;
        const QString name = figureName(row);
        // A figure that reads as a number but cannot be held is named so.
        const auto unheld = [&](Reading reading) {
            if (reading == Reading::TooLong) showMessage(field, QStringLiteral("%1 on liiga pikk").arg(name));
            if (reading == Reading::TooLarge) showMessage(field, QStringLiteral("%1 on liiga suur").arg(name));
            if (reading == Reading::TooSmall) showMessage(field, QStringLiteral("%1 on liiga väike").arg(name));
            return reading != Reading::Number && reading != Reading::NotANumber;
        };
        if (row.required != nullptr) {
            // The nameplate without qp is not given: no verdict, and Δθmin
            // may then stay empty too.
            Extended& value = data.*row.required;
            value = 0;
            if (emptyField(field) && !(data.qp > 0)) continue;
            const Reading reading = readMeterDialogNumber(field, value);
            if (unheld(reading)) return false;
            if (reading != Reading::Number || !(value > 0)) {
                showMessage(field, QStringLiteral("%1 peab olema arv üle 0, näiteks %2").arg(name, text(row.example)));
                return false;
            }
        } else {
            std::optional<Extended>& value = data.*row.figure;
            value.reset();
            if (!field->isEnabled() || emptyField(field)) continue;
            Extended read = 0;
            const Reading reading = readMeterDialogNumber(field, read);
            if (unheld(reading)) return false;
            if (reading != Reading::Number) {
                showMessage(field, QStringLiteral("%1 peab olema arv, näiteks %2").arg(name, text(row.example)));
                return false;
            }
            if (row.sign == Sign::Positive && !(read > 0)) {
                showMessage(field, QStringLiteral("%1 peab olema üle 0").arg(name));
                return false;
            }
            if (row.sign == Sign::NonNegative && read < 0) {
                showMessage(field, QStringLiteral("%1 ei saa olla negatiivne").arg(name));
                return false;
            }
            if (row.bounds && !row.bounds->contain(read)) {
                showMessage(field, text(row.bounds->refusal).arg(name));
                return false;
            }
            value = read;
        }
        if (!fitsTheFiguresAbove(field, data)) return false;
    }
    return true;
}

bool MeterDialog::fitsTheFiguresAbove(QLineEdit* field, const MeterData& data) {
    QString wrong;
    if (field == Qi && data.qi && data.qp > 0 && !(*data.qi < data.qp))
        wrong = QStringLiteral("qi peab olema alla qp (%1 m³/h)").arg(shown(data.qp));
    else if (field == Qs && data.qs && *data.qs < data.qp)
        wrong = QStringLiteral("qs ei saa olla alla qp (%1 m³/h)").arg(shown(data.qp));
    else if (field == DtMax && data.dtMax && !(*data.dtMax > data.dtMin))
        wrong = QStringLiteral("Δθmax peab olema üle Δθmin (%1 K)").arg(shown(data.dtMin));
    else if (field == TMax && data.tMin && data.tMax && !(*data.tMax > *data.tMin))
        wrong = QStringLiteral("θmax peab olema üle θmin (%1 °C)").arg(shown(*data.tMin));
    if (wrong.isEmpty()) return true;
    showMessage(field, wrong);
    return false;
}

// The message stands under the field with the warning sign; the field gets the
// focus with its text selected, and carries the message as its description,
// which a screen reader reads with the field.
void MeterDialog::showMessage(QLineEdit* field, const QString& message) {
    Message->setText(message);
    mark_->SetHint(message);
    for (QGridLayout* grid : findChildren<QGridLayout*>()) {
        grid->removeWidget(refusal_);
        if (const int at = grid->indexOf(field); at >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            grid->addWidget(refusal_, row + 1, column);
        }
    }
    refusal_->show();
    refused_ = field;
    field->setAccessibleDescription(message);
    field->setFocus();
    field->selectAll();
    // The dialog grows to show it where it may, else the fields scroll to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (isVisible()) fitToScreen();
    Fields->ensureWidgetVisible(refusal_);
    Fields->ensureWidgetVisible(field);
}

// Editing the field refused takes its message away.
void MeterDialog::clearMessage() {
    refusal_->hide();
    if (refused_ != nullptr) refused_->setAccessibleDescription(QString());
    refused_ = nullptr;
}

}  // namespace lumero
