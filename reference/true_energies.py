#!/usr/bin/env python3
"""Conventional true energies of heat-meter testing, by IAPWS-IF97 region 1 in
exact rational arithmetic: the energy a volume of 0,1 m³ carries between the
supply and the return state, both at 1,6 MPa (16 bar), measured in the supply
or in the return pipe, in Wh. Every coefficient and constant is read from its
decimal text as an exact fraction, so each figure is exact until it is rounded
to the hundredth printed.

Prints the rows of the table that tests/calc/if97_test.cpp holds:
    python3 reference/true_energies.py
"""
from fractions import Fraction as F

# IAPWS-IF97, Table 2: I, J and n of region 1.
TERMS = [
    (0, -2, "0.14632971213167"), (0, -1, "-0.84548187169114"), (0, 0, "-0.37563603672040e1"),
    (0, 1, "0.33855169168385e1"), (0, 2, "-0.95791963387872"), (0, 3, "0.15772038513228"),
    (0, 4, "-0.16616417199501e-1"), (0, 5, "0.81214629983568e-3"), (1, -9, "0.28319080123804e-3"),
    (1, -7, "-0.60706301565874e-3"), (1, -1, "-0.18990068218419e-1"), (1, 0, "-0.32529748770505e-1"),
    (1, 1, "-0.21841717175414e-1"), (1, 3, "-0.52838357969930e-4"), (2, -3, "-0.47184321073267e-3"),
    (2, 0, "-0.30001780793026e-3"), (2, 1, "0.47661393906987e-4"), (2, 3, "-0.44141845330846e-5"),
    (2, 17, "-0.72694996297594e-15"), (3, -4, "-0.31679644845054e-4"), (3, 0, "-0.28270797985312e-5"),
    (3, 6, "-0.85205128120103e-9"), (4, -5, "-0.22425281908000e-5"), (4, -2, "-0.65171222895601e-6"),
    (4, 10, "-0.14341729937924e-12"), (5, -8, "-0.40516996860117e-6"), (8, -11, "-0.12734301741641e-8"),
    (8, -6, "-0.17424871230634e-9"), (21, -29, "-0.68762131295531e-18"), (23, -31, "0.14478307828521e-19"),
    (29, -38, "0.26335781662795e-22"), (30, -39, "-0.11947622640071e-22"), (31, -40, "0.18228094581404e-23"),
    (32, -41, "-0.93537087292458e-25"),
]
R = F("0.461526")  # kJ/(kg K)
P_STAR = F("16.53")  # MPa
T_STAR = F(1386)  # K


def state(t_celsius, p_mpa):
    """Specific volume (m³/kg) and specific enthalpy (kJ/kg)."""
    T = F(t_celsius) + F("273.15")
    pi, tau = p_mpa / P_STAR, T_STAR / T
    a, b = F("7.1") - pi, tau - F("1.222")
    gamma_pi = sum(-F(n) * I * a ** (I - 1) * b ** J for I, J, n in TERMS)
    gamma_tau = sum(F(n) * a ** I * J * b ** (J - 1) for I, J, n in TERMS)
    return R * T / p_mpa * pi * gamma_pi / 1000, R * T * tau * gamma_tau


def energy_wh(supply, ret, flow_in_supply):
    """Wh carried by 0,1 m³ measured at the flow sensor's pipe, at 1,6 MPa."""
    vs, hs = state(supply, F("1.6"))
    vr, hr = state(ret, F("1.6"))
    mass = F("0.1") / (vs if flow_in_supply else vr)  # kg
    return mass * (hs - hr) / F("3.6")  # kJ to Wh


def hundredth(x):
    """Rounded half away from zero to two decimals, with a decimal comma."""
    cents = int(abs(x) * 100 + F(1, 2))
    return ("-" if x < 0 else "") + f"{cents // 100},{cents % 100:02d}"


PAIRS = [(45, 40), (60, 50), (70, 50), (80, 60), (90, 40), (110, 70), (150, 80), (190, 20)]

if __name__ == "__main__":
    for s, r in PAIRS:
        print(f'{{"{s}", "{r}", "{hundredth(energy_wh(s, r, True))}", "{hundredth(energy_wh(s, r, False))}"}},')
