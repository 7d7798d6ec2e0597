// From the text of a formula to a `PreparedFormula`.

#include <algorithm>

#include "formulas/ZUV_GenTable.h"
#include "formulas/formula_cache.h"
#include "support/numbers.h"
#include "support/text.h"

namespace zuv {
namespace {

/// A bracket that has been read leaves this mark and its index in the text. No formula that is evaluated has the mark.
std::string placeholder(std::size_t bracket) {
    return comment_mark + std::to_string(bracket) + comment_mark;
}

std::optional<std::size_t> bracket_index(std::string_view text) {
    if (text.size() < 3 || text.front() != comment_mark || text.back() != comment_mark) return std::nullopt;
    return parse_integer(text.substr(1, text.size() - 2));
}

bool take(char wanted, std::string_view& text) {
    const bool there = text.starts_with(wanted);
    if (there) text.remove_prefix(1);
    return there;
}

class FormulaReader {
public:
    FormulaReader(int m, PreparedFormula& formula) : m_(m), formula_(formula) {}

    /// Takes the brackets from the last "(" backwards, so that each one is free of others when its turn comes.
    bool read(std::string text) {
        for (std::size_t open = text.rfind('('); open != npos; open = text.rfind('(')) {
            const std::size_t close = text.find(')', open);
            const std::string_view view = text;
            if (close == npos || !read_bracket(view.substr(open + 1, close - open - 1))) return false;

            const MathFunction* math = math_function_ending(view.substr(0, open));
            formula_.brackets.back().math = math;
            const std::size_t start = math != nullptr ? open - math->name.size() : open;
            text.replace(start, close + 1 - start, placeholder(formula_.brackets.size() - 1));
        }
        return text.find(')') == npos && read_bracket(text);
    }

private:
    bool read_bracket(std::string_view text) {
        formula_.brackets.emplace_back();
        return has_call(text) ? read_call(text) : read_sum(text);
    }

    bool read_sum(std::string_view text) {
        for (bool first = true; first || !text.empty(); first = false) {
            Item item;
            const bool leading_sign = first && (text.starts_with('+') || text.starts_with('-'));
            if (!first || leading_sign) {
                item.op = text.front();
                text.remove_prefix(1);
            }
            item.minus = take('-', text);
            if (first && item.op == '-') {
                item.op = '+';
                item.minus = !item.minus;
            }

            const std::string_view word = text.substr(0, operand_length(text));
            text.remove_prefix(word.size());
            if (read_constant(word, item)) {
                item.plain = !leading_sign && !item.minus && !has_operator(word);
                items().push_back(item);
                continue;
            }
            const bool factor = reads_as_factor(item.op, column(text, 1));
            if (!add_quantity(item, factor ? find_factor(word) : find_term(word))) return false;
        }
        return true;
    }

    /// A call fills its bracket: nothing stands before its name or behind its "]".
    bool read_call(std::string_view text) {
        const std::string_view name = before_call(text);
        if (text.find(']') != text.size() - 1 || text.rfind('[') != name.size()) return false;
        if (has_operator(name) || name.find_first_of("='") != npos) return false;

        const TParaList parameters = FindParameters(text);
        const int function = FindFunctionIndex(text);
        if (function == 0) return read_table_call(text, parameters);

        formula_.brackets.back().function = function;
        const auto used = parameters.first(parameter_count(function));
        return std::all_of(used.begin(), used.end(), [&](std::string_view parameter) {
            const std::string_view word = without_label(parameter);
            return add_constant_parameter(word) || add_quantity(parameter_item(), find_factor(word));
        });
    }

    bool read_table_call(std::string_view text, const TParaList& parameters) {
        const int number = table_called(text);
        if (number == 0) return false;
        const TGenTable& table = GeneralTable[number];
        formula_.brackets.back().table = number;
        if (trim(table.TableXName).empty()) return true;

        return add_table_argument(without_label(parameters[1]), table.TableXName) &&
               (!table.has_parameter() || add_table_argument(without_label(parameters[2]), table.TablePName));
    }

    /// As in `CpTableValue`: unless the call gives a number, the quantity is the one that the table's title names.
    bool add_table_argument(std::string_view word, std::string_view title_name) {
        if (add_constant_parameter(word)) return true;
        if (!word.empty() && word != "none" && !find_factor(word).found()) return false;
        const operand quantity = find_input_or_output(trim(title_name));
        return add_quantity(parameter_item(), quantity.found() ? usable(quantity) : find_factor(trim(title_name)));
    }

    bool add_constant_parameter(std::string_view word) {
        Item item = parameter_item();
        item.minus = take('-', word);
        if (!read_constant(word, item)) return false;
        items().push_back(item);
        return true;
    }

    /// A number, or a bracket read earlier.
    bool read_constant(std::string_view word, Item& item) const {
        if (const std::optional<double> number = parse_number(word)) {
            item.number = *number;
            return true;
        }
        const std::optional<std::size_t> bracket = bracket_index(word);
        if (!bracket || *bracket >= formula_.brackets.size()) return false;
        item.kind = Item::Kind::bracket;
        item.bracket = *bracket;
        return true;
    }

    bool add_quantity(Item item, const operand& quantity) {
        item.kind = Item::Kind::quantity;
        item.quantity = quantity;
        items().push_back(item);
        return quantity.found();
    }

    operand find_factor(std::string_view name) const {
        const int earlier = user_name_index(name, m_ - 1);
        return usable(earlier > 0 ? composed_operand(earlier) : find_input_or_output(name));
    }

    /// A user name goes before a key, whichever formula has it: the formula's own name is its last value.
    operand find_term(std::string_view name) const {
        const int named = user_name_index(name, max_compvals);
        return usable(named > 0 ? composed_operand(named) : find_quantity(name));
    }

    /// A composed value that comes later or has no formula holds nothing that belongs to this point. The formula's
    /// own key is its last value, and one that is commented out counts as the 0 that it holds.
    operand usable(const operand& quantity) const {
        const int k = quantity.composed_value;
        return k == 0 || (k <= m_ && formula_cache.slots[k].defined) ? quantity : operand();
    }

    static Item parameter_item() {
        Item item;
        item.op = ';';
        return item;
    }

    std::vector<Item>& items() { return formula_.brackets.back().items; }

    int m_;
    PreparedFormula& formula_;
};

}  // namespace

PreparedFormula prepare_formula(int m, std::string_view formula) {
    const FormulaBody body = body_of(with_points(formula));
    PreparedFormula prepared;
    (body.limit_sign == '<' ? prepared.upper_limit : prepared.lower_limit) = parse_number(body.limit);
    if (!FormulaReader(m, prepared).read(body.expression)) prepared.brackets.clear();
    return prepared;
}

}  // namespace zuv
