// The three layouts of the fan's maps, as a host meets them.

#include <cmath>

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

TEST_F(OffDesign, EachFanLayoutReadsTheMapsOfItsOwnParts) {
    const struct {
        double layout;
        const char* needed;  ///< the map of the inner part or booster
    } layouts[] = {{0, nullptr}, {1, "IPC01.MAP"}, {2, "LPC02.MAP"}};
    for (const auto& each : layouts) {
        for (const char* missing : {"IPC01.MAP", "LPC02.MAP"}) {
            SCOPED_TRACE(testing::Message() << "layout " << each.layout << " without " << missing);
            for (const char* map : {"IPC01.MAP", "LPC02.MAP"}) folder.write(map, sample_file(map));
            folder.remove(missing);
            restore_model();
            set_inputs({{"B_Map", each.layout}});
            prepare();
            const bool needed = each.needed != nullptr && std::string_view(missing) == each.needed;
            EXPECT_EQ(off_design_result().status, needed ? 1 : 0);
            EXPECT_EQ(run(part_load).status, needed ? 1 : 0);
        }
    }
}

TEST_F(OffDesign, WithOneMapTheInnerFanKeepsItsDesignProportionsToTheOuter) {
    prepare();
    for (const Request& request : {part_load, cruise}) {
        const DesignPoint point = run(request);
        ASSERT_EQ(point.status, 0);
        // Both parts take in air at P2. The design ratios are 2.9 and 3, the efficiencies 0.86 and 0.87.
        EXPECT_NEAR((point[ds::P21] / point[ds::P2] - 1) / (point[ds::P13] / point[ds::P2] - 1), 1.9 / 2, 1e-9);
        EXPECT_NEAR(point[ds::e221is] / point[ds::e213is], 0.86 / 0.87, 1e-9);
    }
}

TEST_F(OffDesign, EachPartOfTheFanFlowIsCorrectedAtThePressureOfItsOwnPartOfTheIntake) {
    ASSERT_EQ(ReadGasProperties(1).error, Error::none);
    for (const double layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        restore_model();
        // The core takes one and a half times the mean loss of the intake, the bypass the rest.
        set_inputs({{"B_Map", layout}, {"SP2q1Byp", 1.5}});
        prepare();
        for (const DesignPoint& point : {design, run(cruise)}) {
            ASSERT_EQ(point.status, 0);
            // The air is dry, so the fan's parts pass what they take in.
            const double BPR = point[ds::W13] / point[ds::W21];
            const double loss = 1 - point[ds::P2] / point[ds::P1];
            const double P02 = (1 - 1.5 * loss) * point[ds::P1];
            const double P12 = (1 - (BPR - 0.5) / BPR * loss) * point[ds::P1];
            const double root_theta = std::sqrt(point[ds::T2] / 288.15 * GasConstant(air(0)) / 287.05);
            EXPECT_NEAR(point[ds::W02Rstd], point[ds::W21] * root_theta / (P02 / 101.325), 1e-9);
            EXPECT_NEAR(point[ds::W12Rstd], point[ds::W13] * root_theta / (P12 / 101.325), 1e-9);
        }
    }
}

}  // namespace
}  // namespace zuv::test
