// The core-to-bypass heat exchanger between the HPC exit and the burner.

#include "sample_cycle.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

using CoreExchanger = SampleCycle;
constexpr const CycleState& c = cycle;

TEST_F(CoreExchanger, TheBypassReceivesWhatAllTheCooledCoreAirGives) {
    const struct {
        const char* name;
        Inputs inputs;
        double leaving_at_T31;  ///< besides the burner air, over W25
    } cases[] = {
        {"HPT cooling air", {{"WClN1_HT", 0.06}, {"WClR1_HT", 0.04}}, 0.1},
        {"cooling air, leaks and humid air",
         {{"WClN1_HT", 0.06}, {"WClR1_HT", 0.04}, {"WLkBq25", 0.02}, {"WLkLPq25", 0.01}, {"ZhumidTB", 60}},
         0.13},
        {"no cooling air", {{"WClN1_HT", 0}, {"WClR1_HT", 0}}, 0},
        {"a bypass weaker than the core", {{"WClN1_HT", 0.06}, {"WClR1_HT", 0.04}, {"BPR_des", 0.45}}, 0.1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Inputs inputs = each.inputs;
        inputs.emplace_back("ECoreByp", 0.2);
        ASSERT_TRUE(design(inputs).sound());
        ASSERT_GT(c.dT13Core, 10);

        // Each stream's heat is its inlet's specific heat times its flow and its change of temperature.
        const double received = cpg(c.T13, air(c.war2)) * c.W13 * c.dT13Core;
        const double given = cpg(c.T3, air(c.war3)) * (c.W31 + each.leaving_at_T31 * c.W25) * (c.T3 - c.T31);
        EXPECT_NEAR(received / given, 1, 1e-6);
        // The weaker stream goes a fifth of the way to the other's inlet temperature.
        EXPECT_NEAR(std::max(c.dT13Core, c.T3 - c.T31), 0.2 * (c.T3 - c.T13), 1e-9);
    }
}

TEST_F(CoreExchanger, WhatJoinsOrLeavesTheBypassSharesTheHeatOfTheFansOuterFlow) {
    const struct {
        const char* name;
        Inputs inputs;
        double reaching_16;  ///< the share of the exchanger's heat that reaches station 16
    } cases[] = {
        {"handling bleed ahead of the HPC", {{"WBLDq21", 0.05}, {"BldLoc", 0}}, 1},
        {"handling bleed from inside the HPC", {{"WBLDq21", 0.05}, {"BldLoc", 1}, {"hr_hdbld", 0.5}}, 1},
        // The leak leaves the duct behind the exchanger, as warm as the air that stays.
        {"bypass leak", {{"WLkByp", 0.03}}, 0.97},
    };
    for (const auto& [name, inputs, reaching_16] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(design(inputs).sound());
        const double T16_unheated = c.T16;
        Inputs heated = inputs;
        heated.emplace_back("ECoreByp", 0.2);
        ASSERT_TRUE(design(heated).sound());
        ASSERT_NE(c.W16, c.W13);

        const double received = cpg(c.T13, air(c.war2)) * c.W16 * (c.T16 - T16_unheated);
        const double given = cpg(c.T3, air(c.war3)) * (c.W31 + 0.1 * c.W25) * (c.T3 - c.T31);
        EXPECT_NEAR(received / given, reaching_16, 1e-4);
    }
}

TEST_F(CoreExchanger, APerfectExchangerWarmsTheWeakerBypassToTheCoresTemperatureAndNoFurther) {
    for (const double leak : {0.0, 0.05, 0.2}) {
        SCOPED_TRACE(leak);
        ASSERT_TRUE(design({{"BPR_des", 0.45}, {"ECoreByp", 1}, {"WLkByp", leak}}).sound());
        EXPECT_NEAR(c.T16, c.T3, 1e-3);
    }
}

}  // namespace
}  // namespace zuv::test
