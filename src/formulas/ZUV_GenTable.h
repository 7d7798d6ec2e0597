#pragma once

// General tables: the user's own functions y = f(x, p), interpolated bilinearly.

#include <string>
#include <string_view>
#include <vector>

#include "support/array1.h"
#include "support/text.h"
#include "thermo/ZUV_Mathemat.h"

namespace zuv {

inline constexpr int max_general_tables = 20;

enum class TableError {
    none = 0,
    too_many_parameters = 55,
    too_many_x_values = 56,
    x_not_rising = 57,
    no_title = 70,
    unreadable_key = 71,
    unreadable_values = 99,  ///< also a key number with a negative count
};

/// The cells of a table as it is typed in, [row][column] from 0: the x-values stand in the first row and the
/// parameter values in the first column. A cell that is not there counts as empty.
using TextGrid = std::vector<std::vector<std::string>>;
enum class GridError { none = 0, x_not_rising = 1, parameter_not_rising = 3 };

/// Whatever changes a table's title or shape counts up `names_revision`, so that its calls are prepared again.
class TGenTable {
public:
    std::string TableTitle;  ///< without blanks: "FN=f3[A=XM;B=ALT]"
    std::string TableXName;
    std::string TablePName;  ///< "none" for a table of x alone
    std::string TableYName;
    int TableNo = 0;
    int NumberofPValues = 0;
    int NumberofXvalues = 0;
    Parameter_Values PValues;
    Parameter_Values XValues;
    map_values f_value;  ///< [parameter][x]
    bool TableEmpty = true;
    bool ApplyCompValUnits = false;  ///< a formula names the table

    void Clear();
    /// Reads the block that follows line `LineNumber` (from 0) and leaves `LineNumber` on the last line read.
    /// A failure shows a message and leaves the table empty.
    [[nodiscard]] TableError Read(const Lines& lines, int& LineNumber);
    /// Takes the blanks out of `TableTitle`, and the names and the number from it.
    void EvaluateTableTitle();

    /// False for a table of x alone, whose parameter is never looked at.
    bool has_parameter() const { return NumberofPValues >= 2; }
    /// Extrapolates beyond the grid; NaN for a table without values.
    double ReadFromTable(double x, double p) const;

    // These search the catalogue. They give `UndefinedData` for a table without an x name, and `NotFound` when
    // a quantity that they need does not exist or the table has no value there.
    double TableValue() const;
    /// For a call "f3[A=0.8;B=ALT]". In place of an argument that is not a number it takes the quantity that the
    /// table's own title names, whatever the call has there.
    double CpTableValue(std::string_view CallString) const;
    struct Point {
        double x;
        double y;
    };
    Point GetXandY() const;

    /// Sets `ApplyCompValUnits`.
    void GetUnits();
    void SetTitle(std::string_view text);
    /// Fills the table from `grid`, whose decimal commas become points. A cell that is no number counts as 0.
    [[nodiscard]] GridError EvaluateInput(TextGrid& grid);
    /// Appends the block as `Read` takes it.
    void output_table(Lines& lines) const;
};

/// Table t is called "f" t in formulas.
inline Array1<TGenTable, max_general_tables> GeneralTable;

/// Whether a table's title is `name`, ignoring case.
bool is_table_title(std::string_view name);

}  // namespace zuv
