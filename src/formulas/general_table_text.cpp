// A general table from and to text.

#include <cmath>

#include "formulas/ZUV_GenTable.h"
#include "model/catalogue.h"
#include "platform/platform.h"
#include "support/scope_guard.h"
#include "support/table_text.h"

namespace zuv {
namespace {

constexpr int max_values = Parameter_Values::size();
constexpr TableDialect dialect{.tabs_are_blanks = false, .trims_left = true, .longest_token = 80};
constexpr std::string_view no_parameter = "none";

// ---- Reading

TableError refuse(TableError error, const std::string& message) {
    // Reports and hands the error back, so that a caller can do both in one return statement.
    show_message(MessageKind::plain, message);
    return error;
}

// Tells a malformed number, which is shown as it was read, from missing data, as when the key
// announces more values than follow.
TableError refuse_number(TableError error, const std::string& title, const TableText& text) {
    if (text.fault() == NumberFault::bad_format) {
        return refuse(error, title + ":\rNumber Format Error:\r" + text.token());
    }
    return refuse(error, title + " Error\rMissing data - check table key number");
}

// Has to pass before the counts are stored, because `read_values` uses them as bounds in arrays of
// fixed size.
TableError check_size(TableSize size, const std::string& title) {
    const std::string too_large = title + " Error:\rThis table has more than " + std::to_string(max_values);
    if (size.rows > max_values) return refuse(TableError::too_many_parameters, too_large + " parameter values.");
    if (size.columns > max_values) return refuse(TableError::too_many_x_values, too_large + " x-values.");
    if (size.rows < 0 || size.columns < 0) {
        return refuse(TableError::unreadable_values,
                      "Error while reading a General Table:\rTitle Line =\r" + title + "\rInvalid table key number");
    }
    return TableError::none;
}

/// `text` stands behind the key number.
TableError read_values(TableText& text, TGenTable& table) {
    const std::string& title = table.TableTitle;
    const int nx = table.NumberofXvalues;
    if (!text.continue_row(table.XValues.first(nx))) return refuse_number(TableError::unreadable_values, title, text);
    if (!rises(table.XValues.first(nx))) {
        return refuse(TableError::x_not_rising, title + " Error:\rx-values do not increase monotonically.");
    }
    // Each row starts with its parameter value, followed by as many function values as there are
    // x-values.
    for (int row = 1; row <= table.NumberofPValues; ++row) {
        if (!text.begin_row(table.PValues[row]) || !text.continue_row(table.f_value[row].first(nx))) {
            return refuse_number(TableError::unreadable_values, title, text);
        }
    }
    return TableError::none;
}

// ---- Typing in

bool is_filled(const TextGrid& grid, int row, int col) {
    // A negative index becomes a huge unsigned number and fails the bounds test. Rows may differ
    // in length, so the column is checked against its own row.
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    return r < grid.size() && c < grid[r].size() && !grid[r][c].empty();
}

// A missing cell or text that is no number counts as 0. The grid is not const, since the decimal
// separator is adjusted in the cell itself.
double cell_value(TextGrid& grid, int row, int col) {
    if (!is_filled(grid, row, col)) return 0;
    std::string& cell = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    AdjustDecimalSeparatorAnsi(cell);
    return parse_number(cell).value_or(0);
}

// ---- Writing

/// Ten digits, right-aligned in 13 columns. A number that fills them still gets a blank to part it from the last.
std::string MyFormat(double x) {
    constexpr int width = 13;
    const double size = std::abs(x);
    int decimals = 9;
    // 123.4 exceeds 9 and 99 but not 999, so 9 decimals shrink to 7: "123.4000000". Limits of
    // nines keep a value such as 9.9999999999 from gaining a digit by rounding.
    for (double limit = 9; size > limit && decimals > 1; limit = 10 * limit + 9) --decimals;

    // 99999999999.0 just fills the 13 columns. Zero is excluded, as it needs no exponent.
    const bool extreme = size > 99999999999.0 || (size > 0 && size < 0.0001);
    const std::string text = extreme ? format_exponent(x, 5) : format_fixed(x, decimals);
    return padded(" ", width - static_cast<int>(text.size())) + text;
}

void write_row(double first, std::span<const double> values, Lines& lines) {
    lines.push_back(MyFormat(first));
    // The leading number counts too, so a full line includes it.
    int written = 1;
    for (const double value : values) {
        if (written++ % numbers_per_line == 0) lines.emplace_back();
        lines.back() += MyFormat(value);
    }
}

}  // namespace

TableError TGenTable::Read(const Lines& lines, int& LineNumber) {
    // Stays set on every early return, so a table that was refused yields NaN on lookup.
    TableEmpty = true;
    TableText text(lines, LineNumber, dialect);
    // Runs on refusals too, so the caller learns how far reading got. Being declared after `text`,
    // it runs while that still exists.
    const OnExit hand_back_line([&] { LineNumber = text.LineNumber(); });

    if (!text.read_filled_line()) {
        return refuse(TableError::no_title, "Error while reading a General Table:\rEnd of file encountered");
    }
    TableTitle = text.line();
    EvaluateTableTitle();

    double key = 0;
    if (!text.begin_row(key)) return refuse_number(TableError::unreadable_key, TableTitle + " Table Key Number", text);
    const TableSize size = decode_table_key(key);
    if (const TableError error = check_size(size, TableTitle); error != TableError::none) return error;
    NumberofPValues = size.rows;
    NumberofXvalues = size.columns;
    // Has to follow EvaluateTableTitle, which clears the names.
    if (!has_parameter()) TablePName = no_parameter;

    const TableError error = read_values(text, *this);
    TableEmpty = error != TableError::none;
    return error;
}

// Row 0 of the grid holds the x-values from column 1 on, and column 0 the parameter values from
// row 1 on; the corner cell is not read.
GridError TGenTable::EvaluateInput(TextGrid& grid) {
    ++names_revision;
    TableEmpty = false;
    int& nx = NumberofXvalues;
    // Counting ends at the first gap: cells 1, 2, blank, 4 give two x-values.
    for (nx = 0; nx < max_values && is_filled(grid, 0, nx + 1); ++nx) XValues[nx + 1] = cell_value(grid, 0, nx + 1);
    if (nx == 1 || !rises(XValues.first(nx))) return GridError::x_not_rising;

    int& np = NumberofPValues;
    np = 0;
    while (np < max_values && is_filled(grid, np + 1, 0)) ++np;
    if (!has_parameter()) {
        TablePName = no_parameter;
        // Without a parameter the values still stand in one row, which the loop below has to read.
        np = 1;
    }

    for (int row = 1; row <= np; ++row) {
        PValues[row] = has_parameter() ? cell_value(grid, row, 0) : 0;
        if (!rises(PValues.first(row))) return GridError::parameter_not_rising;
        for (int col = 1; col <= nx; ++col) f_value[row][col] = cell_value(grid, row, col);
    }
    TableEmpty = nx == 0;
    return GridError::none;
}

// Writes in the order in which Read expects it: the title, the key with the x-values, then the
// rows.
void TGenTable::output_table(Lines& lines) const {
    lines.push_back(TableTitle);
    const double key = encode_table_key({.rows = NumberofPValues, .columns = NumberofXvalues});
    write_row(key, XValues.first(NumberofXvalues), lines);
    for (int row = 1; row <= NumberofPValues; ++row)
        write_row(PValues[row], f_value[row].first(NumberofXvalues), lines);
}

}  // namespace zuv
