/*
 * Checks the text helpers for loading lines, cutting fixed columns and turning decimal commas into
 * points.
 */
#include "support/text.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"

namespace zuv {
namespace {

TEST(Text, FilesLoadAlikeWhateverTheirLineEnds) {
    const test::ScratchFolder folder;
    folder.write("mixed.txt", "\xEF\xBB\xBFone\r\ntwo\n\nthree\rfour\r\n");
    // The byte order mark goes, a lone CR ends a line too, and the final line end adds no empty
    // line.
    EXPECT_EQ(load_lines("mixed.txt"), (Lines{"one", "two", "", "three", "four"}));
    EXPECT_FALSE(load_lines("missing.txt"));
    EXPECT_FALSE(load_lines("."));
}

TEST(Text, ColumnsStopAtTheEndOfTheLine) {
    // Columns count from 1 and both ends are included.
    EXPECT_EQ(columns("abcdef", 2, 4), "bcd");
    EXPECT_EQ(columns("abcdef", 5, 20), "ef");
    EXPECT_EQ(columns("abcdef", 7, 20), "");
    EXPECT_EQ(column("abcdef", 7), ' ');
    EXPECT_EQ(padded("ZPLA", 8), "ZPLA    ");
    EXPECT_EQ(padded("ZPLA", 3), "ZPLA");
}

TEST(Text, OnlyDecimalCommasBecomePoints) {
    // A comma counts as decimal when a digit follows it, even with none before.
    std::string text = "1,5, a,b ,25";
    AdjustDecimalSeparatorAnsi(text);
    EXPECT_EQ(text, "1.5, a,b .25");
}

}  // namespace
}  // namespace zuv
