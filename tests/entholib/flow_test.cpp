#include "entholib/fixture.h"

namespace zuv::test {
namespace {

using Flow = TrappingHost;

constexpr double R_air = 287.05;

struct ConDi {
    double P8Required = 0, A8 = 0, A81 = 0, A82 = 0, A9 = 0, P9 = 0;
    Static throat, front, behind, exit;
    uint8_t indicator = 0;
};

/// 10 kg/s of air, by default at 400 K and 300 kPa through an area ratio of 1.6875, which is that of Mach 2.
ConDi con_di(double pamb, double T8 = 400, double P8 = 3e5, double A9qA8 = 1.6875) {
    ConDi n;
    con_di_nozzle(1, 10, T8, P8, 0, 0, A9qA8, pamb, &n.P8Required, nullptr, &n.A8, &n.throat.Ps, &n.throat.Ts,
                  &n.throat.V, &n.throat.XM, &n.A81, &n.front.Ps, &n.front.Ts, &n.front.V, &n.front.XM, &n.A82,
                  &n.behind.Ps, &n.behind.Ts, &n.behind.V, &n.behind.XM, &n.A9, &n.P9, &n.exit.Ps, &n.exit.Ts,
                  &n.exit.V, &n.exit.XM, &n.indicator);
    return n;
}

double mass_flux(const Static& state, double R = R_air) {
    return state.Ps * state.V / (R * state.Ts);
}

/// The x between `low` and `high` at which `rising(x)` crosses zero.
template <typename Function>
double bisect(double low, double high, Function&& rising) {
    for (int halving = 0; halving < 100; ++halving) {
        const double middle = (low + high) / 2;
        (rising(middle) < 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

/// The static state at Mach `XM` of a gas at rest at `T` and `P`.
Static at_mach(double XM, double T, double P, double far, double war) {
    const double R = GasConstant(far, war);
    const auto sound = [&](double Ts) { return std::sqrt(gamg(Ts, far, war) * R * Ts); };
    // The enthalpy of the total state is that of the static state and of its kinetic energy.
    const double Ts = bisect(0.3 * T, T, [&](double tried) {
        const double V = XM * sound(tried);
        return hg(tried, far, war) + V * V / 2 - hg(T, far, war);
    });
    return {.Ps = P * std::exp(phig(Ts, far, war) - phig(T, far, war)), .Ts = Ts, .V = XM * sound(Ts), .XM = XM};
}

TEST_F(Flow, AShockInColdAirFollowsTheTextbook) {
    const double Ts1 = 200;
    Static behind;
    double P2 = 0;
    shock(Ts1 * temperature_ratio(2), Ts1, 0, 1e5, 2 * std::sqrt(1.4 * R_air * Ts1), 0, 0, &P2, &behind.Ps, &behind.Ts,
          &behind.V, &behind.XM);
    // NACA Report 1135, Mach 2.
    EXPECT_NEAR(behind.XM, 0.5774, 0.002);
    EXPECT_NEAR(behind.Ps / 1e5, 4.5, 0.01);
    EXPECT_NEAR(P2 / (1e5 * pressure_ratio(2)), 0.7209, 0.002);
}

TEST_F(Flow, AWeakShockStillEndsSubsonic) {
    const double Ts1 = 250, V1 = 1.03 * std::sqrt(gamg(Ts1, 0, 0) * R_air * Ts1);
    Static behind;
    shock(t_from_h(hg(Ts1, 0, 0) + V1 * V1 / 2, 0, 0), Ts1, 0, 1e5, V1, 0, 0, nullptr, &behind.Ps, nullptr, nullptr,
          &behind.XM);
    // NACA Report 1135, Mach 1.03.
    EXPECT_NEAR(behind.XM, 0.9712, 0.002);
    EXPECT_NEAR(behind.Ps / 1e5, 1.071, 0.003);
}

TEST_F(Flow, AShockInHotGasConservesMassImpulseAndEnergy) {
    const double far = 0.04, war = 0.02, R = GasConstant(far, war), H = hg(1900, far, war);
    const Static front{.Ps = 5e4, .Ts = 1300, .V = std::sqrt(2 * (H - hg(1300, far, war)))};
    Static behind;
    shock(1900, front.Ts, 0, front.Ps, front.V, far, war, nullptr, &behind.Ps, &behind.Ts, &behind.V, &behind.XM);
    EXPECT_LT(behind.XM, 1);
    EXPECT_NEAR(mass_flux(behind, R) / mass_flux(front, R), 1, 2e-5);
    EXPECT_NEAR(behind.Ps + mass_flux(behind, R) * behind.V, front.Ps + mass_flux(front, R) * front.V, 5);
    EXPECT_NEAR(hg(behind.Ts, far, war) + behind.V * behind.V / 2, H, 1);
}

TEST_F(Flow, AConvergentNozzleChokesAtTheCriticalRatio) {
    const auto exit_at = [](double Pin) {
        Static exit;
        convergent_nozzle(hg(300, 0, 0), 300, Pin, 0, 0, 1e5, &exit.Ts, &exit.Ps, &exit.V, &exit.XM);
        return exit;
    };
    EXPECT_NEAR(exit_at(1e5 * pressure_ratio(0.8)).XM, 0.8, 0.003);
    EXPECT_EQ(exit_at(1.5e5).Ps, 1e5);
    EXPECT_NEAR(exit_at(4e5).XM, 1, 1e-6);
    EXPECT_NEAR(4e5 / exit_at(4e5).Ps, pressure_ratio(1), 0.005);
    EXPECT_EQ(exit_at(1e5).V, 0.1);
    EXPECT_LT(exit_at(0.9e5).V, 0);
}

TEST_F(Flow, AConDiNozzlePassesThroughItsRegimesAndKeepsItsFlow) {
    // The exit is at 38.3 kPa for Mach 2, at 172.5 kPa behind a shock there, and at 272.6 kPa for subsonic flow.
    const struct {
        double pamb;
        int indicator;
    } cases[] = {{2e4, 25}, {con_di(2e4).exit.Ps, 24}, {1e5, 23}, {2.2e5, 22}, {2.9e5, 11}};
    for (const auto& c : cases) {
        const ConDi n = con_di(c.pamb);
        EXPECT_EQ(n.indicator, c.indicator);
        EXPECT_NEAR(n.A8 * mass_flux(n.throat), 10, 0.001) << c.indicator;
        EXPECT_NEAR(n.A9 * mass_flux(n.exit) * (c.indicator == 11 ? n.P8Required / 3e5 : 1), 10, 0.001) << c.indicator;
        EXPECT_EQ(n.A81 > 0, c.indicator == 22);
    }
    EXPECT_NEAR(con_di(2e4).exit.XM, 2, 0.005);

    const ConDi shocked = con_di(2.2e5);
    EXPECT_NEAR(shocked.exit.Ps, 2.2e5, 5);
    EXPECT_NEAR(shocked.A81 * mass_flux(shocked.front), 10, 0.001);
    EXPECT_NEAR(shocked.A82 * mass_flux(shocked.behind), 10, 0.001);
    EXPECT_LT(shocked.P9, 3e5);
}

TEST_F(Flow, ACoolJetExpandsBeyondItsThroat) {
    // The throat of air at 200 K is at 166.6 K. For an area ratio of 2 and gamma 1.4 the supersonic exit is at
    // Mach 2.197 and 0.0939 of the total pressure, and a shock at the exit would raise that 5.47 times (NACA Report
    // 1135): 37.6 kPa, 205 kPa, and a subsonic exit at 375 kPa. Air at 300 K has a throat above 180 K but still an
    // exit below it.
    const struct {
        double T8, pamb;
        int indicator;
    } cases[] = {{200, 2e4, 25}, {200, 1e5, 23}, {200, 3e5, 22}, {300, 2e4, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T8 << " " << c.pamb);
        const ConDi n = con_di(c.pamb, c.T8, 4e5, 2);
        EXPECT_EQ(n.indicator, c.indicator);
        EXPECT_NEAR(n.A9 * mass_flux(n.exit), 10, 0.001);
        EXPECT_NEAR(hg(n.exit.Ts, 0, 0) + n.exit.V * n.exit.V / 2, hg(c.T8, 0, 0), 1);
        if (c.indicator == 22) {
            EXPECT_LT(n.front.Ts, n.throat.Ts);
            EXPECT_NEAR(n.A81 * mass_flux(n.front), 10, 0.001);
            EXPECT_NEAR(n.exit.Ps, c.pamb, 5);
        } else {
            EXPECT_LT(n.exit.Ts, n.throat.Ts);
            EXPECT_NEAR(n.exit.XM, 2.197, 0.005);
            EXPECT_NEAR(n.exit.Ps / 4e5, 0.0939, 0.0003);
        }
    }
    // Mach 2.64 fills an area ratio of 3, at 0.418 of the total temperature.
    for (const double T8 : {200.0, 300.0, 430.0, 1000.0}) {
        const ConDi n = con_di(1000, T8, 4e5, 3);
        EXPECT_EQ(n.indicator, 25) << T8;
        EXPECT_NEAR(n.A9 * mass_flux(n.exit), 10, 0.001) << T8;
    }
}

/// The exit of an isentropic expansion of air from a sonic throat to an area ratio, supersonic or subsonic.
Static exit_at_area_ratio(double ratio, double T8, double P8, bool supersonic) {
    const Static throat = at_mach(1, T8, P8, 0, 0);
    const auto state = [&](double Ts) {
        const double V = std::sqrt(2 * (hg(T8, 0, 0) - hg(Ts, 0, 0)));
        return Static{.Ps = P8 * std::exp(phig(Ts, 0, 0) - phig(T8, 0, 0)), .Ts = Ts, .V = V};
    };
    const auto too_wide = [&](double Ts) { return mass_flux(throat) / mass_flux(state(Ts)) - ratio; };
    const double Ts = supersonic ? bisect(throat.Ts, 1, too_wide) : bisect(throat.Ts, T8 * (1 - 1e-12), too_wide);
    Static exit = state(Ts);
    exit.XM = exit.V / std::sqrt(gamg(Ts, 0, 0) * R_air * Ts);
    return exit;
}

TEST_F(Flow, AConDiNozzleFindsTheRegimeOfEveryAreaRatioAndJetTemperature) {
    // The jet is under-expanded below the design exit pressure of its area ratio, fully expanded at it, over-expanded
    // above it as far as a normal shock at the exit would raise it (NACA Report 1135: 1 + 2 gamma / (gamma + 1)
    // (M^2 - 1)), and holds a shock inside from there to the pressure of a subsonic exit.
    constexpr double P8 = 4e5;
    for (const double T8 : {200.0, 300.0, 430.0, 600.0, 1000.0}) {
        for (const double ratio : {1.01, 1.5, 2.0, 3.0, 3.5, 5.0, 7.0, 10.0}) {
            const Static design = exit_at_area_ratio(ratio, T8, P8, true);
            const double gamma = gamg(design.Ts, 0, 0);
            const double behind_shock = design.Ps * (1 + 2 * gamma / (gamma + 1) * (design.XM * design.XM - 1));
            const double subsonic = exit_at_area_ratio(ratio, T8, P8, false).Ps;
            const struct {
                double pamb;
                int indicator;
            } cases[] = {{0.7 * design.Ps, 25},
                         {design.Ps, 24},
                         {(design.Ps + behind_shock) / 2, 23},
                         {(behind_shock + subsonic) / 2, 22}};
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << T8 << " K, " << ratio << ", " << c.pamb << " Pa");
                const ConDi n = con_di(c.pamb, T8, P8, ratio);
                EXPECT_EQ(n.indicator, c.indicator);
                EXPECT_NEAR(n.A9 * mass_flux(n.exit) / 10, 1, 1e-4);
                if (c.indicator != 22) {
                    EXPECT_NEAR(n.exit.Ps / design.Ps, 1, 1e-4);
                }
            }
            // Close to the exit of a wide nozzle the flow before the shock can be colder than the first bracket of the
            // supersonic searches reaches. In narrow ones the single gamma of the shock's formula is too coarse.
            if (ratio >= 3) {
                SCOPED_TRACE(testing::Message() << T8 << " K, " << ratio << ", shock close to the exit");
                const ConDi n = con_di(0.9 * behind_shock + 0.1 * subsonic, T8, P8, ratio);
                EXPECT_EQ(n.indicator, 22);
                EXPECT_NEAR(n.A9 * mass_flux(n.exit) / 10, 1, 1e-4);
            }
        }
    }
}

TEST_F(Flow, AConDiExitBeyondTheTablesIsNoNumber) {
    // Air from 200 K reaches 1 K, where the tables end, at an area ratio of about 1.5e5.
    for (const double pamb : {1e-3, 1.0, 2e5}) {
        const ConDi n = con_di(pamb, 200, 4e5, 1e6);
        EXPECT_EQ(n.indicator, 0) << pamb;
        EXPECT_TRUE(std::isnan(n.exit.Ps) && std::isnan(n.exit.V) && std::isnan(n.P9)) << pamb;
    }
    EXPECT_EQ(con_di(1e-5, 1000, 4e5, 1e6).indicator, 25);  // whose exit is at 2.4 K and 1.7e-4 Pa
    // Behind a shock in an exit of 100 times the throat the flow is at Mach 0.006, in one of 1000 times at Mach
    // 0.0006. Where the exit is not found within 0.1 % of the flow and of the ambient pressure, that is said.
    // At a pressure ratio of 1.0001 the subsonic exit of 50 throats (Mach 0.0116) has 6e-6 more than the ambient
    // pressure, so a weak shock stands behind the throat: the jet is not under-expanded.
    const struct {
        double T8, ratio, pamb;
    } wide[] = {{300, 100, 2e5},  {200, 100, 3.3e5},       {300, 300, 4e5 / 3},    {1000, 300, 1e5},
                {300, 1000, 2e5}, {300, 50, 4e5 / 1.0001}, {200, 80, 4e5 / 1.0001}};
    for (const auto& w : wide) {
        SCOPED_TRACE(testing::Message() << w.T8 << " K, " << w.ratio << ", " << w.pamb << " Pa");
        const ConDi shocked = con_di(w.pamb, w.T8, 4e5, w.ratio);
        if (shocked.indicator == 0) {
            EXPECT_TRUE(std::isnan(shocked.exit.Ps));
        } else {
            EXPECT_EQ(shocked.indicator, 22);
            EXPECT_NEAR(shocked.A9 * mass_flux(shocked.exit) / 10, 1, 1e-3);
            EXPECT_NEAR(shocked.exit.Ps / w.pamb, 1, 1e-3);
        }
    }
}

TEST_F(Flow, TheTemperatureOfAColdExitIsFoundAgainFromItsEnthalpyAndEntropyFunction) {
    for (const double far : {0.0, 0.05}) {
        for (const double T : {2.0, 5.0, 20.0, 49.0, 150.0, 5000.0}) {
            EXPECT_NEAR(t_from_h(hg(T, far, 0), far, 0), T, 1e-3 * T) << far << " " << T;
            EXPECT_NEAR(t_from_phi(phig(T, far, 0), far, 0), T, 1e-3 * T) << far << " " << T;
        }
    }
}

TEST_F(Flow, AShockFindsItsPlaceAtEveryBackPressure) {
    for (double pamb = 1.74e5; pamb < 2.7e5; pamb += 500) {
        const ConDi n = con_di(pamb);
        ASSERT_NEAR(n.A9 * mass_flux(n.exit), 10, 0.002) << pamb;
    }
}

TEST_F(Flow, ASonicThroatWithASubsonicExitReportsThatMachNumber) {
    double choked = 2.2e5;
    double unchoked = 2.9e5;
    ConDi n;
    for (int halving = 0; halving < 30 && n.indicator != 21; ++halving) {
        const double pamb = (choked + unchoked) / 2;
        n = con_di(pamb);
        (n.indicator == 11 ? unchoked : choked) = pamb;
    }
    EXPECT_EQ(n.indicator, 21);
    EXPECT_NEAR(n.exit.XM, 0.372, 0.003);  // the subsonic Mach number of the area ratio
}

TEST_F(Flow, HeatAdditionFollowsTheRayleighLine) {
    // Rayleigh line for gamma 1.4: T/T* is 0.52903 at Mach 0.4 and 0.69136 at Mach 0.5; P/P* 1.1566 and 1.1141.
    double T7 = 220 * 0.69136 / 0.52903, P7 = 0, XM7 = 0;
    rayleigh(10, 0.4, 1e5, 220, 0, 0, 10, 0, nullptr, &T7, &P7, &XM7);
    EXPECT_NEAR(XM7, 0.5, 0.002);
    EXPECT_NEAR(P7 / 1e5, 1.1141 / 1.1566, 0.001);

    T7 = 450;
    rayleigh(10, 0.4, 1e5, 220, 0, 0, 10, 0, nullptr, &T7, &P7, &XM7);
    EXPECT_EQ(XM7, 1);
    EXPECT_NEAR(T7, 220 / 0.52903, 2);
}

TEST_F(Flow, AHeatedDuctTakesNoSupersonicInlet) {
    double A6 = 0, T7 = 0, P7 = 0, XM7 = 0;
    for (const double XM6 : {1.2, 2.0, 3.0}) {
        T7 = 1200;
        rayleigh(10, XM6, 1e5, 800, 0, 0, 10, 0, &A6, &T7, &P7, &XM7);
        EXPECT_TRUE(std::isnan(A6) && std::isnan(T7) && std::isnan(P7) && std::isnan(XM7)) << XM6;
    }
    // A sonic inlet chokes at once.
    T7 = 1200;
    rayleigh(10, 1, 1e5, 800, 0, 0, 10, 0, &A6, &T7, &P7, &XM7);
    EXPECT_EQ(XM7, 1);
    EXPECT_NEAR(T7, 800, 1);
}

TEST_F(Flow, AChokedDuctEndsInTheSonicStateOfItsInletsMassAndImpulse) {
    // The heat decides only that the exit is sonic; how hot it is follows from the sonic state that keeps the mass
    // flow and the impulse, with the total enthalpy of the T7 returned.
    const struct { double far6, W7, far7; } ducts[] = {{0, 10, 0}, {0.02, 10.2, 0.04}};
    for (const auto& duct : ducts) {
        for (const double asked : {3000.0, 5000.0, 8000.0}) {
            SCOPED_TRACE(testing::Message() << duct.far7 << " " << asked);
            double A6 = 0, T7 = asked, P7 = 0, XM7 = 0;
            rayleigh(10, 0.3, 2e5, 800, duct.far6, 0, duct.W7, duct.far7, &A6, &T7, &P7, &XM7);
            EXPECT_EQ(XM7, 1);
            EXPECT_LT(T7, 0.8 * asked);

            const double R6 = GasConstant(duct.far6, 0), R7 = GasConstant(duct.far7, 0);
            const Static inlet = at_mach(0.3, 800, 2e5, duct.far6, 0);
            const Static exit = at_mach(1, T7, P7, duct.far7, 0);
            EXPECT_NEAR(A6 * mass_flux(inlet, R6) / 10, 1, 1e-5);
            EXPECT_NEAR(A6 * mass_flux(exit, R7) / duct.W7, 1, 1e-5);
            EXPECT_NEAR((duct.W7 * exit.V + exit.Ps * A6) / (10 * inlet.V + inlet.Ps * A6), 1, 1e-5);
        }
    }
}

TEST_F(Flow, ReheatKeepsTheImpulse) {
    double A = 0, T7 = 1900, P7 = 0;
    rayleigh(50, 0.22, 3e5, 900, 0.015, 0.01, 51.6, 0.048, &A, &T7, &P7, nullptr);
    const auto impulse = [&](double W, double P, double T, double far) {
        Static s;
        static_conditions(W, A, P, T, hg(T, far, 0.01), phig(T, far, 0.01), far, 0.01, nullptr, &s.Ps, &s.Ts, &s.V,
                          &s.XM);
        return W * s.V + s.Ps * A;
    };
    EXPECT_NEAR(impulse(51.6, P7, T7, 0.048) / impulse(50, 3e5, 900, 0.015), 1, 1e-4);
}

TEST_F(Flow, StaticConditionsAndRequiredPressureAreInverses) {
    const auto in_area = [](double A, double* A_sonic = nullptr) {
        Static s;
        static_conditions(10, A, 2e5, 300, hg(300, 0, 0), phig(300, 0, 0), 0, 0, A_sonic, &s.Ps, &s.Ts, &s.V, &s.XM);
        return s;
    };
    double A_sonic = 0;
    EXPECT_EQ(in_area(0.001, &A_sonic).XM, 1);
    EXPECT_NEAR(A_sonic, 10 * std::sqrt(300) / (0.040418 * 2e5), 0.002 * A_sonic);
    EXPECT_NEAR(in_area(1.3398 * A_sonic).XM, 0.5, 0.002);
    for (const double ratio : {1.00001, 1.1, 3.0, 20.0}) {
        EXPECT_NEAR(P_required(10, 0, 0, 300, in_area(ratio * A_sonic).Ps, ratio * A_sonic), 2e5, 20) << ratio;
    }
    EXPECT_NEAR(P_required(20, 0, 0, 300, 5e4, A_sonic), 4e5, 20);
}

TEST_F(Flow, FlapsFindTheirDesignAngleAgainAndRefuseAThroatWiderThanTheirInlet) {
    double A7 = 0, A8 = 0, alfa8 = 0, lpet8 = 0, cd8 = 0;
    const auto set = [&](EntholibFlag Design, double Ae8) {
        int32_t error = -1;
        DischargeCoefficient(Design, 0, 1, 1, 1.5, Ae8, 20, 0, &A7, &A8, &alfa8, &lpet8, &cd8, &error);
        return error;
    };
    EXPECT_EQ(set(1, 0.187), 0);
    EXPECT_NEAR(cd8, 1 - 0.04 - 0.025, 1e-12);
    EXPECT_NEAR(A7, 0.32, 1e-12);
    for (const double start : {0.0, 0.9, 1.0}) {
        cd8 = start;
        EXPECT_EQ(set(0, 0.187), 0);
        EXPECT_NEAR(alfa8, 20, 0.001);
        EXPECT_NEAR(A8, 0.2, 1e-6);
    }
    EXPECT_EQ(set(0, 0.4), 800);
}

TEST_F(Flow, FlapsAreLaidOutForTheirAngleAndPressureRatio) {
    constexpr double Ae8 = 0.2;
    constexpr double pi = 3.141592653589793;
    const struct {
        const char* layout;
        EntholibFlag reheat;
        uint8_t SNozzle, SNzCalc;
        double Pqamb, alfa8ds, ZCD8;
        double cd8, inlet_over_throat;  // A7/A8 of the geometry, 0 when none is laid out
    } cases[] = {
        // Below a pressure ratio of 2 the convergent nozzle loses (0.1 * 1.2 - 0.4) * 1.2 + 0.4 = 0.064 more.
        {"low ratio", 0, 1, 1, 1.2, 20, 0, 1 - 0.04 - 0.064, 1.6},
        {"ratio of 2", 0, 1, 1, 2.0, 20, 0, 1 - 0.04, 1.6},
        {"con-di", 0, 2, 1, 1.2, 20, 0, 1 - 0.04, 1.6},
        {"with reheat", 1, 1, 1, 3.0, 15, 0, 1 - 0.03, 2.5},
        {"no angle", 0, 1, 1, 1.2, 0, 0, 1, 1.6},
        {"given coefficient", 1, 1, 2, 1.2, 20, 0.95, 0.95, 0},
    };
    for (const auto& c : cases) {
        double A7 = -1, A8 = -1, alfa8 = -1, lpet8 = -1, cd8 = -1;
        int32_t error = -1;
        DischargeCoefficient(1, c.reheat, c.SNozzle, c.SNzCalc, c.Pqamb, Ae8, c.alfa8ds, c.ZCD8, &A7, &A8, &alfa8,
                             &lpet8, &cd8, &error);
        EXPECT_EQ(error, 0) << c.layout;
        EXPECT_NEAR(cd8, c.cd8, 1e-12) << c.layout;
        EXPECT_NEAR(A8, Ae8 / c.cd8, 1e-12) << c.layout;
        EXPECT_NEAR(A7, c.inlet_over_throat * A8, 1e-12) << c.layout;
        if (c.inlet_over_throat == 0) {
            EXPECT_EQ(alfa8, 0) << c.layout;
            EXPECT_EQ(lpet8, 0) << c.layout;
        } else if (c.alfa8ds == 0) {
            EXPECT_EQ(lpet8, 1e20) << c.layout;
        } else {
            // Degrees go to radians by 57.29583, as everywhere in the nozzle.
            const double flaps = (std::sqrt(A7 / pi) - std::sqrt(A8 / pi)) / std::sin(c.alfa8ds / 57.29583);
            EXPECT_NEAR(lpet8 / flaps, 1, 1e-12) << c.layout;
            EXPECT_EQ(alfa8, c.alfa8ds) << c.layout;
        }
    }
}

TEST_F(Flow, FlapsWithNextToNoAngleOpenWithoutAnError) {
    for (const double alfa8ds : {0.0, 0.007}) {
        double A7 = 0, lpet8 = 0, cd8 = 0;
        int32_t error = -1;
        DischargeCoefficient(1, 1, 2, 1, 3, 0.3, alfa8ds, 0, &A7, nullptr, nullptr, &lpet8, &cd8, &error);
        DischargeCoefficient(0, 1, 2, 1, 3, 0.6, alfa8ds, 0, &A7, nullptr, nullptr, &lpet8, &cd8, &error);
        EXPECT_EQ(error, 0) << alfa8ds;
        EXPECT_NEAR(cd8, 1, 1e-5);
    }
}

}  // namespace
}  // namespace zuv::test
