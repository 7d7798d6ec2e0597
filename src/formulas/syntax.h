#pragma once

// How a formula is taken apart: [user name "="] expression [limit]. The checker and the evaluator both read it so.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "formulas/ZUV_GenFunction.h"

namespace zuv {

inline constexpr std::size_t npos = std::string_view::npos;

inline constexpr std::string_view operators = "+-*/^";
/// Switches a formula off, wherever it stands.
inline constexpr char comment_mark = '\'';

constexpr bool is_operator(char c) {
    return operators.find(c) != npos;
}
constexpr bool has_operator(std::string_view text) {
    return text.find_first_of(operators) != npos;
}
constexpr bool has_call(std::string_view text) {
    return text.find('[') != npos;
}
/// Whether a name is read as a factor rather than as a term of a sum, which decides whether a user name or a key
/// goes first. `joined_by` is the operator before it, a sign between them aside, or ";" for a parameter of a call;
/// `followed_by` is what stands behind it.
constexpr bool reads_as_factor(char joined_by, char followed_by) {
    constexpr std::string_view binding_tightly = "^*/";
    return joined_by == ';' || binding_tightly.find(joined_by) != npos || binding_tightly.find(followed_by) != npos;
}

/// The text before the first "["; all of it without one.
constexpr std::string_view before_call(std::string_view text) {
    return text.substr(0, text.find('['));
}

/// True for the slot text "Undefined", in any case.
bool is_empty_slot(std::string_view formula);
/// True for a formula with the mark "limiter=", in any case.
bool has_limiter_mark(std::string_view formula);

/// What follows the user name, without blanks and in lower case.
struct FormulaBody {
    std::string expression;
    char limit_sign = ' ';  ///< "<" caps the value, ">" raises it; blank without a limit
    std::string limit;
};
FormulaBody body_of(std::string_view formula);

/// The length of the number or name that `text` begins with: up to an operator or a round bracket. The sign of a
/// number's exponent belongs to the number.
std::size_t operand_length(std::string_view text);

struct MathFunction {
    std::string_view name;
    double (*apply)(double);
};
/// In the order in which the checker looks for them. Angles are in radians.
inline constexpr std::array<MathFunction, 10> math_functions = {{
    {"ln", [](double x) { return x <= 0 ? 0.0 : std::log(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"arcsin", [](double x) { return std::asin(x); }},
    {"arccos", [](double x) { return std::acos(x); }},
    {"arctan", [](double x) { return std::atan(x); }},
    {"missionsum", [](double x) { return x; }},
    {"missionavg", [](double x) { return x; }},
}};

/// The math function whose name ends a lower-case text; null for none.
const MathFunction* math_function_ending(std::string_view text);

/// The parameters of a call "name[a;b]", each cut to 40 characters. They point into `OneLine`.
using TParaList = Array1<std::string_view, maxGenFunctionParameters>;
TParaList FindParameters(std::string_view OneLine);

/// A parameter "t=T3" without its label.
constexpr std::string_view without_label(std::string_view parameter) {
    const std::size_t equals = parameter.find('=');
    return equals == npos ? parameter : parameter.substr(equals + 1);
}

/// The general table whose name, "f1" to "f20", ends the text before the first "["; 0 when there is none.
int table_called(std::string_view text);

}  // namespace zuv
