// IFC-67 sub-region 1: specific volume and specific enthalpy of compressed
// liquid water. Symbols and term numbers follow the formulation's tables:
// chi = c1 + ... + c6 (reduced volume), zeta = z1 + ... + z8 (reduced Gibbs
// function), D = d1 + ... + d8 (-d zeta / d theta), eps = zeta + theta D.
//
// The evaluation below shares powers, takes each logarithm once, folds
// products of constants when the program is built and keeps the values that
// live a while as pairs of doubles rather than 80-bit spills. The plain term-by-term
// transcription of the tables, each term as the tables print it, is
// tests/calc/water_transcription_test.cpp; that test holds this evaluation to
// it bit for bit on a grid over 0 to 350 °C and 0.05 to 200 bar and beyond, so
// the formulation reads most plainly there.

#include "calc/water.h"

#include <cfenv>
#include <cmath>

#include "calc/errors.h"
#include "calc/power.h"
#include "calc/x87/control_word.h"
#include "calc/x87/double_pair.h"
#include "calc/x87/exponential.h"
#include "calc/x87/logarithm.h"

namespace lumero {

using x87::ExtendedArithmetic;

namespace {

constexpr Ifc67Constants kIfc67 = {
    // The critical point: temperature (K), pressure (Pa), specific volume (m³/kg).
    .Tc = 647.3L,
    .pc = 22120000.0L,
    .vc = 0.00317L,
    // The coefficients A0 ... A22.
    .A0 = 6824.687741L,
    .A1 = -542.2063673L,
    .A2 = -20966.66205L,
    .A3 = 39412.86787L,
    .A4 = -67332.77739L,
    .A5 = 99023.81028L,
    .A6 = -109391.1774L,
    .A7 = 85908.41667L,
    .A8 = -45111.68742L,
    .A9 = 14181.38926L,
    .A10 = -2017.271113L,
    .A11 = 7.982692717L,
    .A12 = -0.02616571843L,
    .A13 = 0.00152241179L,
    .A14 = 0.02284279054L,
    .A15 = 242.1647003L,
    .A16 = 1.269716088e-10L,
    .A17 = 2.074838328e-7L,
    .A18 = 2.17402035e-8L,
    .A19 = 1.105710498e-9L,
    .A20 = 12.9344194L,
    .A21 = 1.308119072e-5L,
    .A22 = 6.047626338e-14L,
    // The constants a1 ... a12.
    .a1 = 0.8438375405L,
    .a2 = 5.362162162e-4L,
    .a3 = 1.72L,
    .a4 = 0.07342278489L,
    .a5 = 0.0497585887L,
    .a6 = 0.65371543L,
    .a7 = 1.15e-6L,
    .a8 = 1.5108e-5L,
    .a9 = 0.14188L,
    .a10 = 7.002753165L,
    .a11 = 2.995284926e-4L,
    .a12 = 0.204L,
};

// Exponents and factors of the fractional terms, each the nearest extended value.
constexpr Extended kExpMinus5_17 = -5.0L / 17.0L;
constexpr Extended kExp12_17 = 12.0L / 17.0L;
constexpr Extended k17_29 = 17.0L / 29.0L;
constexpr Extended k17_12 = 17.0L / 12.0L;

}  // namespace

const Ifc67Constants& ifc67Constants() { return kIfc67; }

void Water::loadConstants() {
    k_ = kIfc67;
    loaded_ = true;
}

void Water::reduce(Extended tCelsius, Extended pBar) {
    const ExtendedArithmetic arithmetic;
    const Extended T = ExtendedArithmetic::pin(tCelsius) + kCelsiusToKelvin;
    const Extended pPa = ExtendedArithmetic::pin(pBar) * kPascalPerBar;
    Theta = T / k_.Tc;
    Beta = pPa / k_.pc;
}

namespace {

struct Evaluation {
    Extended v, h;
};

// The evaluation reads its constant operands (a constant of the table, or a
// product of constants such as 6 a2 that the tables multiply out) through a
// table type, so that one text of the formulation serves both tables below.
//
// Against the standard's table every operand is formed when the program is
// built and loaded as two doubles (x87::constant); the evaluation has some seventy
// such operands.

// The standard's table, known when the program is built.
struct StandardTable {
    template <auto F>
    static Extended get() {
        return x87::constant<x87::DoublePair(F(kIfc67))>();
    }
};

// A table in memory (the constants before they are loaded): operands formed as they stand.
struct StoredTable {
    const Ifc67Constants& c;
    template <auto F>
    Extended get() const {
        return F(c);
    }
};

// Where each value is kept between its forming and its last use. The x87 unit
// has eight registers and the evaluation some forty values that live a while,
// so most of them wait in memory. The compiler sets an extended value aside in
// its 80-bit form, and both the 80-bit store and the 80-bit load are
// microcoded, several times slower than the arithmetic around them.
//
// A kept value is an x87::DoublePair there: two quick stores, and two quick
// loads for each read, each read its own load. That is exact while the value
// and its low half are normal doubles or zero and the value is no negative
// zero, so it serves only where the reduced state lies within bounds
// (inRangeOfPairs) that hold every kept value far inside the double range.

// Theta and beta for which every value that the evaluation keeps is a normal
// double or a positive zero wherever V and H are finite: the powers of theta
// lie within 2^-42 and 2^42, those of beta within 2^-160 and 2^8, and Y, Yd,
// Z, the brackets and the terms formed from them are bounded accordingly. (Where
// Z is not positive, its fractional powers are not finite, and V is not either,
// kept or not.)
inline bool inRangeOfPairs(Extended th, Extended be) {
    return th >= 0.25L && th <= 2.0L && be >= 0x1p-40L && be <= 4.0L;
}

// A constant operand of the evaluation, written over the table c.
#define K(...) table.template get<[]([[maybe_unused]] const Ifc67Constants& c) -> Extended { return __VA_ARGS__; }>()

// Every power below is the integer power of its base by square-and-multiply
// (ipow, or the same products of the same squares in ThetaPowers); each is
// formed once. The terms of the three sums are formed side by side, k-th term
// of chi, zeta and D together, and each sum is added up in its own order: the
// arithmetic is exactly that of the tables, laid out so that few values have
// to be kept aside at a time. Values that live a while are of type Kept:
// x87::DoublePair against the standard's table within its bounds, Extended otherwise.
template <class Kept, class Table>
inline __attribute__((always_inline)) Evaluation evaluate(const Table& table, const Extended theta, const Extended beta,
                                                          Water::Intermediate* x) {
    const Kept th = theta;
    const Kept be = beta;
    const ThetaPowers<Kept> tp(theta);

    // 1. Auxiliary functions of theta and beta.
    const Kept Y = 1.0L - K(c.a1) * tp.p2 - K(c.a2) * (1.0L / tp.p6);
    const Kept Yd = K(6.0L * c.a2) * (1.0L / tp.p7) - K(2.0L * c.a1) * th;
    const Kept Z = Y + std::sqrt(std::fabs(K(c.a3) * ipow<2>(Y) - K(2.0L * c.a4) * th + K(2.0L * c.a5) * be));

    // 2. The difference a6 - theta, set to 0 close to a6 (two thresholds).
    const Extended a6 = K(c.a6);
    Kept d10 = a6 - th;
    if (std::fabs(a6 - th) < K(kThresholdDelta10)) d10 = 0.0L;
    Kept d9 = a6 - th;
    if (std::fabs(a6 - th) < K(kThresholdDelta9)) d9 = 0.0L;

    // Terms 2: the polynomials in theta, z2 and d2 over the same powers. They
    // do not wait for the logarithms, so they come first: the unit forms them
    // while Z is still on its way, and they are kept aside until the sums begin.
    const Kept s7m1 = ipow<-1>(K(c.a7) + tp.p19);
    const Kept c2 = K(c.A12) + K(c.A13) * th + K(c.A14) * tp.p2 + K(c.A15) * ipow<10>(d10) + K(c.A16) * s7m1;
    const Kept z2 = K(c.A1) + K(c.A2) * th + K(c.A3) * tp.p2 + K(c.A4) * tp.p3 + K(c.A5) * tp.p4 + K(c.A6) * tp.p5 +
                    K(c.A7) * tp.p6 + K(c.A8) * tp.p7 + K(c.A9) * tp.p8 + K(c.A10) * tp.p9;
    const Kept d2 =
        -(K(c.A2) + K(2.0L * c.A3) * th + K(3.0L * c.A4) * tp.p2 + K(4.0L * c.A5) * tp.p3 + K(5.0L * c.A6) * tp.p4 +
          K(6.0L * c.A7) * tp.p5 + K(7.0L * c.A8) * tp.p6 + K(8.0L * c.A9) * tp.p7 + K(9.0L * c.A10) * tp.p8);

    // The logarithms and the two fractional powers of Z, each taken once.
    const Extended lnTh = x87::naturalLog(th);
    const Extended lnZ = x87::naturalLog(Z);
    const Kept zPow5 = x87::exponential(K(kExpMinus5_17) * lnZ);  // Z^(-5/17)
    const Kept zPow12 = x87::exponential(K(kExp12_17) * lnZ);     // Z^(12/17)

    const Kept be2 = ipow<2>(be);
    const Kept be3 = ipow<3>(be);

    // Terms 1 of chi (3.), zeta (4.) and D (5.); the sums begin.
    const Extended c1 = K(c.A11 * c.a5) * zPow5;
    const Extended z1 = K(c.A0) * th * (1.0L - lnTh);
    const Extended d1 = K(c.A0) * lnTh;
    Extended chi = c1 + c2;
    Extended zeta = z1 + z2;
    Extended D = d1 + d2;

    // Terms 3.
    const Kept s8m1 = ipow<-1>(K(c.a8) + tp.p11);
    const Extended c3 = -(K(c.A17) + K(2.0L * c.A18) * be + K(3.0L * c.A19) * be2) * s8m1;
    const Extended z3 = K(c.A11) * (K(k17_29) * Z - K(k17_12) * Y) * zPow12;
    const Extended d3 = K(c.A11) * zPow5 * ((5.0L * Z / 12.0L - K(c.a3 - 1.0L) * Y) * Yd + K(c.a4));
    chi = chi + c3;
    zeta = zeta + z3;
    D = D + d3;

    // Terms 4; -A20 theta^18 (a9 + theta^2) is shared by c4 and z6.
    const Kept g = K(-c.A20) * tp.p18 * (K(c.a9) + tp.p2);
    const Extended c4 = g * (K(c.a11) - 3.0L * ipow<-4>(K(c.a10) + be));
    const Extended z4 = c2 * be;  // the bracket of z4 is c2
    const Extended d4 = (K(-c.A13) - K(2.0L * c.A14) * th + K(10.0L * c.A15) * ipow<9>(d9) +
                         K(19.0L * c.A16) * tp.p18 * ipow<-2>(K(c.a7) + tp.p19)) *
                        be;
    chi = chi + c4;
    zeta = zeta + z4;
    D = D + d4;

    // Terms 5; the bracket A17 beta + A18 beta^2 + A19 beta^3 is shared by z5 and d5.
    const Kept b5 = K(c.A17) * be + K(c.A18) * be2 + K(c.A19) * be3;
    const Extended c5 = K(3.0L * c.A21) * (K(c.a12) - th) * be2;
    const Extended z5 = -b5 * s8m1;
    const Extended d5 = -11.0L * tp.p10 * ipow<-2>(K(c.a8) + tp.p11) * b5;
    chi = chi + c5;
    zeta = zeta + z5;
    D = D + d5;

    // Terms 6; the bracket (a10 + beta)^-3 + a11 beta is shared by z6 and d6.
    const Kept thm20 = 1.0L / tp.p20;  // theta^-20
    const Kept b6 = ipow<-3>(K(c.a10) + be) + K(c.a11) * be;
    const Extended c6 = K(4.0L * c.A22) * thm20 * be3;
    const Extended z6 = g * b6;
    const Extended d6 = K(c.A20) * tp.p17 * (20.0L * tp.p2 + K(18.0L * c.a9)) * b6;
    chi = chi + c6;
    zeta = zeta + z6;
    D = D + d6;

    // 3. Reduced specific volume.
    const Extended v = chi * 1000.0L * K(c.vc);

    // Terms 7 and 8 of zeta and D.
    const Kept be4 = ipow<4>(be);
    const Extended z7 = K(c.A21) * (K(c.a12) - th) * be3;
    const Extended d7 = K(c.A21) * be3;
    const Extended z8 = K(c.A22) * thm20 * be4;
    const Extended d8 = K(20.0L * c.A22) * (1.0L / tp.p21) * be4;
    zeta = zeta + z7 + z8;
    D = D + d7 + d8;

    // 6. Reduced specific enthalpy; pc vc eps is in J/kg.
    const Extended eps = zeta + th * D;
    const Extended h = K(c.pc * c.vc) * eps / 1000.0L;

    if (x != nullptr) *x = Water::Intermediate{Y, Yd, Z, d10, d9, chi, zeta, D, eps};
    return Evaluation{v, h};
}

#undef K

// An evaluation without a finite result is run once more with the status flags
// cleared, to name the operation that failed as the arithmetic reports it.
[[noreturn, gnu::noinline, gnu::cold]] void raiseArithmeticError(const Water& w) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Evaluation again = evaluate<Extended>(StoredTable{w.constants()}, w.Theta, w.Beta, nullptr);
    (void)again;
    throw ArithmeticError::fromFlags(std::fetestexcept(FE_ALL_EXCEPT));
}

// The stored table's evaluation, apart, so that the compiler shares none of its
// work with the one against the standard's table (it would form such shared
// values before choosing, and set them aside whole).
[[gnu::noinline]] Evaluation evaluateStored(const Ifc67Constants& k, Extended th, Extended be, Water::Intermediate* x) {
    return evaluate<Extended>(StoredTable{k}, th, be, x);
}

// Against the standard's table with values kept as pairs of doubles once the constants
// are loaded and the state lies where the pairs are exact; against the stored
// table with values kept whole otherwise (the same constants once loaded, so
// the same bits).
inline bool pairsServe(bool loaded, Extended th, Extended be) { return loaded && inRangeOfPairs(th, be); }

}  // namespace

void Water::evaluate() {
    const ExtendedArithmetic arithmetic;
    // V and H are written only when they are finite; each path writes them
    // itself, so that no result waits in memory where the two paths meet.
    const auto write = [this](const Evaluation& e) {
        if (!std::isfinite(e.v) || !std::isfinite(e.h)) raiseArithmeticError(*this);
        V = e.v;
        H = e.h;
    };
    if (pairsServe(loaded_, Theta, Beta)) [[likely]] {
        write(lumero::evaluate<x87::DoublePair>(StandardTable{}, Theta, Beta, nullptr));
    } else {
        write(evaluateStored(k_, Theta, Beta, nullptr));
    }
}

// Nothing in the calculation reads the intermediate values, so the evaluation
// keeps none aside; checking forms them again by the same arithmetic.
Water::Intermediate Water::intermediate() const {
    const ExtendedArithmetic arithmetic;
    Intermediate x;
    if (pairsServe(loaded_, Theta, Beta)) {
        lumero::evaluate<x87::DoublePair>(StandardTable{}, Theta, Beta, &x);
    } else {
        evaluateStored(k_, Theta, Beta, &x);
    }
    return x;
}

}  // namespace lumero
