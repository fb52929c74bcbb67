#pragma once
// "Vea pilt": the check's deviation drawn against the meter's limit. The
// deviation in % upward over the flow on a log axis from qi to qs, the limit
// ±L(q) at the check's Δθ as an envelope (the flow sensor's cap shows as its
// kink), the check's uncertainty U as the band L − U … L + U where it cannot
// tell, the inside as within, and the check's point with its ±U bar in the
// colour and shape of the verdict mark; a point beyond the axes is an arrow at
// the edge it lies beyond. Beside the check, the report's points, each with its
// own ±L at its flow and in its outcome's colour. Beside the plot, smaller, L
// over Δθ at the check's flow. Above them a title that starts with the outcome
// and the figures below it; along the bottom a legend of every symbol drawn.
//
// A window of its own, not modal and owned by no window (so that a click on the
// main window brings that forward and takes the keys back), made when first
// opened and opened beside the main window (ui/error_picture_placement.h);
// its owner hands it every change of the inputs and the meter data while it is
// open. It paints its own white ground, so it reads the same in a light and a
// dark scheme; Ctrl+C or "Kopeeri pilt" in its menu copies it as the screen
// shows it, in device pixels and with the screen's resolution; Escape closes it.

#include <QImage>
#include <QMargins>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "calc/verdict.h"
#include "ui/picture_drawing.h"

class QPainter;

namespace lumero {

// Every figure the picture draws comes from these three, each the verdict's
// own: the limit L (%) the verdict judges the deviation by at the flow q
// (m³/h) and the temperature difference dTheta (K), none where the rule gives
// none; the check's expanded uncertainty U (%) at dTheta (with the registers'
// steps over a period), none where the meter data give none; and the flow the
// check was made at (over a period the mean flow q̄ = V / t).
std::optional<Extended> limitAt(const MeterData& meter, Extended q, Extended dTheta);
std::optional<Extended> uncertaintyAt(const MeterData& meter, const CheckFigures& check, Extended dTheta);
Extended checkFlow(const CheckFigures& check, const Verdict& verdict);

// A point of the report, as the verdict judged it: the flow the rule took
// (m³/h), Δθ (K), the deviation shown (%), its own limit L and uncertainty U
// (%), the outcome, and the name it has in the report.
struct PicturePoint {
    Extended flow;
    Extended dTheta;
    Extended deviation;
    Extended limit;
    std::optional<Extended> uncertainty;
    Outcome outcome;
    QString label;
};

class ErrorPicture : public QWidget {
    Q_OBJECT

public:
    // The picture lives as long as its owner (the main window) and no longer;
    // it is a window of its own, not the owner's.
    explicit ErrorPicture(QWidget* owner = nullptr);

    // Draws the check for these meter data and the verdict judge() gave.
    void setCheck(const MeterData& meter, const CheckFigures& check, const Verdict& verdict);
    // Draws these points of the report beside the check; none: only the check.
    void setReportPoints(std::vector<PicturePoint> points);

    // Shows the picture beside `window` so that `keep` (in the window's
    // coordinates) stays uncovered where the screen has room; where it is
    // shown already, only brings it forward. Either way it takes the keys.
    void openBeside(const QWidget& window, const QRect& keep);

    // The title: the outcome first, one line; below it the verdict's figures
    // (the rest of its words) and the check's figures.
    const QString& title() const { return title_; }
    const QString& details() const { return details_; }
    const QString& figures() const { return figures_; }
    // The legend's entries as last laid out.
    const std::vector<picture_drawing::LegendEntry>& legend() const { return legend_; }
    // The deviation over the flow, and the limit over Δθ, as last laid out.
    const PlotMapping& errorPlot() const { return errorPlot_; }
    const PlotMapping& limitPlot() const { return limitPlot_; }

    // The picture as the screen shows it at a device pixel ratio: its size
    // times the ratio in pixels, at 96 dots per inch times the ratio. The copy
    // is this at the screen's ratio.
    QImage picture(qreal devicePixelRatio);

    QSize sizeHint() const override;

    // The shades of the bands: within, and where the check cannot tell.
    static QColor withinShade();
    static QColor inconclusiveShade();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the picture draws, laid out for its size.
    void layOut();
    void layOutHeader();
    void layOutErrorPlot(double top, double bottom, double split);
    void layOutLimitPlot(double top, double split);
    // The legend's entries for what is drawn, in rows as the width holds them.
    void layOutLegend();
    // The flow, the deviation and the uncertainty the error plot must hold.
    double deviationReach() const;

    void paint(QPainter& p) const;
    void paintHeader(QPainter& p) const;
    void paintErrorPlot(QPainter& p, qreal step) const;
    void paintFlowAxis(QPainter& p) const;
    void paintCheckPoint(QPainter& p) const;
    void paintReportPoints(QPainter& p) const;
    void paintLimitPlot(QPainter& p, qreal step) const;
    void paintDeltaThetaMark(QPainter& p, Extended q) const;
    void paintLegend(QPainter& p) const;

    // Whether the limit over the flow means something for this check.
    bool showsEnvelope() const;
    // The check's U for the envelope: the verdict's, or without one the meter
    // data's at the check's Δθ; 0 where none.
    Extended envelopeUncertainty() const;
    // The flow the limit over Δθ is drawn at.
    Extended limitPlotFlow() const;
    // Where a point of the error plot lies beyond it: at the edge, with the
    // figures that lie beyond; no words where it lies inside.
    QString beyondWords(const QString& flowNoun, Extended flow, Extended deviation) const;
    // The flow's name in the check: G, over a period q̄.
    QString flowName() const;

    // The geometry beside the window, for the frame the desktop gives the
    // picture as far as it is known.
    void place();

    MeterData meter_;
    CheckFigures check_;
    Verdict verdict_;
    std::vector<PicturePoint> points_;
    QString words_;  // the verdict in words, as the mark's hint says it
    QString title_;
    QString details_;       // the verdict's figures, below the title
    QString shownDetails_;  // the same in the header's lines
    QString figures_;       // the check's own figures
    QRectF header_;
    PlotMapping errorPlot_;
    PlotMapping limitPlot_;
    std::vector<picture_drawing::LegendEntry> legend_;
    int legendRows_ = 1;
    // Where the picture was last placed beside: the window and the part in
    // sight on the screen, and the frame then known.
    QRect besideWindow_, besideKeep_;
    std::optional<QMargins> placedFrame_;
};

}  // namespace lumero
