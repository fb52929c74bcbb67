#pragma once
// The verdict in words: the hint of the verdict mark, which is also the line
// the copied check gains and what a screen reader hears with the deviation.

#include <QString>

#include "calc/verdict.h"
#include "ui/controls/verdict_mark.h"

namespace lumero {

// "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on
// üle piiri" (or "…: hälve on piires"); where there is no verdict, "Otsust pole
// (klass 2, qp 1,5 m³/h, Δθmin 3 K): " and why. The meter's figures are written
// as they were read, E with two decimals as the verdict compared it.
QString verdictText(const MeterData& meter, const Verdict& verdict);

// The mark's sign for the verdict.
controls::VerdictMark::Sign verdictSign(const Verdict& verdict);

}  // namespace lumero
