// IFC-67 sub-region 1: specific volume and specific enthalpy of compressed
// liquid water. Symbols and term numbers follow the formulation's tables:
// chi = c1 + ... + c6 (reduced volume), zeta = z1 + ... + z8 (reduced Gibbs
// function), D = d1 + ... + d8 (-d zeta / d theta), eps = zeta + theta D.

#include "calc/water.h"

#include <cfenv>
#include <cmath>

#include "calc/errors.h"

namespace lumero {

namespace {

constexpr Ifc67Constants kIfc67 = {
    // Tc (K), pc (Pa), vc (m³/kg)
    647.3L, 22120000.0L, 0.00317L,
    // A0 ... A22
    6824.687741L, -542.2063673L, -20966.66205L, 39412.86787L, -67332.77739L,
    99023.81028L, -109391.1774L, 85908.41667L, -45111.68742L, 14181.38926L,
    -2017.271113L, 7.982692717L, -0.02616571843L, 0.00152241179L, 0.02284279054L,
    242.1647003L, 1.269716088e-10L, 2.074838328e-7L, 2.17402035e-8L, 1.105710498e-9L,
    12.9344194L, 1.308119072e-5L, 6.047626338e-14L,
    // a1 ... a12
    0.8438375405L, 5.362162162e-4L, 1.72L, 0.07342278489L, 0.0497585887L, 0.65371543L,
    1.15e-6L, 1.5108e-5L, 0.14188L, 7.002753165L, 2.995284926e-4L, 0.204L,
};

// Exponents and factors of the fractional terms, each the nearest extended value.
constexpr Extended kExpMinus5_17 = -5.0L / 17.0L;
constexpr Extended kExp12_17 = 12.0L / 17.0L;
constexpr Extended k17_29 = 17.0L / 29.0L;
constexpr Extended k17_12 = 17.0L / 12.0L;

// x^n by square-and-multiply in extended precision, the reciprocal for n < 0.
// The squares x, x², x⁴, ... are multiplied into the result from the lowest
// set bit of n upwards.
inline Extended ipow(Extended x, int n) {
    unsigned m = n < 0 ? static_cast<unsigned>(-n) : static_cast<unsigned>(n);
    Extended y = 1.0L;
    while (m != 0) {
        while ((m & 1U) == 0) {
            m >>= 1;
            x = x * x;
        }
        --m;
        y = y * x;
    }
    return n < 0 ? 1.0L / y : y;
}

}  // namespace

const Ifc67Constants& ifc67Constants() { return kIfc67; }

void Water::loadConstants() { k_ = kIfc67; }

void Water::reduce(Extended tCelsius, Extended pBar) {
    const Extended T = tCelsius + kCelsiusToKelvin;
    const Extended pPa = pBar * kPascalPerBar;
    Theta = T / k_.Tc;
    Beta = pPa / k_.pc;
}

namespace {

struct Evaluation {
    Extended v, h;
    Water::Intermediate x;
};

Evaluation evaluate(const Ifc67Constants& k, const Extended th, const Extended be) {

    // 1. Auxiliary functions of theta and beta.
    const Extended Y = 1.0L - k.a1 * ipow(th, 2) - k.a2 * ipow(th, -6);
    const Extended Yd = 6.0L * k.a2 * ipow(th, -7) - 2.0L * k.a1 * th;
    const Extended Z = Y + std::sqrt(std::fabs(k.a3 * ipow(Y, 2) - 2.0L * k.a4 * th + 2.0L * k.a5 * be));

    // 2. The difference a6 - theta, set to 0 close to a6 (two thresholds).
    Extended d10 = k.a6 - th;
    if (std::fabs(k.a6 - th) < kThresholdDelta10) d10 = 0.0L;
    Extended d9 = k.a6 - th;
    if (std::fabs(k.a6 - th) < kThresholdDelta9) d9 = 0.0L;

    // The logarithms and the two fractional powers of Z, each taken once.
    const Extended lnTh = std::log(th);
    const Extended lnZ = std::log(Z);
    const Extended zPow5 = std::exp(kExpMinus5_17 * lnZ);  // Z^(-5/17)
    const Extended zPow12 = std::exp(kExp12_17 * lnZ);     // Z^(12/17)

    // 3. Reduced specific volume.
    const Extended c1 = k.A11 * k.a5 * zPow5;
    const Extended c2 = k.A12 + k.A13 * th + k.A14 * ipow(th, 2) + k.A15 * ipow(d10, 10) +
                        k.A16 * ipow(k.a7 + ipow(th, 19), -1);
    const Extended c3 = -(k.A17 + 2.0L * k.A18 * be + 3.0L * k.A19 * ipow(be, 2)) * ipow(k.a8 + ipow(th, 11), -1);
    const Extended c4 = -k.A20 * ipow(th, 18) * (k.a9 + ipow(th, 2)) * (k.a11 - 3.0L * ipow(k.a10 + be, -4));
    const Extended c5 = 3.0L * k.A21 * (k.a12 - th) * ipow(be, 2);
    const Extended c6 = 4.0L * k.A22 * ipow(th, -20) * ipow(be, 3);
    const Extended chi = c1 + c2 + c3 + c4 + c5 + c6;
    const Extended v = chi * 1000.0L * k.vc;

    // 4. Reduced Gibbs function.
    const Extended z1 = k.A0 * th * (1.0L - lnTh);
    const Extended z2 = k.A1 + k.A2 * th + k.A3 * ipow(th, 2) + k.A4 * ipow(th, 3) + k.A5 * ipow(th, 4) +
                        k.A6 * ipow(th, 5) + k.A7 * ipow(th, 6) + k.A8 * ipow(th, 7) + k.A9 * ipow(th, 8) +
                        k.A10 * ipow(th, 9);
    const Extended z3 = k.A11 * (k17_29 * Z - k17_12 * Y) * zPow12;
    const Extended z4 = (k.A12 + k.A13 * th + k.A14 * ipow(th, 2) + k.A15 * ipow(d10, 10) +
                         k.A16 * ipow(k.a7 + ipow(th, 19), -1)) *
                        be;
    const Extended z5 = -(k.A17 * be + k.A18 * ipow(be, 2) + k.A19 * ipow(be, 3)) * ipow(k.a8 + ipow(th, 11), -1);
    const Extended z6 = -k.A20 * ipow(th, 18) * (k.a9 + ipow(th, 2)) * (ipow(k.a10 + be, -3) + k.a11 * be);
    const Extended z7 = k.A21 * (k.a12 - th) * ipow(be, 3);
    const Extended z8 = k.A22 * ipow(th, -20) * ipow(be, 4);
    const Extended zeta = z1 + z2 + z3 + z4 + z5 + z6 + z7 + z8;

    // 5. D = -d zeta / d theta at constant beta.
    const Extended d1 = k.A0 * lnTh;
    const Extended d2 = -(k.A2 + 2.0L * k.A3 * th + 3.0L * k.A4 * ipow(th, 2) + 4.0L * k.A5 * ipow(th, 3) +
                          5.0L * k.A6 * ipow(th, 4) + 6.0L * k.A7 * ipow(th, 5) + 7.0L * k.A8 * ipow(th, 6) +
                          8.0L * k.A9 * ipow(th, 7) + 9.0L * k.A10 * ipow(th, 8));
    const Extended d3 = k.A11 * zPow5 * ((5.0L * Z / 12.0L - (k.a3 - 1.0L) * Y) * Yd + k.a4);
    const Extended d4 = (-k.A13 - 2.0L * k.A14 * th + 10.0L * k.A15 * ipow(d9, 9) +
                         19.0L * k.A16 * ipow(th, 18) * ipow(k.a7 + ipow(th, 19), -2)) *
                        be;
    const Extended d5 = -11.0L * ipow(th, 10) * ipow(k.a8 + ipow(th, 11), -2) *
                        (k.A17 * be + k.A18 * ipow(be, 2) + k.A19 * ipow(be, 3));
    const Extended d6 = k.A20 * ipow(th, 17) * (20.0L * ipow(th, 2) + 18.0L * k.a9) *
                        (ipow(k.a10 + be, -3) + k.a11 * be);
    const Extended d7 = k.A21 * ipow(be, 3);
    const Extended d8 = 20.0L * k.A22 * ipow(th, -21) * ipow(be, 4);
    const Extended D = d1 + d2 + d3 + d4 + d5 + d6 + d7 + d8;

    // 6. Reduced specific enthalpy; pc vc eps is in J/kg.
    const Extended eps = zeta + th * D;
    const Extended h = k.pc * k.vc * eps / 1000.0L;

    return Evaluation{v, h, Water::Intermediate{Y, Yd, Z, d10, d9, chi, zeta, D, eps}};
}

// An evaluation without a finite result is run once more with the status flags
// cleared, to name the operation that failed as the arithmetic reports it.
[[noreturn]] void raiseArithmeticError(const Ifc67Constants& k, Extended th, Extended be) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Evaluation again = evaluate(k, th, be);
    (void)again;
    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
    if (flags & FE_DIVBYZERO) throw ArithmeticError::divisionByZero();
    if ((flags & FE_OVERFLOW) && !(flags & FE_INVALID)) throw ArithmeticError::overflow();
    throw ArithmeticError::invalidOperation();
}

}  // namespace

void Water::ArvutusY() {
    const Evaluation e = evaluate(k_, Theta, Beta);
    if (!std::isfinite(e.v) || !std::isfinite(e.h)) raiseArithmeticError(k_, Theta, Beta);
    x_ = e.x;
    V = e.v;
    H = e.h;
}

}  // namespace lumero
