#pragma once

// What component maps and general tables read alike. A table is a title line, a key number that gives its size,
// and rows of numbers. Each row begins a line and runs on over further lines, five numbers to a line.
// Nothing here shows a message: the readers word their own.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "support/text.h"

namespace zuv {

inline constexpr int numbers_per_line = 5;

/// The size of a table. Its key number is (rows + 1) + (columns + 1)/1000: 11.021 is 10 rows of 20 values.
struct TableSize {
    int rows = 0;
    int columns = 0;
};
/// Either count may come out negative or far too large.
TableSize decode_table_key(double key);
double encode_table_key(TableSize size);

/// True when each value is greater than the one before, as on the axis of a table.
bool rises(std::span<const double> values);

enum class NumberFault {
    none = 0,
    empty_line = 90,
    end_of_line = 94,
    bad_format = 96,  ///< `TableText::token` is what stood there
    end_of_text = 99,
};

struct TableDialect {
    bool tabs_are_blanks = true;
    bool trims_left = false;
    std::size_t longest_token = std::string::npos;  ///< what is longer is cut
};

/// A cursor in the lines of a text, which must outlive it. A number that cannot be read leaves its destination
/// as it was, and `fault` says why.
class TableText {
public:
    /// `LineNumber` is the index, from 0, of the line before the first one to be read.
    explicit TableText(const Lines& lines, int LineNumber = -1, TableDialect dialect = {});

    /// Moves to the start of the next line. Beyond the last one it gives false, and the line is empty.
    bool read_one_line();
    /// Moves on to the next line that is not blank; false when there is none.
    bool read_filled_line();
    /// The present line, without its trailing blanks.
    std::string_view line() const { return trim_right(line_); }
    int LineNumber() const { return line_number_; }
    bool has_more_lines() const { return line_number_ + 1 < static_cast<int>(lines_.size()); }

    /// The next number of the present line. A "," counts as ".".
    [[nodiscard]] bool one_real_value(double& value);
    /// The first number of the next line: a key number, or the parameter of a row.
    [[nodiscard]] bool begin_row(double& value);
    /// The further numbers of the row, moving on after the fifth of each line.
    [[nodiscard]] bool continue_row(std::span<double> values);

    NumberFault fault() const { return fault_; }
    const std::string& token() const { return token_; }

private:
    NumberFault scan(double& value);

    const Lines& lines_;
    TableDialect dialect_;
    int line_number_;
    std::string line_;
    std::size_t position_ = 0;
    int numbers_read_ = 0;  ///< of the present line
    NumberFault fault_ = NumberFault::none;
    std::string token_;
};

}  // namespace zuv
