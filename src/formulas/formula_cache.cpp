/*
 * Finds out whether the name scope or a formula of the present mode's set has changed, and opens a
 * new epoch for each change found, so that whatever is stamped with an older epoch is outdated.
 * The scope is compared first, then slot after slot; a slot is refilled only if it differs from
 * its source, but the epoch is shared by all slots.
 */
#include "formulas/formula_cache.h"

#include "formulas/ZUV_GenTable.h"
#include "model/configuration.h"
#include "support/text.h"

namespace zuv {
namespace {

void begin_epoch() {
    ++formula_cache.epoch;
    ClearRecentOperands();
}

void take_over(const ComposedValue& source, FormulaSlot& slot) {
    slot.text = source.formula;
    slot.defined = source.formula_defined;
    slot.compact_text = source.formula;
    RemoveBlanks(slot.compact_text);
    slot.switched_on = slot.defined && slot.text.find(comment_mark) == std::string::npos;
    slot.user_name = with_points(FindUserCPName(slot.compact_text));
    begin_epoch();
}

}  // namespace

const FormulaSet& mode_set() {
    if (mode.Design) return composed.DS;
    if (mode.Transient) return composed.TR;
    return mode.An_Syn ? composed.AS : composed.OD;
}

void notice_scope() {
    const NameScope scope = name_scope();
    if (scope == formula_cache.scope) return;
    formula_cache.scope = scope;
    begin_epoch();
}

void notice_formula(int m, const ComposedValue& source) {
    FormulaSlot& slot = formula_cache.slots[m];
    // The text alone does not tell: an undefined formula may hold the same text as a defined one.
    if (slot.defined != source.formula_defined || slot.text != source.formula) take_over(source, slot);
}

void notice_changes() {
    notice_scope();
    const FormulaSet& set = mode_set();
    for (int m = 1; m <= max_compvals; ++m) notice_formula(m, set[m]);
}

void clear_formulas() {
    start_afresh(formula_cache);
    start_afresh(AGenFunction);
    for (TGenTable& table : GeneralTable) start_afresh(table);
}

}  // namespace zuv
