/*
 * Parses INI text held in memory and looks values up through a section, first as text and then as
 * numbers, integers and flags. Spaces around section and key names are dropped, and sections of
 * the same name act as one. A typed reading falls back when the whole value does not fit the type.
 */
#include "support/ini_store.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(IniStore, FindsKeysByExactNameWithinTheirSection) {
    const IniStore ini(
        split_lines("stray=1\n"
                    "  [ Fan ] \n"
                    "\tLow  Limit = a=b \n"
                    ";hidden=1\n"
                    "empty=\n"
                    "=nameless\n"
                    "twice=first\n"
                    "[Core]\n"
                    "other=1\n"
                    "[Fan]\n"
                    "twice=second\n"
                    "late=1\n"));
    const IniSection& fan = ini.section("Fan");
    EXPECT_EQ(fan.text("Low  Limit"), "a=b");
    // A key that is present but empty gives its empty value, not the fallback.
    EXPECT_EQ(fan.text("empty", "fallback"), "");
    EXPECT_EQ(fan.text("twice"), "first");
    EXPECT_EQ(fan.text("late"), "1");
    for (const char* key : {"stray", "Low Limit", "hidden", ";hidden", "", "TWICE", "other"}) {
        EXPECT_FALSE(fan.find(key)) << key;
    }
    EXPECT_FALSE(ini.section("fan").find("late"));
}

TEST(IniStore, AValueOfTheWrongTypeGivesTheFallback) {
    const IniStore ini(split_lines("[S]\nreal=5.0\nhex=0x1F\nword=true\nnegative=-2\nzero=0\nhuge=1e999\nunit=3 kg"));
    const IniSection& section = ini.section("S");
    EXPECT_EQ(section.number("real", 7), 5);
    EXPECT_EQ(section.integer("real", 7), 7);
    EXPECT_EQ(section.integer("hex", 7), 31);
    EXPECT_EQ(section.number("huge", 7), 7);
    EXPECT_EQ(section.number("unit", 7), 7);
    // Each flag's fallback is the opposite of what the value suggests, so a fallback cannot pass
    // for a reading.
    EXPECT_FALSE(section.flag("word", false));
    EXPECT_TRUE(section.flag("negative", false));
    EXPECT_FALSE(section.flag("zero", true));
}

}  // namespace
}  // namespace zuv
