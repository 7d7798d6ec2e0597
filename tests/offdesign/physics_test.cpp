// What the exports do not show of a matched engine: spool speeds, powers and water.

#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

// A read-only view of the global cycle: it shows whatever point was solved last, so a value needed
// later has to be copied before the next run.
const CycleState& c = cycle;

TEST_F(OffDesignTask, TheFuelsEnergyLeavesThroughNozzleAndShaft) {
    for (const double layout : {0, 1, 2}) {
        for (const double place : {0, 1}) {
            set("Input", {{"B_Map", layout}, {"BldLoc", place}, {"WBLDq21", 0.05}, {"hr_hdbld", 0.5}});
            set("Input", {{"e_mech_H", 1}, {"e_mech_L", 1}, {"PWX", 500}});
            ASSERT_TRUE(prepare());
            ASSERT_TRUE(run_to(0.6));
            // With both mechanical efficiencies at 1 no shaft loss needs a term in this balance.
            const double released = c.WF * c.e34 * 42.9e6;
            // The enthalpy flow at the nozzle less that at the inlet, plus the 500 kW taken from
            // the shaft in watts. The handling bleed has no term of its own, so its heat has to
            // turn up in the nozzle flow.
            const double gained = c.W8 * hg(c.T8, c.gas8) - c.W2 * hg(c.T2, air(0)) + 500e3;
            EXPECT_NEAR(gained / released, 1, 0.005) << layout << place;
        }
    }
}

TEST_F(OffDesignTask, ACompressorThatPassesLessMustTurnFaster) {
    const struct {
        double layout;
        VariableCompressor compressor;
        const char* wear;
        // A pointer to member picks the spool that drives the compressor. It is applied to the
        // cycle after the run.
        double CycleState::*speed;
    } cases[] = {
        {0, VariableCompressor::fan, "d_W_LPC", &CycleState::XN_LPC},
        {1, VariableCompressor::inner_fan, "d_W_IPC", &CycleState::XN_LPC},
        {0, VariableCompressor::hpc, "d_W_HPC", &CycleState::XN_HPC},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.wear);
        // Each run starts from a restored model, so two results differ by the inputs named and by
        // nothing left from the run before.
        const auto speed_with = [&](const Settings& inputs, VariableCompressor vanes) {
            restore_model();
            set("Input", inputs);
            set("Input", {{"B_Map", each.layout}});
            set("Variable Geometry", {{"Compressor", static_cast<double>(vanes)}, {"a_vg", 1}, {"b_vg", 1}});
            // An ASSERT would not compile in a lambda that returns a value. The point is not run
            // if the preparation fails.
            EXPECT_TRUE(prepare() && run_to(0.8));
            return c.*each.speed;
        };
        const double nominal = speed_with({}, each.compressor);
        EXPECT_GT(speed_with({{each.wear, -4}}, each.compressor), nominal + 0.002);
        EXPECT_GT(speed_with({{"d_VG", -4}}, each.compressor), nominal + 0.002);
        // The comparison is exact: with no variable compressor selected, the vane setting must not
        // enter the calculation at all.
        EXPECT_EQ(speed_with({{"d_VG", -4}}, VariableCompressor::none), nominal);
    }
}

TEST_F(OffDesignTask, FoggingCoolsTheInletByTheHeatOfEvaporation) {
    set("Input", {{"SFog", 2}, {"FogHum", 95}});
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(run_to(0.9));
    // Dry air of 15 degrees C has a wet-bulb temperature of 3.2 degrees C.
    EXPECT_NEAR(c.T2, 276.8, 0.5);
    // The heat taken up by the vapour over the heat given off by the air, in kJ per kg of dry air:
    // cooling by 11.35 K gives 11.4, enough for about 0.0046 of water at 2470 kJ/kg.
    EXPECT_NEAR(c.war2 * 2470 / (1.005 * (c.T1 - c.T2)), 1, 0.03);
    // The ratio of water to air must not change between inlet and nozzle, as fogging adds water
    // ahead of the engine only.
    EXPECT_NEAR(c.gas8.war / c.war2, 1, 0.01);
}

TEST_F(OffDesignTask, AllOversprayLeavesTheNozzleAsVapour) {
    for (const double layout : {0, 1, 2}) {
        for (const double evaporation : {0.00001, 0.00005, 0.0002}) {
            SCOPED_TRACE(::testing::Message() << "layout " << layout << ", evaporation " << evaporation);
            set("Input", {{"B_Map", layout}, {"SFog", 2}, {"FogHum", 100}, {"dwarl2", 0}});
            // The model is not restored between the rounds, so the overspray of the round before
            // has to be set back to 0 for the reference run.
            ASSERT_TRUE(prepare() && run_to(0.9));
            const double T3_fogged = c.T3;

            set("Input", {{"dwarl2", 0.01}, {"dwarlqt", evaporation}, {"cPWlLPC", 20}, {"cPWlHPC", 20}});
            ASSERT_TRUE(prepare() && run_to(0.9));
            // The inlet flow contains the vapour but not the liquid. With a war2 of 0.005, each kg
            // of dry air must leave as 1.015 kg besides the fuel.
            const double dry_air = c.W2 / (1 + c.war2);
            EXPECT_NEAR((c.W8 - c.WF) / dry_air, 1 + c.war2 + 0.01, 0.0012);
            EXPECT_NEAR(c.gas8.war, c.war2 + 0.01, 0.0003);
            // Evaporating 1 % of water takes the heat of about 24 K.
            EXPECT_LT(c.T3, T3_fogged - 15);
        }
    }
}

}  // namespace
}  // namespace zuv::test
