// Humid air on the test bed: the burners burn what the dry air needs.

#include <cmath>

#include "host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

constexpr double FHV = 42.9e6;
constexpr double reheat_efficiency = 0.9;

/// Buck's saturation pressure over water with his enhancement factor for moist air. T in K, p and result in kPa.
double saturation_pressure(double T, double p) {
    const double t = T - 273.15;
    return 0.61121 * std::exp(17.502 * t / (240.97 + t)) * (1.0007 + 3.46e-5 * p);
}

/// The vapour per kg of dry air at a relative humidity in %.
double war_at(double humidity, double T, double p) {
    const double pv = humidity / 100 * saturation_pressure(T, p);
    return 0.622 * pv / (p - pv);
}

/// What SetPar_DS would write, as keys of the model file, for a host that keeps the model's test bed.
Settings design_keys(const Engine& engine) {
    static constexpr const char* keys[] = {"P25q21",   "P45q44_r", "e34ds",    "WClN1_HT", "WClR1_HT", "WClN1_LT",
                                           "WClR1_LT", "PWX",      "e_mech_H", "e_mech_L", "P4q3",     "P6q5",
                                           "P63q6ds",  "P163q16",  "P8q64",    "e_mix",    "XM64_ds"};
    Settings settings{{"ZP2q1", -0.99}, {"SP2q1Byp", 1}, {"e34C", 1.6},     {"BldLoc", 0},     {"WBLDq21", 0},
                      {"hr_hdbld", 0},  {"WLkBq25", 0},  {"ZWBLD", 0},      {"ZWBLq25", 0},    {"Hr_bld", 1},
                      {"Wreciq25", 0},  {"hr_reci", 1},  {"WClN2_HT", 0},   {"WClR2_HT", 0},   {"dmCl_HT", 0},
                      {"WClN2_LT", 0},  {"WClR2_LT", 0}, {"HNGV_LPT", 0.6}, {"Hr_LPT_C", 0.6}, {"WLkLPq25", 0},
                      {"WLkByp", 0},    {"ECoolAir", 0}, {"EBldAir", 0},    {"A64_ds", 0},     {"B_Map", 0},
                      {"stg_HPT", 1},   {"stg_LPT", 1},  {"FHV", 42.9}};
    for (std::size_t k = 0; k < std::size(keys); ++k) settings.emplace_back(keys[k], engine.others[k]);
    return settings;
}

// An engine computed with NASA pyCycle.
constexpr Engine simple_engine{{60, 1450, 1, 7, 0.86, 2.5, 3.01, 0.87, 0.88, 0.89, 0.9, 1, 0, 1, 0},
                               {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0.25}};

class HumidAir : public Host {
protected:
    void SetUp() override { ASSERT_EQ(ReadGasProperties(1).error, Error::none); }

    /// The design point of `simple_engine` on a test bed at 70 kPa, from the sample model with `more` changed.
    DesignPoint on_test_bed(double T, double humidity, const Settings& more = {}) const {
        restore_model();
        set_inputs(design_keys(simple_engine));
        set_inputs({{"SAmbient", 2}, {"ZT1", T}, {"ZP1", 70}, {"ZPamb", 70}, {"ZhumidTB", humidity}});
        set_inputs(more);
        EXPECT_EQ(init(), 0);
        set_test_data(simple_engine.parameters);
        return design_point();
    }
};

/// The burner's rise of enthalpy over the heat of its fuel. Fuel-air ratios count the fuel per kg of dry air.
double burner_balance(const DesignPoint& p, double war) {
    const double W31 = p[ds::W4] - p[ds::WF];
    const double Wa = W31 / (1 + war);
    const double rise = p[ds::W4] * hg(p[ds::T4], {.far = p[ds::WF] / Wa, .war = war}) - W31 * hg(p[ds::T3], air(war));
    return rise / (p[ds::WF] * FHV);
}

double reheat_balance(const DesignPoint& p, double war) {
    const double Wa = (p[ds::W64] - p[ds::WF]) / (1 + war);
    const double WF_total = p[ds::WF] + p[ds::WFRH];
    const double rise = (p[ds::W64] + p[ds::WFRH]) * hg(p[ds::T7], {.far = WF_total / Wa, .war = war}) -
                        p[ds::W64] * hg(p[ds::T64], {.far = p[ds::WF] / Wa, .war = war});
    return rise / (reheat_efficiency * p[ds::WFRH] * FHV);
}

