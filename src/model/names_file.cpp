// The names file, whose columns docs/names-file.md lists. First the basic inputs and outputs, then the off-design
// groups, then one block for each switch; after "End of Data" the stations and the geometry rows.

#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "support/text.h"

namespace zuv {
namespace {

constexpr int max_file_inputs = max_basic_i_names - NoGeneralParameters;
constexpr int max_file_outputs = max_basic_o_names - max_compvals;
constexpr int default_family = 7;

bool is_separator(std::string_view line) {
    return line.starts_with("--------");
}

int integer_of(std::string_view line, int first, int width) {
    return nearest_integer(value_of(line, first, width));
}

std::string name_of(std::string_view line) {
    return padded(columns(line, 1, name_length), name_length);
}

std::string_view field_of(std::string_view line, int first, int last) {
    return trim(columns(line, first, last));
}

std::string_view station_of(std::string_view line) {
    return field_of(line, 45, static_cast<int>(line.size()));
}

int family_of(std::string_view line) {
    return line.size() < 70 ? default_family : integer_of(line, 70, 2);
}

RangeLimits range_of(std::string_view line) {
    return {value_of(line, 81, 9), value_of(line, 91, 9), value_of(line, 101, 9), value_of(line, 111, 9)};
}

void describe(Input& input, std::string_view line) {
    input.i_name = name_of(line);
    input.i_unit = column(line, UnitCodePosition);
    input.Usedflt = integer_of(line, 57, 1);
    input.default_value = value_of(line, 60, 10);
    input.family = family_of(line);
    input.range = range_of(line);
}

void describe(Output& output, std::string_view line) {
    output.o_name = name_of(line);
    output.o_unit = column(line, UnitCodePosition);
    output.o_family = family_of(line);
    output.range = range_of(line);
}

void describe(TStation& station, std::string_view line) {
    station.ShortName = field_of(line, 1, short_name_length);
    station.LongName = station.StandardLongName = field_of(line, 9, 39);
    station.XMdsDefault = value_of(line, 45, 9);

    if (line.size() < 77) line = {};
    station.ConditionSwitchName = field_of(line, 55, 62);
    station.ConditionType = column(line, 63) == '=' ? 1 : column(line, 63) == '>' ? 2 : 0;
    station.Condition = integer_of(line, 64, 1);
    station.LongNameConditionFullfilled = field_of(line, 71, 102);
}

void empty_the_tables() {
    catalogue.Basic_Data.ni = catalogue.Basic_Data.no = 0;
    for (odData& group : catalogue.od_data) group.ni = group.no = 0;
    for (int m = 1; m <= max_options; ++m) {
        catalogue.option_data[m].switch_name.clear();
        catalogue.option_data[m].switch_visible = 1;
        catalogue.option_data[m].switch_positions = 0;
        for (iData& position : catalogue.i_data[m]) {
            position.ni = 0;
            position.switch_condition = {};
        }
        for (oData& position : catalogue.o_data[m]) position.no = 0;
    }
    catalogue.NumberofOptions = 0;
    catalogue.NumberOfStations = 0;
    catalogue.geometry = {};
}

void append_user_parameters(bool DesignInputSelection) {
    catalogue.Basic_Data.ni += NoGeneralParameters;
    for (int k = 1; k <= NoGeneralParameters; ++k) {
        Input& input = catalogue.Basic_Data.user_parameter(k);
        describe(input, "InPar" + std::to_string(k) + "  Input Parameter " + std::to_string(k));
        input.i_delta = 0;
        if (DesignInputSelection) input.design = design_input_code;
        input.AirStd = 0;
        input.Usedflt = 1;
        input.default_value = 1;
    }
}

/// A composed value has no line in the file: it has no unit and no range, and its name comes from its formula.
void append_composed_values() {
    catalogue.Basic_Data.no += max_compvals;
    for (int k = 1; k <= max_compvals; ++k) {
        Output& output = catalogue.Basic_Data.composed_value(k);
        output.o_unit = ' ';
        output.o_family = default_family;
        output.range = {};
        name_composed_value(k, undefined_formula);
    }
}

/// The columns of an input line that not every table takes.
struct InputColumns {
    bool step = true;
    bool selection_code = true;
};

/// Each `read_` routine gives false where the reading ends: at the end of the text, at a malformed line or at a bound.
/// A count only ever covers entries that have been read.
class NamesReader {
public:
    NamesReader(const Lines& lines, bool DesignInputSelection) : lines_(lines), selecting_(DesignInputSelection) {}

