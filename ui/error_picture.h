#pragma once
// "Vea pilt": the check's deviation drawn against the meter's limit. The
// deviation in % upward over the flow on a log axis from qi to qs, the limit
// ±L(q) at the check's Δθ as an envelope (the flow sensor's cap shows as its
// kink), the check's uncertainty U as the band L − U … L + U where it cannot
// tell, the inside as within, and the check's point with its ±U bar in the
// colour and shape of the verdict mark. Beside it, smaller, L over Δθ at the
// check's flow. A window of its own, not modal, made when first opened; its
// owner hands it every change of the inputs and the meter data while it is
// open. It paints its own white ground, so it reads the same in a light and a
// dark scheme; Ctrl+C or "Kopeeri pilt" in its menu copies it as an image in
// device pixels; Escape closes it.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

#include "calc/verdict.h"
#include "ui/picture_drawing.h"

class QAction;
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

class ErrorPicture : public QWidget {
    Q_OBJECT

public:
    explicit ErrorPicture(QWidget* parent = nullptr);

    // Draws the check for these meter data and the verdict judge() gave.
    void setCheck(const MeterData& meter, const CheckFigures& check, const Verdict& verdict);

    // The deviation over the flow, and the limit over Δθ, as last laid out.
    const PlotMapping& errorPlot() const { return errorPlot_; }
    const PlotMapping& limitPlot() const { return limitPlot_; }

    // The picture at a device pixel ratio: its size times the ratio.
    QImage picture(qreal devicePixelRatio) const;

    QSize sizeHint() const override;

    // The shades of the bands: within, and where the check cannot tell.
    static QColor withinShade();
    static QColor inconclusiveShade();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    void paint(QPainter& p, qreal devicePixelRatio) const;
    void paintErrorPlot(QPainter& p, qreal step) const;
    void paintLimitPlot(QPainter& p, qreal step) const;
    void paintLegend(QPainter& p) const;
    // Whether the limit over the flow means something for this check.
    bool showsEnvelope() const;
    // The check's U for the envelope: the verdict's, or without one the meter
    // data's at the check's Δθ; 0 where none.
    Extended envelopeUncertainty() const;
    // The flow the limit over Δθ is drawn at.
    Extended limitPlotFlow() const;

    MeterData meter_;
    CheckFigures check_;
    Verdict verdict_;
    QString words_;       // the verdict in words
    QString shownWords_;  // the same in the header's lines
    QString figures_;     // the check's own figures
    QRectF header_;
    PlotMapping errorPlot_;
    PlotMapping limitPlot_;
};

}  // namespace lumero