TEST_F(HumidAir, TheBurnersHeatTheDryAirAndItsVapourWithTheFuelTheyBurn) {
    const Settings reheat{{"SReheat", 2}, {"ZT7", 1800}, {"etaRhds", reheat_efficiency}, {"WclqW", 0}};
    for (const double humidity : {0, 30, 60, 90}) {
        const double war = war_at(humidity, 308.15, 70);
        SCOPED_TRACE(testing::Message() << "war " << war);
        const DesignPoint point = on_test_bed(308.15, humidity);
        ASSERT_EQ(point.status, 0);
        // The standard fuel's factor on the rise and the equilibrium of the combustion tables stay below 0.3 %.
        EXPECT_NEAR(burner_balance(point, war), 1, 0.003);

        // Burning the measured fuel flow gives back the temperature it was measured at.
        const DesignPoint analysed = on_test_bed(308.15, humidity,
                                                 {{"STestAn", 2},
                                                  {"P13_m", point[ds::P13]},
                                                  {"T13_m", point[ds::T13]},
                                                  {"P21_m", point[ds::P21]},
                                                  {"T21_m", point[ds::T21]},
                                                  {"P3_m", point[ds::P3]},
                                                  {"T3_m", point[ds::T3]},
                                                  {"WF_m", point[ds::WF]},
                                                  {"P44_m", point[ds::P44]},
                                                  {"P5_m", point[ds::P5]}});
        ASSERT_EQ(analysed.status, 0);
        EXPECT_NEAR(analysed[ds::T4], 1450, 0.05);
        EXPECT_DOUBLE_EQ(analysed[ds::WF], point[ds::WF]);
        // The turbines expand the burner's gas as in the point measured, so they show the efficiencies it had.
        EXPECT_NEAR(analysed[ds::e444is], 0.89, 1e-5);
        EXPECT_NEAR(analysed[ds::e455is], 0.9, 1e-5);

        const DesignPoint reheated = on_test_bed(308.15, humidity, reheat);
        ASSERT_EQ(reheated.status, 0);
        EXPECT_NEAR(burner_balance(reheated, war), 1, 0.003);
        // Its equivalent inlet temperature costs the reheat about 1 %.
        EXPECT_NEAR(reheat_balance(reheated, war), 1, 0.015);
    }
}

TEST_F(HumidAir, AgreesWithAnIndependentCycleProgram) {
    // NASA pyCycle: the fuel flow with the gas in equilibrium, the rest with a fixed composition.
    constexpr std::size_t compared[] = {ds::W2,  ds::WF,  ds::FN,  ds::T21, ds::P21, ds::T13, ds::P13,
                                        ds::T3,  ds::P3,  ds::T41, ds::P44, ds::T45, ds::T5,  ds::P5,
                                        ds::P16, ds::T64, ds::P64, ds::A8,  ds::XM8};
    struct Reference {
        double T, humidity;
        std::array<double, std::size(compared)> results;
    };
    constexpr Reference references[] = {
        {288,
         65.386394,
         {40.92399, 0.4475547, 25.9043, 386.4996, 173.25, 408.2634, 208.593, 705.9766, 1212.75, 1450, 452.9858,
          1187.349, 1007.824, 209.3017, 208.593, 725.6754, 208.4492, 0.134034, 1}},
        {308.15,
         0,
         {39.68222, 0.4038141, 23.78474, 413.6029, 173.25, 436.869, 208.593, 753.5839, 1212.75, 1450, 418.1873,
          1166.448, 971.9834, 178.62, 208.593, 718.8106, 185.5328, 0.1446866, 1}},
    };
    for (const Reference& reference : references) {
        SCOPED_TRACE(reference.T);
        const DesignPoint point = on_test_bed(reference.T, reference.humidity);
        ASSERT_EQ(point.status, 0);
        for (std::size_t k = 0; k < std::size(compared); ++k) {
            // The standard fuel's factor lowers the fuel flow by 0.3 %; beyond 0.5 % it is a fault.
            const double tolerance = compared[k] == ds::WF ? 0.005 : 0.0025;
            EXPECT_NEAR(point[compared[k]] / reference.results[k], 1, tolerance) << "result " << compared[k];
        }
    }
}

}  // namespace
}  // namespace zuv::test
