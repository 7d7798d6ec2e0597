#pragma once

// The quantity catalogue: every named input, output and option switch, with its value in the user's units.
// A catalogue name has 40 columns: the key in 1 to 8, a descriptive text in 9 to 39 and the unit letter in 40.

#include <span>
#include <string>
#include <string_view>

#include "support/array1.h"
#include "support/numbers.h"
#include "support/text.h"

namespace zuv {

inline constexpr int name_length = 40;
inline constexpr int short_name_length = 8;
inline constexpr int text_column = short_name_length + 1;
inline constexpr int UnitCodePosition = 40;
inline constexpr int formula_columns = name_length - short_name_length;  ///< what a name has room for behind its key

inline constexpr int max_basic_i_names = 155;
inline constexpr int max_basic_o_names = 347;
inline constexpr int max_offdesign_options = 6;
inline constexpr int max_offdesign_i_names = 53;
inline constexpr int max_offdesign_o_names = 50;
inline constexpr int max_options = 20;
inline constexpr int max_positions = 3;
inline constexpr int max_inames_per_option = 16;
inline constexpr int max_onames_per_option = 18;
inline constexpr int NoGeneralParameters = 99;  ///< the user parameters, which end the basic inputs
inline constexpr int max_compvals = 199;        ///< the composed values, which end the basic outputs
inline constexpr int NumberOfMaps = 8;
inline constexpr int MaxNumberOfComponents = 20;

/// Columns 1 to 8 of a catalogue name.
constexpr std::string_view key_of(std::string_view name) {
    return name.substr(0, short_name_length);
}
/// The descriptive text, columns 9 to 39.
constexpr std::string_view text_of(std::string_view name) {
    return columns(name, text_column, UnitCodePosition - 1);
}
/// Columns 9 to 40, for the names that have no unit letter: those of switches and composed values.
constexpr std::string_view behind_key(std::string_view name) {
    return columns(name, text_column, name_length);
}

inline constexpr std::string_view heating_value_key = "FHV     ";

struct RangeLimits {
    double under = UndefinedData;
    double low = UndefinedData;
    double high = UndefinedData;
    double above = UndefinedData;
};

/// The selection codes of inputs that no off-design iteration may vary. Only the second can come from a model file.
inline constexpr int design_input_code = 3;
inline constexpr int chosen_design_input_code = 4;

struct Input {
    std::string i_name;
    double i_value = 0;
    char i_unit = ' ';
    double i_delta = 0;  ///< study step
    int design = 0;      ///< selection code; the off-design inputs have none
    int designNMS = 0;   ///< the selection code as the names file has it
    int AirStd = 0;
    int Usedflt = 0;  ///< 1: always the default at level of detail 0
    double default_value = 0;
    int family = 0;
    RangeLimits range;

    bool design_only() const { return design == design_input_code || design == chosen_design_input_code; }
};

struct Output {
    std::string o_name;
    double o_value = 0;
    char o_unit = ' ';
    bool o_show = false;
    int o_family = 0;
    RangeLimits range;
};

template <int N>
struct InputTable {
    int ni = 0;
    Array1<Input, N> input;

    std::span<Input> inputs() { return input.first(ni); }
};

template <int N>
struct OutputTable {
    int no = 0;
    Array1<Output, N> output;

    std::span<Output> outputs() { return output.first(no); }
};

struct bio_data : InputTable<max_basic_i_names>, OutputTable<max_basic_o_names> {
    // Both need a names file to have been read.
    Input& user_parameter(int k) { return input[ni - NoGeneralParameters + k]; }
    Output& composed_value(int k) { return output[no - max_compvals + k]; }
};

struct odData : InputTable<max_offdesign_i_names>, OutputTable<max_offdesign_o_names> {};

/// The off-design groups, as indices into `od_data`.
namespace od_group {
inline constexpr int map_points = 1;
inline constexpr int operating_point = 2;
inline constexpr int transient = 3;
inline constexpr int analysis = 4;
inline constexpr int map_coordinates = 6;
}  // namespace od_group

constexpr bool is_switch_position(int position) {
    return position >= 0 && position <= max_positions;
}

struct option {
    std::string switch_name;
    int switch_design = 0;
    int switch_visible = 1;
    int switch_value = 1;  ///< the present position: always 0 (none) to `max_positions`
    int switch_positions = 0;
    Array1<std::string, max_positions> switch_descriptor;
    Array1<int, max_positions> switch_used;

