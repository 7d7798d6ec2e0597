// One composed value, from its formula to its output.

#include <cmath>

#include "formulas/formula_cache.h"

namespace zuv {
namespace {

PreparedFormula& prepared_formula(int m) {
    FormulaSlot& slot = formula_cache.slots[m];
    notice_scope();
    if (slot.prepared_in != formula_cache.epoch) {
        notice_changes();
        slot.prepared = prepare_formula(m, slot.text);
        slot.prepared_in = formula_cache.epoch;
    }
    return slot.prepared;
}

double calculate(int m, FormulaSlot& slot) {
    const std::optional<double> value = evaluate(prepared_formula(m));
    slot.failed = !value || std::isnan(*value);
    if (!value) return NotFound;
    return slot.failed ? UndefinedData : *value;
}

}  // namespace

void calculate_composed_values(int m) {
    if (!FormulaSet::has(m) || !has_composed_outputs()) return;
    const ComposedValue& source = mode_set()[m];
    ComposedValue& active = composed.active[m];
    FormulaSlot& slot = formula_cache.slots[m];
    double& output = catalogue.Basic_Data.composed_value(m).o_value;

    if (source.formula_defined || slot.defined) notice_formula(m, source);
    active.formula_defined = source.formula_defined;
    const std::string& text = slot.switched_on ? slot.compact_text : source.formula;
    if (active.formula != text) active.formula = text;

    // A formula that reads its own last value must not be held back by a failure of the past.
    if (slot.failed || !slot.switched_on) output = 0;
    slot.failed = false;
    if (slot.switched_on) output = calculate(m, slot);
}

}  // namespace zuv
