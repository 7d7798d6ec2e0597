// Which set is active, and how design values get into the off-design set.

#include <algorithm>

#include "formulas/formula_cache.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "platform/platform.h"
#include "support/text.h"

namespace zuv {
namespace {

/// The formula with every key of a composed value from `k` on counted one higher.
std::string renumbered(std::string_view formula, int k) {
    constexpr std::string_view stem = "cp_va";
    const std::string lower_case = to_lower(formula);
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = lower_case.find(stem); at != npos; at = lower_case.find(stem, at + 1)) {
        const int j = CP_ValIndex(formula.substr(at));
        if (j < k || j > max_compvals) continue;
        result.append(formula.substr(done, at - done)).append(composed_value_key(j + 1));
        done = std::min(formula.find_first_not_of("0123456789", at + stem.size() + 1), formula.size());
    }
    return result.append(formula.substr(done));
}

/// Whether a target's name holds the text of off-design formula `i`, as far as a name has room for it.
bool names_formula(std::string_view target, int i) {
    const std::string& formula = composed.OD[i].formula;
    const std::string shown = with_points(trim_right(columns(formula, 1, formula_columns - 1)));
    return formula != undefined_formula && begins_with(with_points(behind_key(target)), shown);
}

/// The off-design formula that an iteration target means; 0 for none.
int target_index(std::string_view target) {
    const int keyed = CP_ValIndex(key_of(target));
    if (!FormulaSet::has(keyed)) return 0;
    if (names_formula(target, keyed)) return keyed;
    int i = max_compvals;
    while (i > 0 && !names_formula(target, i)) --i;
    return i;
}

void move_targets_up(int k) {
    for (IterationRow& row : iterations.od.rows) {
        const int i = target_index(row.target_name);
        if (i < k) continue;
        const std::string key = padded(composed_value_key(i + 1), short_name_length);
        row.target_name = (key + renumbered(composed.OD[i].formula, k)).substr(0, name_length);
    }
}

void move_limiters_up(int k) {
    for (TLimiter& limiter : limiters.SteadyStateLimiters) {
        const int i = limiter.index;
        if (i >= k && i <= max_compvals && composed.OD[i].formula_defined) limiter.index = i < max_compvals ? i + 1 : 0;
    }
}

/// Frees off-design slot `k` for `entry`.
void make_room(int k, const std::string& entry) {
    FormulaSet& set = composed.OD;
    if (set[max_compvals].formula_defined) {
        show_message(MessageKind::information,
                     "Insertion of " + entry + " leads to deletion of Composed Value #" + std::to_string(max_compvals));
    }
    move_targets_up(k);
    move_limiters_up(k);
    for (int i = max_compvals; i > k; --i) {
        set[i] = set[i - 1];
        set[i].formula = renumbered(set[i].formula, k);
    }
    set[k].CPVComment.clear();
}

void drop_stale_design_values() {
    const auto& carried = composed.DsCPinOD;
    for (ComposedValue& value : composed.OD) {
        if (!value.formula.starts_with('&')) continue;
        if (std::find(carried.begin(), carried.end(), value.formula) != carried.end()) continue;
        value.formula = undefined_formula;
        value.formula_defined = false;
    }
}

void insert_design_values() {
    drop_stale_design_values();
    FormulaSet& set = composed.OD;
    int k = 0;
    for (const std::string& entry : composed.DsCPinOD) {
        if (entry.empty()) continue;
        const auto present = std::count_if(set.begin(), set.end(), [&](auto& value) { return value.formula == entry; });
        k += std::max(static_cast<int>(present), 1);
        if (present > 0 || k > max_compvals) continue;
        if (set[k].formula_defined) make_room(k, entry);
        set[k].formula = entry;
        set[k].formula_defined = true;
    }
}

/// The model file is read in design mode, where the mark is looked for in the design set. Limiters act off-design,
/// so the mark in that set counts, unless the file has chosen another formula by its number.
void follow_limiter_mark() {
    int& index = limiters[Limiter::cp_valx1_max].index;
    if (FormulaSet::has(index) && !has_limiter_mark(composed.DS[index].formula)) return;
    for (int k = 1; k <= max_compvals; ++k) {
        if (!composed.OD[k].formula_defined || !has_limiter_mark(composed.OD[k].formula)) continue;
        index = k;
        return;
    }
}

void activate(const FormulaSet& set, const UnitSystem& set_units) {
    composed.active = set;
    composed.units = set_units;
    composed.HighestDefinedCpvalIndex = 0;
    for (int k = 1; k <= max_compvals; ++k) {
        if (set[k].formula != undefined_formula) composed.HighestDefinedCpvalIndex = k;
        name_composed_value(k, set[k].formula);
    }
    notice_changes();
}

}  // namespace

void SelectCPDefinition(bool DesignCPs, bool TransientCPs, bool AnSynCPs) {
    if (DesignCPs) {
        activate(composed.DS, composed.DS_units);
    } else if (TransientCPs) {
        activate(composed.TR, composed.TR_units);
    } else if (AnSynCPs) {
        activate(composed.AS, composed.OD_units);
    } else {
        follow_limiter_mark();
        insert_design_values();
        activate(composed.OD, composed.OD_units);
    }
}

void SelectCPDefinition() {
    SelectCPDefinition(mode.Design, mode.Transient, mode.An_Syn);
}

int CPValIndex(std::string_view name) {
    if (!has_composed_outputs()) return 0;
    const std::string wanted = with_points(padded(name, short_name_length));
    for (int k = 1; k <= max_compvals; ++k) {
        const std::string& output = catalogue.Basic_Data.composed_value(k).o_name;
        if (contains(output, ",") ? equal_names(wanted, with_points(output)) : equal_names(wanted, output)) return k;
    }
    return 0;
}

}  // namespace zuv
