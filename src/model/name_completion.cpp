// From what a user types to a catalogue name. Output names also depend on the titles of the general tables.

#include <algorithm>

#include "formulas/ZUV_GenTable.h"
#include "model/ZUV_Tools1.h"
#include "model/catalogue_search.h"
#include "model/composed_values.h"

namespace zuv {
namespace {

using enum Domain;

/// The switches that an iteration may vary, by the texts that model files have for them.
struct NamedSwitch {
    std::string_view text;
    std::string_view key;
};
constexpr NamedSwitch named_switches[] = {
    {"Reheat Selection Switch", "SReheat"},
    {"Nozzle Calculation Switch", "SNzCalc"},
};

std::optional<std::string> name_of(const std::optional<CatalogueEntry>& entry) {
    if (!entry) return std::nullopt;
    return std::string(entry->name);
}

/// "[%" and "[deg]" belong to the name.
std::string_view without_remark(std::string_view name) {
    if (contains(name, "[deg]")) return name;
    std::size_t bracket = name.find('[');
    while (bracket != std::string_view::npos && name.substr(bracket).starts_with("[%")) {
        bracket = name.find('[', bracket + 1);
    }
    return name.substr(0, bracket);
}

std::string short_name(std::string_view name, NamePart index) {
    return padded(trim(name), index == NamePart::key ? short_name_length : 0);
}

/// `name` is a whole formula, its user name, or as much of it as a catalogue name holds.
bool IsACpValue(std::string_view name) {
    const auto in_use = composed.active.first(composed.HighestDefinedCpvalIndex);
    return std::any_of(in_use.begin(), in_use.end(), [=](const ComposedValue& value) {
        if (!begins_with(value.formula, name)) return false;
        const std::size_t equals = value.formula.find('=');
        return name.size() == value.formula.size() ||
               name.size() == (equals == std::string::npos ? std::size_t{formula_columns} : equals);
    });
}

std::optional<std::string> find_by_formula(std::string_view name) {
    std::string room;
    const std::string_view formula = with_decimal_points(trim(behind_key(name)), room);
    return name_of(find_entry(
        {composed_values}, [=](const CatalogueEntry& entry) { return begins_with(behind_key(entry.name), formula); }));
}

/// A composed value is only found by the whole of its name, key, formula or user name: one formula may well be the
/// beginning of another.
std::optional<std::string> find_composed_value(std::string s, NamePart index) {
    const int position = static_cast<int>(index);
    const auto longest = static_cast<std::size_t>(name_length + 1 - position);
    s.resize(std::min(s.size(), longest));
    AdjustDecimalSeparatorAnsi(s);

    std::string room;
    std::optional<std::string> completed;
    find_entry({composed_values}, [&](const CatalogueEntry& entry) {
        const std::string_view adjusted = with_decimal_points(entry.name, room);
        if (leading_position(s, entry.name) != position && leading_position(s, adjusted) != position) return false;

        // Column 40 counts as a unit letter, in both names.
        const std::size_t length = std::min(s.size(), longest - 1);
        const std::string_view name = columns(adjusted, 1, name_length - 1);
        const bool by_key = index == NamePart::key;
        const std::string_view part = by_key ? trim(key_of(name)) : behind_key(name);
        if (trim(name).size() == length || part.size() == length) {
            completed = name;
        } else if (contains(part, "=") ? trim(part.substr(0, part.find('='))).size() == length
                                       : by_key && length == short_name_length) {
            completed = entry.name;
        }
        return completed.has_value();
    });
    return completed;
}

}  // namespace

std::optional<std::string> FindFullInputName(bool Design, std::string_view name, NamePart index) {
    if (trim(name).empty()) return std::nullopt;
    const std::string s = short_name(without_remark(name), index);
    const auto matches = name_has(s, static_cast<int>(index));

    const auto is_variable = [&](const CatalogueEntry& entry) {
        return matches(entry) && (Design || entry.domain != basic_inputs || entry.input->design != design_input_code);
    };
    if (auto found = name_of(find_entry({only_if(!Design, off_design_inputs), basic_inputs}, is_variable))) {
        return found;
    }

    for (const NamedSwitch& named : named_switches) {
        if (!contains(s, named.text)) continue;
        for (const option& entry : catalogue.option_data.first(catalogue.NumberofOptions)) {
            if (contains(entry.switch_name, named.key)) return entry.switch_name;
        }
    }
    return name_of(find_entry({option_inputs, station_inputs, map_references}, matches));
}

std::optional<std::string> FindFullOutputName(bool Design, std::string_view name, NamePart index) {
    if (trim(name).empty()) return std::nullopt;
    if (name.starts_with(' ')) name.remove_prefix(1);

    if (has_composed_key(name)) {
        if (auto found = find_by_formula(name)) return found;
    }
    const bool keeps_brackets = has_composed_key(name) || is_table_title(name) || IsACpValue(name);
    const std::string s = short_name(keeps_brackets ? name : without_remark(name), index);
    const auto matches = name_has(s, static_cast<int>(index));

    if (auto found = name_of(find_entry({ordinary_outputs}, matches))) return found;
    if (auto found = find_composed_value(s, index)) return found;
    return name_of(find_entry({only_if(!Design, off_design_outputs), option_outputs, station_properties}, matches));
}

bool IsAComponentName(std::string_view name) {
    return Pos("_", name) == 4 &&
           std::any_of(catalogue.geometry.begin(), catalogue.geometry.end(),
                       [=](const GeometryRow& row) { return begins_with(row.CompName, name.substr(0, 3)); });
}

}  // namespace zuv
