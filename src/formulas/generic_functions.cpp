// Describing and calling the generic functions, in the formulas' units.

#include <algorithm>
#include <cmath>

#include "formulas/function_table.h"
#include "formulas/syntax.h"
#include "model/composed_values.h"
#include "support/scope_guard.h"
#include "support/text.h"

namespace zuv {
namespace {

// Binary search, so the rows must stand in ascending order of `index`. Numbers may have gaps: with
// rows 1, 2 and 5, a search for 3 stops at row 5, and the equality test turns that into null.
const GenericFunction* function_in_slot(int Index) {
    const std::span<const GenericFunction> all = generic_functions();
    const auto found = std::partition_point(all.begin(), all.end(), [&](auto& row) { return row.index < Index; });
    return found != all.end() && found->index == Index ? &*found : nullptr;
}

// Swaps the first "$" and the character behind it for the label that `units` gives for that
// character. A later "$" stays as it is.
std::string with_unit_label(std::string_view text) {
    std::string result(text);
    const std::size_t mark = text.find('$');
    return mark == npos ? result : result.replace(mark, 2, units(text.substr(mark + 1, 1)));
}

double factor(const Measure& measure) {
    return measure.unit == Unit::none ? 1 : unit_con(measure.unit);
}

// Temperatures take their own conversion and ignore both `factor` and `scale`. `from_SI` has to
// stay the exact inverse.
double to_SI(double value, const Measure& measure) {
    return measure.temperature ? US_to_SI(value) : value * factor(measure) * measure.scale;
}

double from_SI(double value, const Measure& measure) {
    return measure.temperature ? SI_to_US(value) : value / factor(measure) / measure.scale;
}

}  // namespace

// Both sides are cut at the call, because a name in the table carries its parameter list too. The
// result 0 sends `read_call` on to the general tables.
int FindFunctionIndex(std::string_view OneLine) {
    const std::string_view name = trim(without_label(before_call(OneLine)));
    for (const GenericFunction& function : generic_functions()) {
        if (equal_ignoring_case(before_call(function.name), name)) return function.index;
    }
    return 0;
}

// Counts separators: a name with two ";" has 3 parameters. A function in the table therefore never
// counts fewer than 1; an empty slot counts 0.
int parameter_count(int Index) {
    const GenericFunction* function = function_in_slot(Index);
    return function == nullptr ? 0
                               : 1 + static_cast<int>(std::count(function->name.begin(), function->name.end(), ';'));
}

void InitializeGenFunction(int Index) {
    if (!AGenFunction.has(Index)) return;
    TGenFunction& slot = AGenFunction[Index];
    const GenericFunction* function = function_in_slot(Index);
    const RestoreOnExit model_units(unit_system);
    // Must precede the labels and is undone on return, so that they show the units of the active
    // set.
    unit_system = composed.units;

    slot.Name = function != nullptr ? function->name : " ";
    slot.Description = function != nullptr ? with_unit_label(function->result.text) : "Undefined";
    slot.GroupIndex = function != nullptr ? function->group : 0;
    slot.NoOfParameters = parameter_count(Index);
    // Positions behind the last parameter keep this text, as does the whole array when the slot
    // has no function.
    slot.ParaName.fill("Undefined");
    for (int i = 1; function != nullptr && i <= slot.NoOfParameters; ++i) {
        slot.ParaName[i] = with_unit_label(function->parameters[i].text);
    }
}

double EvaluateFunction(int Index, const FunctionArguments& P) {
    const GenericFunction* function = function_in_slot(Index);
    if (function == nullptr) return not_a_number;
    const RestoreOnExit model_units(unit_system);
    unit_system = composed.units;

    FunctionArguments in_SI;
    // The first parameter without a text ends the list; what `P` holds behind it is not looked at.
    for (int i = 1; in_SI.has(i) && !function->parameters[i].text.empty(); ++i) {
        in_SI[i] = to_SI(P[i], function->parameters[i].measure);
        // Stops a NaN or infinite argument before it gets to `compute`.
        if (!std::isfinite(in_SI[i])) return not_a_number;
    }
    const double result = from_SI(function->compute(in_SI), function->result.measure);
    // An infinite result becomes NaN as well, so callers have one fault value to test for.
    return std::isfinite(result) ? result : not_a_number;
}

}  // namespace zuv
