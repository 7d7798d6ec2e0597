// The gas-property file: a header, the property rows of each humidity, then the combustion tables of each.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "support/numbers.h"
#include "support/text.h"
#include "thermo/gas_tables.h"

namespace zuv {
namespace {

struct Field {
    int first;
    int last;
};
constexpr Field temperature_field{4, 13};
constexpr Field gamma_field{16, 25};
constexpr Field cp_field{28, 37};
constexpr Field molar_mass_field{40, 49};
constexpr Field enthalpy_field{51, 61};
constexpr Field entropy_field{64, 73};
// The rows of the combustion tables use the first three column ranges of the property rows for
// other quantities.
constexpr Field pressure_field{4, 13};
constexpr Field far_field{16, 25};
constexpr Field exit_temperature_field{28, 37};

/// The rows below the header. It stops for good at the first one that is at fault.
class Rows {
public:
    // Keeps a reference, so the lines must outlive the reader. Blank lines at the end are cut off
    // so that at_end() holds right after the last row; a blank line further up is a row at fault.
    explicit Rows(const Lines& lines) : lines_(lines), end_(lines.size()) {
        while (end_ > 0 && trim(lines_[end_ - 1]).empty()) --end_;
    }

    bool sound() const { return sound_; }
    bool at_end() const { return line_ >= end_; }
    int line() const { return static_cast<int>(line_); }

    // A fault is never cleared. From then on next() does not move, so line() keeps pointing at the
    // row where the reading went wrong.
    void require(bool condition) { sound_ = sound_ && condition; }
    void next() {
        if (sound_) ++line_;
    }

