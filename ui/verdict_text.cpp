#include "ui/verdict_text.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// q̄, a quotient: four significant digits, trailing zeros dropped.
QString meanFlow(Extended q) {
    const int magnitude = q > 0 ? static_cast<int>(std::floor(std::log10(q))) : 0;
    const int decimals = std::clamp(3 - magnitude, 0, 12);
    const std::string pattern =
        decimals == 0 ? std::string("0") : "0." + std::string(static_cast<size_t>(decimals), '0');
    return number(StrToFloat(FormatFloat(pattern, q)));
}

// The flow as the rule took it: G, or over a period q̄.
QString flowFigure(const Verdict& verdict, Extended q) {
    return verdict.period ? QStringLiteral("q̄ ") + meanFlow(q) : QStringLiteral("G ") + number(q);
}

QString temperatureName(Side side) { return side == Side::Supply ? QStringLiteral("Ts") : QStringLiteral("Tr"); }

QString reason(const MeterData& meter, NoVerdict why, const Verdict& verdict) {
    const QString outside = QStringLiteral(", arvesti on väljaspool oma töötingimusi");
    switch (why) {
        case NoVerdict::Steam:
            return QStringLiteral("aur, tulemused ei kehti");
        case NoVerdict::NoFlow:
            return verdict.period ? QStringLiteral("V on 0, vett pole voolanud") : QStringLiteral("G on 0, voolu pole");
        case NoVerdict::NoPower:
            return verdict.period ? QStringLiteral("Ee on 0, hälvet pole") : QStringLiteral("Qe on 0, hälvet pole");
        case NoVerdict::NoFlowTime:
            return QStringLiteral("voolamise aeg t puudub, keskmist vooluhulka q̄ = V / t ei saa leida");
        case NoVerdict::BelowDtMin:
            return QStringLiteral("Δθ %1 K on alla Δθmin").arg(number(verdict.dTheta)) + outside;
        case NoVerdict::BelowQi:
            return QStringLiteral("%1 m³/h on alla qi %2 m³/h")
                       .arg(flowFigure(verdict, verdict.outsideFigure), number(meter.qi.value_or(0))) +
                   outside;
        case NoVerdict::AboveQs:
            return QStringLiteral("%1 m³/h on üle qs %2 m³/h")
                       .arg(flowFigure(verdict, verdict.outsideFigure), number(meter.qs.value_or(0))) +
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

// The parts of E the limit holds, by what the check reads from the meter
// itself; empty for E whole.
QString limitParts(const MeterData& meter) {
    const bool flow = meter.flow == FlowSource::Reference;
    const bool temperatures = meter.temperatures == TemperatureSource::Reference;
    if (flow && temperatures) return {};
    if (flow) return QStringLiteral("Ef + Ec");
    if (temperatures) return QStringLiteral("Et + Ec");
    return QStringLiteral("Ec");
}

// What the check is, before the meter's figures: the kind of meter, and a
// period with its t and q̄ where the verdict took them.
QString checkWords(const MeterData& meter, const Verdict& verdict) {
    QString s;
    if (meter.kind == MeterKind::Cooling) s += QStringLiteral("jahutusarvesti, Δθ = Tr − Ts, ");
    if (verdict.period) s += QStringLiteral("perioodi kontroll, ");
    if (verdict.period && verdict.flowTime > 0)
        s += QStringLiteral("t %1 h, q̄ %2 m³/h, ").arg(number(verdict.flowTime), meanFlow(verdict.meanFlow));
    return s;
}

// Why the limit holds the parts it does: the figures read from the meter
// itself.
QString sourceWords(const MeterData& meter) {
    QString s;
    if (meter.flow == FlowSource::MeterReading) s += QStringLiteral("arvesti enda vooluhulk, ");
    if (meter.temperatures == TemperatureSource::MeterDisplay) s += QStringLiteral("arvesti enda temperatuurid, ");
    return s;
}

// The limit's name and figure, and in brackets what it is made of and the
// meter's figures.
QString limitPhrase(const MeterData& meter, const Verdict& verdict) {
    const bool inService = meter.limit == Limit::TwiceE;
    const QString parts = limitParts(meter);
    QString name;
    if (inService) {
        name = QStringLiteral("Kasutusel arvesti piir");
        if (!parts.isEmpty())
            name += parts.contains(u'+') ? QStringLiteral(" 2 (") + parts + u')' : QStringLiteral(" 2 ") + parts;
    } else {
        name = parts.isEmpty() ? QStringLiteral("Suurim lubatud viga") : QStringLiteral("Piir ") + parts;
    }
    if (verdict.uncertainty) name += QStringLiteral(" L");
    QString made;
    if (inService) made += QStringLiteral("2 × ") + twoDecimals(verdict.base) + QStringLiteral(" %, ");
    return name + QStringLiteral(" ±") + twoDecimals(verdict.limit) + QStringLiteral(" % (") + made +
           sourceWords(meter) + checkWords(meter, verdict) + meterFigures(meter) + QStringLiteral(")");
}

// Over a period whose registers' steps are too coarse for the limit: the
// meter's energy that would be enough.
QString periodPhrase(const Verdict& verdict) {
    // Written up to the next tenth of a kWh: at least the energy that is enough.
    const Extended enough = std::ceil(verdict.enoughEnergy * 10) / 10;
    return QStringLiteral("; periood on liiga lühike näitude sammude jaoks, piisaks arvesti energiast ") +
           text(FormatFloat("0.0", enough)) + QStringLiteral(" kWh");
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
        return QStringLiteral("Otsust pole (") + checkWords(meter, verdict) + meterFigures(meter) +
               QStringLiteral("): ") + reason(meter, *verdict.error.none, verdict);
    QString s = limitPhrase(meter, verdict);
    if (verdict.uncertainty) s += uncertaintyPhrase(verdict);
    if (verdict.shortPeriod) s += periodPhrase(verdict);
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

QString coefficientText(const std::optional<Extended>& k, FlowPoint flow, Formulation formulation) {
    if (!k) return coefficientText(k);
    const QString point = flow == FlowPoint::Supply ? QStringLiteral("Sup") : QStringLiteral("Ret");
    const QString by = formulation == Formulation::If97
                           ? QStringLiteral(", ") + QString::fromLatin1(formulationName(formulation))
                           : QString();
    return coefficientText(k) + QStringLiteral(" (") + point + by + QStringLiteral(")");
}

}  // namespace lumero
