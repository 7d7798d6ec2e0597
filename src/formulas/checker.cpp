// The checks of a single formula. The first one that fails gives the verdict.

#include <algorithm>

#include "formulas/ZUV_GenTable.h"
#include "formulas/formula_cache.h"
#include "model/configuration.h"
#include "support/text.h"

namespace zuv {
namespace {

// Applies only to slot `max_compvals`: there a text of 20 characters passes and one of 21 does
// not.
constexpr std::size_t max_length_in_last_slot = 20;

FormulaCheck verdict(FormulaError error, std::string_view name = {}) {
    return {error, std::string(name)};
}

bool failed(const FormulaCheck& check) {
    return check.error != FormulaError::none;
}

/// The operands of an expression, from the left.
std::vector<std::string_view> operands_of(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t length = operand_length(text);
        if (length > 0) words.push_back(text.substr(0, length));
        // An operator or a bracket has operand length 0, so at least one character is dropped each
        // time; otherwise the loop would never end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return words;
}

bool is_known(std::string_view word) {
    return IsANumber(word) || find_single_name(word).found();
}

// Looks only at the characters, not at what the names mean. The order matters: the test for an
// empty text must come before `text.back()`, which needs a character.
FormulaError check_form(int m, std::string_view text) {
    if (text.size() > max_formula_length) return FormulaError::too_long;
    if (m == max_compvals && text.size() > max_length_in_last_slot) return FormulaError::too_long_for_last_slot;
    if (text.empty()) return FormulaError::empty;

    const std::size_t empty = text.find("()");
    const std::size_t adjacent = text.find(")(");
    // The two positions are equal only when neither pair occurs, since both are then npos.
    // Otherwise the one further left gives the verdict, and a missing one loses because npos is
    // the largest value. In "2*()+(3)(4)" the positions are 2 and 7, so the empty bracket is
    // reported.
    if (empty != adjacent) return empty < adjacent ? FormulaError::empty_bracket : FormulaError::adjacent_brackets;

    // A leading "+" or "-" is allowed as a sign.
    if (text.find_first_of("^*/") == 0) return FormulaError::begins_with_operator;
    if (is_operator(text.back())) return FormulaError::ends_with_operator;
    // A minus directly after "^" is the one pair let through: "2^-3" passes, "2*-3" does not.
    const auto clash = [](char a, char b) { return is_operator(a) && is_operator(b) && !(a == '^' && b == '-'); };
    if (std::adjacent_find(text.begin(), text.end(), clash) != text.end()) return FormulaError::adjacent_operators;

    const bool balanced = std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
    return balanced ? FormulaError::none : FormulaError::unbalanced_brackets;
}

FormulaCheck check_expression(int m, std::string_view text) {
    const FormulaError error = check_form(m, text);
    // With a call in the text the operands are not looked up here, as names inside the square
    // brackets follow the rules of `CheckParameters`.
    if (error != FormulaError::none || has_call(text)) return verdict(error);

    int count = 0;
    for (const std::string_view word : operands_of(text)) {
        if (++count > max_operands) return verdict(FormulaError::too_many_operands);
        if (is_known(word)) continue;
        // A table's title standing bare among the operands gets its own error, so that the user is
        // not told that the name is unknown.
        return verdict(is_table_title(word) ? FormulaError::call_within_expression : FormulaError::unknown_name, word);
    }
    return {};
}

FormulaCheck CheckParameters(std::string_view call) {
    for (const std::string_view parameter : FindParameters(call)) {
        const std::vector<std::string_view> words = operands_of(without_label(parameter));
        // An empty parameter and "none" pass without a search.
        const bool known = words.empty() || words.front() == "none" || is_known(words.front());
        // Since no operator is allowed, a signed number fails as well: "A=-5" is refused, "A=5" is
        // not. The error names the whole parameter, label included.
        if (has_operator(parameter) || !known) return verdict(FormulaError::unknown_name, parameter);
    }
    return {};
}

FormulaCheck check_call(std::string_view text) {
    if (std::count(text.begin(), text.end(), '[') > 1) return verdict(FormulaError::several_calls);
    if (!has_call(text) || text.find(']') != text.size() - 1) return {};
    if (has_operator(before_call(text))) return verdict(FormulaError::call_within_expression);
    return CheckParameters(text);
}

FormulaError check_mission_functions(std::string_view text) {
    if (!contains(text, "missionsum") && !contains(text, "missionavg")) return FormulaError::none;
    if (mode.Design) return FormulaError::mission_function_in_design;
    // Outside design mode such a function must stand alone, without an operator anywhere in the
    // expression.
    return has_operator(text) ? FormulaError::mission_function_with_operator : FormulaError::none;
}

/// Where a call of a math function stands in a text.
struct MathCall {
    std::size_t start = 0;
    std::size_t open = 0;
    std::size_t close = npos;

