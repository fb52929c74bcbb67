#pragma once
// "Arvesti andmed": the small modal dialog in which the user gives the meter's
// nameplate data (accuracy class, qp, Δθmin) for the verdict, or forgets them.
// The numbers are typed with the decimal comma as in the window ("." enters a
// comma). OK with a qp or Δθmin that does not read as a number above 0 keeps
// the dialog open and says what is wrong in it; Esc cancels, Enter accepts.

#include <QDialog>

#include <optional>

#include "calc/permitted_error.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumero {

class MeterDialog : public QDialog {
    Q_OBJECT

public:
    // The result of exec() when "Eemalda" forgets the data (besides Accepted
    // and Rejected).
    static constexpr int Removed = 2;

    // Shows the data given so far, or the class 2, no qp and Δθmin 3 K.
    explicit MeterDialog(const std::optional<MeterData>& given, QWidget* parent = nullptr);

    // The data read at OK.
    const MeterData& meterData() const { return read_; }

    QComboBox* Klass = nullptr;  // "1", "2", "3"
    QLineEdit* Qp = nullptr;     // qp, m³/h
    QLineEdit* DtMin = nullptr;  // Δθmin, K
    QLabel* Message = nullptr;   // what is wrong, hidden while nothing is
    QDialogButtonBox* Buttons = nullptr;
    QPushButton* Eemalda = nullptr;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads a field as a number above 0; says what is wrong where it does not.
    bool readAbove0(QLineEdit* field, const QString& wrong, Extended& value);
    void showMessage(QLineEdit* field, const QString& message);

    MeterData read_;
};

}  // namespace lumero
