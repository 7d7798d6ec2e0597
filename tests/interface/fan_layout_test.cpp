// The three layouts of the fan's maps, as a host meets them.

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

}  // namespace
}  // namespace zuv::test
