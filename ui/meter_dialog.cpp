#include "ui/meter_dialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "calc/number_text.h"
#include "ui/read_only_text.h"

namespace lumero {

namespace {

// The class a new meter starts with, and its Δθmin.
constexpr AccuracyClass kFirstClass = AccuracyClass::Two;
const char* const kFirstDtMin = "3";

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

QLineEdit* meterDialogField(QWidget* parent, const char* name, const QString& accessibleName, const QString& what) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setToolTip(what);
    field->setValidator(new DecimalCommaValidator(field));
    return field;
}

QComboBox* meterDialogChoice(QWidget* parent, const char* name, const QStringList& entries,
                             const QString& accessibleName, const QString& what) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setToolTip(what);
    box->addItems(entries);
    return box;
}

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

    // The nameplate.
    Klass = meterDialogChoice(this, "Klass", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                              QStringLiteral("Täpsusklass"), QStringLiteral("Arvesti täpsusklass: 1, 2 või 3"));
    Qp = meterDialogField(this, "Qp", QStringLiteral("qp, m³/h"), QStringLiteral("Arvesti püsivooluhulk qp, m³/h"));
    DtMin = meterDialogField(this, "DtMin", QStringLiteral("Δθmin, K"),
                             QStringLiteral("Arvesti väikseim temperatuurivahe Δθmin, K"));
    Qi = meterDialogField(this, "Qi", QStringLiteral("qi, m³/h"),
                          QStringLiteral("Arvesti väikseim vooluhulk qi, m³/h (tühi: ei kontrolli)"));
    Qs = meterDialogField(this, "Qs", QStringLiteral("qs, m³/h"),
                          QStringLiteral("Arvesti suurim vooluhulk qs, m³/h (tühi: ei kontrolli)"));
    DtMax = meterDialogField(this, "DtMax", QStringLiteral("Δθmax, K"),
                             QStringLiteral("Arvesti suurim temperatuurivahe Δθmax, K (tühi: ei kontrolli)"));
    TMin = meterDialogField(this, "TMin", QStringLiteral("θmin, °C"),
                            QStringLiteral("Arvesti madalaim temperatuur θmin, °C (tühi: ei kontrolli)"));
    TMax = meterDialogField(this, "TMax", QStringLiteral("θmax, °C"),
                            QStringLiteral("Arvesti kõrgeim temperatuur θmax, °C (tühi: ei kontrolli)"));
    Piir = meterDialogChoice(this, "Piir", {QStringLiteral("E"), QStringLiteral("2 E")}, QStringLiteral("Piir"),
                             QStringLiteral("E: uue või taatletud arvesti suurim lubatud viga; 2 E: kasutusel "
                                            "arvesti piir, kus riigi reeglid lubavad kahekordset viga"));

    // The check's own measurement.
    Kontroll = new QGroupBox(QStringLiteral("Kontrolli mõõtmine"), this);
    Kontroll->setObjectName(QStringLiteral("Kontroll"));
    Temperatuurid = meterDialogChoice(
        Kontroll, "Temperatuurid", {QStringLiteral("etalontermomeetrid"), QStringLiteral("arvesti näit")},
        QStringLiteral("Temperatuurid"),
        QStringLiteral("Kust on kontrolli temperatuurid: etalontermomeetritelt või arvesti enda näidult"));
    UG = meterDialogField(Kontroll, "UG", QStringLiteral("U(G), %"),
                          QStringLiteral("Vooluhulga etaloni laiendmääramatus U(G), %, k = 2 (tühi: ei arvesta)"));
    UDt = meterDialogField(Kontroll, "UDt", QStringLiteral("U(Δθ), K"),
                           QStringLiteral("Etalontermomeetrite temperatuurivahe laiendmääramatus U(Δθ), K, k = 2 "
                                          "(tühi: ei arvesta; ainult etalontermomeetritega)"));
    connect(Temperatuurid, &QComboBox::currentIndexChanged, UDt, [this](int source) {
        UDt->setEnabled(static_cast<TemperatureSource>(source) == TemperatureSource::Reference);
    });

    const MeterData shownData = given.value_or(MeterData{kFirstClass});
    Klass->setCurrentIndex(static_cast<int>(shownData.accuracyClass) - 1);
    Qp->setText(given ? shown(given->qp) : QString());
    DtMin->setText(given ? shown(given->dtMin) : QString::fromLatin1(kFirstDtMin));
    Qi->setText(shown(shownData.qi));
    Qs->setText(shown(shownData.qs));
    DtMax->setText(shown(shownData.dtMax));
    TMin->setText(shown(shownData.tMin));
    TMax->setText(shown(shownData.tMax));
    Piir->setCurrentIndex(static_cast<int>(shownData.limit));
    Temperatuurid->setCurrentIndex(static_cast<int>(shownData.temperatures));
    UG->setText(shown(shownData.uG));
    UDt->setText(shown(shownData.uDt));
    UDt->setEnabled(shownData.temperatures == TemperatureSource::Reference);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    Message->hide();

    // OK and Cancel are Qt's own buttons, in the desktop's language and order.
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Eemalda = Buttons->addButton(QStringLiteral("Eemalda"), QDialogButtonBox::DestructiveRole);
    Eemalda->setObjectName(QStringLiteral("Eemalda"));
    Eemalda->setToolTip(QStringLiteral("Unustan arvesti andmed"));
    Eemalda->setEnabled(given.has_value());
    Eemalda->setAutoDefault(false);
    QPushButton* ok = Buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(Buttons, &QDialogButtonBox::accepted, this, &MeterDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &MeterDialog::reject);
    connect(Eemalda, &QPushButton::clicked, this, [this] { done(Removed); });

    // Each label's underlined letter is one without a descender, which the
    // underline would cross (an underlined "q" reads as "g"); none is taken
    // twice, nor by OK or Cancel.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Täpsusklass"), Klass);
    form->addRow(QStringLiteral("qp, m³/&h"), Qp);
    form->addRow(QStringLiteral("Δθ&min, K"), DtMin);
    form->addRow(QStringLiteral("q&i, m³/h"), Qi);
    form->addRow(QStringLiteral("q&s, m³/h"), Qs);
    form->addRow(QStringLiteral("Δθma&x, K"), DtMax);
    form->addRow(QStringLiteral("θmi&n, °C"), TMin);
    form->addRow(QStringLiteral("θm&ax, °C"), TMax);
    form->addRow(QStringLiteral("&Piir"), Piir);
    auto* measurement = new QFormLayout(Kontroll);
    measurement->addRow(QStringLiteral("T&emperatuurid"), Temperatuurid);
    measurement->addRow(QStringLiteral("U(&G), %"), UG);
    measurement->addRow(QStringLiteral("&U(Δθ), K"), UDt);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Kontroll);
    layout->addWidget(Message);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (given ? static_cast<QWidget*>(Klass) : Qp)->setFocus();
}

