/*
 * Checks the reader of names files: a test builds a text, writes it to a file, has Input_Names
 * parse it and inspects the shared catalogue. Cases cover the column layout, files that end early,
 * optional separators and table limits. The last two tests use the catalogue already loaded with
 * the sample, checking its counts, keys and ranges and then looking entries up by key, text and
 * full name.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/sample_model.h"
#include "support/text.h"

namespace zuv::test {
namespace {

/// A line with texts at the given columns.
std::string line(std::initializer_list<std::pair<int, std::string_view>> fields) {
    std::string text;
    // Columns count from 1, so the text is padded to first - 1 characters: for column 45 that is
    // 44. Fields must come in ascending order and must not overlap, or a later one misses its
    // column.
    for (const auto& [first, field] : fields) text = padded(text, first - 1).append(field);
    return text + "\n";
}

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// Has to stay above basic_block, which uses it: these constants are initialized in the order of
// their definitions.
const std::string separator = "--------\n";
const std::string basic_block = "title\ninputs\nA\n" + separator + "outputs\nB\n" + separator;
const std::string no_groups = "SOffDes\n0\n";
const std::string switch_heading = line({{1, "SOne"}, {45, "1 0"}});

class NamesFile : public SampleCatalogue {
protected:
    bool read(const std::string& text) {
        folder.write("test.NMS", text);
        return Input_Names("test.NMS", true);
    }

    bio_data& basic = catalogue.Basic_Data;
};

TEST_F(NamesFile, TakesEveryFieldFromItsColumns) {
    mode.LevelOfDetail = 0;
    // Column 40 holds the unit code, which stays the last character of the name, and i_delta
    // follows from column 41. The default fills columns 60 to 69 and the family starts at 70, so
    // 1.65E3 becomes 1650 with family 12. The range values start at 81, 91, 101 and 111.
    const std::string full = line({{1, "ZT      Temperature"},
                                   {40, "B2.5"},
                                   {55, "311"},
                                   {60, "  1.65E3  12"},
                                   {81, "1"},
                                   {91, "2"},
                                   {101, "3,5"},
                                   {111, "4"}});
    ASSERT_TRUE(read("title\ninputs\n" + full + line({{1, "short"}, {69, "9"}}) + separator + "outputs\n" + full +
                     separator + separator + "SOffDes\n1\ntext\ntext\ntext\n1\n" + full + "0\n" +
                     line({{1, "SOne    First"}, {45, "0 2"}}) + "2\nfirst\nsecond\n" + line({{45, "1"}}) +
                     "no_condition\n0       quantities\n0       quantities\n" + line({{45, "0"}}) +
                     "STwo\n2\n1\n3\nremark\n1       quantities\n" + full + "1       quantities\nOut\nEnd of Data\n" +
                     line({{1, "St25    HPC Inlet"}, {45, "0.5"}, {55, "SOne    >1"}, {71, "Duct Exit"}}) +
                     "End of Stations\n" + line({{1, "HPC"}, {45, "St25"}}) + "remark\n" +
                     line({{1, "--------"}, {45, "St3"}})));

    // Behind the entries of the file come 99 user parameters and 199 composed values, so two
    // inputs and one output give 101 and 200.
    EXPECT_EQ(basic.ni, 2 + 99);
    EXPECT_EQ(basic.no, 1 + 199);
    for (const Input& input : {basic.input[1], catalogue.od_data[1].input[1], catalogue.i_data[1][2].input[1]}) {
        EXPECT_EQ(input.i_name, padded("ZT      Temperature", 39) + "B");
        // The comma keeps 3,5 from being a valid number, so range.high becomes UndefinedData
        // instead of 3.
        EXPECT_THAT((std::array{input.i_delta, input.default_value, input.range.under, input.range.low,
                                input.range.high, input.range.above}),
                    testing::ElementsAre(2.5, 1650, 1, 2, UndefinedData, 4));
        EXPECT_THAT((std::array{input.Usedflt, input.family}), testing::ElementsAre(1, 12));
    }
    EXPECT_TRUE(basic.input[1].design_only() && catalogue.i_data[1][2].input[1].design_only());
    EXPECT_FALSE(catalogue.od_data[1].input[1].design_only()) << "an off-design input has no selection code";
    EXPECT_EQ(basic.input[2].default_value, 9);
    EXPECT_EQ(basic.input[2].family, 7);
    EXPECT_EQ(basic.input[2].i_delta, UndefinedData);
    EXPECT_EQ(basic.user_parameter(7).i_name, padded("InPar7  Input Parameter 7", 40));
    EXPECT_EQ(basic.composed_value(9).o_name, padded("cp_val9 Undefined", 40));
    // A key has eight characters, so a three-digit number costs the name its l: cp_val9 plus a
    // blank, but cp_va100.
    EXPECT_EQ(basic.composed_value(100).o_name, padded("cp_va100Undefined", 40));

    const option& first = catalogue.option_data[1];
    EXPECT_EQ(catalogue.NumberofOptions, 1);
    EXPECT_EQ(first.switch_visible, 0);
    EXPECT_EQ(first.switch_design, 2);
    EXPECT_EQ(trim(first.switch_descriptor[1]), "first");
    EXPECT_EQ(trim(first.switch_descriptor[2]), "");
    EXPECT_EQ(catalogue.i_data[1][2].switch_condition.no_of_allowed_pos, 2);
    EXPECT_EQ(catalogue.i_data[1][2].switch_condition.allowed_pos[2], 3);
    EXPECT_EQ(catalogue.o_data[1][2].output[1].o_name, padded("Out", 40));

    EXPECT_EQ(catalogue.NumberOfStations, 1);
    EXPECT_EQ(Station[1].ShortName, "St25");
    EXPECT_EQ(Station[1].XMdsDefault, 0.5);
    EXPECT_EQ(Station[1].ConditionType, 2);
    EXPECT_EQ(Station[1].LongNameConditionFullfilled, "Duct Exit");
    // The dashed line that closes a component also carries its exit station in column 45, so it is
    // more than a separator.
    EXPECT_EQ(catalogue.geometry[1].ExitStation, "St3");
}

TEST_F(NamesFile, MayEndAnywhereAfterItsBasicBlockButNotBefore) {
    EXPECT_FALSE(Input_Names("missing.NMS", true));
    EXPECT_EQ(basic.ni, NoGeneralParameters);
    EXPECT_EQ(basic.no, max_compvals);

    std::string text;
    int separators = 0;
    for (const std::string& next : split_lines(sample_file("MTURBFAN.NMS"))) {
        // The file grows by one line per pass, with CRLF endings, so reading is tried after each
        // line. It has to succeed from the second separator on, which closes the outputs, and fail
        // before that.
        text += next + "\r\n";
        separators += next.starts_with("--------") ? 1 : 0;
        ASSERT_EQ(read(text), separators >= 2) << next;
        // Names must have their full 40 characters even when the file breaks off early, since the
        // unit code is expected in column 40.
        for (const Input& input : catalogue.od_data[2].inputs()) ASSERT_EQ(input.i_name.size(), 40U);
        ASSERT_EQ(get_output_value(false, "unknown "), NotFound);
    }
}

TEST_F(NamesFile, SeparatorsBetweenTheBlocksAreOptional) {
    const std::string blocks[] = {no_groups, switch_heading + "0\n", "End of Data\nSt2\n"};
    for (const std::string& between : {std::string(), separator}) {
        std::string text = basic_block;
        for (const std::string& block : blocks) text += between + block;
        ASSERT_TRUE(read(text));
        EXPECT_EQ(catalogue.NumberofOptions, 1) << text;
        EXPECT_EQ(catalogue.NumberOfStations, 1) << text;
    }
}

TEST_F(NamesFile, TablesMayBeFullButNotOverfull) {
    const auto file = [](int table, int count) {
        const std::string n = std::to_string(count);
        const std::string rows = repeated("X\n", count);
        const std::string counted = padded(n, 8) + "quantities\n" + rows;
        const std::string position = basic_block + no_groups + switch_heading + "1\ntext\ntext\n";
        // The order of these texts has to match the bounds in the loop below. Some stop right
        // after an announced count; a file may end there, so a refusal stems from the count, not
        // from the missing rows.
        const std::string files[] = {
            "title\ninputs\n" + rows + separator + "outputs\n" + separator,
            "title\ninputs\n" + separator + "outputs\n" + rows + separator,
            basic_block + "SOffDes\n" + n + "\n",
            basic_block + "SOffDes\n1\ntext\ntext\ntext\n" + counted,
            basic_block + "SOffDes\n1\ntext\ntext\ntext\n0\n" + counted,
            basic_block + no_groups + repeated(switch_heading + "0\n", count),
            basic_block + no_groups + switch_heading + n + "\n",
            position + "STwo\n" + n + "\n",
            position + "NO_CONDI\n" + counted,
            position + "NO_CONDI\n0       quantities\n" + counted,
            basic_block + "End of Data\n" + rows,
            basic_block + "End of Data\nEnd of Stations\n" + repeated("X\n" + separator, count),
        };
        return files[table];
    };
    int table = 0;
    for (const int bound : {56, 148, 6, 53, 50, 20, 3, 3, 16, 18, 21, 20}) {
        // The bound itself must still fit and one more must be refused: 56 basic inputs are read,
        // 57 are not.
        EXPECT_TRUE(read(file(table, bound))) << table;
        EXPECT_FALSE(read(file(table, bound + 1))) << table;
        ++table;
    }
}

TEST_F(NamesFile, SampleHasEveryQuantityThatTheCycleAddresses) {
    EXPECT_EQ(basic.ni, 52 + 99);
    EXPECT_EQ(basic.no, 123 + 199);
    EXPECT_EQ(catalogue.od_data[od_group::operating_point].ni, 47);
    EXPECT_EQ(catalogue.od_data[od_group::operating_point].no, 37);
    EXPECT_EQ(catalogue.od_data[od_group::map_coordinates].no, 31);
    EXPECT_EQ(catalogue.NumberofOptions, 14);
    EXPECT_EQ(catalogue.NumberOfStations, 15);

    // A model file holds all inputs in one section, whichever position they belong to.
    std::set<std::string> keys;
    const auto check = [&](std::span<Input> inputs) {
        for (const Input& input : inputs) {
            EXPECT_TRUE(keys.insert(to_upper(key_of(input.i_name))).second) << input.i_name;
            EXPECT_FALSE(is_undefined(input.default_value)) << input.i_name;
            if (is_undefined(input.range.under)) continue;
            EXPECT_GE(input.default_value, input.range.under) << input.i_name;
            EXPECT_LE(input.default_value, input.range.above) << input.i_name;
        }
    };
    check(basic.inputs());
    for (odData& group : catalogue.od_data) check(group.inputs());
    for (auto& positions : catalogue.i_data) {
        for (iData& position : positions) check(position.inputs());
    }
}

void expect_found(Input& input) {
    const std::string& name = input.i_name;
    const std::string_view key = key_of(name);
    const std::string_view text = trim(text_of(name));
    SCOPED_TRACE(name);
    for (const std::string_view s : {key, text, std::string_view(name)}) {
        EXPECT_EQ(find_input_value(s), &input.i_value);
        // Adding to the current value makes each of the three passes write a new number, so a
        // write that went elsewhere cannot go unnoticed. The input ends 3703.5 higher.
        const double value = input.i_value + 1234.5;
        set_value(s, value);
        EXPECT_EQ(input.i_value, value);
        EXPECT_EQ(input_value(s), value);
    }
    EXPECT_EQ(getCycleInput(key).place, &input.i_value);
    EXPECT_EQ(getCycleOutput(key).place, nullptr);
    // In off-design mode a design-only input can still be found and set by the checks above, but
    // the full-name search is not expected to offer it.
    if (!mode.Design && input.design_only()) return;
    EXPECT_EQ(FindFullInputName(mode.Design, key, NamePart::key), name);
    EXPECT_EQ(FindFullInputName(mode.Design, text, NamePart::text), name);
}

void expect_found(const std::string& name, double& value, bool by_get_output_value = true) {
    const std::string_view key = key_of(name);
    const std::string_view text = trim(text_of(name));
    SCOPED_TRACE(name);
    value = 4321.5;
    for (const std::string_view s : {key, text, std::string_view(name)}) {
        EXPECT_EQ(TheResult(s), 4321.5) << s;
        // The caller passes false for off-design groups other than the operating point: TheResult
        // finds their outputs, but find_output_value must return null.
        EXPECT_EQ(find_output_value(mode.Design, s), by_get_output_value ? &value : nullptr) << s;
    }
    // Cleared so that the mark 4321.5 does not linger in outputs already checked; a later lookup
    // that hit one of them would return 0 and fail.
    value = 0;
    EXPECT_EQ(getCycleOutput(key).place, &value);
    EXPECT_EQ(FindFullOutputName(mode.Design, key, NamePart::key), name);
    EXPECT_EQ(FindFullOutputName(mode.Design, text, NamePart::text), name);
}

TEST_F(NamesFile, EveryKeyAndTextOfTheSampleFindsItsOwnEntry) {
    mode.Design = false;
    for (int position = 1; position <= max_positions; ++position) {
        for (option& entry : catalogue.option_data.first(14)) {
            // A switch with fewer positions stays at its last one: with two positions it gets 1,
            // 2, 2 as position runs to 3. This precedes the lookups because the switches decide
            // which option entries are found.
            entry.switch_value = std::min(position, entry.switch_positions);
        }
        for (Input& input : basic.input.first(52 + 9)) expect_found(input);
        for (Output& output : basic.output.first(123)) expect_found(output.o_name, output.o_value);
        for (int g = 1; g <= max_offdesign_options; ++g) {
            for (Input& input : catalogue.od_data[g].inputs()) expect_found(input);
            for (Output& output : catalogue.od_data[g].outputs()) {
                expect_found(output.o_name, output.o_value, g == od_group::operating_point);
            }
        }
        for (int m = 1; m <= 14; ++m) {
            for (Input& input : catalogue.option_inputs(m)) expect_found(input);
            for (Output& output : catalogue.option_outputs(m)) expect_found(output.o_name, output.o_value);
        }
    }
    // Names[n] and property(n) must belong together for each n, counted from 1.
    for (TStation& station : Station.first(15)) {
        for (int n = 1; n <= NumberOfStationItems; ++n) expect_found(station.Names[n], station.property(n));
    }
}

}  // namespace
}  // namespace zuv::test