    /// A right-aligned number of the present row.
    double number(Field field) {
        require(!at_end() && static_cast<int>(lines_[line_].size()) >= field.last);
        // After a fault the answer is 0, which looks like a value. Loops therefore have to test
        // sound() themselves.
        if (!sound_) return 0;
        const ScannedNumber scanned = scan_number(columns(lines_[line_], field.first, field.last));
        require(scanned.bad_position == 0);
        return scanned.value;
    }

private:
    const Lines& lines_;
    std::size_t end_;
    std::size_t line_ = 1;
    bool sound_ = true;
};

/// The digits and points behind the first "=" after `key`.
double header_value(std::string_view header, std::string_view key) {
    // A missing key needs no test of its own: the inner find gives npos, and a search from there
    // gives npos again.
    const std::size_t equals = header.find('=', header.find(key));
    if (equals == std::string_view::npos) return NotFound;
    const std::string_view rest = header.substr(equals + 1);
    return scan_number(rest.substr(0, rest.find_first_not_of("0123456789."))).value;
}

void read_long_header(std::string_view header, GasTables& tables) {
    constexpr std::pair<std::string_view, double GasTables::*> keys[] = {
        {"far1", &GasTables::far1},    {"far2", &GasTables::far2},  {"war1", &GasTables::war1},
        {"war2", &GasTables::war2},    {"wqf", &GasTables::wqfTab}, {"sqf", &GasTables::sqfTab},
        {"Ts", &GasTables::TSteamTab},
    };
    for (const auto& [key, value] : keys) tables.*value = header_value(header, key);
}

// Two numbers divided by one or more blanks, such as "0.01 0.03", followed by anything. The
// quantities that this form does not carry get fixed values.
bool read_short_header(std::string_view header, GasTables& tables) {
    for (double* far : {&tables.far1, &tables.far2}) {
        const std::string_view token = header.substr(0, header.find(' '));
        const std::optional<double> value = parse_number(token);
        if (!value) return false;
        *far = *value;
        header = trim_left(header.substr(token.size()));
    }
    tables.war1 = 0.03;
    tables.war2 = 0.10;
    tables.wqfTab = tables.sqfTab = 1;
    tables.TSteamTab = 0;
    return true;
}

bool read_header(std::string_view header, GasTables& tables) {
    tables.LongGasPropFile = contains(header, "far1");
    if (tables.LongGasPropFile) {
        read_long_header(header, tables);
    } else if (!read_short_header(header, tables)) {
        return false;
    }
    return tables.far2 > tables.far1;
}

void read_property_row(Rows& rows, int row, Composition& composition) {
    // Only the first row supplies the molar mass. It has to be read before the entropy below,
    // which is scaled with it in every row of the block.
    if (row == 1) composition.MolecularWeight = rows.number(molar_mass_field);
    composition.gamTab.values[row] = rows.number(gamma_field);
    composition.cpTab.values[row] = rows.number(cp_field);
    composition.hTab.values[row] = rows.number(enthalpy_field);
    // Division by the gas constant of this composition makes the entropy dimensionless, so that
    // the logarithm of a pressure ratio can be added to it.
    composition.sTab.values[row] = rows.number(entropy_field) / (R_universal / 1000) * composition.MolecularWeight;
    rows.next();
}

/// The block of dry air sets the temperature grid, and ends where the temperature falls. Gives its length.
int read_first_block(Rows& rows, GasTables& tables) {
    auto& tTab = tables.grid.tTab;
    int count = 0;
    while (true) {
        const double t = rows.number(temperature_field);
        // The row that ends the block is not consumed; it is the first row of the next one.
        // Temperatures 200, 250, 300, 200 give a count of 3, and equal neighbours do not end the
        // block.
        if (count > 0 && t < tTab[count]) break;
        // Checked before the increment, since the entries run from 1 to MaxTemps.
        rows.require(count < MaxTemps);
        if (!rows.sound()) break;
        tTab[++count] = t;
        read_property_row(rows, count, tables.dry.air);
    }
    rows.require(count >= 2);
    return count;
}

/// The temperatures of the other blocks only serve to show a block that begins too early.
void read_block(Rows& rows, int count, const TemperatureGrid& grid, Composition& composition) {
    for (int row = 1; row <= count && rows.sound(); ++row) {
        if (row > 1) {
            const double t = rows.number(temperature_field);
            // With a grid of 200, 250, 300, 350, a fourth row at 200 is below entry 2 (250) and
            // shows that a new block has begun. Row 2 is exempt because entry 0 is not part of the
            // grid.
            rows.require(row == 2 || t >= grid.tTab[row - 2]);
        }
        read_property_row(rows, row, composition);
    }
}

void read_gas_block(Rows& rows, int count, const TemperatureGrid& grid, Composition& composition) {
    if (!rows.sound()) return;
    // The first row must lie below the end of the grid; otherwise the block before it was longer
    // than that of dry air.
    rows.require(rows.number(temperature_field) < grid.tTab[count]);
    read_block(rows, count, grid, composition);
}

/// An axis reaches as far as its values rise.
template <int N>
void count_rising(Axis<N>& axis, int entries) {
    // An axis without entries keeps a count of 0, and one with entries has at least 1.
    axis.count = std::min(entries, 1);
    while (axis.count < entries && axis.values[axis.count + 1] > axis.values[axis.count]) ++axis.count;
}

/// Rows of rising fuel-air ratio, for each inlet temperature, for each pressure, until the pressure falls.
void readDeltaT(Rows& rows, CombustionTable& table) {
    // The indices np, nt and nf start at 1 with the first row. With ratios 0, 0.01, 0.02, 0, 0.01
    // at one pressure, nf runs 1, 2, 3, 1, 2 and nt goes from 1 to 2 at the fourth row.
    auto& fars = table.far.values;
    double block_pressure = 0;
    int np = 0;
    int nt = 0;
    int nf = 0;
    do {
        const double p = rows.number(pressure_field);
        // The row with the lower pressure stays unread, as it opens the next table.
        if (np > 0 && p < block_pressure) break;
        const double far = rows.number(far_field);
        const double value = rows.number(exit_temperature_field);

        if (nf > 0 && far > fars[nf]) ++nf;
        if (np == 0 || p > block_pressure) {
            block_pressure = p;
            ++np;
            nt = 0;
        }
        // A ratio that drops back to an earlier one starts the next inlet temperature. While nf is
        // 1, so does a row whose ratio does not rise.
        if (nf < 2 || far <= fars[nf - 1]) {
            ++nt;
            nf = 1;
        }
        // Must precede the writes below, which use these indices, and the logarithm of p. When the
        // pressure rises while the ratio is still rising, nt stays 0 and the row is refused.
        rows.require(p > 0 && np <= MaxPress && nt >= 1 && nt <= MaxTins && nf <= MaxFarsdT);
        if (!rows.sound()) break;

        // The exit temperature at the first ratio also serves as the inlet temperature of the
        // axis, hence the rounding: 299.98 becomes 300.
        table.cells[np][nt][nf] = nf == 1 ? std::rint(value) : value;
        if (nt == 1 && nf == 1) table.ln_p.values[++table.ln_p.count] = std::log(p * bar);
        if (np == 1 && nf == 1) table.tin.values[++table.tin.count] = table.cells[1][nt][1];
        // The first pressure alone sets the ratios; the rows of higher pressures are matched
        // against them.
        if (np == 1 && (nf > 1 || nt == 1)) fars[nf] = far;
        rows.next();
    } while (!rows.at_end());

    count_rising(table.tin, table.tin.count);
    count_rising(table.far, MaxFarsdT);
    // A file that was cut off within a pressure would leave cells of 0 K.
    if (rows.at_end()) rows.require(nt >= table.tin.count && nf >= table.far.count);
}

void read_combustion_tables(Rows& rows, GasTables& tables) {
    for (HumiditySet* set : {&tables.dry, &tables.hum03, &tables.hum10}) {
        for (CombustionTable* table : {&set->plain, &set->water, &set->steam, &set->water_and_steam}) {
            // Done for tables that are not in the file too, so that none keeps the values of a
            // file read earlier.
            start_afresh(*table);
            const bool in_file = (set != &tables.hum10 || tables.has_second_humidity()) &&
                                 (table != &set->water_and_steam || tables.LongGasPropFile);
            if (in_file) readDeltaT(rows, *table);
        }
    }
}

}  // namespace

// Gives nothing on success, 0 when the file cannot be loaded, and otherwise the place where
// reading stopped, which is 1 for an empty file or a refused header.
std::optional<int> read_property_file(const std::string& path) {
    const std::optional<Lines> lines = load_lines(path);
    if (!lines) return 0;

    GasTables& tables = gas_tables;
    Rows rows(*lines);
    if (lines->empty() || !read_header(trim(lines->front()), tables)) return rows.line();

    // The order of these calls is the order of the blocks in the file, and the later ones depend
    // on the count and the grid found here.
    const int count = read_first_block(rows, tables);
    read_gas_block(rows, count, tables.grid, tables.dry.gas);
    for (HumiditySet* set : {&tables.hum03, &tables.hum10}) {
        if (set == &tables.hum10 && !tables.has_second_humidity()) break;
        read_block(rows, count, tables.grid, set->air);
        read_gas_block(rows, count, tables.grid, set->gas);
    }
    if (rows.sound()) read_combustion_tables(rows, tables);
    if (!rows.sound()) return rows.line();

    // Set last, so it changes only when the whole file was sound.
    tables.grid.ntTab = count;
    return std::nullopt;
}

}  // namespace zuv
