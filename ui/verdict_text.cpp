#include "ui/verdict_text.h"

#include "calc/number_text.h"

namespace lumero {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }
QString number(Extended value) { return text(FloatToStr(value)); }
QString twoDecimals(Extended value) { return text(FormatFloat("0.00", value)); }

// "klass 2, qp 1,5 m³/h, Δθmin 3 K"
QString meterFigures(const MeterData& meter) {
    return QStringLiteral("klass %1, qp %2 m³/h, Δθmin %3 K")
        .arg(static_cast<int>(meter.accuracyClass))
        .arg(number(meter.qp), number(meter.dtMin));
}

QString temperatureName(Side side) { return side == Side::Supply ? QStringLiteral("Ts") : QStringLiteral("Tr"); }

QString reason(const MeterData& meter, NoVerdict why, const Verdict& verdict) {
    const QString outside = QStringLiteral(", arvesti on väljaspool oma töötingimusi");
    switch (why) {
        case NoVerdict::Steam:
            return QStringLiteral("aur, tulemused ei kehti");
        case NoVerdict::NoFlow:
            return QStringLiteral("G on 0, voolu pole");
        case NoVerdict::NoPower:
            return QStringLiteral("Qe on 0, hälvet pole");
        case NoVerdict::BelowDtMin:
            return QStringLiteral("Δθ %1 K on alla Δθmin").arg(number(verdict.dTheta)) + outside;
        case NoVerdict::BelowQi:
            return QStringLiteral("G %1 m³/h on alla qi %2 m³/h")
                       .arg(number(verdict.outsideFigure), number(meter.qi.value_or(0))) +
                   outside;
        case NoVerdict::AboveQs:
            return QStringLiteral("G %1 m³/h on üle qs %2 m³/h")
                       .arg(number(verdict.outsideFigure), number(meter.qs.value_or(0))) +
                   outside;
        case NoVerdict::AboveDtMax:
            return QStringLiteral("Δθ %1 K on üle Δθmax %2 K")
                       .arg(number(verdict.dTheta), number(meter.dtMax.value_or(0))) +
                   outside;
        case NoVerdict::BelowTMin:
            return QStringLiteral("%1 %2 °C on alla θmin %3 °C")
                       .arg(temperatureName(verdict.outsideSide), number(verdict.outsideFigure),
                            number(meter.tMin.value_or(0))) +
                   outside;
        case NoVerdict::AboveTMax:
            return QStringLiteral("%1 %2 °C on üle θmax %3 °C")
                       .arg(temperatureName(verdict.outsideSide), number(verdict.outsideFigure),
                            number(meter.tMax.value_or(0))) +
                   outside;
    }
    return {};
}

// The limit's name and figure, and in brackets what it is made of and the
// meter's figures.
QString limitPhrase(const MeterData& meter, const Verdict& verdict) {
    const bool inService = meter.limit == Limit::TwiceE;
    const bool ownTemperatures = meter.temperatures == TemperatureSource::MeterDisplay;
    QString name;
    if (inService)
        name = ownTemperatures ? QStringLiteral("Kasutusel arvesti piir 2 (Ef + Ec)")
                               : QStringLiteral("Kasutusel arvesti piir");
    else
        name = ownTemperatures ? QStringLiteral("Piir Ef + Ec") : QStringLiteral("Suurim lubatud viga");
    if (verdict.uncertainty) name += QStringLiteral(" L");
    QString made;
    if (inService) made += QStringLiteral("2 × ") + twoDecimals(verdict.base) + QStringLiteral(" %, ");
    if (ownTemperatures) made += QStringLiteral("arvesti enda temperatuurid, ");
    return name + QStringLiteral(" ±") + twoDecimals(verdict.limit) + QStringLiteral(" % (") + made +
           meterFigures(meter) + QStringLiteral(")");
}

// U, L / U with its warning, and the decision rule with its bounds.
QString uncertaintyPhrase(const Verdict& verdict) {
    QString s =
        QStringLiteral("; kontrolli määramatus U ±") + twoDecimals(*verdict.uncertainty) + QStringLiteral(" % (k = 2)");
    if (verdict.ratio) s += QStringLiteral(", L/U ") + text(FormatFloat("0.0", *verdict.ratio));
    if (verdict.coarseReference) s += QStringLiteral(", etalon on liiga ebatäpne");
    if (verdict.withinUnprovable)
        s += QStringLiteral(": U ≥ L, piires olekut ei saa tõendada; ");
    else
        s += QStringLiteral("; piires, kui |hälve| ≤ L − U = ") + twoDecimals(verdict.withinUpTo) +
             QStringLiteral(" %, ");
    return s + QStringLiteral("üle piiri, kui |hälve| > L + U = ") + twoDecimals(verdict.outsideAbove) +
           QStringLiteral(" %");
}

QString outcomeWords(const Verdict& verdict) {
    switch (verdict.outcome) {
        case Outcome::Within:
            return QStringLiteral("hälve on piires");
        case Outcome::Outside:
            return QStringLiteral("hälve on üle piiri");
        case Outcome::Inconclusive:
            break;
    }
    return verdict.withinUnprovable ? QStringLiteral("otsust ei saa teha")
                                    : QStringLiteral("otsust ei saa teha, hälve on piiri lähedal");
}

}  // namespace

QString verdictText(const MeterData& meter, const Verdict& verdict) {
    if (verdict.error.none)
        return QStringLiteral("Otsust pole (") + meterFigures(meter) + QStringLiteral("): ") +
               reason(meter, *verdict.error.none, verdict);
    QString s = limitPhrase(meter, verdict);
    if (verdict.uncertainty) s += uncertaintyPhrase(verdict);
    return s + QStringLiteral(": ") + outcomeWords(verdict);
}

controls::VerdictMark::Sign verdictSign(const Verdict& verdict) {
    using Sign = controls::VerdictMark::Sign;
    if (verdict.error.none) return Sign::Neutral;
    switch (verdict.outcome) {
        case Outcome::Within:
            return Sign::Within;
        case Outcome::Outside:
            return Sign::Outside;
        case Outcome::Inconclusive:
            break;
    }
    return Sign::Inconclusive;
}

QString coefficientText(const std::optional<Extended>& k) {
    if (!k) return QStringLiteral("k puudub: Ts = Tr");
    return QStringLiteral("k = ") + text(FormatFloat("0.00000", *k)) + QStringLiteral(" kWh/(m³·K)");
}

QString coefficientText(const std::optional<Extended>& k, FlowPoint flow) {
    if (!k) return coefficientText(k);
    return coefficientText(k) + (flow == FlowPoint::Supply ? QStringLiteral(" (Sup)") : QStringLiteral(" (Ret)"));
}

}  // namespace lumero
