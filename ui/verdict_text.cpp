#include "ui/verdict_text.h"

#include "calc/number_text.h"

namespace lumero {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// "(klass 2, qp 1,5 m³/h, Δθmin 3 K)"
QString meterFigures(const MeterData& meter) {
    return QStringLiteral("(klass %1, qp %2 m³/h, Δθmin %3 K)")
        .arg(static_cast<int>(meter.accuracyClass))
        .arg(text(FloatToStr(meter.qp)), text(FloatToStr(meter.dtMin)));
}

QString reason(NoVerdict why, const Verdict& verdict) {
    switch (why) {
        case NoVerdict::Steam:
            return QStringLiteral("aur, tulemused ei kehti");
        case NoVerdict::NoFlow:
            return QStringLiteral("G on 0, voolu pole");
        case NoVerdict::NoPower:
            return QStringLiteral("Qe on 0, hälvet pole");
        case NoVerdict::BelowDtMin:
            return QStringLiteral("Δθ %1 K on alla Δθmin, arvesti on väljaspool oma töötingimusi")
                .arg(text(FloatToStr(verdict.dTheta)));
    }
    return {};
}

}  // namespace

QString verdictText(const MeterData& meter, const Verdict& verdict) {
    if (verdict.error.none)
        return QStringLiteral("Otsust pole ") + meterFigures(meter) + QStringLiteral(": ") +
               reason(*verdict.error.none, verdict);
    return QStringLiteral("Suurim lubatud viga ±") + text(FormatFloat("0.00", verdict.error.E)) +
           QStringLiteral(" % ") + meterFigures(meter) +
           (verdict.within ? QStringLiteral(": hälve on piires") : QStringLiteral(": hälve on üle piiri"));
}

controls::VerdictMark::Sign verdictSign(const Verdict& verdict) {
    using Sign = controls::VerdictMark::Sign;
    if (verdict.error.none) return Sign::Neutral;
    return verdict.within ? Sign::Within : Sign::Outside;
}

}  // namespace lumero
