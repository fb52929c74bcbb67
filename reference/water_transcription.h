#pragma once
// A plain transcription of the formulation's tables: term by term as the tables
// read, every product from left to right, every power by ipow, every fractional
// power as exp(e ln Z). The logarithm and the exponential are the core's own,
// each checked against the C library apart. The evaluation is checked against
// it to the bit, and timed against it.

#include <cmath>

#include "calc/power.h"
#include "calc/water.h"
#include "calc/x87/exponential.h"
#include "calc/x87/logarithm.h"

namespace lumero::testing {

struct Result {
    Extended v, h;
};

// V and H at the reduced temperature and pressure.
inline Result transcription(Extended th, Extended be) {
    const auto& k = lumero::ifc67Constants();

    const Extended Y = 1.0L - k.a1 * ipow(th, 2) - k.a2 * ipow(th, -6);
    const Extended Yd = 6.0L * k.a2 * ipow(th, -7) - 2.0L * k.a1 * th;
    const Extended Z = Y + std::sqrt(std::fabs(k.a3 * ipow(Y, 2) - 2.0L * k.a4 * th + 2.0L * k.a5 * be));
    Extended d10 = k.a6 - th;
    if (std::fabs(k.a6 - th) < 0.000158L) d10 = 0.0L;
    Extended d9 = k.a6 - th;
    if (std::fabs(k.a6 - th) < 0.0000596L) d9 = 0.0L;
    const Extended zPow5 = lumero::x87::exponential(-5.0L / 17.0L * lumero::x87::naturalLog(Z));
    const Extended zPow12 = lumero::x87::exponential(12.0L / 17.0L * lumero::x87::naturalLog(Z));

    const Extended c1 = k.A11 * k.a5 * zPow5;
    const Extended c2 =
        k.A12 + k.A13 * th + k.A14 * ipow(th, 2) + k.A15 * ipow(d10, 10) + k.A16 * ipow(k.a7 + ipow(th, 19), -1);
    const Extended c3 = -(k.A17 + 2.0L * k.A18 * be + 3.0L * k.A19 * ipow(be, 2)) * ipow(k.a8 + ipow(th, 11), -1);
    const Extended c4 = -k.A20 * ipow(th, 18) * (k.a9 + ipow(th, 2)) * (k.a11 - 3.0L * ipow(k.a10 + be, -4));
    const Extended c5 = 3.0L * k.A21 * (k.a12 - th) * ipow(be, 2);
    const Extended c6 = 4.0L * k.A22 * ipow(th, -20) * ipow(be, 3);
    const Extended chi = c1 + c2 + c3 + c4 + c5 + c6;

    const Extended z1 = k.A0 * th * (1.0L - lumero::x87::naturalLog(th));
    const Extended z2 = k.A1 + k.A2 * th + k.A3 * ipow(th, 2) + k.A4 * ipow(th, 3) + k.A5 * ipow(th, 4) +
                        k.A6 * ipow(th, 5) + k.A7 * ipow(th, 6) + k.A8 * ipow(th, 7) + k.A9 * ipow(th, 8) +
                        k.A10 * ipow(th, 9);
    const Extended z3 = k.A11 * (17.0L / 29.0L * Z - 17.0L / 12.0L * Y) * zPow12;
    const Extended z4 =
        (k.A12 + k.A13 * th + k.A14 * ipow(th, 2) + k.A15 * ipow(d10, 10) + k.A16 * ipow(k.a7 + ipow(th, 19), -1)) * be;
    const Extended z5 = -(k.A17 * be + k.A18 * ipow(be, 2) + k.A19 * ipow(be, 3)) * ipow(k.a8 + ipow(th, 11), -1);
    const Extended z6 = -k.A20 * ipow(th, 18) * (k.a9 + ipow(th, 2)) * (ipow(k.a10 + be, -3) + k.a11 * be);
    const Extended z7 = k.A21 * (k.a12 - th) * ipow(be, 3);
    const Extended z8 = k.A22 * ipow(th, -20) * ipow(be, 4);
    const Extended zeta = z1 + z2 + z3 + z4 + z5 + z6 + z7 + z8;

    const Extended d1 = k.A0 * lumero::x87::naturalLog(th);
    const Extended d2 = -(k.A2 + 2.0L * k.A3 * th + 3.0L * k.A4 * ipow(th, 2) + 4.0L * k.A5 * ipow(th, 3) +
                          5.0L * k.A6 * ipow(th, 4) + 6.0L * k.A7 * ipow(th, 5) + 7.0L * k.A8 * ipow(th, 6) +
                          8.0L * k.A9 * ipow(th, 7) + 9.0L * k.A10 * ipow(th, 8));
    const Extended d3 = k.A11 * zPow5 * ((5.0L * Z / 12.0L - (k.a3 - 1.0L) * Y) * Yd + k.a4);
    const Extended d4 = (-k.A13 - 2.0L * k.A14 * th + 10.0L * k.A15 * ipow(d9, 9) +
                         19.0L * k.A16 * ipow(th, 18) * ipow(k.a7 + ipow(th, 19), -2)) *
                        be;
    const Extended d5 = -11.0L * ipow(th, 10) * ipow(k.a8 + ipow(th, 11), -2) *
                        (k.A17 * be + k.A18 * ipow(be, 2) + k.A19 * ipow(be, 3));
    const Extended d6 =
        k.A20 * ipow(th, 17) * (20.0L * ipow(th, 2) + 18.0L * k.a9) * (ipow(k.a10 + be, -3) + k.a11 * be);
    const Extended d7 = k.A21 * ipow(be, 3);
    const Extended d8 = 20.0L * k.A22 * ipow(th, -21) * ipow(be, 4);
    const Extended D = d1 + d2 + d3 + d4 + d5 + d6 + d7 + d8;

    const Extended eps = zeta + th * D;
    return {chi * 1000.0L * k.vc, k.pc * k.vc * eps / 1000.0L};
}

}  // namespace lumero::testing
