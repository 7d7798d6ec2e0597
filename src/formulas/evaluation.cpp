// The arithmetic of formulas. It behaves as if every intermediate result were written back into the text as a
// number with its sign, which is where the oddities in docs/formulas.md come from. Stored formulas rely on them.

#include <cmath>

#include "formulas/ZUV_GenTable.h"
#include "formulas/prepared_formula.h"
#include "support/numbers.h"
#include "support/text.h"

namespace zuv {
namespace {

/// Nothing for what cannot be computed; not finite after an arithmetic fault.
using Value = std::optional<double>;

bool is_sound(const Value& value) {
    return value && std::isfinite(*value);
}

Value power(double base, double exponent) {
    return base > 0 || exponent == std::rint(exponent) ? RaiseXtoE(base, exponent) : Value();
}

/// A value and the "-" that stands before it, which a power may or may not take in.
struct Signed {
    double x = 0;
    bool minus = false;

    double value() const { return minus ? -x : x; }
    void move_sign_out() {
        if (x < 0) *this = {-x, !minus};
    }
};

/// Works out one bracket from left to right. Every step gives a sound value or the first failure.
class BracketEvaluator {
public:
    BracketEvaluator(const PreparedFormula& formula, const Bracket& bracket)
        : formula_(formula), bracket_(bracket), items_(bracket.items) {}

    Value contents() {
        if (bracket_.function > 0) return function_value();
        if (bracket_.table > 0) return table_value();
        return is_number_pair() ? TwoOperators() : sum();
    }

private:
    char op_at(std::size_t i) const { return i < items_.size() ? items_[i].op : ' '; }

    /// An item as it stands, without the sign before it.
    Value read(std::size_t i) const {
        const Item& item = items_[i];
        if (item.kind == Item::Kind::number) return item.number;
        return item.kind == Item::Kind::bracket ? formula_.brackets[item.bracket].value : item.quantity.value();
    }

    Value read_signed(std::size_t i) const {
        const Value value = read(i);
        return value ? as_written(i, *value).value() : value;
    }

    bool is_number_pair() const {
        const auto plain = [&](std::size_t i) { return items_[i].plain && read(i) >= 0.0; };
        return items_.size() == 2 && (op_at(1) == '/' || op_at(1) == '^') && plain(0) && plain(1);
    }

    /// Between two plain numbers nothing is tested beforehand, so 5/0 is a fault and 0^0.5 is 0.
    Value TwoOperators() const {
        const double left = read(0).value_or(not_a_number);
        const double right = read(1).value_or(not_a_number);
        return op_at(1) == '/' ? left / right : RaiseXtoE(left, right);
    }

    Value sum() {
        double total = 0;
        while (next_ < items_.size()) {
            const bool subtract = op_at(next_) == '-';
            const Value term = product();
            if (!is_sound(term)) return term;
            total += subtract ? -*term : *term;
        }
        return total;
    }

    Value product() {
        Value result = powers();
        while (is_sound(result) && (op_at(next_) == '*' || op_at(next_) == '/')) {
            const bool divide = op_at(next_) == '/';
            const Value factor = powers();
            if (!is_sound(factor)) return factor;
            if (divide && *factor == 0) return std::nullopt;
            result = divide ? *result / *factor : *result * *factor;
        }
        return result;
    }

    /// An operand and the powers that follow it. Only at the start of a bracket does a "-" belong to the base.
    Value powers() {
        const std::size_t first = next_++;
        const Value start = read(first);
        if (!is_sound(start)) return start;

        if (*start < 0 && has_fractional_named_exponent(first)) return std::nullopt;
        Signed base = as_written(first, *start);
        if (first == 0) base = {base.value(), false};
        if (base.minus && op_at(first) == '+' && op_at(next_) == '^') return std::nullopt;

        while (op_at(next_) == '^') {
            const Value exponent = read_signed(next_++);
            if (!is_sound(exponent)) return exponent;
            const Value result = power(base.x, *exponent);
            if (!is_sound(result)) return result;
            base.x = *result;
            if (first > 0) base.move_sign_out();
        }
        return base.value();
    }

    /// A bracket leaves its sign in the text, or loses it before an even exponent. A name keeps it to itself.
    Signed as_written(std::size_t i, double value) const {
        const Item& item = items_[i];
        Signed result{value, item.minus};
        if (item.kind != Item::Kind::bracket) return result;
        if (formula_.brackets[item.bracket].math == nullptr && has_even_exponent(i)) result.x = std::abs(value);
        result.move_sign_out();
        return result;
    }

    /// A bracket that is an exponent itself is no base of the power after it. Only where a number or a bracket
    /// stands behind it does it lose its sign all the same, as the text once read: the brackets are worked out from
    /// the last one, so one behind it had become its number by then.
    bool has_even_exponent(std::size_t i) const {
        if (op_at(i + 1) != '^') return false;
        if (items_[i].op == '^' && items_[i + 1].kind == Item::Kind::quantity) return false;
        return std::fmod(read(i + 1).value_or(1), 2) == 0;
    }

    /// Whether the bracket at `i` is raised to a name whose value is not whole. A negative bracket then has no real
    /// power, as a negative name has none: its sign does not leave the bracket as it does before a number.
    bool has_fractional_named_exponent(std::size_t i) const {
        if (items_[i].kind != Item::Kind::bracket || op_at(i + 1) != '^') return false;
        if (items_[i + 1].kind != Item::Kind::quantity) return false;
        const Value exponent = read(i + 1);
        return is_sound(exponent) && *exponent != std::rint(*exponent);
    }

    std::optional<FunctionArguments> arguments() const {
        FunctionArguments P;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Value argument = read_signed(i);
            if (!is_sound(argument)) return std::nullopt;
            P.items[i] = *argument;
        }
        return P;
    }

    Value function_value() const {
        const std::optional<FunctionArguments> P = arguments();
        const double result = P ? EvaluateFunction(bracket_.function, *P) : not_a_number;
        return std::isfinite(result) ? result : Value();
    }

    Value table_value() const {
        const TGenTable& table = GeneralTable[bracket_.table];
        const std::optional<FunctionArguments> P = arguments();
        if (table.TableEmpty || !P) return std::nullopt;
        // A title without an x name leaves the call without arguments, and the value undefined.
        if (items_.empty()) return not_a_number;
        const double result = table.ReadFromTable((*P)[1], (*P)[2]);
        return std::isfinite(result) ? result : Value();
    }

    const PreparedFormula& formula_;
    const Bracket& bracket_;
    const std::vector<Item>& items_;
    std::size_t next_ = 0;
};

}  // namespace

std::optional<double> evaluate(PreparedFormula& formula) {
    if (formula.brackets.empty()) return std::nullopt;
    for (Bracket& bracket : formula.brackets) {
        Value value = BracketEvaluator(formula, bracket).contents();
        if (is_sound(value) && bracket.math != nullptr) value = bracket.math->apply(*value);
        if (!is_sound(value)) return value ? not_a_number : value;
        bracket.value = *value;
    }
    double result = formula.brackets.back().value;
    if (formula.upper_limit) result = at_most(result, *formula.upper_limit);
    if (formula.lower_limit) result = at_least(result, *formula.lower_limit);
    return result;
}

}  // namespace zuv
