/*
 * Fills three small maps from known functions of speed and beta, reads all three at one point and
 * compares the results with the functions or with hand interpolation. Indices start at 1. The
 * product and the squares are reproduced exactly by parabolas, while the cube is not and so shows
 * how two parabolas are blended.
 */
#include <gtest/gtest.h>

#include "thermo/ZUV_Mathemat.h"

namespace zuv {
namespace {

/// Speed lines 1, 2, 3, 4 and beta lines 0, 0.25, ... 1 of three functions that can be followed by hand.
class MapInterpolation : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 4; ++i) {
            sp[i] = i;
            for (int k = 1; k <= 5; ++k) {
                const double b = (k - 1) / 4.0;
                product[i][k] = i * b;
                squares[i][k] = i * i + b * b;
                cube[i][k] = i * i * i;
            }
        }
    }
    MapReading read(double s, double b, MapScheme scheme = {}, int nl = 4) const {
        return readFromMap(nl, 5, s, b, sp, product, squares, cube, scheme);
    }

    map_parameter sp;
    map_values product;
    map_values squares;
    map_values cube;
};

TEST_F(MapInterpolation, SlidesBetweenTwoParabolas) {
    const MapReading reading = read(2.25, 0.9);
    EXPECT_NEAR(reading.y1, 2.25 * 0.9, 1e-12);
    EXPECT_NEAR(reading.y2, 2.25 * 2.25 + 0.81, 1e-12);
    // The parabolas through 1, 8, 27 and through 8, 27, 64 give 11.625 and 11.0625.
    EXPECT_NEAR(reading.y3, 0.75 * 11.625 + 0.25 * 11.0625, 1e-12);
    EXPECT_FALSE(reading.extrapolated);
}

TEST_F(MapInterpolation, IsLinearOnRequestOutsideTheSpeedsAndInSmallMaps) {
    EXPECT_DOUBLE_EQ(read(2.5, 0, {.linear = true}).y2, 6.5);
    // The last interval is continued: 16 + 0.5 * (16 - 9) = 19.5, where the square itself would be
    // 20.25.
    EXPECT_DOUBLE_EQ(read(4.5, 0).y2, 19.5);
    EXPECT_TRUE(read(4.5, 0).extrapolated);
    EXPECT_DOUBLE_EQ(read(1.5, 0, {}, 2).y2, 2.5);
}

TEST_F(MapInterpolation, HoldsAPointInTheBandUnlessTransient) {
    const struct {
        double s, b;
        MapBand error;
        double product;
    } cases[] = {
        {2, -0.1, MapBand::inside, -0.2},
        {0, 1, MapBand::speed_too_low, 0.2},
        {6, 1, MapBand::speed_too_high, 4.8},
        {6, 1.5, MapBand::beta_outside, 4.8 * 1.2},
    };
    for (const auto& c : cases) {
        // Speed is held between 0.2 and 4.8 here and beta at 1.2 at most. When both are outside,
        // beta is the one reported.
        EXPECT_EQ(read(c.s, c.b).error, c.error);
        EXPECT_NEAR(read(c.s, c.b).y1, c.product, 1e-12);
    }
    EXPECT_NEAR(read(6, 1.5, {.transient = true}).y1, 9, 1e-12);
    // NaN must come through, not be held at an edge of the band like a real speed or beta.
    EXPECT_TRUE(std::isnan(read(not_a_number, 0.5).y1));
    EXPECT_TRUE(std::isnan(read(2, not_a_number).y1));
}

}  // namespace
}  // namespace zuv
