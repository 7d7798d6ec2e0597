// The checks of a whole set: which formulas stay defined, and the rules between them.

#include <algorithm>

#include "formulas/ZUV_GenTable.h"
#include "formulas/formula_cache.h"
#include "model/ZUV_Tools1.h"
#include "model/limiters.h"
#include "support/text.h"

namespace zuv {
namespace {

// Selection codes of the user parameters.
constexpr int parameter_in_use = 2;
constexpr int parameter_unused = 3;

// The schedules that can take their values from a general table. The first 13 count only while limiters do.
constexpr int first_schedule_without_limiters = 14;
constexpr int last_steady_schedule = 22;

std::vector<int> user_parameters_in(std::string_view upper_case) {
    constexpr std::string_view stem = "INPAR";
    std::vector<int> numbers;
    for (std::size_t at = upper_case.find(stem); at != npos; at = upper_case.find(stem, at + 1)) {
        const std::string_view digits = upper_case.substr(at + stem.size(), 2);
        const int p = parse_integer(digits.substr(0, digits.find_first_not_of("0123456789"))).value_or(0);
        if (p > 0 && digits.front() != '0') numbers.push_back(p);
    }
    return numbers;
}

/// Whether the name from `start` to `end` of the text is read as a factor.
bool stands_as_factor(std::string_view text, std::size_t start, std::size_t end) {
    char before = start > 0 ? text[start - 1] : '(';
    if (before == '-' && start > 1 && is_operator(text[start - 2])) before = text[start - 2];
    // The first parameter of a call, and one behind its label.
    if (before == '[' || before == '=') before = ';';
    const char after = end < text.size() ? text[end] : ')';
    return reads_as_factor(before, after);
}

/// Whether formula `k` names a composed value with a higher number: by key, by a user name that it reads, or by a
/// user name of its own that is such a key.
bool refers_ahead(int k, std::string_view formula) {
    const std::string_view own_name = FindUserCPName(formula);
    if (CP_ValIndex(trim(own_name)) > k) return true;

    const FormulaBody body = body_of(with_points(formula));
    const std::string whole = body.expression + body.limit_sign + body.limit;
    const std::string_view text = trim(whole);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("+-*/^()[];<>=", start), text.size());
        const std::string_view name = text.substr(start, end - start);
        const bool label_or_function = end < text.size() && std::string_view("=[(").find(text[end]) != npos;
        const int named = user_name_index(name, max_compvals);
        // A factor reads only the user names of earlier formulas, and else the key.
        const bool ahead =
            named > 0 ? named > k && (!stands_as_factor(text, start, end) || !find_input_or_output(name).found())
                      : CP_ValIndex(name) > k;
        if (ahead && !label_or_function) return true;
        start = end + 1;
    }
    return false;
}

const FormulaSurvey& survey(int k) {
    FormulaSlot& slot = formula_cache.slots[k];
    if (slot.surveyed_in == formula_cache.epoch) return slot.survey;

    const std::string text = to_upper(slot.text);
    const std::size_t key = text.find("CP_VA");
    slot.survey.is_limiter = has_limiter_mark(text);
    slot.survey.user_parameters = user_parameters_in(text);
    slot.survey.first_key = key == npos ? std::nullopt : std::optional(CP_ValIndex(text.substr(key)));
    slot.survey.refers_ahead = refers_ahead(k, text);
    slot.surveyed_in = formula_cache.epoch;
    return slot.survey;
}

bool output_is_named_after(int k, std::string_view formula) {
    const std::string& name = catalogue.Basic_Data.composed_value(k).o_name;
    return behind_key(name) == columns(formula, 1, formula_columns);
}

/// Takes the active set afresh from the present mode, with every formula defined.
void activate_mode_set() {
    const FormulaSet& set = mode_set();
    composed.HighestDefinedCpvalIndex = 0;
    for (int k = 1; k <= max_compvals; ++k) {
        ComposedValue& value = composed.active[k];
        if (value != set[k]) value = set[k];
        if (is_empty_slot(value.formula)) continue;
        composed.HighestDefinedCpvalIndex = k;
        value.formula_defined = true;
        if (has_composed_outputs() && !output_is_named_after(k, value.formula)) name_composed_value(k, value.formula);
    }
}

