#pragma once
// The verdict in words: the hint of the verdict mark, which is also the line
// the copied check gains and what a screen reader hears with the deviation;
// and the water's heat coefficient k in words.

#include <QString>
#include <QStringList>

#include <optional>

#include "calc/extended.h"
#include "calc/formulation.h"
#include "calc/heat_balance.h"
#include "calc/verdict.h"
#include "ui/controls/verdict_mark.h"

namespace lumero {

// "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on
// üle piiri" (or "…: hälve on piires"); where there is no verdict, "Otsust pole
// (klass 2, qp 1,5 m³/h, Δθmin 3 K): " and why, naming a rated condition the
// check lies outside with its figures. The meter's figures are written as they
// were read, the limit with two decimals as the verdict compared it.
//
// A meter in service: "Kasutusel arvesti piir ±7,26 % (2 × 3,63 %, klass 2,
// …)", twice the E written. The meter's own temperatures: "Piir Ef + Ec
// ±2,68 % (arvesti enda temperatuurid, klass 2, …)"; its own flow "Piir Et +
// Ec" ("arvesti enda vooluhulk"); both "Piir Ec". A cooling meter says
// "jahutusarvesti, Δθ = Tr − Ts", a check over a period "perioodi kontroll, t
// 2 h, q̄ 0,5 m³/h" (t and q̄ plain decimals); without t, a register's step or
// with E 0 on a register with a step the reason says which. With the check's
// uncertainty the limit is called L, and U, L / U (below 3 with a warning that
// names U's largest part: "etalon on liiga ebatäpne", "etalontermomeetrid on
// liiga ebatäpsed", "energia näidu samm on liiga jäme", "ruumala näidu samm on
// liiga jäme"), the bounds L - U and L + U and the outcome follow: "Suurim
// lubatud viga L ±3,63 % (…); kontrolli määramatus U ±2,50 % (k = 2), L/U
// 1,4, etalon on liiga ebatäpne; piires, kui |hälve| ≤ L − U = 1,13 %, üle
// piiri, kui |hälve| > L + U = 6,13 %: otsust ei saa teha, hälve on piiri
// lähedal". Over a period the warnings follow as sentences of their own: a
// period too short for the registers' steps ("Näitude sammude jaoks periood
// liiga lühike: vaja ≥ 139,7 kWh ≈ 13 h (…)", shortPeriodLine()), and a q̄
// above 2 qp where no qs is given (most likely a t mistyped).
QString verdictText(const MeterData& meter, const Verdict& verdict);

// The same words in their parts, for a title and the lines below it: the
// outcome's words ("hälve on piires"; without a verdict why there is none),
// what it rests on (the limit and U; without a verdict the check and the
// meter's figures), and the warnings, each a sentence without its full stop.
struct VerdictWords {
    QString outcome;
    QString grounds;
    QStringList warnings;
};
VerdictWords verdictWords(const MeterData& meter, const Verdict& verdict);

// The line the window shows near the deviation while a period is too short
// for its registers, "periood liiga lühike: vaja ≥ 0,1381 MWh ≈ 6,3 h": the
// meter's energy that would be enough, in its unit (rounded up as the verdict
// gives it), and the time it takes at the same flow to two significant
// digits; empty otherwise. The verdict's words carry it in a sentence of
// their own.
QString shortPeriodLine(const MeterData& meter, const Verdict& verdict);

// The limit's name: "E", "Ef + Ec", "Et + Ec" or "Ec" by what the check
// reads from the meter itself, twice that in service ("2 E", "2 (Ef + Ec)").
QString limitName(const MeterData& meter);

// Over a period with the time the water flowed, t and the mean flow q̄ as the
// words write them: "t 2 h, q̄ 1,6 m³/h"; empty otherwise.
QString periodFigures(const Verdict& verdict);

// The mark's sign for the verdict.
controls::VerdictMark::Sign verdictSign(const Verdict& verdict);
// The same for an outcome; none: no verdict (the neutral sign).
controls::VerdictMark::Sign outcomeSign(const std::optional<Outcome>& outcome);

// "k = 1,15083 kWh/(m³·K)", five decimals; where there is none "k puudub:
// Ts = Tr".
QString coefficientText(const std::optional<Extended>& k);

// The same with the flow point it belongs to: "k = 1,15083 kWh/(m³·K) (Ret)",
// and the formulation where it is IAPWS-IF97: "k = 1,15032 kWh/(m³·K) (Ret,
// IAPWS-IF97)".
QString coefficientText(const std::optional<Extended>& k, FlowPoint flow, Formulation formulation = Formulation::Ifc67);

}  // namespace lumero
