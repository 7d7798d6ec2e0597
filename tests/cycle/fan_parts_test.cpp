// The fan read from its maps off-design in each layout: the split of its flow, the inner part or booster, and the
// surge margins.

#include <cmath>

#include "cycle/ZUV_EvalMaps.h"
#include "cycle/plain_maps.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

/// Flow as the plain map's, efficiency 0.7 + 0.1 s + 0.04 b, pressure ratio 3 s + 2 b - 0.8. Its surge line stands 0.4
/// above the pressure ratio of beta 0.9.
const std::string inner_map = R"(99 Inner fan
Reynolds: RNI=0.1 f=0.9 RNI=1 f=1
Mass Flow
4.006 0 0.25 0.5 0.75
1
0.6 60 57.5 55 52.5
50
0.9 90 87.5 85 82.5
80
1.2 120 117.5 115 112.5
110
Efficiency
4.006 0 0.25 0.5 0.75
1
0.6 0.76 0.77 0.78 0.79
0.80
0.9 0.79 0.80 0.81 0.82
0.83
1.2 0.82 0.83 0.84 0.85
0.86
Pressure Ratio
4.006 0 0.25 0.5 0.75
1
0.6 1.0 1.5 2.0 2.5
3.0
0.9 1.9 2.4 2.9 3.4
3.9
1.2 2.8 3.3 3.8 4.3
4.8
Surge Line
2.004 51 81 111
0 3.2 4.1 5.0
)";

/// A fan whose outer map is the plain one, unscaled, and whose inner part or booster has `inner_map`, scaled to a
/// design pressure ratio of 1.5 and an efficiency of 0.88. Cold air, and an intake that loses more of the core's
/// pressure.
class FanParts : public PlainMaps {
protected:
    static constexpr double T2 = 258.15;
    static constexpr double P02 = 95000;
    static constexpr double P12 = 100000;
    static constexpr double BPR = 4;

    FanParts() {
        for (const char* name : {"LPC02.MAP", "IPC01.MAP"}) folder.write(name, inner_map);
        design_two_spool_engine(19);
        LPC.beta = 0.5;
        IPC.beta = 0.4;

        cycle.T2 = T2;
        cycle.P02 = P02;
        cycle.P12 = P12;
        cycle.BPR = cycle.ZBPR = BPR;
        // On the speed line 0.9 of both maps.
        cycle.XN_LPC = 0.9 * root_theta() * LPC.ds_spd;
    }

    static double root_theta() { return std::sqrt(T2 / 288.15 * GasConstant(air(0)) / 287.05); }
};

TEST_F(FanParts, TheFlowSplitsByTheBypassRatioAndEachPartIsCorrectedAtItsOwnPressure) {
    for (const FanMaps layout : {FanMaps::one_map, FanMaps::split_fan}) {
        SCOPED_TRACE(static_cast<int>(layout));
        choose(layout);
        ASSERT_EQ(read_all_maps({}), Component::none);
        Fan_and_IPC_map();

        // At speed 0.9 and beta 0.5 the outer map passes 85 kg/s at a pressure ratio of 2.8.
        const double P2A = (BPR * P12 + P02) / (1 + BPR);
        const double W2 = 85 * (P2A / 101325) / root_theta();
        EXPECT_NEAR(cycle.W2RSTD, 85, 1e-9);
        EXPECT_NEAR(cycle.P2A, P2A, 1e-9);
        EXPECT_NEAR(cycle.W2, W2, 1e-9);
        EXPECT_NEAR(cycle.W02, W2 / (1 + BPR), 1e-9);
        EXPECT_NEAR(cycle.W12, W2 * BPR / (1 + BPR), 1e-9);
        EXPECT_NEAR(cycle.W02RSTD, W2 / (1 + BPR) * root_theta() / (P02 / 101325), 1e-9);
        EXPECT_NEAR(cycle.W12RSTD, W2 * BPR / (1 + BPR) * root_theta() / (P12 / 101325), 1e-9);
        EXPECT_NEAR(cycle.P13q2, 2.8, 1e-9);
    }
}

TEST_F(FanParts, ASplitFanSurgesAtTheMeanPressureRiseOfItsParts) {
    // At speed 0.9, beta 0.5 and flow 85 the outer map works at 2.8 and surges at 3.68. The inner map works at 2.9 and
    // surges at 4.22; scaled from its design ratio of 3.2 to 1.5, that is 1 + 1.9 / 4.4 and 1 + 3.22 / 4.4.
    const double inner = 1 + 1.9 / 4.4;
    const double inner_at_surge = 1 + 3.22 / 4.4;
    // The fan's exit pressure, the parts' mean weighted by their flows, at the operating point and at surge.
    const double mean = (BPR * 2.8 + inner) / (1 + BPR);
    const double mean_at_surge = (BPR * 3.68 + inner_at_surge) / (1 + BPR);
    const struct {
        FanMaps layout;
        double P21q2;
        double e221;
        double margin;  ///< percent
    } cases[] = {
        // One map: the inner part keeps its design proportions to the outer part, and shares its margin.
        {FanMaps::one_map, 1 + 1.8 * 0.5 / 2, 0.8 * 0.88 / 0.8, (3.68 - 2.8) / 1.8 * 100},
        {FanMaps::split_fan, inner, 0.81 * 0.88 / 0.82, (mean_at_surge - mean) / (mean - 1) * 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.layout));
        choose(each.layout);
        ASSERT_EQ(read_all_maps({}), Component::none);
        Fan_and_IPC_map();
        EXPECT_NEAR(cycle.P21q2, each.P21q2, 1e-9);
        EXPECT_NEAR(cycle.e221, each.e221, 1e-9);
        EXPECT_NEAR(LPC.S_M, each.margin, 1e-6);
        EXPECT_NEAR(IPC.S_M, each.margin, 1e-6);
    }
}

TEST_F(FanParts, ABoosterPassesTheCoreFlowOfItsOwnMap) {
    choose(FanMaps::fan_and_booster);
    ASSERT_EQ(read_all_maps({}), Component::none);
    Fan_and_IPC_map();

    // The fan map is the bypass part's. At speed 0.9 and beta 0.4 the booster's map passes 86 at 2.7 and 0.806, and
    // surges at 4.25; at its design point, speed 1 and beta 0.4, it passes 96 at 3 and 0.816.
    const double core = 86 * 19.0 / 96;
    EXPECT_NEAR(cycle.W12RSTD, 85, 1e-9);
    EXPECT_NEAR(cycle.W02RSTD, core, 1e-9);
    EXPECT_NEAR(cycle.W2RSTD, 85 + core, 1e-9);
    EXPECT_NEAR(cycle.W02, core * (P02 / 101325) / root_theta(), 1e-9);
    EXPECT_NEAR(cycle.P13q2, 2.8, 1e-9);
    EXPECT_NEAR(cycle.e213, 0.8, 1e-9);
    EXPECT_NEAR(cycle.P21q2, 1 + 1.7 * 0.5 / 2, 1e-9);
    EXPECT_NEAR(cycle.e221, 0.806 * 0.88 / 0.816, 1e-9);
    // Each surges by itself.
    EXPECT_NEAR(LPC.S_M, (3.68 - 2.8) / 1.8 * 100, 1e-6);
    EXPECT_NEAR(IPC.S_M, (4.25 - 2.7) / 1.7 * 100, 1e-6);
}

}  // namespace
}  // namespace zuv::test
