// The saturation-temperature equation of IAPWS-IF97, region 4:
//
//   beta = (p / 1 MPa)^(1/4)
//   E = beta² + n3 beta + n6
//   F = n1 beta² + n4 beta + n7
//   G = n2 beta² + n5 beta + n8
//   D = 2 G / (-F - (F² - 4 E G)^(1/2))
//   Ts / 1 K = (n10 + D - ((n10 + D)² - 4 (n9 + n10 D))^(1/2)) / 2
//
// The fourth root is two square roots; the x87 square root is correctly
// rounded, so every platform forms the same bits.

#include "calc/boiling.h"

#include <cmath>
#include <limits>

#include "calc/water.h"
#include "calc/x87/control_word.h"

namespace lumero {

namespace {

// The coefficients n1 ... n10 of the saturation line.
constexpr Extended n1 = 0.11670521452767e4L;
constexpr Extended n2 = -0.72421316703206e6L;
constexpr Extended n3 = -0.17073846940092e2L;
constexpr Extended n4 = 0.12020824702470e5L;
constexpr Extended n5 = -0.32325550322333e7L;
constexpr Extended n6 = 0.14915108613530e2L;
constexpr Extended n7 = -0.48232657361591e4L;
constexpr Extended n8 = 0.40511340542057e6L;
constexpr Extended n9 = -0.23855557567849L;
constexpr Extended n10 = 0.65017534844798e3L;

constexpr Extended kBarPerMPa = 10.0L;

}  // namespace

Extended saturationTemperature(Extended pMPa) {
    const x87::ExtendedArithmetic arithmetic;
    const Extended p = x87::ExtendedArithmetic::pin(pMPa);
    // Written so that a NaN pressure falls outside as well.
    if (!(p >= kBoilingLineLowestMPa && p <= kBoilingLineHighestMPa)) return std::numeric_limits<Extended>::quiet_NaN();
    const Extended beta = std::sqrt(std::sqrt(p));
    const Extended beta2 = beta * beta;
    const Extended E = beta2 + n3 * beta + n6;
    const Extended F = n1 * beta2 + n4 * beta + n7;
    const Extended G = n2 * beta2 + n5 * beta + n8;
    const Extended D = 2.0L * G / (-F - std::sqrt(F * F - 4.0L * E * G));
    const Extended n10D = n10 + D;
    return x87::ExtendedArithmetic::pin((n10D - std::sqrt(n10D * n10D - 4.0L * (n9 + n10 * D))) / 2.0L);
}

Extended boilingTemperature(Extended pBar) {
    const x87::ExtendedArithmetic arithmetic;
    const Extended pMPa = x87::ExtendedArithmetic::pin(pBar) / kBarPerMPa;
    return x87::ExtendedArithmetic::pin(saturationTemperature(pMPa) - kCelsiusToKelvin);
}

}  // namespace lumero
