// The rows of the design iteration, entered and checked by name.

#include <algorithm>

#include "model/ZUV_Iterate.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "model/catalogue_search.h"
#include "platform/platform.h"

namespace zuv {
namespace {

using enum Domain;

// A row can be entered only in design mode and when `it_no` is an index of the row array.
// Otherwise the setters return false and leave the row as it was.
bool may_enter(int it_no) {
    return mode.Design && iterations.design.rows.has(it_no);
}

// Basic outputs and composed values come first: a hit puts the entry's key in front of the text as
// typed. The text is compared raw and again with decimal points on both sides, so the separator
// alone cannot spoil a match. Other outputs give their catalogue name, and unmatched text comes
// back unchanged.
std::string target_for(std::string_view s) {
    std::string room_for_s;
    std::string room_for_name;
    const std::string_view formula = with_decimal_points(s, room_for_s);
    const auto basic = find_entry({ordinary_outputs, composed_values}, [&](const CatalogueEntry& entry) {
        return leading_position(s, entry.name) == text_column ||
               leading_position(formula, with_decimal_points(entry.name, room_for_name)) == text_column;
    });
    if (basic) return std::string(key_of(basic->name)).append(s);

    const auto other = find_entry({option_outputs, station_properties}, name_has(s, text_column));
    return std::string(other ? other->name : s);
}

// The formula may stand anywhere in the target, so a key in front of it does not matter.
bool holds_a_formula(std::string_view target) {
    const auto in_use = composed.active.first(composed.HighestDefinedCpvalIndex);
    return std::any_of(in_use.begin(), in_use.end(), [=](const ComposedValue& value) {
        return value.formula != undefined_formula && contains(target, value.formula);
    });
}

/// `complete` is `FindFullInputName` or `FindFullOutputName`.
IterationFault check_name(decltype(FindFullInputName)& complete, std::string_view name) {
    // A match by key wins; the text part is tried only when no key fits.
    std::optional<std::string> full = complete(true, name, NamePart::key);
    if (!full) full = complete(true, name, NamePart::text);
    if (!full) return IterationFault::unknown_name;
    return IsAComponentName(*full) && !mode.GeometryCalcs ? IterationFault::geometry_is_off : IterationFault::none;
}

// A fault in the variable is reported before the target is looked at. A target with a composed
// value's formula is accepted here, without the separator adjustment and the name lookup.
IterationFault check_row(IterationRow& row) {
    const IterationFault fault = check_name(FindFullInputName, row.variable_name);
    if (fault != IterationFault::none || holds_a_formula(row.target_name)) return fault;
    AdjustDecimalSeparatorAnsi(row.target_name);
    return check_name(FindFullOutputName, row.target_name);
}

}  // namespace

// True means stored, not recognised: an unknown name is kept as typed until
// `CheckIterationVariables` reports it.
bool set_variable(std::string_view s, int it_no) {
    if (!may_enter(it_no)) return false;
    s = trim(s);
    const auto entry = find_entry({basic_inputs, option_inputs, station_inputs}, name_has(s, text_column));
    iterations.design.rows[it_no].variable_name = entry ? entry->name : s;
    return true;
}

bool set_target(std::string_view s, int it_no) {
    if (!may_enter(it_no)) return false;
    iterations.design.rows[it_no].target_name = target_for(trim(s).substr(0, formula_columns));
    return true;
}

// Stops at the first faulty row, so later rows stay unchecked. Off-design, `none` only means that
// nothing was examined.
IterationFault CheckIterationVariables() {
    if (iterations.N_it_err_d == 0) return IterationFault::none;
    if (!mode.Design) {
        platform().debug_output("Call of Procedure CheckIterationVariables not allowed for Off-Design");
        return IterationFault::none;
    }
    for (IterationRow& row : iterations.design.rows.first(iterations.N_it_err_d)) {
        if (const IterationFault fault = check_row(row); fault != IterationFault::none) return fault;
    }
    return IterationFault::none;
}

}  // namespace zuv
