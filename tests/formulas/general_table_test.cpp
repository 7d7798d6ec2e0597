/*
 * Reads general tables from text or from a grid and compares their values, names, error codes and
 * messages. The fixture provides one input, XM = 1.5, and one output, P3 = 2, which a table falls
 * back on when a call gives no number. All tests work on the shared GeneralTable[3], which is
 * therefore cleared before and after each of them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/recorded_platform.h"
#include "formulas/ZUV_GenTable.h"
#include "model/ZUV_global.h"

namespace zuv {
namespace {

// y = x^2 + 10 p. Six x-values, so that every row runs on to a second line.
constexpr std::string_view two_dimensional =
    "FN = f3[A = XM; B = P3]\n"
    "4.007  0 1 2 3\n   4 5\n"
    "0      0 1 4 9\n  16 25\n"
    "1,0   10 11 14 19\n 26 3.5e1\n"
    "3     30 31 34 39\n 46 55\n";
// The key number gives the size: 2 rows including the head and, in the decimals, 4 columns
// including the parameter. That leaves one curve of three x-values.
constexpr std::string_view one_dimensional = "f1[A=XM;B=unknown]\n2.004 0 1 2\n5 10 20 30\n";

class GeneralTableTest : public testing::Test {
protected:
    GeneralTableTest() {
        // Has to come first, as the entries below are written into the emptied model.
        clear_model();
        table.Clear();
        bio_data& basic = catalogue.Basic_Data;
        basic.ni = basic.no = 1;
        basic.input[1].i_name = padded("XM      Mach number", name_length);
        basic.input[1].i_value = 1.5;
        basic.output[1].o_name = padded("P3      Delivery pressure", name_length);
        basic.output[1].o_value = 2;
    }
    ~GeneralTableTest() override { table.Clear(); }

    TableError read(std::string_view text) {
        // Read begins on the line after this one, so -1 means the top of the text.
        line = -1;
        return table.Read(split_lines(text), line);
    }

    test::RecordedPlatform dialogs;
    TGenTable& table = GeneralTable[3];
    int line = -1;
};

TEST_F(GeneralTableTest, InterpolatesWithinTheGridAndExtrapolatesBeyondIt) {
    ASSERT_EQ(read("\n  \n" + std::string(two_dimensional) + "next title"), TableError::none);
    // Two blank lines and nine lines of table: the position stays on the last line read, index 10,
    // and the next title is left for the following reader.
    EXPECT_EQ(line, 10);
    EXPECT_DOUBLE_EQ(table.ReadFromTable(4, 1), 26);
    // x = 2.5 lies halfway between 4 and 9, which gives 6.5; the parameter 2 adds 20.
    EXPECT_DOUBLE_EQ(table.ReadFromTable(2.5, 2), 6.5 + 20);
    // Beyond the grid the last slope continues: 25+9 for x = 6, and 40 for the parameter 4.
    EXPECT_DOUBLE_EQ(table.ReadFromTable(6, 4), 25 + 9 + 40);
    EXPECT_DOUBLE_EQ(table.ReadFromTable(-1, -1), -1 - 10);

    ASSERT_EQ(read(one_dimensional), TableError::none);
    EXPECT_EQ(table.TablePName, "none");
    // With a single curve the parameter plays no part, so even a NaN does no harm.
    EXPECT_DOUBLE_EQ(table.ReadFromTable(1.5, not_a_number), 25);
    EXPECT_DOUBLE_EQ(table.ReadFromTable(3, 0), 40);
}

TEST_F(GeneralTableTest, RowsMayRunFromTheHighestParameterDown) {
    ASSERT_EQ(read("f1[A=XM;B=P3]\n4.002 0\n3 9\n2 4\n1 1\n"), TableError::none);
    // One x-value makes y independent of x, so 7 is as good as any number; a NaN for x still gives
    // NaN.
    EXPECT_DOUBLE_EQ(table.ReadFromTable(7, 1), 1);
    EXPECT_DOUBLE_EQ(table.ReadFromTable(7, 2.5), 6.5);
    EXPECT_TRUE(std::isnan(table.ReadFromTable(not_a_number, 1)));
}

TEST_F(GeneralTableTest, TitleGivesTheNames) {
    const struct {
        const char *title, *y, *x, *p;
        int number;
    } cases[] = {
        {"FN = f3[A = XM; B = ALT]", "FN", "XM", "ALT", 3},
        {"f4[A=XM;B=ALT]", "", "XM", "ALT", 4},
        {"FN=fx[A=XM]", "FN", "", "", 1},
        {"[A=XM;]", "", "XM", "", 1},
    };
    // The titles share one table, so the empty names also show that nothing is left over from the
    // title before. Without a readable number the table number is 1.
    for (const auto& expected : cases) {
        table.TableTitle = expected.title;
        table.EvaluateTableTitle();
        EXPECT_EQ(std::tie(table.TableYName, table.TableXName, table.TablePName, table.TableNo),
                  std::tie(expected.y, expected.x, expected.p, expected.number));
    }
}

TEST_F(GeneralTableTest, AFaultyBlockIsExplainedAndHasNoValue) {
    const struct {
        const char* text;
        int error;
        const char* message;
    } cases[] = {
        {"\n \n", 70, "Error while reading a General Table:\rEnd of file encountered"},
        {"T", 71, "T Table Key Number Error\rMissing data - check table key number"},
        {"T\nkey", 71, "T Table Key Number:\rNumber Format Error:\rkey"},
        {"T\n52.003", 55, "T Error:\rThis table has more than 50 parameter values."},
        {"T\n1e300", 55, "T Error:\rThis table has more than 50 parameter values."},
        {"T\n2.052", 56, "T Error:\rThis table has more than 50 x-values."},
        {"T\n2", 99, "Error while reading a General Table:\rTitle Line =\rT\rInvalid table key number"},
        {"T\n2.004 1 1 2", 57, "T Error:\rx-values do not increase monotonically."},
        {"T\n2.004 1 2\n3", 99, "T Error\rMissing data - check table key number"},
        {"T\n3.003 1 2\n0 5 6", 99, "T Error\rMissing data - check table key number"},
        {"T\n2.003 1 2\n0 5\t6", 99, "T:\rNumber Format Error:\r5\t6"},
    };
    for (const auto& faulty : cases) {
        SCOPED_TRACE(faulty.text);
        // A good table is loaded first, so that the NaN at the end proves that the failed read
        // discarded it.
        ASSERT_EQ(read(one_dimensional), TableError::none);
        dialogs.messages.clear();
        EXPECT_EQ(static_cast<int>(read(faulty.text)), faulty.error);
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].text, faulty.message);
        EXPECT_TRUE(std::isnan(table.ReadFromTable(1, 1)));
    }
}

TEST_F(GeneralTableTest, ACallTakesNumbersAsTheyStandAndTheRestFromTheModel) {
    EXPECT_EQ(table.TableValue(), UndefinedData);

    ASSERT_EQ(read(two_dimensional), TableError::none);
    // XM = 1.5 lies halfway between 1 and 4, giving 2.5, and P3 = 2 adds 20.
    EXPECT_DOUBLE_EQ(table.TableValue(), 2.5 + 20);
    EXPECT_DOUBLE_EQ(table.CpTableValue("f3[A=3;B=P3]"), 9 + 20);
    // "other" is not looked up: whatever is not a number is replaced by the name in the table's
    // title, here XM.
    EXPECT_DOUBLE_EQ(table.CpTableValue("f3[A=other;B=0.5]"), 2.5 + 5);

    // The unknown name matters only when it is needed; with two numbers in the call the value is
    // 9+10.
    table.TablePName = "unknown";
    EXPECT_EQ(table.TableValue(), NotFound);
    EXPECT_DOUBLE_EQ(table.CpTableValue("f3[A=3;B=1]"), 19);

    ASSERT_EQ(read(one_dimensional), TableError::none);
    EXPECT_DOUBLE_EQ(table.TableValue(), 25);
    EXPECT_DOUBLE_EQ(table.CpTableValue("f1[A=0.5]"), 15);
}

TEST_F(GeneralTableTest, WhatIsTypedInAndWrittenOutReadsBack) {
    // The first row holds the x-values and the first column the parameters. The word and the two
    // missing cells are read as 0.
    TextGrid grid = {
        {"", "0,00001", "2", "123.456", "1000"}, {"1", "-20000000000", "30000000000", "word", "4"}, {"2", "5", "6"}};
    table.SetTitle("f3[A=XM;B=P3]");
    ASSERT_EQ(table.EvaluateInput(grid), GridError::none);
    EXPECT_EQ(grid[0][1], "0.00001");

    Lines lines;
    table.output_table(lines);
    ASSERT_EQ(lines.size(), 4U);
    // The key 3.005 is derived from the grid: two parameter rows and the head, four x-values and
    // the parameter column.
    EXPECT_EQ(lines[1], "  3.005000000  1.00000e-05  2.000000000  123.4560000  1000.000000");

    // Emptied so that the values checked below can only come from the written text.
    table.Clear();
    ASSERT_EQ(table.Read(lines, line), TableError::none);
    EXPECT_THAT(table.f_value[1].first(4), testing::ElementsAre(-2e10, 3e10, 0, 4));
    EXPECT_THAT(table.f_value[2].first(4), testing::ElementsAre(5, 6, 0, 0));

    grid[2][0] = "1";
    EXPECT_EQ(table.EvaluateInput(grid), GridError::parameter_not_rising);
    // The repeated parameter is still in the grid, but the missing x-values are reported first.
    grid[0].resize(2);
    EXPECT_EQ(table.EvaluateInput(grid), GridError::x_not_rising);
}

}  // namespace
}  // namespace zuv