    bool read_basic_block() {
        const bool has_heading = skip(1) && read_one_line() && !ends_data();
        return has_heading && read_basic_inputs() && skip(1) && read_basic_outputs();
    }

    /// These may break off: a file need not have them.
    bool read_further_blocks() { return read_groups_and_switches() && read_stations() && read_geometry(); }

    bool exceeded_a_bound() const { return exceeded_; }

private:
    bool read_one_line() {
        if (next_ == lines_.size()) return false;
        line_ = lines_[next_++];
        return true;
    }
    bool skip(int count) {
        while (count-- > 0) {
            if (!read_one_line()) return false;
        }
        return true;
    }
    bool skip_to(std::string_view word) {
        while (read_one_line()) {
            if (contains(line_, word)) return true;
        }
        return false;
    }
    bool ends_data() const { return contains(line_, "End of Data"); }

    bool fits(int count, int bound) {
        if (count < 0 || count > bound) exceeded_ = true;
        return !exceeded_;
    }
    bool read_digit(int& value, int bound) {
        if (!read_one_line() || !fits(integer_of(line_, 1, 1), bound)) return false;
        value = integer_of(line_, 1, 1);
        return true;
    }

    void take_input(Input& input, InputColumns has = {}) const {
        describe(input, line_);
        if (has.step) input.i_delta = value_of(line_, 41, 9);
        if (has.selection_code && selecting_) input.design = integer_of(line_, 55, 1);
    }

    bool read_basic_inputs() {
        bio_data& basic = catalogue.Basic_Data;
        while (read_one_line()) {
            if (is_separator(line_)) return true;
            if (!fits(basic.ni + 1, max_file_inputs)) return false;
            Input& input = basic.input[++basic.ni];
            take_input(input);
            if (selecting_) input.designNMS = input.design;
            input.AirStd = integer_of(line_, 56, 1);
        }
        return false;
    }

    bool read_basic_outputs() {
        bio_data& basic = catalogue.Basic_Data;
        while (read_one_line()) {
            if (is_separator(line_)) return true;
            if (!fits(basic.no + 1, max_file_outputs)) return false;
            Output& output = basic.output[++basic.no];
            if (selecting_ || !contains(to_upper(line_), "CP_VA")) describe(output, line_);
            FillString(name_length, output.o_name);
        }
        return false;
    }

    // The present line holds the count.
    template <int N>
    bool read_inputs(InputTable<N>& table, InputColumns has = {}) {
        const int count = integer_of(line_, 1, 8);
        if (!fits(count, N)) return false;
        while (table.ni < count && read_one_line()) take_input(table.input[++table.ni], has);
        return table.ni == count;
    }
    template <int N>
    bool read_outputs(OutputTable<N>& table) {
        const int count = integer_of(line_, 1, 8);
        if (!fits(count, N)) return false;
        while (table.no < count && read_one_line()) describe(table.output[++table.no], line_);
        return table.no == count;
    }

    bool read_groups_and_switches() {
        for (bool first = true; read_one_line(); first = false) {
            if (!ends_data() && is_separator(line_) && !read_one_line()) return false;
            if (ends_data()) return true;
            if (!(first ? read_off_design_groups() : read_switch())) return false;
        }
        return false;
    }

