/*
 * Checks the conversions between text and numbers, then rounding, limiting and powers, at the
 * inputs where the standard functions would overflow, wrap or give infinity. The cases are
 * independent and share no state.
 */
#include "support/numbers.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// Positions count from 1, and 0 means that the whole text was read. Leading blanks are skipped but
// a trailing one is bad, so " 12 " fails at 4. Any failure gives the value 0.
TEST(Numbers, ScanTakesDecimalsAndPointsAtTheFirstBadCharacter) {
    const struct {
        const char* text;
        double value;
        int bad_position;
    } cases[] = {
        {"  -1.5E3", -1500, 0}, {"+.25", 0.25, 0}, {"7.", 7, 0},  {"", 0, 1},     {"1,5", 0, 2},   {" 12 ", 0, 4},
        {"--1", 0, 2},          {"inf", 0, 1},     {"nan", 0, 1}, {"0x10", 0, 2}, {"1e999", 0, 1},
    };
    for (const auto& c : cases) {
        const ScannedNumber number = scan_number(c.text);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.bad_position, c.bad_position) << c.text;
    }
    EXPECT_EQ(ValueOf("1,5").value, 1.5);
    EXPECT_TRUE(IsANumber(" 1.5E3 "));
    EXPECT_FALSE(IsANumber("1,5"));
}

TEST(Numbers, IntegersAreDecimalOrHexadecimalAndNeverWrap) {
    EXPECT_EQ(parse_integer(" -42 "), -42);
    EXPECT_EQ(parse_integer("0x1F"), 31);
    // The last text is 2^32 - 1, which would wrap to -1 in 32 bits.
    for (const char* text : {"", "1.0", "0x", "- 1", "4294967295"}) EXPECT_FALSE(parse_integer(text)) << text;
}

TEST(Numbers, GeneralFormatHasAPlainExponent) {
    EXPECT_EQ(format_general(0.25, 15), "0.25");
    EXPECT_EQ(format_general(1.5e-7, 15), "1.5E-7");
    EXPECT_EQ(format_general(-2e20, 15), "-2E20");
}

TEST(Numbers, RoundingIsToEvenAndSafeForAnyDouble) {
    EXPECT_EQ(nearest_integer(2.5), 2);
    EXPECT_EQ(nearest_integer(3.5), 4);
    EXPECT_EQ(truncated(-1.9), -1);
    EXPECT_EQ(truncated(1e300), 1000000000);
    // NaN becomes 0 as an integer, but limited() passes it on instead of hiding it behind a bound.
    EXPECT_EQ(nearest_integer(not_a_number), 0);
    EXPECT_TRUE(std::isnan(limited(not_a_number, 0, 1)));
}

TEST(Numbers, PowersOfZeroAreFinite) {
    EXPECT_EQ(RaiseXtoE(0, 0), 1);
    EXPECT_EQ(RaiseXtoE(0, -2), 0);
    EXPECT_EQ(RaiseXtoE(-2, 3), -8);
}

}  // namespace
}  // namespace zuv
