// Where a design pass puts its results in the catalogue, checked by what each result must be.

#include <cmath>

#include "sample_cycle.h"

namespace zuv::test {
namespace {

using DesignOutputs = SampleCycle;

double out(int k) {
    return catalogue.Basic_Data.output[k].o_value;
}

double test_bed_output(int k) {
    return catalogue.o_data[static_cast<int>(Switch::SAmbient)][static_cast<int>(Ambient::test_bed)].output[k].o_value;
}

TEST_F(DesignOutputs, EachBasicOutputIsWhatItsPlaceSays) {
    // At rest on a test bed at the pressure of 2000 m in the standard atmosphere, 79.495 kPa, and 5 K above its
    // 275.15 K. The core takes twice the inlet's mean loss of 1 %, so the bypass takes (2.1 - 2) / 1.1 of it.
    ASSERT_TRUE(design({{"ZT1", 280.15}, {"ZP1", 79.495}, {"ZPamb", 79.495}, {"SP2q1Byp", 2}, {"Hr_bld", 1}}).sound());
    constexpr double R_air = 287.05;  // J/(kg K)
    const std::pair<int, double> expected[] = {
        {2, out(1)},  // no ram drag
        {3, out(9) / out(1) * 1000},
        {4, out(1) / out(58) * 1000},
        {9, out(7) + out(8)},
        {10, out(38) / out(28)},
        {11, out(40) / out(43)},
        {12, out(44) / out(47)},
        {57, out(52) / out(24)},
        {90, out(34) / (0.985 * out(47))},
        {96, 1},     // P25/P21 = 0.99
        {97, 4.5},   // P4/P3 = 0.955
        {100, 1.5},  // P45/P44 = 0.985
        {103, 1.5},  // P6/P5 = 0.985
        {104, 3},    // P16/P13 = 0.97
        {113, 0.985},
        {114, out(47) / out(28)},
        {116, 79495 / (R_air * 280.15)},
        {117, 0.99},
        {118, 0.98},
        {119, 1 - 0.1 / 1.1 * 0.01},
        {122, out(38)},  // taken at the HPC's exit
        {123, out(37)},
    };
    for (const auto& [k, value] : expected) EXPECT_NEAR(out(k), value, 2e-5 * std::abs(value)) << "output " << k;
    for (const int k : {5, 6, 8, 29, 111, 115, 120, 121}) EXPECT_EQ(out(k), 0) << "output " << k;

    EXPECT_EQ(test_bed_output(1), 0);
    EXPECT_NEAR(test_bed_output(2), 2000, 0.5);
    EXPECT_NEAR(test_bed_output(3), 5, 0.01);

    ASSERT_TRUE(design({{"ZhumidTB", 60}}).sound());
    EXPECT_EQ(out(121), 60);
}

TEST_F(DesignOutputs, AConDiNozzleHasTheAreaRatioOfItsThreeCoefficients) {
    ASSERT_TRUE(design({{"SNozzle", 2}, {"A9qA8_a", 0.9}, {"A9qA8_b", 0.15}, {"A9qA8_c", 0.05}}).sound());
    const CycleState& c = cycle;
    EXPECT_NEAR(c.A9qA8, 1.1, 1e-12);
    EXPECT_NEAR(c.A9 / station(Plane::St8).Area, 1.1, 1e-5);
    EXPECT_NEAR(station(Plane::St8).Area, c.A8 * c.CD8, 1e-12);
    const auto& shown = catalogue.o_data[static_cast<int>(Switch::SNozzle)][static_cast<int>(Nozzle::con_di)].output;
    EXPECT_EQ(shown[1].o_value, c.A9qA8);
    EXPECT_EQ(shown[2].o_value, c.A9);
}

}  // namespace
}  // namespace zuv::test
