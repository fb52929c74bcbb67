#include "ui/error_picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "ui/controls/hint_mark.h"
#include "ui/error_picture_placement.h"
#include "ui/picture_drawing.h"
#include "ui/verdict_text.h"
#include "ui/window_creation.h"

namespace lumero {

// ---------------------------------------------------------------------------
// The figures drawn, each as the verdict takes it

std::optional<Extended> limitAt(const MeterData& meter, Extended q, Extended dTheta) {
    const PermittedError error = permittedError(meter, q, dTheta);
    if (error.none) return std::nullopt;
    return judgedLimit(meter, error);
}

std::optional<Extended> uncertaintyAt(const MeterData& meter, const CheckFigures& check, Extended dTheta) {
    if (!check.period) return checkUncertainty(meter, dTheta);
    return checkUncertainty(meter, dTheta, PeriodReadings{.energy = check.E, .volume = check.G});
}

Extended checkFlow(const CheckFigures& check, const Verdict& verdict) {
    return check.period ? verdict.meanFlow : check.G;
}

using namespace picture_drawing;

namespace {

// The first letter of words that begin a line.
QString capitalised(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace

// ---------------------------------------------------------------------------
// The window

ErrorPicture::ErrorPicture(QWidget* owner) : QWidget(nullptr, kWindowCreatedAs) {
    setObjectName(QStringLiteral("VeaPilt"));
    setWindowTitle(QStringLiteral("Vea pilt"));
    setMinimumSize(480, 280);
    // The main window's closing ends the program, open or not; its end ends
    // the picture.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (owner != nullptr) connect(owner, &QObject::destroyed, this, [this] { delete this; });
    // No larger than the screen it opens on leaves room for.
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    resize(screen != nullptr ? sizeHint().boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize())
                             : sizeHint());
    // "Kopeeri pilt" (Ctrl+C): the picture on the clipboard as the screen
    // shows it, in its own menu.
    auto* copy = new QAction(QStringLiteral("&Kopeeri pilt"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setImage(picture(devicePixelRatioF())); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    layOut();
    // Spares its first opening Qt's look at the graphics cards, as the main
    // window's start-up is spared it (ui/window_creation.h).
    makeNativeWindow(*this, {});
}

QSize ErrorPicture::sizeHint() const { return {800, 480}; }

QColor ErrorPicture::withinShade() { return picture_drawing::withinShade(); }
QColor ErrorPicture::inconclusiveShade() { return picture_drawing::inconclusiveShade(); }

void ErrorPicture::setCheck(const MeterData& meter, const CheckFigures& check, const Verdict& verdict) {
    meter_ = meter;
    check_ = check;
    verdict_ = verdict;
    // The outcome as the title, what it rests on and the warnings below it: the
    // words of the mark's hint.
    words_ = verdictText(meter, verdict);
    const VerdictWords words = verdictWords(meter, verdict);
    title_ = verdict.error.none ? QStringLiteral("Otsust pole: ") + words.outcome : capitalised(words.outcome);
    details_ = capitalised(words.grounds);
    for (const QString& warning : words.warnings) details_ += u'\n' + warning + (warning.endsWith(u'?') ? "" : ".");
    // The deviation where it is one of this check.
    const bool deviation =
        !verdict.error.none || (*verdict.error.none != NoVerdict::Steam && *verdict.error.none != NoVerdict::NoFlow &&
                                *verdict.error.none != NoVerdict::NoPower);
    // Over a period without its flowing time there is no q̄: the volume instead.
    if (check.period && !(verdict.meanFlow > 0))
        figures_ =
            QStringLiteral("Kontroll: V %1 m³, Δθ %2 K").arg(pictureFigure(check.G), pictureFigure(verdict.dTheta));
    else
        figures_ = QStringLiteral("Kontroll: %1 %2 m³/h, Δθ %3 K")
                       .arg(flowName(), pictureFigure(checkFlow(check, verdict)), pictureFigure(verdict.dTheta));
    if (deviation) figures_ += QStringLiteral(", hälve ") + pictureTwoDecimals(check.Err) + QStringLiteral(" %");
    if (verdict.uncertainty)
        figures_ += QStringLiteral(", U ±") + pictureTwoDecimals(*verdict.uncertainty) + QStringLiteral(" %");
    setAccessibleDescription(words_);
    layOut();
    update();
}

void ErrorPicture::setReportPoints(std::vector<PicturePoint> points) {
    points_ = std::move(points);
    layOut();
    update();
}

QString ErrorPicture::flowName() const { return check_.period ? QStringLiteral("q̄") : QStringLiteral("G"); }

bool ErrorPicture::showsEnvelope() const {
    if (verdict_.error.none == NoVerdict::Steam) return false;
    return limitAt(meter_, meter_.qp, verdict_.dTheta).has_value();
}

Extended ErrorPicture::envelopeUncertainty() const {
    return verdict_.uncertainty ? *verdict_.uncertainty : uncertaintyAt(meter_, check_, verdict_.dTheta).value_or(0);
}

Extended ErrorPicture::limitPlotFlow() const {
    const Extended q = checkFlow(check_, verdict_);
    return q > 0 ? q : meter_.qp;
}

void ErrorPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void ErrorPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ErrorPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p);
}

QImage ErrorPicture::picture(qreal devicePixelRatio) {
    QImage image((QSizeF(size()) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // The screen's resolution: a pixel of the layout is 1/96 inch.
    const int dotsPerMetre = static_cast<int>(std::lround(96 * devicePixelRatio / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Drawn as the screen is, through the window's own painting.
    render(&image, QPoint(), QRegion(), RenderFlags(DrawWindowBackground | DrawChildren | IgnoreMask));
    return image;
}

// ---------------------------------------------------------------------------
// Beside the main window

void ErrorPicture::openBeside(const QWidget& window, const QRect& keep) {
    if (!isVisible()) {
        besideWindow_ = window.frameGeometry();
        besideKeep_ = QRect(window.mapToGlobal(keep.topLeft()), keep.size());
        if (window.screen() != nullptr) setScreen(window.screen());
        place();
        show();
        windowHandle()->installEventFilter(this);
    }
    raise();
    activateWindow();
}

void ErrorPicture::place() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    placedFrame_ = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    setGeometry(placePicture({.screen = screen->availableGeometry(),
                              .window = besideWindow_,
                              .keep = besideKeep_,
                              .preferred = sizeHint(),
                              .minimum = minimumSize(),
                              .frame = *placedFrame_}));
}

// A desktop that frames its windows (a window manager on X11) tells the frame
// only once the picture is shown, before its first paint: the picture is placed
// again for it then.
bool ErrorPicture::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && placedFrame_ &&
        windowHandle()->frameMargins() != *placedFrame_)
        QTimer::singleShot(0, this, &ErrorPicture::place);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The layout

// The header's words, the two plots side by side below it with their titles
// above and their figures below, and the legend along the bottom, in as many
// rows as it takes (which the plots' figures decide).
void ErrorPicture::layOut() {
    layOutHeader();
    const double top = header_.bottom() + 8 + kAxisTitleHeight;
    const double split = std::round(width() * 0.68);
    for (int pass = 0; pass < 3; ++pass) {
        const int rows = legendRows_;
        const double bottom = height() - kPictureMargin - rows * kLegendRowHeight - kFlowLabelsHeight;
        layOutErrorPlot(top, bottom, split);
        layOutLimitPlot(top, split);
        layOutLegend();
        if (legendRows_ == rows) break;
    }
}

void ErrorPicture::layOutHeader() {
    const double textWidth = width() - 2 * kPictureMargin;
    const QFont body = pictureFont(font(), kBodyPixels, false);
    // The words broken as the marks' tips are: never inside a figure and its
    // unit or a formula.
    const QString lines = details_.isEmpty() ? figures_ : details_ + u'\n' + figures_;
    shownDetails_ = controls::wrappedHint(lines, QFontMetrics(body), static_cast<int>(textWidth));
    const double titleHeight = QFontMetricsF(pictureFont(font(), kTitlePixels, true)).height();
    const double bodyHeight =
        QFontMetricsF(body).boundingRect(QRectF(0, 0, textWidth, 1000), Qt::AlignLeft, shownDetails_).height();
    header_ = QRectF(kPictureMargin, kPictureMargin, textWidth, titleHeight + 3 + bodyHeight);
}

// The deviation over the flow: qi … qs, or qp/100 … 2 qp where not given.
void ErrorPicture::layOutErrorPlot(double top, double bottom, double split) {
    PlotMapping& e = errorPlot_;
    e.area = QRectF(QPointF(kPictureMargin + kValueLabelsWidth, top), QPointF(split - 24, std::max(bottom, top + 40)));
    e.logX = true;
    const double qp = static_cast<double>(meter_.qp) > 0 ? static_cast<double>(meter_.qp) : 1;
    e.left = meter_.qi ? static_cast<double>(*meter_.qi) : qp / 100;
    e.right = meter_.qs ? static_cast<double>(*meter_.qs) : 2 * qp;
    if (!(e.left > 0) || !(e.right > e.left) || !std::isfinite(e.right)) e.left = qp / 100, e.right = 2 * qp;
    double reach = deviationReach();
    if (!(reach > 0) || !std::isfinite(reach)) reach = 5;
    e.top = roundedAxisEnd(reach * 1.25, e.area.height() / 2, e.tick);
    e.bottom = -e.top;
}

// How far up and down the plot reaches: the limit where it is largest (at
// the smallest flow) with the band beyond it, the report's limits, and the
// points with their bars, unless a point is so far off that the limits would
// shrink to a line: then it stands beyond the plot.
double ErrorPicture::deviationReach() const {
    double reach = 0;
    if (showsEnvelope()) {
        const Extended u = envelopeUncertainty();
        reach = static_cast<double>(limitAt(meter_, errorPlot_.left, verdict_.dTheta).value_or(0) +
                                    std::min(u, Extended{100}));
    }
    const auto take = [&](Extended need) {
        const double n = static_cast<double>(std::fabs(need));
        if (std::isfinite(n) && (reach == 0 || n <= 2.5 * reach)) reach = std::max(reach, n);
    };
    for (const PicturePoint& point : points_) take(point.limit);
    if (!verdict_.error.none) take(std::fabs(check_.Err) + verdict_.uncertainty.value_or(0));
    for (const PicturePoint& point : points_) take(std::fabs(point.deviation) + point.uncertainty.value_or(0));
    return reach;
}

// The limit over Δθ at the check's flow: Δθmin … Δθmax, or 10 Δθmin.
void ErrorPicture::layOutLimitPlot(double top, double split) {
    PlotMapping& l = limitPlot_;
    l.area = QRectF(QPointF(split + kValueLabelsWidth, top), QPointF(width() - kPictureMargin - 8, errorPlot_.area.bottom()));
    l.logX = false;
    l.left = static_cast<double>(meter_.dtMin) > 0 ? static_cast<double>(meter_.dtMin) : 1;
    l.right =
        meter_.dtMax && static_cast<double>(*meter_.dtMax) > l.left ? static_cast<double>(*meter_.dtMax) : 10 * l.left;
    const Extended atLeft = limitAt(meter_, limitPlotFlow(), l.left).value_or(0);
    const Extended uAtLeft = uncertaintyAt(meter_, check_, l.left).value_or(0);
    double limitReach = static_cast<double>(atLeft + std::min(uAtLeft, atLeft));
    if (!(limitReach > 0) || !std::isfinite(limitReach)) limitReach = 5;
    l.bottom = 0;
    l.top = roundedAxisEnd(limitReach * 1.2, l.area.height(), l.tick);
}

// An entry for every symbol drawn: the limit, the bands and the white beyond
// them, the check's point, the report's points, and an arrow where a point
// lies beyond the plot.
void ErrorPicture::layOutLegend() {
    legend_.clear();
    const auto add = [&](LegendSymbol symbol, const QString& text) { legend_.push_back({symbol, text, {}}); };
    const bool uncertain = envelopeUncertainty() > 0;
    if (showsEnvelope()) {
        add(LegendSymbol::Limit, QStringLiteral("piir ±L"));
        add(LegendSymbol::Within,
            uncertain ? QStringLiteral("piires: |hälve| ≤ L − U") : QStringLiteral("piires: |hälve| ≤ L"));
        if (uncertain) add(LegendSymbol::Inconclusive, QStringLiteral("otsust ei saa teha: L − U … L + U"));
        add(LegendSymbol::Outside,
            uncertain ? QStringLiteral("üle piiri: |hälve| > L + U") : QStringLiteral("üle piiri: |hälve| > L"));
    }
    bool beyond = false;
    const auto lies = [&](Extended q, Extended d) -> bool {
        return q > 0 && beyondEdge(errorPlot_, QPointF(errorPlot_.x(static_cast<double>(q)),
                                                       errorPlot_.y(static_cast<double>(d))));
    };
    if (!verdict_.error.none) {
        add(LegendSymbol::CheckPoint, verdict_.uncertainty ? QStringLiteral("kontroll ± U") : QStringLiteral("kontroll"));
        beyond = lies(checkFlow(check_, verdict_), check_.Err);
    }
    if (!points_.empty()) add(LegendSymbol::ReportPoint, QStringLiteral("protokolli punkt ja tema ±L"));
    for (const PicturePoint& point : points_) beyond = beyond || lies(point.flow, point.deviation);
    if (beyond) add(LegendSymbol::Beyond, QStringLiteral("punkt väljaspool telge"));
    const QFontMetricsF fm(pictureFont(font(), kSmallPixels, false));
    legendRows_ = std::max(layOutLegendRows(legend_, fm, kPictureMargin, width() - kPictureMargin, 0), 1);
    for (LegendEntry& e : legend_) e.at.ry() += height() - kPictureMargin - legendRows_ * kLegendRowHeight;
}

}  // namespace lumero
