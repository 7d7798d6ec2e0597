/*
 * Walks through lines of numbers with a cursor, and converts between a table's size and its key
 * number. `begin_row` moves to a new line and `continue_row` runs on from there, both by way of
 * `one_real_value`, which keeps the reason for a failure in `fault_`.
 */
#include "support/table_text.h"

#include <algorithm>
#include <functional>

#include "support/numbers.h"

namespace zuv {

TableSize decode_table_key(double key) {
    // For 11.021 `rows` is 10, and the remainder 0.021 becomes about 21.001, hence 20 columns.
    const int rows = truncated(key) - 1;
    // The 0.001 lifts a fraction that lies just below its decimal value.
    return {.rows = rows, .columns = truncated((key - rows - 1) * 1000 + 0.001) - 1};
}

double encode_table_key(TableSize size) {
    return (size.rows + 1) + (size.columns + 1) / 1000.0;
}

bool rises(std::span<const double> values) {
    // Searches for a neighbouring pair that stays equal or falls; fewer than two values pass.
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
}

TableText::TableText(const Lines& lines, int LineNumber, TableDialect dialect)
    : lines_(lines), dialect_(dialect), line_number_(std::clamp(LineNumber, -1, static_cast<int>(lines.size()))) {}

bool TableText::read_one_line() {
    position_ = 0;
    numbers_read_ = 0;
    if (!has_more_lines()) {
        // One past the last index is the mark by which `scan` tells the end of the text from an
        // empty line.
        line_number_ = static_cast<int>(lines_.size());
        line_.clear();
        return false;
    }
    line_ = lines_[static_cast<std::size_t>(++line_number_)];
    if (dialect_.tabs_are_blanks) std::replace(line_.begin(), line_.end(), '\t', ' ');
    if (dialect_.trims_left) line_.erase(0, line_.size() - trim_left(line_).size());
    return true;
}

bool TableText::read_filled_line() {
    while (read_one_line()) {
        if (!line().empty()) return true;
    }
    return false;
}

bool TableText::one_real_value(double& value) {
    fault_ = scan(value);
    return fault_ == NumberFault::none;
}

bool TableText::begin_row(double& value) {
    read_one_line();
    return one_real_value(value);
}

bool TableText::continue_row(std::span<double> values) {
    for (double& value : values) {
        // The number read by `begin_row` counts too: a parameter and 20 values fill four lines and
        // put one on a fifth. A full line is left only when another number is wanted.
        if (numbers_read_ == numbers_per_line) read_one_line();
        if (!one_real_value(value)) return false;
    }
    return true;
}

NumberFault TableText::scan(double& value) {
    if (line_number_ == static_cast<int>(lines_.size())) return NumberFault::end_of_text;
    const std::string_view text = line();
    if (text.empty()) return NumberFault::empty_line;

    const std::size_t start = text.find_first_not_of(' ', position_);
    if (start == std::string_view::npos) return NumberFault::end_of_line;
    // Set before the conversion and past the whole token, so a cut or unreadable one is not met
    // again.
    position_ = std::min(text.find(' ', start), text.size());
    token_ = text.substr(start, std::min(position_ - start, dialect_.longest_token));

    const ScannedNumber number = ValueOf(token_);
    if (number.bad_position != 0) return NumberFault::bad_format;
    value = number.value;
    ++numbers_read_;
    return NumberFault::none;
}

}  // namespace zuv
