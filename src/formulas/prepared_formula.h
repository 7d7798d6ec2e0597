#pragma once

// A formula in the form in which it is evaluated: numbers converted, names resolved, brackets in working order.

#include <optional>
#include <string_view>
#include <vector>

#include "formulas/operands.h"
#include "formulas/syntax.h"

namespace zuv {

/// An operand with what stands before it.
struct Item {
    enum class Kind { number, quantity, bracket };

    char op = '+';       ///< joins it to the item before; ";" between the parameters of a call
    bool minus = false;  ///< a "-" between the operator and the operand, or one that begins the bracket
    bool plain = false;  ///< a number or bracket without any sign, even in an exponent
    Kind kind = Kind::number;
    double number = 0;
    operand quantity;
    std::size_t bracket = 0;  ///< index of an earlier bracket
};

/// The contents of a pair of round brackets, or the formula around them all.
struct Bracket {
    std::vector<Item> items;
    int function = 0;                    ///< the items are the parameters of this generic function,
    int table = 0;                       ///< or x and p of this general table
    const MathFunction* math = nullptr;  ///< applied to the contents
    double value = 0;                    ///< of the evaluation under way
};

struct PreparedFormula {
    /// Inner ones first, the whole formula last. Empty when it is malformed or names something that does not exist.
    std::vector<Bracket> brackets;
    std::optional<double> lower_limit;
    std::optional<double> upper_limit;
};

/// Prepares the formula of composed value `m`.
PreparedFormula prepare_formula(int m, std::string_view formula);

/// Nothing when the formula cannot be computed, NaN after an arithmetic fault.
std::optional<double> evaluate(PreparedFormula& formula);

}  // namespace zuv
