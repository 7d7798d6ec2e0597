// The fuel list, and what follows from a fuel's tables.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "support/text.h"
#include "thermo/ZUV_GasProp.h"
#include "thermo/gas_tables.h"

namespace zuv {
namespace {

// Picks one fuel from the fuel list, has its property file read and derives the stoichiometric
// fuel-air ratio and nominal heating value from the tables. These tables are the shared
// `gas_tables`, so reading another fuel replaces what later gas property calls work with. The list
// is checked first, and a failure there returns before the tables are touched.
constexpr const char* fuel_list = "Fuels.fpx";
constexpr double standard_FHV = 43124000;

/// A line of the fuel list: the name, "$" and the property file.
struct FuelEntry {
    // Both views point into the list's line, which must outlive the entry.
    std::string_view name;
    std::string_view file;

    bool is_standard() const { return name == "Generic" && file == "Standard.prp"; }
};

FuelEntry split_entry(std::string_view line) {
    const std::size_t mark = line.find('$');
    if (mark == std::string_view::npos) return {.name = line, .file = {}};
    return {.name = trim_right(line.substr(0, mark)), .file = line.substr(mark + 1)};
}

FuelReading failed(FuelFailure failure, std::string_view file = {}, int line = 0) {
    return {.error = Error::unreadable_file, .failure = failure, .file = std::string(file), .line = line};
}

/// The peak of a parabola through the hottest cells of one row. A row without a peak gives its hottest cell's ratio.
double StoechiometricFar(const CombustionTable& table) {
    // Takes the second pressure and third inlet temperature where the table has that many,
    // otherwise the last there is.
    const auto& row = table.cells[std::clamp(table.ln_p.count, 1, 2)][std::clamp(table.tin.count, 1, 3)];
    int hottest = 1;
    while (hottest < MaxFarsdT && row[hottest + 1] >= row[hottest] && row[hottest + 1] != 0) ++hottest;

    // A zero cell ends the row. With the peak in cell 5 the fit uses cells 4 to 6, or 3 to 5 if
    // cell 6 is zero.
    const bool row_ends = hottest == MaxFarsdT || row[hottest + 1] == 0;
    const int first = row_ends ? hottest - 2 : hottest - 1;
    if (first >= 1) {
        const Parabola fit = parabola_through(
            first, [&](int k) { return table.far.values[k]; }, [&](int k) { return row[k]; });
        // Only a parabola that opens downwards has its maximum at the vertex.
        if (fit.a < 0) return fit.vertex();
    }
    return table.far.values[hottest];
}

/// The heat that a lean flame of the tables releases, per kg of fuel.
double NominalFHV() {
    constexpr Gas products{.far = 0.02, .war = 0};
    constexpr Fuel uncorrected{.FHV = 1, .FHVnom = 1, .StandardFuel = false};
    const double T2id = IdealTemperature(uncorrected, T_datum, 0, 0, 0, products.far, P_ref);
    // The enthalpy rise is per kg of products; at a ratio of 0.02 there are 1 / 0.02 + 1 = 51 kg
    // of them per kg of fuel.
    return (hg(T2id, products) - hg(T_datum, products)) * (1 / products.far + 1) * 1.0006281;
}

FuelReading read_fuel(const FuelEntry& fuel) {
    FuelReading reading;
    if (const std::optional<int> line = read_property_file(std::string(fuel.file))) {
        reading = failed(FuelFailure::property_file, fuel.file, *line);
    }
    gas_tables.farsto = StoechiometricFar(gas_tables.dry.plain);
    prepare_gas_properties();

    reading.StandardFuel = fuel.is_standard();
    // `NominalFHV` burns with the tables just read, so it has to come after them.
    reading.FHVNom = reading.StandardFuel ? standard_FHV : NominalFHV();
    return reading;
}

}  // namespace

FuelReading ReadGasProperties(int FileNumber) {
    const Lines lines = load_lines(fuel_list).value_or(Lines{});
    const int NumberofFuels = static_cast<int>(std::min<std::size_t>(lines.size(), MaxNoofFuelTypes));
    const auto line = [&](int number) -> const std::string& { return lines[static_cast<std::size_t>(number) - 1]; };

    if (NumberofFuels == 0) return failed(FuelFailure::fuel_list, fuel_list);
    for (int number = 1; number <= NumberofFuels; ++number) {
        // An empty third line is reported as 2, the number of filled lines before it.
        if (line(number).empty()) return failed(FuelFailure::fuel_list, fuel_list, number - 1);
    }
    if (FileNumber > MaxNoofFuelTypes) return failed(FuelFailure::number_too_high);

    // A number below 1 or past the list's end gives an empty entry, which then fails as having no
    // data file.
    const FuelEntry fuel = FileNumber >= 1 && FileNumber <= NumberofFuels ? split_entry(line(FileNumber)) : FuelEntry{};
    return trim(fuel.file).empty() ? failed(FuelFailure::no_data_file) : read_fuel(fuel);
}

void clear_gas_tables() {
    start_afresh(gas_tables);
}

void SetDTInterpolation(bool Linear) {
    gas_tables.LinearDTInterpolation = Linear;
}

}  // namespace zuv
