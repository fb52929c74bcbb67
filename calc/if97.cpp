// IAPWS-IF97 region 1: the dimensionless Gibbs free energy of liquid water
//
//   gamma(pi, tau) = g / (R T) = sum n_i (7.1 - pi)^I_i (tau - 1.222)^J_i,
//   pi = p / p*, tau = T* / T, p* = 16.53 MPa, T* = 1386 K,
//
// and the two properties the heat balance needs, from its derivatives:
//
//   gamma_pi  = sum -n_i I_i (7.1 - pi)^(I_i - 1) (tau - 1.222)^J_i
//   gamma_tau = sum  n_i (7.1 - pi)^I_i J_i (tau - 1.222)^(J_i - 1)
//   v = R T / p · pi gamma_pi         h = R T · tau gamma_tau
//
// Each sum runs over the release's terms in its order, each term formed as
// written there, every power by ipow. Region 1 is a polynomial in pi and in
// tau and 1 / tau: no logarithm or exponential, nothing but the four
// operations of the extended arithmetic, so every platform forms the same bits.

#include "calc/if97.h"

#include <cfenv>
#include <cmath>

#include "calc/errors.h"
#include "calc/power.h"
#include "calc/water.h"
#include "calc/x87/control_word.h"

namespace lumero::if97 {

using x87::ExtendedArithmetic;

// The release's Table 2: I_i, J_i and n_i, i = 1 ... 34, a term a line.
// clang-format off
constexpr std::array<Region1Term, 34> kRegion1Terms = {{
    {0, -2, 0.14632971213167L},
    {0, -1, -0.84548187169114L},
    {0, 0, -0.37563603672040e1L},
    {0, 1, 0.33855169168385e1L},
    {0, 2, -0.95791963387872L},
    {0, 3, 0.15772038513228L},
    {0, 4, -0.16616417199501e-1L},
    {0, 5, 0.81214629983568e-3L},
    {1, -9, 0.28319080123804e-3L},
    {1, -7, -0.60706301565874e-3L},
    {1, -1, -0.18990068218419e-1L},
    {1, 0, -0.32529748770505e-1L},
    {1, 1, -0.21841717175414e-1L},
    {1, 3, -0.52838357969930e-4L},
    {2, -3, -0.47184321073267e-3L},
    {2, 0, -0.30001780793026e-3L},
    {2, 1, 0.47661393906987e-4L},
    {2, 3, -0.44141845330846e-5L},
    {2, 17, -0.72694996297594e-15L},
    {3, -4, -0.31679644845054e-4L},
    {3, 0, -0.28270797985312e-5L},
    {3, 6, -0.85205128120103e-9L},
    {4, -5, -0.22425281908000e-5L},
    {4, -2, -0.65171222895601e-6L},
    {4, 10, -0.14341729937924e-12L},
    {5, -8, -0.40516996860117e-6L},
    {8, -11, -0.12734301741641e-8L},
    {8, -6, -0.17424871230634e-9L},
    {21, -29, -0.68762131295531e-18L},
    {23, -31, 0.14478307828521e-19L},
    {29, -38, 0.26335781662795e-22L},
    {30, -39, -0.11947622640071e-22L},
    {31, -40, 0.18228094581404e-23L},
    {32, -41, -0.93537087292458e-25L},
}};
// clang-format on

namespace {

// The shifted variables of every term.
constexpr Extended kPiShift = 7.1L;
constexpr Extended kTauShift = 1.222L;

constexpr Extended kBarPerMegapascal = 10.0L;

// The derivative of gamma with respect to pi.
Extended gammaPi(Extended pi, Extended tau) {
    Extended sum = 0.0L;
    for (const Region1Term& t : kRegion1Terms)
        sum = sum + -t.n * t.I * ipow(kPiShift - pi, t.I - 1) * ipow(tau - kTauShift, t.J);
    return sum;
}

// The derivative of gamma with respect to tau.
Extended gammaTau(Extended pi, Extended tau) {
    Extended sum = 0.0L;
    for (const Region1Term& t : kRegion1Terms)
        sum = sum + t.n * ipow(kPiShift - pi, t.I) * t.J * ipow(tau - kTauShift, t.J - 1);
    return sum;
}

// v in m³/t: R T / p in kJ/(kg·MPa) is dm³/kg. Since pi / p = 1 / p*, the
// release's R T / p · pi gamma_pi is written R T gamma_pi / p*, which holds at
// p = 0 as well.
Extended volumeAt(Extended T, Extended p) {
    return kGasConstant * T * gammaPi(p / kReducingPressure, kReducingTemperature / T) / kReducingPressure;
}

// h in kJ/kg.
Extended enthalpyAt(Extended T, Extended p) {
    const Extended tau = kReducingTemperature / T;
    return kGasConstant * T * tau * gammaTau(p / kReducingPressure, tau);
}

// A state without a finite value is evaluated once more with the status flags
// cleared, to name the operation that failed as the arithmetic reports it.
[[noreturn, gnu::noinline, gnu::cold]] void raiseArithmeticError(Extended T, Extended p) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Extended v = volumeAt(T, p);
    volatile Extended h = enthalpyAt(T, p);
    (void)v;
    (void)h;
    throw ArithmeticError::fromFlags(std::fetestexcept(FE_ALL_EXCEPT));
}

}  // namespace

Extended specificVolume(Extended T, Extended p) {
    const ExtendedArithmetic arithmetic;
    return ExtendedArithmetic::pin(volumeAt(ExtendedArithmetic::pin(T), ExtendedArithmetic::pin(p)));
}

Extended specificEnthalpy(Extended T, Extended p) {
    const ExtendedArithmetic arithmetic;
    return ExtendedArithmetic::pin(enthalpyAt(ExtendedArithmetic::pin(T), ExtendedArithmetic::pin(p)));
}

State state(Extended tCelsius, Extended pBar) {
    const ExtendedArithmetic arithmetic;
    const Extended T = ExtendedArithmetic::pin(tCelsius) + kCelsiusToKelvin;
    const Extended p = ExtendedArithmetic::pin(pBar) / kBarPerMegapascal;
    const State s{ExtendedArithmetic::pin(volumeAt(T, p)), ExtendedArithmetic::pin(enthalpyAt(T, p))};
    if (!std::isfinite(s.V) || !std::isfinite(s.H)) raiseArithmeticError(T, p);
    return s;
}

}  // namespace lumero::if97
