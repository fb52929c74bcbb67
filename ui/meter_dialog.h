#pragma once
// "Arvesti andmed": the small modal dialog in which the user gives the meter's
// nameplate data for the verdict (accuracy class, qp, Δθmin, and optionally
// its rated conditions qi, qs, Δθmax, θmin, θmax and the limit it is judged
// against), what it measures and the units it shows, how the check itself was
// measured (where the flow and the temperatures come from, the references'
// expanded uncertainties), a check over a period (the time the water flowed,
// the readings' steps), or forgets them all.
// The numbers are typed with the decimal comma as in the window (a "." typed
// or pasted becomes a comma). An optional field left empty is not checked;
// with qp left empty the rest is taken without a nameplate (the units, what
// the meter measures), and the window gives no verdict. OK with a field that
// does not read, or figures that contradict each other, keeps the dialog open
// and says what is wrong under that field, with the window's warning sign,
// until the field is edited; Esc cancels, Enter accepts. Every field stands in
// one column, the groups' fields included.
// The fields lie in a scroll area above the buttons: the dialog is as tall as
// its fields where the screen has room, and no taller than the screen's
// available height, so the buttons and, by scrolling, every field stay on the
// screen at any scaling; the field that takes the keyboard is scrolled into
// view. A refusal makes the dialog taller only where the grown window still
// fits on the screen, else the fields scroll. "Eemalda" stands apart from OK
// and Loobu, on the buttons' far side.

#include <QDialog>

#include <optional>

#include "calc/permitted_error.h"

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace lumero {

namespace controls {
class WarningMark;
}
namespace meter_dialog_fields {
template <class Dialog>
struct Row;
}

class MeterDialog : public QDialog {
    Q_OBJECT

public:
    // The result of exec() when "Eemalda" forgets the data (besides Accepted
    // and Rejected).
    static constexpr int Removed = 2;

    // Shows the data given so far, or the class 2, no qp, Δθmin 3 K and
    // nothing else.
    explicit MeterDialog(const std::optional<MeterData>& given, QWidget* parent = nullptr);

    // The data read at OK.
    const MeterData& meterData() const { return Read; }

    // The meter's nameplate.
    QComboBox* Klass = nullptr;  // "1", "2", "3"
    QLineEdit* Qp = nullptr;     // qp, m³/h
    QLineEdit* DtMin = nullptr;  // Δθmin, K
    // Its rated operating conditions, each optional.
    QLineEdit* Qi = nullptr;     // qi, m³/h, below qp
    QLineEdit* Qs = nullptr;     // qs, m³/h, not below qp
    QLineEdit* DtMax = nullptr;  // Δθmax, K, above Δθmin
    QLineEdit* TMin = nullptr;   // θmin, °C
    QLineEdit* TMax = nullptr;   // θmax, °C, above θmin
    QComboBox* Piir = nullptr;   // "E" (a new meter), "2 E" (a meter in service)
    // What it measures and the units it shows.
    QComboBox* Liik = nullptr;   // "soojus", "jahutus"
    QComboBox* QUnit = nullptr;  // its power: "kW", "MW", "GJ/h", "Gcal/h"
    QComboBox* EUnit = nullptr;  // its energy: "kWh", "MWh", "GJ", "Gcal"
    // The check's own measurement.
    QGroupBox* Kontroll = nullptr;
    QComboBox* Vooluhulk = nullptr;      // "etalon", "arvesti näit"
    QLineEdit* UG = nullptr;             // U(G), %, k = 2, optional; only with the flow reference
    QComboBox* Temperatuurid = nullptr;  // "etalontermomeetrid", "arvesti näit"
    QLineEdit* UDt = nullptr;            // U(Δθ), K, k = 2, optional; only with reference thermometers
    // A check over a period, each optional.
    QGroupBox* Periood = nullptr;
    QLineEdit* Kestus = nullptr;  // t, h, the time the water flowed, above 0
    QLineEdit* SammE = nullptr;   // the energy register's step in the meter's energy unit, not below 0
    QLineEdit* SammV = nullptr;   // the volume reading's step, m³, not below 0

    QLabel* Message = nullptr;  // what is wrong, under its field; hidden while nothing is
    QDialogButtonBox* Buttons = nullptr;
    QPushButton* Eemalda = nullptr;

    // The scroll area the fields lie in, above the buttons.
    QScrollArea* Fields = nullptr;

    void accept() override;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the dialog, made in this order.
    void makeFields(const MeterData& data);
    QWidget* makeField(const meter_dialog_fields::Row<MeterDialog>& row, QWidget* parent, const MeterData& data);
    void followSources();  // the uncertainties open only with their references
    void makeRefusal();
    void makeButtons(bool given);
    void arrange();
    // The dialog's height: its fields' and buttons' where the screen has room,
    // else the screen's available height (its frame included). It grows only
    // where the grown window still lies within the screen, moved up if need
    // be; it shrinks to the room wherever it is.
    void fitToScreen();
    // Reads the dialog into data; says what is wrong and returns false where
    // something is.
    bool readFields(MeterData& data);
    // The rules between figures, checked as soon as the later of them is read:
    // false, with the message, where `field` contradicts one above it.
    bool fitsTheFiguresAbove(QLineEdit* field, const MeterData& data);
    void showMessage(QLineEdit* field, const QString& message);
    void clearMessage();
    // The groups' fields under the others': the label column of the dialog's
    // own rows wider by the groups' frame on the left, its fields narrower by
    // the frame on the right.
    void followEnergyUnit(const meter_dialog_fields::Row<MeterDialog>& row, QLabel* label, QWidget* widget);
    void alignColumns();

    QWidget* refusal_ = nullptr;  // the warning sign and Message, under the field refused
    controls::WarningMark* mark_ = nullptr;
    QLineEdit* refused_ = nullptr;

    MeterData Read;
};

}  // namespace lumero
