#pragma once
// IAPWS-IF97 region 1 transcribed once more, apart from the calculation and in
// another arithmetic: GCC's binary128 (__float128, a 113-bit significand, some
// 34 significant digits), done in software the same way on every platform.
// The release's coefficients are read here from their own decimal texts, every
// power is formed by repeated multiplication and the specific volume by the
// release's own v = R T / p · pi gamma_pi. Nothing of calc/ is used, so a slip
// of the calculation's table or formulas cannot hide in its check.

#include <cstddef>
#include <string_view>

namespace lumero::testing::if97 {

using Quad = __float128;

// A decimal text ("-0.93537087292458e-25") as the binary128 value nearest to
// it: its digits as an exact integer, divided or multiplied once by an exact
// power of ten (10^k is exact in binary128 up to k = 48).
constexpr Quad quad(std::string_view text) {
    bool negative = false;
    unsigned __int128 digits = 0;
    int exponent = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool fraction = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
        if (fraction) --exponent;
    }
    if (i < text.size()) {
        ++i;
        const bool down = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        int e = 0;
        for (; i < text.size(); ++i) e = e * 10 + (text[i] - '0');
        exponent += down ? -e : e;
    }
    Quad scale = 1;
    for (int k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) scale *= 10;
    const Quad magnitude = exponent < 0 ? static_cast<Quad>(digits) / scale : static_cast<Quad>(digits) * scale;
    return negative ? -magnitude : magnitude;
}

// x^n for an integer n, by n - 1 multiplications (the reciprocal for n < 0).
constexpr Quad power(Quad x, int n) {
    Quad y = 1;
    for (int k = 0; k < (n < 0 ? -n : n); ++k) y *= x;
    return n < 0 ? 1 / y : y;
}

// IAPWS-IF97, Table 2.
struct Term {
    int I, J;
    const char* n;
};
inline constexpr Term kTerms[] = {
    {0, -2, "0.14632971213167"},        {0, -1, "-0.84548187169114"},       {0, 0, "-0.37563603672040e1"},
    {0, 1, "0.33855169168385e1"},       {0, 2, "-0.95791963387872"},        {0, 3, "0.15772038513228"},
    {0, 4, "-0.16616417199501e-1"},     {0, 5, "0.81214629983568e-3"},      {1, -9, "0.28319080123804e-3"},
    {1, -7, "-0.60706301565874e-3"},    {1, -1, "-0.18990068218419e-1"},    {1, 0, "-0.32529748770505e-1"},
    {1, 1, "-0.21841717175414e-1"},     {1, 3, "-0.52838357969930e-4"},     {2, -3, "-0.47184321073267e-3"},
    {2, 0, "-0.30001780793026e-3"},     {2, 1, "0.47661393906987e-4"},      {2, 3, "-0.44141845330846e-5"},
    {2, 17, "-0.72694996297594e-15"},   {3, -4, "-0.31679644845054e-4"},    {3, 0, "-0.28270797985312e-5"},
    {3, 6, "-0.85205128120103e-9"},     {4, -5, "-0.22425281908000e-5"},    {4, -2, "-0.65171222895601e-6"},
    {4, 10, "-0.14341729937924e-12"},   {5, -8, "-0.40516996860117e-6"},    {8, -11, "-0.12734301741641e-8"},
    {8, -6, "-0.17424871230634e-9"},    {21, -29, "-0.68762131295531e-18"}, {23, -31, "0.14478307828521e-19"},
    {29, -38, "0.26335781662795e-22"},  {30, -39, "-0.11947622640071e-22"}, {31, -40, "0.18228094581404e-23"},
    {32, -41, "-0.93537087292458e-25"},
};

struct State {
    Quad v;  // m³/kg
    Quad h;  // kJ/kg
};

// At T in K and p in MPa (p > 0).
inline State region1(Quad T, Quad p) {
    const Quad R = quad("0.461526");
    const Quad pi = p / quad("16.53");
    const Quad tau = quad("1386") / T;
    Quad gammaPi = 0;
    Quad gammaTau = 0;
    for (const Term& t : kTerms) {
        const Quad n = quad(t.n);
        gammaPi += -n * t.I * power(quad("7.1") - pi, t.I - 1) * power(tau - quad("1.222"), t.J);
        gammaTau += n * power(quad("7.1") - pi, t.I) * t.J * power(tau - quad("1.222"), t.J - 1);
    }
    return {R * T / p * pi * gammaPi / 1000, R * T * tau * gammaTau};
}

// At t in °C and p in bar.
inline State region1Celsius(Quad tCelsius, Quad pBar) { return region1(tCelsius + quad("273.15"), pBar / 10); }

}  // namespace lumero::testing::if97
