#pragma once
// The verdict in words: the hint of the verdict mark, which is also the line
// the copied check gains and what a screen reader hears with the deviation;
// and the water's heat coefficient k in words.

#include <QString>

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
// 2 h, q̄ 0,5 m³/h" and, where the registers' steps are too coarse for the
// limit, "periood on liiga lühike …" with the meter's energy that would be
// enough; without t the reason is the missing "voolamise aeg". With the
// check's uncertainty the limit is
// called L, and U, L / U (with a warning below 3), the bounds L - U and L + U
// and the outcome follow: "Suurim lubatud viga L ±3,63 % (…); kontrolli
// määramatus U ±2,50 % (k = 2), L/U 1,4, etalon on liiga ebatäpne; piires,
// kui |hälve| ≤ L − U = 1,13 %, üle piiri, kui |hälve| > L + U = 6,13 %:
// otsust ei saa teha, hälve on piiri lähedal".
QString verdictText(const MeterData& meter, const Verdict& verdict);

// The mark's sign for the verdict.
controls::VerdictMark::Sign verdictSign(const Verdict& verdict);

// "k = 1,15083 kWh/(m³·K)", five decimals; where there is none "k puudub:
// Ts = Tr".
QString coefficientText(const std::optional<Extended>& k);

// The same with the flow point it belongs to: "k = 1,15083 kWh/(m³·K) (Ret)",
// and the formulation where it is IAPWS-IF97: "k = 1,15032 kWh/(m³·K) (Ret,
// IAPWS-IF97)".
QString coefficientText(const std::optional<Extended>& k, FlowPoint flow, Formulation formulation = Formulation::Ifc67);

}  // namespace lumero