    /// Whether the lowest level of detail shows the switch and allows its present position.
    bool offered() const { return switch_visible != 0 && switch_value > 0 && switch_used[switch_value] != 0; }
};

/// What one switch position demands of another switch.
struct condition {
    std::string switch_name;  ///< "NO_CONDI" for nothing
    int no_of_allowed_pos = 0;
    Array1<int, max_positions> allowed_pos;
};

/// The inputs and outputs that exist while a switch stands in one position.
struct iData : InputTable<max_inames_per_option> {
    condition switch_condition;
};
using oData = OutputTable<max_onames_per_option>;

/// The turbomachines. The number is also the error of a map that fails to load.
enum class Component { none = 0, LPC = 1, IPC = 2, HPA = 3, HPC = 4, HPT = 5, IPT = 6, LPT = 7, LDC = 8 };

/// The design point on a component's map, as two inputs that can be reached by name.
struct TMapReferencePt {
    Component MapIndex = Component::none;
    std::string MapName;
    std::string MapBetaName;
    std::string MapSpdName;
    double MapBetaValue = 0;
    double MapSpdValue = 0;
};

struct GeometryRow {
    std::string CompName;
    std::string InletStation;
    std::string ExitStation;
};

struct Catalogue {
    bio_data Basic_Data;

    Array1<odData, max_offdesign_options> od_data;
    std::string od_switch_name;
    int od_switch_value = 2;

    int NumberofOptions = 0;
    Array1<option, max_options> option_data;
    Array1<Array1<iData, max_positions>, max_options> i_data;  ///< [switch][position]
    Array1<Array1<oData, max_positions>, max_options> o_data;
    Array1<int, max_options> DesignSwitchSetting;

    /// The load-compressor switch as the model file gives it, and its place among the switches.
    option load_option;
    Array1<iData, max_positions> load_i_data;
    int LoadOptionIndex = 0;

    int NumberOfStations = 0;
    Array1<TMapReferencePt, NumberOfMaps> MapReferencePt;
    Array1<int, NumberOfMaps> MapMassFlowUnit;
    Array1<GeometryRow, MaxNumberOfComponents> geometry;

    /// The inputs and outputs of switch `m` in its present position.
    std::span<Input> option_inputs(int m) {
        const int position = option_data[m].switch_value;
        return position > 0 ? i_data[m][position].inputs() : std::span<Input>();
    }
    std::span<Output> option_outputs(int m) {
        const int position = option_data[m].switch_value;
        return position > 0 ? o_data[m][position].outputs() : std::span<Output>();
    }
};

inline Catalogue catalogue;

/// Everything that decides which entry a name finds. As long as it compares equal, a pointer that a look-up
/// gave is what the same look-up would give again, so a cycle pass need not search.
struct NameScope {
    unsigned names_revision = 0;
    bool Design = false;
    bool Transient = false;
    Array1<signed char, max_options> switch_values;
    int NumberofOptions = 0;
    int NumberOfStations = 0;
    int LevelOfDetail = 0;
    int STestAn = 0;
    int SMassF = 0;
    int Variable_geometry = 0;

    bool operator==(const NameScope&) const = default;
};
NameScope name_scope();

/// Counted up by whatever renames catalogue entries. It outlives the model, so no earlier scope comes back.
inline unsigned names_revision = 1;

}  // namespace zuv
