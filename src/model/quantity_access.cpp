// Reading catalogue values by name.

#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "model/catalogue_search.h"

namespace zuv {
namespace {

using enum Domain;

// Names starting with this hold a temperature difference although their unit code is 'B'. A
// difference must not get the offset of a temperature scale, so find_by_key and RangeLimit make an
// exception for them. The trailing blanks are part of the test: a longer key with the same first
// five letters does not match.
constexpr std::string_view temperature_offset_key = "dtamb   ";

// Null has two causes here: no entry matched, or the entry has no value of its own, as with a
// switch.
double* place_of(const std::optional<CatalogueEntry>& entry) {
    return entry ? entry->value : nullptr;
}

double value_at(const double* place) {
    return place != nullptr ? *place : NotFound;
}

// The lambda keeps only a view of `s`, so the text behind it must outlive the search.
auto position_match(std::string_view s) {
    return [s](const CatalogueEntry& entry) { return leading_position(s, entry.name) > 0; };
}

/// `s` begins the name, or is all of it but eight characters.
bool output_match(std::string_view s, std::string_view name) {
    // The length alone chooses the rule: with a name of 20 characters, an `s` of 12 may match by
    // position, while one of 11 must begin the name. Unused composed values hold
    // undefined_formula, so it never counts as a match.
    if (s.size() + short_name_length == name.size()) return leading_position(s, name) > 0 && s != undefined_formula;
    return begins_with(name, s) && s != undefined_formula;
}

// Compares only as many characters as the key has, in any case of letters. An empty key would
// equal the start of every name, so it returns an empty quantity before the search.
CycleQuantity find_by_key(std::initializer_list<Domain> domains, std::string_view s) {
    const std::string_view key = key_of(s);
    if (key.empty()) return {};
    const char first = to_upper(key.front());
    const auto entry = find_entry(domains, [=](const CatalogueEntry& candidate) {
        // The first letter is a cheap screen that spares most names the full comparison.
        return to_upper(column(candidate.name, 1)) == first &&
               equal_ignoring_case(key, candidate.name.substr(0, key.size()));
    });
    if (!entry) return {};

    // Formulas tell a temperature ("b") from a difference ("B"), and the heating value from other energies.
    if (entry->domain == basic_inputs && entry->name.starts_with(heating_value_key)) return {entry->value, 'v'};
    // Only inputs can be differences. An input "dtamb   ..." with unit 'B' is returned as 'B', any
    // other entry with 'B' as 'b'.
    const bool is_difference = entry->input != nullptr && entry->name.starts_with(temperature_offset_key);
    return {entry->value, entry->unit == 'B' && !is_difference ? 'b' : entry->unit};
}

}  // namespace

bool equal_names(std::string_view name1, std::string_view name2) {
    return NameMatch(name1)(name2);
}

// Returns the place of the live value, so writing through it changes the model. The mode decides
// what can be found: station inputs only in design, off-design inputs only off design. Null means
// no match.
double* find_input_value(std::string_view s) {
    return place_of(find_entry({basic_inputs, only_if(!mode.Design, off_design_inputs), option_inputs,
                                only_if(mode.Design, station_inputs), map_references},
                               position_match(s)));
}

// Searches in three stages, each only when the one before found nothing: ordinary outputs,
// composed values, then the remaining groups. The caller's `Design` counts here, not mode.Design.
double* find_output_value(bool Design, std::string_view s) {
    // A name of full length ends with its unit code. The comparison with ordinary outputs leaves
    // that column out, so it has to go here too.
    if (s.size() == name_length) s.remove_suffix(1);
    if (s.size() > short_name_length) s = trim(s);
    // The test on the untrimmed name is a quick screen. Names that start with a blank must pass it
    // unseen, because trimming moves their text.
    const auto is_ordinary = [s](const CatalogueEntry& entry) {
        // Trimming every name would take longer than the search.
        return (leading_position(s, entry.name) > 0 || column(entry.name, 1) <= ' ') &&
               output_match(s, trim(columns(entry.name, 1, name_length - 1)));
    };
    if (double* place = place_of(find_entry({ordinary_outputs}, is_ordinary))) return place;

    // Trailing blanks carry meaning in the last stage, so the text is kept before it is trimmed.
    const std::string_view as_given = s;
    // From here `s` may point into room_for_s, which must therefore live until the function
    // returns. Catalogue names need a room of their own, or each conversion would overwrite `s`.
    std::string room_for_s;
    std::string room_for_name;
    s = with_decimal_points(trim(s), room_for_s);
    if (s.empty()) return nullptr;
    // A composed value is found by its formula or by its name. A leading '.' skips the screen on
    // the first character, since the name gets its decimal points only afterwards.
    const auto is_composed = [&](const CatalogueEntry& entry) {
        if (s == composed.active[entry.index].formula) return s != undefined_formula;
        if (leading_position(s.substr(0, 1), entry.name) == 0 && s.front() != '.') return false;
        const std::string_view name = trim(entry.name);
        return output_match(s, name) || output_match(s, with_decimal_points(name, room_for_name));
    };
    if (double* place = place_of(find_entry({composed_values}, is_composed))) return place;

    // A padded key means its own entry before any that it is a part of: "St2_R" is not "St2_Rh".
    const auto further = {only_if(!Design, operating_point_outputs), option_outputs, station_properties};
    double* place = as_given.ends_with(' ') ? place_of(find_entry(further, name_has(as_given, 1))) : nullptr;
    return place != nullptr ? place : place_of(find_entry(further, position_match(s)));
}

double get_input_value(std::string_view s) {
    return value_at(find_input_value(s));
}

double get_output_value(bool Design, std::string_view s) {
    return value_at(find_output_value(Design, s));
}

// Unlike find_input_value, this searches the inputs of both modes and answers for a switch with
// its position.
double input_value(std::string_view name) {
    const NameMatch matches(name);
    const auto position_of = [](const CatalogueEntry& entry) {
        return catalogue.option_data[entry.owner].switch_value;
    };
    const auto entry = find_entry(
        {basic_inputs, off_design_inputs, switches_and_inputs, station_inputs}, [&](const CatalogueEntry& candidate) {
            // An entry without a value is a switch, and only then is `owner` used as an option
            // number. A switch in position 0 does not count as found, so the search goes on behind
            // it.
            return matches(candidate.name) && (candidate.value != nullptr || position_of(candidate) != 0);
        });
    if (!entry) return NotFound;
    return entry->value != nullptr ? *entry->value : position_of(*entry);
}

// Composed names are compared after both sides got decimal points; all other names are compared as
// they stand.
double TheResult(std::string_view name) {
    std::string room_for_s;
    std::string room_for_name;
    const NameMatch matches(name);
    const NameMatch matches_formula(with_decimal_points(name, room_for_s));
    return value_at(place_of(find_entry({ordinary_outputs, composed_values, only_if(!mode.Design, off_design_outputs),
                                         option_outputs, station_properties},
                                        [&](const CatalogueEntry& entry) {
                                            if (entry.domain != composed_values) return matches(entry.name);
                                            return matches_formula(with_decimal_points(entry.name, room_for_name));
                                        })));
}

// The first option whose name begins with the text wins. Without a match `i` is max_options + 1,
// which a caller must check before using it as an index, as set_switch_value does.
SwitchData get_switch_data(std::string_view switch_name) {
    for (int i = 1; i <= max_options; ++i) {
        const option& entry = catalogue.option_data[i];
        if (begins_with(entry.switch_name, switch_name)) return {i, entry.switch_value};
    }
    return {max_options + 1, 0};
}

int get_switch_value(std::string_view switch_name) {
    return get_switch_data(switch_name).switch_value;
}

// An unknown name or an invalid position changes nothing and gives no message.
void set_switch_value(std::string_view switch_name, int switch_value) {
    const int m = get_switch_data(switch_name).i;
    if (m <= max_options && is_switch_position(switch_value)) catalogue.option_data[m].switch_value = switch_value;
}

// The analysis group of the off-design inputs gets its step as stored; the other table inputs get
// it converted by RangeLimit.
double get_delta_value(std::string_view s) {
    const auto matches = position_match(s);
    const auto step_of = [](const CatalogueEntry& entry) {
        const bool is_tolerance = entry.domain == off_design_inputs && entry.owner == od_group::analysis;
        return is_tolerance ? entry.input->i_delta : RangeLimit(entry.name, entry.input->i_delta);
    };
    if (const auto entry = find_entry({basic_inputs, only_if(!mode.Design, off_design_inputs)}, matches)) {
        return step_of(*entry);
    }
    // Input 1 of a station takes a fixed step. The other one steps by a tenth of its present
    // value, for example 0.25 at 2.5.
    if (const auto entry = find_entry({only_if(mode.Design, station_inputs)}, matches)) {
        return entry->index == 1 ? 0.1 : 0.1 * *entry->value;
    }

    // Among the options the last match counts.
    double step = NotFound;
    // The predicate returns false even on a match, which drives the search through all options.
    // The result is what remains in `step`, so the return value of find_entry is not needed.
    find_entry({option_inputs}, [&](const CatalogueEntry& entry) {
        if (matches(entry)) step = step_of(entry);
        return false;
    });
    return step;
}

// Converts a limit by the unit code in its name. The marker for an undefined limit must come back
// unchanged, so it is tested before any arithmetic. Temperatures go through SI_to_US; differences
// are only divided by their factor.
double RangeLimit(std::string_view name, double limitValue) {
    const int n = conversion_index(column(name, UnitCodePosition));
    if (limitValue == UndefinedData || n == 0) return limitValue;
    if (n == conversion_index('B') && !name.starts_with(temperature_offset_key)) return SI_to_US(limitValue);

    const double value = limitValue / unit_con(static_cast<Unit>(n));
    return !unit_system.SI && name.starts_with(heating_value_key) ? value * 1e6 : value;
}

// Station inputs are searched in both modes here, while find_input_value offers them only in
// design.
CycleQuantity getCycleInput(std::string_view s) {
    return find_by_key({basic_inputs, only_if(!mode.Design, off_design_inputs), option_inputs, station_inputs}, s);
}

// A composed value is found by its name only; its formula is not compared.
CycleQuantity getCycleOutput(std::string_view s) {
    return find_by_key({ordinary_outputs, composed_values, only_if(!mode.Design, off_design_outputs), option_outputs,
                        station_properties},
                       s);
}

}  // namespace zuv
