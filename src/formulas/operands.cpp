/*
 * Turns names into addresses of live values, so that a formula resolved once reads the present
 * numbers each time it is evaluated. `find_quantity` walks the catalogue lists in a fixed order
 * and remembers its hits, while `find_input_or_output` asks the cycle lookups with a padded key.
 * An output found either way goes through `operand_at`, which marks composed values so that
 * `operand::value` can consult their failure flag. What a name means depends on the mode and the
 * selected options, so the remembered hits must be cleared when these change.
 */
#include "formulas/operands.h"

#include <algorithm>
#include <span>

#include "formulas/ZUV_Cp_val.h"
#include "formulas/formula_cache.h"
#include "model/ZUV_Engines.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "support/text.h"

namespace zuv {
namespace {

// The whole key has to match, not just its beginning; only case and the blanks behind the
// catalogue's key are ignored.
bool n1_found(std::string_view name, std::string_view catalogue_name) {
    return equal_ignoring_case(name, trim_right(key_of(catalogue_name)));
}

const double* find_in(std::span<Output> outputs, std::string_view name) {
    for (const Output& output : outputs) {
        if (n1_found(name, output.o_name)) return &output.o_value;
    }
    return nullptr;
}

const double* find_in(std::span<Input> inputs, std::string_view name) {
    for (const Input& input : inputs) {
        if (n1_found(name, input.i_name)) return &input.i_value;
    }
    return nullptr;
}

const double* find_basic(std::string_view name) {
    const double* output = find_in(catalogue.Basic_Data.outputs(), name);
    return output != nullptr ? output : find_in(catalogue.Basic_Data.inputs(), name);
}

// Without a variable compressor, inputs that begin with "D_VG" count as unknown. Outputs are
// searched before that test and stay visible.
const double* find_in_group(odData& group, std::string_view name) {
    if (const double* output = find_in(group.outputs(), name)) return output;
    const bool fixed_geometry = variable_geometry.Variable_geometry == VariableCompressor::none;
    return fixed_geometry && begins_with(name, "D_VG") ? nullptr : find_in(group.inputs(), name);
}

const double* find_off_design(std::string_view name) {
    if (mode.Design) return nullptr;
    if (const double* place = find_in_group(catalogue.od_data[od_group::operating_point], name)) return place;
    return mode.Transient ? find_in_group(catalogue.od_data[od_group::transient], name) : nullptr;
}

// Outputs of all options go before the inputs of any. A match in an option that is not selectable
// does not end the search, since a later option may have the same key.
const double* find_option(std::string_view name) {
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        const double* output = find_in(catalogue.option_outputs(m), name);
        if (output != nullptr && selectable_for_output(m)) return output;
    }
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        const double* input = find_in(catalogue.option_inputs(m), name);
        if (input != nullptr && selectable_for_output(m)) return input;
    }
    return nullptr;
}

// The part before the underscore must be a station's short name of 2 to 4 characters: "ST25_X" has
// its underscore in column 5 and looks for station "ST25". Properties are tried before design
// inputs.
const double* find_station_item(std::string_view name) {
    const int underscore = Pos("_", name);
    if (!begins_with(name, "ST") || underscore < 3 || underscore > 5) return nullptr;
    for (TStation& station : Station.first(catalogue.NumberOfStations)) {
        if (!equal_ignoring_case(station.ShortName, columns(name, 1, underscore - 1))) continue;
        for (int n = 1; n <= NumberOfStationItems; ++n) {
            if (n1_found(name, station.Names[n])) return &station.property(n);
        }
        for (int n = 1; n <= NumberOfInputItems; ++n) {
            if (n1_found(name, station.InputNames[n])) return &station.design_input(n);
        }
    }
    return nullptr;
}

// A key that reads like a composed value is not enough: `place` must also be the address of that
// very output. Otherwise the number stays 0 and `value` applies the `NotFound` test instead of the
// failure flag.
operand operand_at(const double* place, std::string_view name) {
    const int k = CP_ValIndex(name);
    const bool composed_output = FormulaSet::has(k) && place == composed_operand(k).place;
    return {.place = place, .otherwise = nullptr, .composed_value = composed_output ? k : 0};
}

// Newest first. A hit does not move its entry, so a full list drops the name that was resolved
// longest ago, even if it is in frequent use.
void UpdateRecentOperands(const std::string& name, const operand& meaning) {
    std::vector<RecentOperand>& recent = formula_cache.Recent_operands;
    if (recent.size() == max_recent_operands) recent.pop_back();
    recent.insert(recent.begin(), {name, meaning});
}

}  // namespace

std::optional<double> operand::value() const {
    if (!found()) return std::nullopt;
    // For a composed value the flag alone decides; its number is not compared with `NotFound`.
    if (composed_value > 0) return formula_cache.slots[composed_value].failed ? std::nullopt : std::optional(*place);
    // An input that holds `NotFound` gives way to the output of the same key: with 1.5 in
    // `otherwise`, the result is 1.5.
    if (*place != NotFound) return *place;
    return otherwise != nullptr && *otherwise != NotFound ? std::optional(*otherwise) : std::nullopt;
}

// An empty name must be turned away, or it would match the first slot without a user name. With
// `last` 0, as for a factor in formula 1, nothing is searched.
int user_name_index(std::string_view name, int last) {
    for (int k = 1; k <= last && !name.empty(); ++k) {
        if (equal_ignoring_case(formula_cache.slots[k].user_name, name)) return k;
    }
    return 0;
}

// `k` is not checked here, so callers must pass a valid slot number.
operand composed_operand(int k) {
    if (!has_composed_outputs()) return {};
    return {.place = &catalogue.Basic_Data.composed_value(k).o_value, .otherwise = nullptr, .composed_value = k};
}

operand find_single_name(std::string_view name) {
    const int k = user_name_index(name, max_compvals);
    return k > 0 ? composed_operand(k) : find_quantity(name);
}

operand find_quantity(std::string_view name) {
    if (name.empty()) return {};
    // Upper case lets the remembered names be compared exactly, whatever case the formula uses.
    const std::string key = to_upper(name);
    for (const RecentOperand& recent : formula_cache.Recent_operands) {
        if (recent.name == key) return recent.meaning;
    }
    for (const auto search : {find_basic, find_off_design, find_option, find_station_item}) {
        if (const double* place = search(key)) {
            const operand meaning = operand_at(place, key);
            UpdateRecentOperands(key, meaning);
            return meaning;
        }
    }
    // A miss is not remembered, so an unknown name goes through all the searches again each time.
    return {};
}

operand find_input_or_output(std::string_view name) {
    if (name.empty()) return {};
    const std::string key = padded(name, short_name_length);
    const double* input = getCycleInput(key).place;
    const double* output = getCycleOutput(key).place;
    if (input == nullptr) return operand_at(output, key_of(key));
    // The input wins even while it holds `NotFound`; the output comes along as the substitute that
    // `value` falls back on.
    return {.place = input, .otherwise = output, .composed_value = 0};
}

// New numbers need no clearing, as entries hold addresses. A new mode does: an off-design hit
// would otherwise still be found in design mode.
void ClearRecentOperands() {
    formula_cache.Recent_operands.clear();
}

}  // namespace zuv
