#pragma once

// Composed values: the user's formulas, evaluated into the last 199 basic outputs. docs/formulas.md has the language.

#include <string>
#include <string_view>

namespace zuv {

inline constexpr int max_operands = 60;
inline constexpr int max_formula_length = 80;  ///< characters of an expression, blanks aside

/// Makes one mode's set the active one and names the outputs after its formulas. The off-design set first takes in
/// the design values of `DsCPinOD`; references, iteration targets and limiters follow the formulas that make room.
void SelectCPDefinition(bool DesignCPs, bool TransientCPs, bool AnSynCPs);
/// The same for the present mode.
void SelectCPDefinition();

/// The number of the composed value that an output name means; 0 for any other name.
int CPValIndex(std::string_view name);
/// The text before a formula's "="; empty without one. The "=" of a label inside a call does not count.
std::string_view FindUserCPName(std::string_view formula);
/// Letters, digits and "&,._", with at least two letters.
bool CorrectUserDefinedName(std::string_view name);

enum class FormulaError {
    none = 0,
    unknown_name = 2,  ///< also a parameter of a call that is neither a name nor an unsigned number
    too_many_operands = 10,
    mission_function_in_design = 40,
    mission_function_with_operator = 41,
    bad_user_name = 66,
    limit_not_a_number = 67,
    limit_missing = 68,
    too_long = 70,
    too_long_for_last_slot = 71,
    empty = 72,
    empty_bracket = 87,
    adjacent_brackets = 88,
    ends_with_operator = 89,
    begins_with_operator = 90,
    adjacent_operators = 91,
    unbalanced_brackets = 92,
    no_operator_before_function = 94,
    call_within_expression = 96,  ///< an operator before a call, or a table's title as an operand
    several_calls = 97,
};
struct FormulaCheck {
    FormulaError error = FormulaError::none;
    std::string ErroneousName;
};
/// Checks the text of composed value `m`, whose decimal commas become points.
FormulaCheck check_formula(int m, std::string& LongFormula);

enum class FormulaSetError {
    none = 0,
    second_limiter = 50,
    limiter_calls_function = 51,
    calls_schedule_table = 52,
    refers_ahead = 60
};
/// Checks the set of the present mode, unless that has been done; then it gives the verdict of that check again.
/// A faulty formula is marked undefined in the active set. Checking a set again that has not changed searches no name.
FormulaSetError CheckComposedValues();
/// Whether the last check of a set found composed value `k` faulty: its formula fails a check of its own or a rule
/// of the set, and is not switched off. A row or a limiter that aims at it has nothing sound to aim at.
bool fails_its_checks(int k);

/// Evaluates composed value `m` into its output: 0 without a formula, `NotFound` when it cannot be computed,
/// `UndefinedData` after an arithmetic fault. The formula is taken afresh from the set of the present mode, whatever
/// the checks have said of it. Evaluating a formula again allocates nothing and searches no name.
void calculate_composed_values(int m);

/// Forgets the names resolved last. Prepared formulas stay: they notice by themselves when a name changes meaning.
void ClearRecentOperands();
/// Forgets all that this folder holds: resolved names, prepared formulas, function slots and general tables.
void clear_formulas();

}  // namespace zuv
