/*
 * Takes formula texts apart without evaluating them. Name and body are both split at the first "="
 * ahead of any "[", so that a label inside a call, as in "f1[t=T3]", is not taken for the end of a
 * user name. Nothing is kept between calls. Functions that return a string_view give a window into
 * the caller's text, which must outlive it, while body_of returns strings of its own.
 */
#include "formulas/syntax.h"

#include <algorithm>

#include "formulas/ZUV_Cp_val.h"
#include "formulas/ZUV_GenTable.h"
#include "model/composed_values.h"
#include "support/numbers.h"
#include "support/text.h"

namespace zuv {
namespace {

constexpr std::size_t max_parameter_length = 40;

/// The place of the "=" that ends the user name.
std::size_t user_name_end(std::string_view formula) {
    return before_call(formula).find('=');
}

}  // namespace

// An empty result means either that there is no "=" before the first "[" or that the "=" is the
// very first character.
std::string_view FindUserCPName(std::string_view formula) {
    const std::size_t end = user_name_end(formula);
    return end == npos ? std::string_view() : formula.substr(0, end);
}

bool CorrectUserDefinedName(std::string_view name) {
    const auto allowed = [](char c) { return is_letter(c) || is_digit(c) || std::string_view("&,._").find(c) != npos; };
    // The count of letters also turns away an empty name, which all_of alone would accept. "P3q2"
    // passes with two letters, "T3" fails with one.
    return std::all_of(name.begin(), name.end(), allowed) && std::count_if(name.begin(), name.end(), is_letter) >= 2;
}

bool is_empty_slot(std::string_view formula) {
    return formula == undefined_formula || equal_ignoring_case(trim(formula), undefined_formula);
}

bool has_limiter_mark(std::string_view formula) {
    return contains(to_upper(formula), "LIMITER=");
}

// "Ratio = P3/P2 < 5" gives the expression "p3/p2", the sign "<" and the limit "5". Without a sign
// the whole body is the expression.
FormulaBody body_of(std::string_view formula) {
    const std::size_t name_end = user_name_end(formula);
    std::string text = to_lower(name_end == npos ? formula : formula.substr(name_end + 1));
    RemoveBlanks(text);

    std::size_t sign = text.find('<');
    if (sign == npos) sign = text.find('>');
    if (sign == npos) return {text, ' ', {}};
    return {text.substr(0, sign), text[sign], text.substr(sign + 1)};
}

std::size_t operand_length(std::string_view text) {
    const bool number = !text.empty() && (is_digit(text.front()) || text.front() == '.');
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        if (!is_operator(c) && c != '(' && c != ')') continue;
        // A sign continues a number only behind an "e" that itself follows a complete number. In
        // "1.5e-3*p2" the "-" follows "1.5" and "e", so the scan runs on to "*" and gives 6; in
        // "2e3-1" it stops at the "-" and gives 3. Since a number begins with a digit or a point,
        // a sign is never at index 0 here and length - 1 cannot wrap.
        const bool exponent_sign = number && (c == '+' || c == '-') && to_lower(text[length - 1]) == 'e' &&
                                   IsANumber(text.substr(0, length - 1));
        if (!exponent_sign) break;
    }
    return length;
}

const MathFunction* math_function_ending(std::string_view text) {
    // "arcsin" stands behind "sin" in the list, so the last match is the longest.
    const MathFunction* found = nullptr;
    for (const MathFunction& function : math_functions) {
        if (text.ends_with(function.name)) found = &function;
    }
    return found;
}

TParaList FindParameters(std::string_view OneLine) {
    TParaList parameters;
    std::size_t mark = OneLine.find('[');
    for (std::string_view& parameter : parameters) {
        if (mark == npos) break;
        OneLine.remove_prefix(mark + 1);
        mark = OneLine.find_first_of(";]");
        // Without a closing mark `mark` is npos, so the minimum is the 40 characters and substr
        // stops at the end of the text. The next round then leaves the loop, and the remaining
        // parameters stay empty.
        parameter = OneLine.substr(0, std::min(mark, max_parameter_length));
    }
    return parameters;
}

int table_called(std::string_view text) {
    if (!has_call(text)) return 0;
    const std::string_view name = trim(before_call(text));
    // Reads the number from the end, so anything may stand before the name: "2*F12[" finds the "F"
    // and gives table 12. A name of digits alone has no letter and gives 0.
    const std::size_t letter = name.find_last_not_of("0123456789");
    if (letter == npos || to_lower(name[letter]) != 'f') return 0;
    const int table = parse_integer(name.substr(letter + 1)).value_or(0);
    return table <= max_general_tables ? table : 0;
}

}  // namespace zuv
