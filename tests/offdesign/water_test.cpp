// Fogging, overspray and the liquid water that the engine carries, at matched operating points.

#include "offdesign/task_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

const CycleState& c = cycle;

// Little of the overspray evaporates in each compressor, so liquid water reaches the HPC, its exit and the bypass.
const Settings overspray{{"SFog", 2}, {"FogHum", 100}, {"dwarl2", 0.01}, {"dwarlqt", 0.00001}};

TEST_F(OffDesignTask, FoggingBeyondSaturationSpraysLiquidWaterInStepsOfTheLastTenPercent) {
    const auto fogged_to = [this](double humidity) {
        set("Input", {{"SFog", 2}, {"FogHum", humidity}, {"dwarl2", 0}});
        EXPECT_TRUE(prepare() && run_to(0.9));
        return cycle;
    };
    const CycleState at_90 = fogged_to(90);
    const CycleState saturated = fogged_to(100);
    ASSERT_GT(saturated.war2, at_90.war2);
    ASSERT_EQ(saturated.warl2, 0);
    for (const double humidity : {110, 125}) {
        SCOPED_TRACE(humidity);
        fogged_to(humidity);
        // The air is saturated as at 100 %; the rest stays liquid.
        EXPECT_NEAR(c.T2, saturated.T2, 1e-9);
        EXPECT_NEAR(c.war2, saturated.war2, 1e-12);
        EXPECT_NEAR(c.warl2, (humidity - 100) / 10 * (saturated.war2 - at_90.war2), 1e-12);

        // The fogging water is the vapour gained and the liquid carried, and all of it leaves through the nozzle.
        const double Wa2 = c.W2 / (1 + c.war2);
        EXPECT_NEAR(c.WH2OFog, (c.war2 - c.war0) * Wa2, 1e-12);
        EXPECT_NEAR(c.WH2OOvr, c.warl2 * Wa2, 1e-12);
        EXPECT_NEAR(c.gas8.war, c.war0 + (c.WH2OFog + c.WH2OOvr) / Wa2, 1e-9);
    }
}

TEST_F(OffDesignTask, TheHpcCompressesTheLiquidWaterOfTheAirThatPassesTheHandlingBleed) {
    const struct {
        const char* name;
        Settings bleed;
        bool at_hpc_face;
    } cases[] = {
        {"no handling bleed", {{"WBLDq21", 0}}, false},
        {"handling bleed ahead of the HPC", {{"WBLDq21", 0.05}, {"BldLoc", 0}}, false},
        {"handling bleed at the HPC's face", {{"WBLDq21", 0.05}, {"BldLoc", 1}, {"hr_hdbld", 0}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        restore_model();
        set("Input", each.bleed);
        set("Input", overspray);
        ASSERT_TRUE(prepare() && run_to(0.9));
        ASSERT_GT(c.warl25, 0.005);
        const double compressed = c.W25 - (each.at_hpc_face ? c.WHDBld : 0);
        // Fan and HPC map agree on the core flow as far as the iteration does.
        EXPECT_NEAR(c.WH2Ol25 / (c.warl25 * compressed / (1 + c.war25)), 1, 2e-3);
    }
}

TEST_F(OffDesignTask, TheWaterLeftAtTheHpcExitIsCountedBeforeTheRecirculatedAirLeaves) {
    for (const double h_r : {0.5, 1.0}) {
        SCOPED_TRACE(h_r);
        set("Input", {{"Wreciq25", 0.02}, {"hr_reci", h_r}});
        set("Input", overspray);
        ASSERT_TRUE(prepare() && run_to(0.9));
        ASSERT_GT(c.warl30, 0.002);
        // Air recirculated from inside the HPC has left W3.
        const double W3 = c.W3 + (h_r < 1 ? 0.02 * c.W25 : 0);
        EXPECT_NEAR(c.WH2Ol3, c.warl30 * W3 / (1 + c.war3), 1e-12);
    }
}

TEST_F(OffDesignTask, TheBypassWaterEvaporatesIntoTheMixedFlowAndReachesTheReheat) {
    const struct {
        const char* name;
        double reheat;
        double nozzle_air;  ///< of W16
    } cases[] = {
        {"no reheat", 1, 0},
        {"reheat", 2, 0},
        {"reheat and nozzle air", 2, 0.1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        restore_model();
        set("Input", {{"ZT7", 1700}, {"XM64_ds", 0.2}});
        set("Input", {{"SReheat", each.reheat}, {"WclqW", each.nozzle_air}});
        set("Input", overspray);
        ASSERT_TRUE(prepare() && run_to(0.9));
        ASSERT_GT(c.warl16, 0.005);
        EXPECT_EQ(c.WFRH > 0, each.reheat > 1);

        // Without nozzle air the jet pipe carries all the water that the engine took in, as vapour.
        if (each.nozzle_air == 0) {
            EXPECT_NEAR(c.gas7.war, c.war2 + c.warl2, 1e-9);
        }

        // The mixed flow pays at least for the vapour at the bypass temperature, at most for vapour at its own.
        const double WH2Ol = (1 - each.nozzle_air) * c.warl16 * c.W16 / (1 + c.war16);
        const double pv = PartialP(1000 * c.P16, c.warl16);
        const auto vapour_at = [&](double T) { return WH2Ol * double(HDrySteam(T, pv) - HLiquidWater(c.TH2OInj)); };
        const double paid = c.W64 * (hg(c.T64, c.gas64) - hg(c.T65, c.gas64));
        EXPECT_GT(paid, vapour_at(c.T16));
        EXPECT_LT(paid, vapour_at(c.T64));
    }
}

}  // namespace
}  // namespace zuv::test
