// What goes into the engine comes out of it.

#include "host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

constexpr double FHV = 42.9e6;
// In W, as all heat and power here; the key PWX takes kW, hence the division by 1000 in SetUp().
constexpr double offtake = 150e3;
constexpr double e_mech_H = 0.99, e_mech_L = 0.98;
// The bleed is a fixed 0.4 kg/s plus 2 % of W25, and it leaves with the enthalpy at 45 % of the
// rise from h21 to h3.
constexpr double bleed_flow = 0.4, bleed_share = 0.02, bleed_enthalpy = 0.45;
constexpr double recirculated = 0.01, recirculated_enthalpy = 0.3;
constexpr double bypass_leak = 0.015;
// Unlike the other bleeds this one stays in the engine, so it is missing from the flows counted as
// lost below.
constexpr double handling_bleed = 0.03;
constexpr double reheat_efficiency = 0.9;
constexpr double liner_air = 0.1;

class Balance : public Host {
protected:
    void SetUp() override {
        ASSERT_EQ(ReadGasProperties(1).error, Error::none);
        set_inputs({{"PWX", offtake / 1000},
                    {"e_mech_H", e_mech_H},
                    {"e_mech_L", e_mech_L},
                    {"e34ds", 1},
                    {"ZP13q2", 2.5},
                    {"WBLDq21", handling_bleed},
                    {"hr_hdbld", 0.25},
                    {"ZWBLD", bleed_flow},
                    {"ZWBLq25", bleed_share},
                    {"Hr_bld", bleed_enthalpy},
                    {"Wreciq25", recirculated},
                    {"hr_reci", recirculated_enthalpy},
                    {"WLkBq25", 0.01},
                    {"WLkLPq25", 0.012},
                    {"WLkByp", bypass_leak},
                    {"HNGV_LPT", 0.7},
                    {"Hr_LPT_C", 0.5}});
    }

    static double h(double T, double far = 0) { return hg(T, {.far = far}); }

    /// The flow of enthalpy at a station that has `WF` of fuel in its flow `W`.
    static double enthalpy_flow(double W, double T, double WF) { return W * h(T, WF / (W - WF)); }

    // Closes the balance of mass first, then the heat of the two burners, and last the enthalpy of
    // the whole engine. The terms are rebuilt from the printed results and the inputs above, so a
    // stream that the cycle drops or counts twice leaves a gap.
    static void expect_balance() {
        ASSERT_EQ(init(), 0);
        const DesignPoint p = design_point();
        ASSERT_EQ(p.status, 0);
        const double WF = p[ds::WF];
        const double WFRH = p[ds::WFRH];

        // A design point takes its inlet air as given, so the recirculated air counts as lost.
        const double W_bleed = bleed_flow + bleed_share * p[ds::W25];
        const double W_recirculated = recirculated * p[ds::W25];
        const double W_leak = bypass_leak * p[ds::W13];
        EXPECT_NEAR(p[ds::W8] + W_bleed + W_recirculated + W_leak, p[ds::W2] + p[ds::WF_total], 1e-9);
        EXPECT_NEAR(p[ds::WBHDq21], handling_bleed, 1e-12);
        EXPECT_NEAR(p[ds::WBLDq25], W_bleed / p[ds::W25], 1e-12);

        const double h2 = h(p[ds::T2]), h21 = h(p[ds::T21]), h13 = h(p[ds::T13]), h3 = h(p[ds::T3]);
        // The air enters at h3 and the fuel brings no enthalpy of its own, so the difference is
        // the heat released.
        const double burner_heat = enthalpy_flow(p[ds::W4], p[ds::T4], WF) - (p[ds::W4] - WF) * h3;
        const double reheat_heat =
            enthalpy_flow(p[ds::W64] + WFRH, p[ds::T7], WF + WFRH) - enthalpy_flow(p[ds::W64], p[ds::T64], WF);
        // Dissociation keeps a little of the fuel's heat.
        EXPECT_NEAR(burner_heat, WF * FHV, 0.01 * WF * FHV);
        // Without reheat WFRH is zero and so is the expected heat; the added 1 W keeps the
        // tolerance from vanishing.
        EXPECT_NEAR(reheat_heat, reheat_efficiency * WFRH * FHV, 0.025 * WFRH * FHV + 1);

        const double fan_power = p[ds::W21] * (h21 - h2) + p[ds::W13] * (h13 - h2);
        // The results do not give the turbine's work directly, so its expansion is computed again
        // from T41 and the pressure ratio; 0.89 has to agree with the efficiency in the model.
        const Process hpt = power_turbine(false, p[ds::T41], {.far = WF / (p[ds::W41] - WF)}, p[ds::P4q44], 0.89);
        // The high-pressure loss is a share of what the turbine gives, the low-pressure one is
        // added to what the fan takes: at 0.98 the turbine must deliver 1 / 0.98 of the fan power,
        // so 2.04 % of it is lost.
        const double shaft_losses = offtake + (1 - e_mech_H) * p[ds::W41] * hpt.dh + (1 / e_mech_L - 1) * fan_power;
        const double overboard = W_bleed * (h21 + bleed_enthalpy * (h3 - h21)) +
                                 W_recirculated * (h21 + recirculated_enthalpy * (h3 - h21)) + W_leak * h13;
        // The heat is the one found from the stations, not WF * FHV, so dissociation does not
        // widen this tolerance.
        EXPECT_NEAR(enthalpy_flow(p[ds::W8], p[ds::T8], WF + WFRH) + overboard + shaft_losses,
                    p[ds::W2] * h2 + burner_heat + reheat_heat, 1e-4 * burner_heat);
    }
};

TEST_F(Balance, HoldsWithEveryBleedLeakAndCoolingStream) {
    for (const double inside_hpc : {0, 1}) {
        SCOPED_TRACE(inside_hpc);
        set_inputs({{"BldLoc", inside_hpc}});
        expect_balance();
    }
}

TEST_F(Balance, HoldsWithReheat) {
    set_inputs({{"ZT7", 1800}, {"etaRhds", reheat_efficiency}, {"WclqW", liner_air}});
    // The same temperature, efficiency and liner share go in under the second set of keys, so both
    // reheat positions are held to the same numbers.
    set_inputs({{"Z_T7", 1800}, {"Z_etaRh", reheat_efficiency}, {"Z_WclqW", liner_air}, {"XM64_ds", 0.2}});
    for (const double position : {2, 3}) {
        SCOPED_TRACE(position);
        set_inputs({{"SReheat", position}});
        expect_balance();
        const DesignPoint p = design_result();
        EXPECT_NEAR(p[ds::T7], 1800, 1e-6);
        // The liner air, a tenth of W16, bypasses the mixer but is back in the flow by station 8,
        // or the mass balance above would not close.
        EXPECT_NEAR(p[ds::W64], p[ds::W6] + (1 - liner_air) * p[ds::W16], 1e-9);
    }
}

}  // namespace
}  // namespace zuv::test