    // Needs a `close` that was found. For "2*sin(0.5)" `start` is 2, `open` is 5 and `close` is 9,
    // which gives "0.5".
    std::string_view argument(std::string_view text) const { return text.substr(open + 1, close - open - 1); }
};

std::size_t matching_bracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return npos;
}

/// The call that is due among those in `part`, which is a stretch of `text`.
std::optional<MathCall> first_math_call(std::string_view text, std::string_view part) {
    // The order of `math_functions` decides which call is due, not the order in the text.
    for (const MathFunction& function : math_functions) {
        const std::string opening = std::string(function.name) + '(';
        const bool has_inverse = function.name == "sin" || function.name == "cos" || function.name == "tan";
        // "sin(" is also the tail of "arcsin(", so the plain function has to wait until no inverse
        // is left in `part`; otherwise the search could land inside the longer name.
        if (!contains(part, opening) || (has_inverse && contains(part, "arc" + opening))) continue;
        // The pointer difference turns a position in `part` into one in `text`. It is only valid
        // because `part` is a view into the same characters.
        const std::size_t start = static_cast<std::size_t>(part.data() - text.data()) + part.find(opening);
        const std::size_t open = start + function.name.size();
        return MathCall{start, open, matching_bracket(text, open)};
    }
    return std::nullopt;
}

/// Checks each call of a math function, inner ones first, and leaves a number in its place.
FormulaCheck check_math_functions(int m, std::string& text) {
    std::optional<MathCall> call = first_math_call(text, text);
    while (call) {
        // A call at the very start is treated as if a bracket opened before it, so it needs no
        // operator.
        const char before = call->start > 0 ? text[call->start - 1] : '(';
        if (!is_operator(before) && before != '(') return verdict(FormulaError::no_operator_before_function);
        if (call->close == npos) return verdict(FormulaError::unbalanced_brackets);

        // Goes down one level while the argument still holds a call. Each argument is shorter than
        // its call, so the descent ends.
        if (const std::optional<MathCall> inner = first_math_call(text, call->argument(text))) {
            call = inner;
            continue;
        }
        if (FormulaCheck check = check_expression(m, call->argument(text)); failed(check)) return check;
        // The "1" keeps the surrounding text a valid expression: "2*sin(cos(0.5))" becomes
        // "2*sin(1)" and then "2*1". Lengths and operands further out are therefore counted with
        // each inner call as one character. Positions found earlier no longer hold, so the search
        // starts again from the whole text.
        text.replace(call->start, call->close + 1 - call->start, 1, '1');
        call = first_math_call(text, text);
    }
    return {};
}

FormulaCheck check_text(int m, std::string_view formula) {
    const std::string_view name = FindUserCPName(formula);
    if (!name.empty() && !CorrectUserDefinedName(name)) return verdict(FormulaError::bad_user_name, name);

    FormulaBody body = body_of(with_points(formula));
    // A blank `limit_sign` means that the formula has no limit.
    if (body.limit_sign != ' ' && body.limit.empty()) return verdict(FormulaError::limit_missing);
    if (body.limit_sign != ' ' && !IsANumber(body.limit)) return verdict(FormulaError::limit_not_a_number);

    if (FormulaCheck check = check_call(body.expression); failed(check)) return check;
    if (FormulaCheck check = verdict(check_mission_functions(body.expression)); failed(check)) return check;
    // Rewrites `body.expression`, so the last check sees the formula with its math calls already
    // replaced by numbers.
    if (FormulaCheck check = check_math_functions(m, body.expression); failed(check)) return check;
    return check_expression(m, body.expression);
}

}  // namespace

FormulaCheck check_formula(int m, std::string& LongFormula) {
    AdjustDecimalSeparatorAnsi(LongFormula);
    // Must come before the slot is fetched, because `m` is its index.
    if (!FormulaSet::has(m)) return verdict(FormulaError::empty);

    FormulaSlot& slot = formula_cache.slots[m];
    notice_scope();
    // The stored verdict holds only while both the epoch and the text are the same. The verdict
    // also depends on the mode and on the known names, which are not compared here, so the epoch
    // has to stand for them. The text is compared with its commas already turned into points.
    if (slot.checked_in != formula_cache.epoch || slot.checked_text != LongFormula) {
        notice_changes();
        slot.verdict = check_text(m, LongFormula);
        slot.checked_text = LongFormula;
        slot.checked_in = formula_cache.epoch;
    }
    return slot.verdict;
}

}  // namespace zuv