void MeterDialog::accept() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->setAccessibleDescription(QString());
    MeterData data;
    if (!readFields(data)) return;
    Read = data;
    Message->hide();
    QDialog::accept();
}

namespace {

// A field as a number; false where it does not read as one.
bool readMeterDialogNumber(const QLineEdit* field, Extended& value) {
    const QByteArray text = field->text().toUtf8();
    return TryStrToFloat(std::string_view(text.constData(), static_cast<size_t>(text.size())), value);
}

bool emptyField(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

}  // namespace

// The fields from the top: the first that is wrong is named. A figure that
// must lie above or below another is checked against that one only where both
// are given; the message stands by the later field.
bool MeterDialog::readFields(MeterData& data) {
    // A number above 0 in a field that must be filled.
    const auto above0 = [this](QLineEdit* field, const char* wrong, Extended& value) {
        if (readMeterDialogNumber(field, value) && value > 0) return true;
        showMessage(field, QString::fromUtf8(wrong));
        return false;
    };
    // An optional number; an empty field is none. `positive` refuses 0 and
    // less, `nonNegative` less than 0.
    enum class Sign { Any, Positive, NonNegative };
    const auto optional = [this](QLineEdit* field, Sign sign, const char* notANumber, const char* wrongSign,
                                 std::optional<Extended>& value) {
        value.reset();
        if (emptyField(field)) return true;
        Extended read = 0;
        if (!readMeterDialogNumber(field, read)) {
            showMessage(field, QString::fromUtf8(notANumber));
            return false;
        }
        if ((sign == Sign::Positive && !(read > 0)) || (sign == Sign::NonNegative && read < 0)) {
            showMessage(field, QString::fromUtf8(wrongSign));
            return false;
        }
        value = read;
        return true;
    };
    const auto refuse = [this](QLineEdit* field, const QString& message) {
        showMessage(field, message);
        return false;
    };

    data.accuracyClass = static_cast<AccuracyClass>(Klass->currentIndex() + 1);
    if (!above0(Qp, "qp peab olema arv üle 0, näiteks 1,5", data.qp)) return false;
    if (!above0(DtMin, "Δθmin peab olema arv üle 0, näiteks 3", data.dtMin)) return false;

    if (!optional(Qi, Sign::Positive, "qi peab olema arv, näiteks 0,015", "qi peab olema üle 0", data.qi)) return false;
    if (data.qi && !(*data.qi < data.qp))
        return refuse(Qi, QStringLiteral("qi peab olema alla qp (%1 m³/h)").arg(shown(data.qp)));
    if (!optional(Qs, Sign::Positive, "qs peab olema arv, näiteks 3", "qs peab olema üle 0", data.qs)) return false;
    if (data.qs && *data.qs < data.qp)
        return refuse(Qs, QStringLiteral("qs ei saa olla alla qp (%1 m³/h)").arg(shown(data.qp)));
    if (!optional(DtMax, Sign::Positive, "Δθmax peab olema arv, näiteks 100", "Δθmax peab olema üle 0", data.dtMax))
        return false;
    if (data.dtMax && !(*data.dtMax > data.dtMin))
        return refuse(DtMax, QStringLiteral("Δθmax peab olema üle Δθmin (%1 K)").arg(shown(data.dtMin)));
    if (!optional(TMin, Sign::Any, "θmin peab olema arv, näiteks 5", "", data.tMin)) return false;
    if (!optional(TMax, Sign::Any, "θmax peab olema arv, näiteks 130", "", data.tMax)) return false;
    if (data.tMin && data.tMax && !(*data.tMax > *data.tMin))
        return refuse(TMax, QStringLiteral("θmax peab olema üle θmin (%1 °C)").arg(shown(*data.tMin)));
    data.limit = static_cast<Limit>(Piir->currentIndex());

    data.temperatures = static_cast<TemperatureSource>(Temperatuurid->currentIndex());
    if (!optional(UG, Sign::NonNegative, "U(G) peab olema arv, näiteks 2", "U(G) ei saa olla negatiivne", data.uG))
        return false;
    // The thermometers' uncertainty counts only where they measured.
    if (data.temperatures == TemperatureSource::Reference &&
        !optional(UDt, Sign::NonNegative, "U(Δθ) peab olema arv, näiteks 0,1", "U(Δθ) ei saa olla negatiivne",
                  data.uDt))
        return false;
    return true;
}

// The message stands below the fields; the field gets the focus with its text
// selected, and carries the message as its description, which a screen reader
// reads with the field.
void MeterDialog::showMessage(QLineEdit* field, const QString& message) {
    Message->setText(message);
    Message->show();
    field->setAccessibleDescription(message);
    field->setFocus();
    field->selectAll();
}

}  // namespace lumero
