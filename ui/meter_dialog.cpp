#include "ui/meter_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/number_text.h"

namespace lumero {

namespace {

// The class a new meter starts with, and its Δθmin.
constexpr AccuracyClass kFirstClass = AccuracyClass::Two;
const char* const kFirstDtMin = "3";

QLineEdit* numberField(QWidget* parent, const char* name, const QString& accessibleName, const QString& what) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setToolTip(what);
    return field;
}

}  // namespace

MeterDialog::MeterDialog(const std::optional<MeterData>& given, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MeterDialog"));
    setWindowTitle(QStringLiteral("Arvesti andmed"));
    setModal(true);

    Klass = new QComboBox(this);
    Klass->setObjectName(QStringLiteral("Klass"));
    Klass->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Klass->setAccessibleName(QStringLiteral("Täpsusklass"));
    Klass->setToolTip(QStringLiteral("Arvesti täpsusklass: 1, 2 või 3"));
    Qp = numberField(this, "Qp", QStringLiteral("qp, m³/h"), QStringLiteral("Arvesti püsivooluhulk qp, m³/h"));
    DtMin = numberField(this, "DtMin", QStringLiteral("Δθmin, K"),
                        QStringLiteral("Arvesti väikseim temperatuurivahe Δθmin, K"));
    const MeterData shown = given.value_or(MeterData{kFirstClass, 0, 0});
    Klass->setCurrentIndex(static_cast<int>(shown.accuracyClass) - 1);
    Qp->setText(given ? QString::fromStdString(FloatToStr(given->qp)) : QString());
    DtMin->setText(given ? QString::fromStdString(FloatToStr(given->dtMin)) : QString::fromLatin1(kFirstDtMin));
    for (QLineEdit* field : {Qp, DtMin}) field->installEventFilter(this);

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

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Täpsusklass"), Klass);
    form->addRow(QStringLiteral("&qp, m³/h"), Qp);
    form->addRow(QStringLiteral("Δθ&min, K"), DtMin);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Message);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (given ? static_cast<QWidget*>(Klass) : Qp)->setFocus();
}

void MeterDialog::accept() {
    for (QLineEdit* field : {Qp, DtMin}) field->setAccessibleDescription(QString());
    MeterData data;
    data.accuracyClass = static_cast<AccuracyClass>(Klass->currentIndex() + 1);
    if (!readAbove0(Qp, QStringLiteral("qp peab olema arv üle 0, näiteks 1,5"), data.qp)) return;
    if (!readAbove0(DtMin, QStringLiteral("Δθmin peab olema arv üle 0, näiteks 3"), data.dtMin)) return;
    read_ = data;
    Message->hide();
    QDialog::accept();
}

bool MeterDialog::readAbove0(QLineEdit* field, const QString& wrong, Extended& value) {
    const QByteArray text = field->text().toUtf8();
    if (TryStrToFloat(std::string_view(text.constData(), static_cast<size_t>(text.size())), value) && value > 0)
        return true;
    showMessage(field, wrong);
    return false;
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

// "." enters the decimal comma, as in the window's boxes.
bool MeterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == Qp || watched == DtMin)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String(".")) {
            static_cast<QLineEdit*>(watched)->insert(QStringLiteral(","));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lumero
