// The window's menus, its window-wide shortcuts and the meter data.
// "Kopeeri tulemused" copies the check as text, "Arvesti andmed…" takes the
// meter's data for the verdict, "Vea pilt" draws it, "Perioodi kontroll"
// switches between the power check and the check over a period, "IAPWS-IF97"
// between the water's two formulations, "Lisa punkt" takes the check into the
// report and "Punktide protokoll…" opens it; a right click on the bare window
// or on a result text offers them, as does each input box's own menu at its
// end, and Ctrl+Shift+C, A, G, P, F, L and R do the same wherever the focus
// is. Their access letters are each text's first that no other entry of the
// menu takes, nor any of the boxes' menu in English, Estonian or German (Qt's
// Undo, Redo, Cut, Copy and Paste have theirs).
// Shift+F10 opens the focused control's menu as the Menu key does.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QToolTip>

#include "ui/check_page.h"
#include "ui/controls/bit_button.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/error_report.h"
#include "ui/controls/static_text.h"
#include "ui/controls/verdict_mark.h"
#include "ui/error_picture.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"
#include "ui/report_point.h"
#include "ui/report_points.h"
#include "ui/report_window.h"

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

// The keyboard's request for the focused control's menu, as the window passes
// on the Menu key's: at a box's text cursor; a control without a menu of its
// own passes it on as it passes a right click.
void requestFocusedMenu(QWidget* window) {
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &request);
}

}  // namespace

void TForm1::wireMenus() {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        page().input(static_cast<Input>(i)).box()->OnContextMenu = [this](QMenu* menu) {
            menu->addSeparator();
            menu->addAction(CopyCheck);
            menu->addAction(EnterMeterData);
            menu->addAction(ShowPicture);
            menu->addAction(PeriodCheck);
            menu->addAction(If97);
            menu->addAction(AddPoint);
            menu->addAction(ShowReport);
        };
    }
    EnterMeterData =
        windowAction(this, QStringLiteral("Arv&esti andmed…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                     [this](QObject* sender) { MeterDataClick(sender); });
    CopyCheck = windowAction(this, QStringLiteral("K&opeeri tulemused"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                             [this](QObject* sender) { CopyCheckClick(sender); });
    ShowPicture = windowAction(this, QStringLiteral("Vea p&ilt"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                               [this](QObject* sender) { PictureClick(sender); });
    PeriodCheck =
        windowAction(this, QStringLiteral("Perioo&di kontroll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                     [this](QObject* sender) { PeriodCheckClick(sender); });
    PeriodCheck->setCheckable(true);
    If97 = windowAction(this, QStringLiteral("IAPWS-I&F97"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                        [this](QObject* sender) { If97Click(sender); });
    If97->setCheckable(true);
    AddPoint = windowAction(this, QStringLiteral("Li&sa punkt"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                            [this](QObject* sender) { AddPointClick(sender); });
    ShowReport =
        windowAction(this, QStringLiteral("Pu&nktide protokoll…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                     [this](QObject* sender) { ReportClick(sender); });
    // Shift+F10, the Menu key of keyboards that have none. Windows sends it as
    // a menu request of its own only where no shortcut takes the key: this one
    // takes it on every platform alike.
    windowAction(this, QString(), QKeySequence(Qt::SHIFT | Qt::Key_F10), [this](QObject*) { requestFocusedMenu(this); });

    // The bare window and the result texts; the other controls keep their own
    // right click (the boxes their edit menu, the spinners their hold counter).
    QList<QWidget*> surfaces{this};
    for (std::size_t i = 0; i < kResultCount; ++i) surfaces << page().result(static_cast<Result>(i)).text();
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
    menu->addAction(ShowPicture);
    menu->addAction(PeriodCheck);
    menu->addAction(If97);
    menu->addAction(AddPoint);
    menu->addAction(ShowReport);
    return menu;
}

void TForm1::PictureClick(QObject* sender) {
    const auto judged = [this] { return page_->meterData() && page_->meterData()->hasNameplate(); };
    if (!judged()) MeterDataClick(sender);
    if (!judged()) return;
    page_->showPicture();
    showPointsInPicture();
}

// The report's points that have a verdict, drawn in the picture beside the
// check, each with its own limit at its flow.
void TForm1::showPointsInPicture() {
    ErrorPicture* picture = page_->picture();
    if (picture == nullptr || points_ == nullptr) return;
    std::vector<PicturePoint> shown;
    int number = 0;
    for (const ReportPoint& point : points_->points()) {
        ++number;
        if (!point.verdictOutcome || !point.limitFigure) continue;
        shown.push_back({point.q, point.dTheta, point.deviationFigure, *point.limitFigure, point.uncertaintyFigure,
                         *point.verdictOutcome, QString::number(number)});
    }
    picture->setReportPoints(std::move(shown));
}

void TForm1::VerdictErrClick(QObject* sender) {
    if (page_->meterData() && page_->meterData()->hasNameplate())
        PictureClick(sender);
    else
        MeterDataClick(sender);
}

// The check over a period while the entry is checked, else the power check.
void TForm1::PeriodCheckClick(QObject*) { page_->setKind(PeriodCheck->isChecked() ? kPeriodCheck : kPowerCheck); }

// IAPWS-IF97 while the entry is checked, else IFC-67.
void TForm1::If97Click(QObject*) { page_->setFormulation(If97->isChecked() ? Formulation::If97 : Formulation::Ifc67); }

QString TForm1::flowPointLine() const {
    return FR->text() + QStringLiteral(" = ") + (page().flowPoint() == FlowPoint::Supply ? F : R)->text();
}

QString TForm1::checkText() const { return page().copyText(flowPointLine()); }

void TForm1::CopyCheckClick(QObject*) { QApplication::clipboard()->setText(checkText()); }

void TForm1::MeterDataClick(QObject*) {
    MeterDialog dialog(page_->meterData(), this);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        page_->setMeterData(dialog.meterData());
    else if (result == MeterDialog::Removed)
        page_->setMeterData(std::nullopt);
}

// ---------------------------------------------------------------------------
// The check's report

ReportPoints& TForm1::reportPoints() {
    if (points_ == nullptr) {
        points_ = new ReportPoints(this);
        // The picture follows the points as they are added and removed.
        connect(points_, &QAbstractItemModel::rowsInserted, this, [this] { showPointsInPicture(); });
        connect(points_, &QAbstractItemModel::rowsRemoved, this, [this] { showPointsInPicture(); });
        connect(points_, &QAbstractItemModel::modelReset, this, [this] { showPointsInPicture(); });
    }
    return *points_;
}

// The point is said where the window is, for a moment: its number, its test
// point and its outcome.
void TForm1::AddPointClick(QObject* sender) {
    if (!page_->meterData()) MeterDataClick(sender);
    if (!page_->meterData()) return;
    ReportPoints& points = reportPoints();
    points.add(takePoint(page(), flowPointLine()));
    const ReportPoint& point = points.points().back();
    const QString testPoint =
        point.testPoint == TestPoint::None ? QString() : point.testPointName + QStringLiteral(", ");
    QToolTip::showText(
        mapToGlobal(rect().center()),
        QStringLiteral("Punkt %1 lisatud protokolli: %2%3").arg(points.rowCount()).arg(testPoint, point.outcome), this);
}

void TForm1::ReportClick(QObject*) {
    if (Protokoll == nullptr) Protokoll = new ReportWindow(reportPoints(), this);
    Protokoll->show();
    Protokoll->raise();
    Protokoll->activateWindow();
}

}  // namespace lumero
