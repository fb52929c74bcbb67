#pragma once
// The main window: one borderless elliptic form, the frame around the check it
// runs. The frame keeps the window's shape and background, the handle that
// moves it, the supply/return toggle, the exit button and the two links, and
// the menus; the check page (ui/check_page.h) makes and runs the input boxes,
// spinners and result texts of its kind and keeps the check's state: the flow
// point, the meter data and the error picture. The form makes the face in its
// kind's creation order. No event of a box, a spinner or a result goes through
// the form: they go to their rows and the page. See docs/engineering.md for the
// map of ui/.

#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

#include "calc/heat_balance.h"
#include "ui/accessibility.h"
#include "ui/check_kinds.h"

class QAction;
class QMenu;
class QRubberBand;

namespace lumero::controls {
class BitButton;
class Image;
class StaticText;
}  // namespace lumero::controls

namespace lumero {

class CheckPage;
class ReportPoints;
class ReportWindow;

// The power check's page on the window's face.
std::unique_ptr<CheckPage> powerCheckPage(QWidget& face);

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // What makes the check page the window runs on its face.
    using PageMaker = std::unique_ptr<CheckPage> (*)(QWidget& face);

    // Creates the controls in their layout order, then runs FormCreate. The
    // check page is the power check's unless a test gives one of its own.
    explicit TForm1(QWidget* parent = nullptr, PageMaker makePage = &powerCheckPage);
    ~TForm1() override;

    // The frame's own components, in creation order (a later one lies above an
    // earlier one); the check's are its page's, made between them in the order
    // of its kind's face and found by their object names.
    controls::Image* MOV = nullptr;
    controls::BitButton* FR = nullptr;
    controls::BitButton* Exit = nullptr;
    controls::StaticText* StaticText16 = nullptr;
    controls::StaticText* StaticText15 = nullptr;
    controls::StaticText* F = nullptr;
    controls::StaticText* R = nullptr;

    // Start-up, buttons and links.
    void FormCreate(QObject* Sender);
    void FRClick(QObject* Sender);
    void ExitClick(QObject* Sender);
    void StaticText15Click(QObject* Sender);
    void StaticText16Click(QObject* Sender);

    // Window shape, background and moving.
    void Ovaal();
    void FormPaint(QObject* Sender);
    void FormMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void MOVMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // Copying the check (CheckPage::copyText, with the flow point's line,
    // "S/R = Ret").
    QString checkText() const;
    QString flowPointLine() const;
    void CopyCheckClick(QObject* Sender);  // puts checkText() on the clipboard
    // "Kopeeri tulemused", on Ctrl+Shift+C wherever the focus is in the window,
    // in the menu of a right click on the bare window or a result text, and at
    // the end of each input box's own menu.
    QAction* CopyCheck = nullptr;
    // The menu a right click on the bare window or a result text opens.
    QMenu* checkMenu();

    // The meter's data for the verdict: "Arvesti andmed…" opens the dialog
    // that takes or forgets them (the page keeps them), on Ctrl+Shift+A
    // wherever the focus is in the window and beside "Kopeeri tulemused" in
    // its menus.
    void MeterDataClick(QObject* Sender);
    QAction* EnterMeterData = nullptr;

    // "Vea pilt": the deviation drawn against the meter's limit, in the page's
    // picture window, on Ctrl+Shift+G, in the same menus and by a click on the
    // verdict mark; without meter data that give the nameplate it asks for
    // them first. The verdict mark without them opens the dialog.
    void PictureClick(QObject* Sender);
    void VerdictErrClick(QObject* Sender);
    QAction* ShowPicture = nullptr;

    // "Perioodi kontroll", checked while the window runs the check over a
    // period (else the power check), on Ctrl+Shift+P and in the same menus.
    void PeriodCheckClick(QObject* Sender);
    QAction* PeriodCheck = nullptr;

    // "IAPWS-IF97", checked while the water's properties are IAPWS-IF97's
    // (else IFC-67's, the start), on Ctrl+Shift+F and in the same menus. The
    // choice lives as long as the window.
    void If97Click(QObject* Sender);
    QAction* If97 = nullptr;

    // The check's report: "Lisa punkt" takes the check shown as a point of it
    // (without meter data it asks for them first), "Protokoll…" opens its
    // window (Protokoll), made when first opened; on Ctrl+Shift+L and R and in
    // the same menus. The points, made with the first, live as long as the
    // window.
    void AddPointClick(QObject* Sender);
    void ReportClick(QObject* Sender);
    QAction* AddPoint = nullptr;
    QAction* ShowReport = nullptr;
    ReportWindow* Protokoll = nullptr;
    ReportPoints& reportPoints();
    // Hands the report's points to the picture, where it has been made.
    void showPointsInPicture();

    // The check the window runs.
    CheckPage& page() { return *page_; }
    const CheckPage& page() const { return *page_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Sets the check's flow point and shows its caption, F or R.
    void setFlowPoint(FlowPoint point);
    // The steps of building the window, in this order.
    void makeForm();                     // the form's own properties
    void makeComponents();               // every component, placed
    void makeFrameItem(FramePart part);  // one of the frame's own
    void arrangeFocus();                 // keyboard order and the first focus
    void placeOnScreen();
    void wireEvents();  // the handlers, once the layout stands
    void wireMenus();   // "Kopeeri tulemused" and "Arvesti andmed…": shortcuts and menus

    // The window drag, from the press on the handle to the release.
    int DragX = 0;
    int DragY = 0;
    int DragX0 = 0;
    int DragY0 = 0;
    QRubberBand* DragDC = nullptr;  // the moving frame, a top-level window of its own
    QRect DragRect;                 // the frame's place on the screen
    bool Dragging = false;
    // With a scaling other than 100 % the drag is counted in device pixels: where
    // the pointer and the window were at the press (see window_shape.cpp).
    QPoint DragPointer0;
    std::optional<QPoint> DragWindow0;

    std::unique_ptr<CheckPage> page_;
    // What a screen reader hears of the toggle: "S/R: Ret".
    struct FlowToggleWords final : SpokenWords {
        explicit FlowToggleWords(const TForm1& f) : form(f) {}
        QString spokenName() const override;
        const TForm1& form;
    } flowToggleWords_{*this};
    ReportPoints* points_ = nullptr;
};

}  // namespace lumero