void mark_user_parameter(int p, int code) {
    if (catalogue.Basic_Data.ni >= NoGeneralParameters) catalogue.Basic_Data.user_parameter(p).design = code;
}

void check_single_formulas() {
    for (int p = 1; p <= NoGeneralParameters; ++p) mark_user_parameter(p, parameter_unused);
    for (int k = 1; k <= composed.HighestDefinedCpvalIndex; ++k) {
        ComposedValue& value = composed.active[k];
        if (is_empty_slot(value.formula)) continue;
        value.formula_defined = check_formula(k, value.formula).error == FormulaError::none;
        for (const int p : survey(k).user_parameters) mark_user_parameter(p, parameter_in_use);
    }
}

/// The general table of the active control schedule; 0 for none.
int CheckForControlSchedule() {
    const int first = limiters.max_power == PowerSetting::none ? first_schedule_without_limiters : 1;
    for (int n = first; n <= last_steady_schedule; ++n) {
        if (!schedules.ContrStatus[n]) continue;
        for (int t = max_general_tables; t >= 1; --t) {
            const std::string& title = GeneralTable[t].TableTitle;
            if (begins_with(title, schedules.ContrParName[2 * n - 1])) return t;
        }
    }
    return 0;
}

bool calls_schedule_table(std::string_view formula) {
    const int table = table_called(formula);
    return table > 0 && table == CheckForControlSchedule();
}

FormulaSetError reject(int k, FormulaSetError error) {
    composed.active[k].formula_defined = false;
    return error;
}

FormulaSetError check_limiter_and_tables() {
    int limiter_count = 0;
    for (int k = 1; k <= composed.HighestDefinedCpvalIndex; ++k) {
        const std::string& formula = composed.active[k].formula;
        if (survey(k).is_limiter) {
            if (has_call(formula)) return reject(k, FormulaSetError::limiter_calls_function);
            if (++limiter_count > 1) return reject(k, FormulaSetError::second_limiter);
        }
        if (calls_schedule_table(formula)) return reject(k, FormulaSetError::calls_schedule_table);
    }
    return FormulaSetError::none;
}

void check_first_keys() {
    for (int k = 1; k <= composed.HighestDefinedCpvalIndex; ++k) {
        const std::optional<int> j = survey(k).first_key;
        if (j && !(*j >= 1 && *j < k && composed.active[*j].formula_defined)) {
            composed.active[k].formula_defined = false;
        }
    }
}

FormulaSetError check_set() {
    activate_mode_set();
    notice_changes();
    check_single_formulas();
    const FormulaSetError error = check_limiter_and_tables();
    check_first_keys();
    for (int k = 1; k <= composed.HighestDefinedCpvalIndex; ++k) {
        if (survey(k).refers_ahead) return reject(k, FormulaSetError::refers_ahead);
    }
    return error;
}

}  // namespace

// The task checks the set once after reading the model and again before each point; the fault found the first
// time must not pass the second. The marks in the active set last only until the formulas are calculated. A
// formula that the user has switched off with an apostrophe fails the checks too, but it is no fault: it reads 0,
// as a slot without a formula does.
FormulaSetError CheckComposedValues() {
    if (!composed.ComposedValuesAreChecked) {
        formula_cache.set_verdict = check_set();
        for (int k = 1; k <= max_compvals; ++k) {
            const ComposedValue& value = composed.active[k];
            const bool switched_off = value.formula.find(comment_mark) != npos;
            formula_cache.faulty[k] = k <= composed.HighestDefinedCpvalIndex && !is_empty_slot(value.formula) &&
                                      !switched_off && !value.formula_defined;
        }
    }
    composed.ComposedValuesAreChecked = true;
    return formula_cache.set_verdict;
}

bool fails_its_checks(int k) {
    return FormulaSet::has(k) && formula_cache.faulty[k];
}

}  // namespace zuv