    bool read_off_design_groups() {
        catalogue.od_switch_name = name_of(line_);
        int groups = 0;
        if (!read_digit(groups, max_offdesign_options) || !skip(groups)) return false;
        for (int g = 1; g <= groups; ++g) {
            odData& group = catalogue.od_data[g];
            // In the analysis group the step is a tolerance, which comes with the model file.
            const InputColumns has{.step = g != od_group::analysis, .selection_code = false};
            if (!skip(2) || !read_one_line() || !read_inputs(group, has)) return false;
            if (!read_one_line() || !read_outputs(group)) return false;
        }
        return true;
    }

    bool read_switch() {
        if (!is_digit(column(line_, 45)) || !is_digit(column(line_, 47))) return false;
        if (!fits(catalogue.NumberofOptions + 1, max_options)) return false;
        const int m = ++catalogue.NumberofOptions;
        option& entry = catalogue.option_data[m];
        entry.switch_name = name_of(line_);
        entry.switch_visible = integer_of(line_, 45, 1);
        entry.switch_design = integer_of(line_, 47, 1);

        if (!read_digit(entry.switch_positions, max_positions)) return false;
        for (std::string& descriptor : entry.switch_descriptor.first(entry.switch_positions)) {
            if (!read_one_line()) return false;
            descriptor = padded(line_, name_length);
        }
        for (int p = 1; p <= entry.switch_positions; ++p) {
            if (!read_position(m, p)) return false;
        }
        return true;
    }

    bool read_position(int m, int p) {
        if (!read_one_line()) return false;
        option& entry = catalogue.option_data[m];
        entry.switch_used[p] = integer_of(line_, 45, 1);
        if (mode.LevelOfDetail == 0 && entry.switch_used[p] == 0) entry.switch_descriptor[p] = name_of({});

        return read_condition(catalogue.i_data[m][p].switch_condition) && skip_to("quantities") &&
               read_inputs(catalogue.i_data[m][p]) && skip_to("quantities") && read_outputs(catalogue.o_data[m][p]);
    }

    bool read_condition(condition& demand) {
        if (!read_one_line()) return false;
        demand.switch_name = padded(key_of(line_), short_name_length);
        if (equal_ignoring_case(demand.switch_name, "NO_CONDI")) return true;

        int count = 0;
        if (!read_digit(count, max_positions)) return false;
        while (demand.no_of_allowed_pos < count && read_one_line()) {
            demand.allowed_pos[++demand.no_of_allowed_pos] = integer_of(line_, 1, 1);
        }
        return demand.no_of_allowed_pos == count;
    }

    bool read_stations() {
        while (read_one_line()) {
            if (trim(line_) == "End of Stations") return true;
            if (!fits(catalogue.NumberOfStations + 1, MaxNumberOfStations)) return false;
            describe(Station[++catalogue.NumberOfStations], line_);
        }
        return false;
    }

    bool read_geometry() {
        for (int n = 1; read_one_line(); ++n) {
            if (trim(line_).empty() || trim(line_) == "End of Geometry") return true;
            if (!fits(n, MaxNumberOfComponents)) return false;
            GeometryRow& row = catalogue.geometry[n];
            row.CompName = field_of(line_, 1, name_length);
            row.InletStation = station_of(line_);
            do {
                if (!read_one_line()) return false;
            } while (!is_separator(line_));
            row.ExitStation = station_of(line_);
        }
        return false;
    }

    const Lines& lines_;
    bool selecting_;
    std::size_t next_ = 0;
    std::string_view line_;
    bool exceeded_ = false;
};

}  // namespace

bool Input_Names(const std::string& FileName, bool DesignInputSelection) {
    const Lines lines = load_lines(FileName).value_or(Lines());
    ++names_revision;
    empty_the_tables();

    NamesReader reader(lines, DesignInputSelection);
    const bool has_basic_block = reader.read_basic_block();
    // Also after a failure: everybody counts back from the ends of the basic tables to find these.
    append_user_parameters(DesignInputSelection);
    append_composed_values();
    if (!has_basic_block) return false;

    reader.read_further_blocks();
    return !reader.exceeded_a_bound();
}

}  // namespace zuv
