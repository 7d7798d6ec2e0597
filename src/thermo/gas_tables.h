#pragma once

// The tables of the fuel that was read last, and what all their readers do alike.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "support/array1.h"
#include "support/numbers.h"
#include "thermo/interpolation.h"

namespace zuv {

inline constexpr int MaxTemps = 26;
inline constexpr int MaxPress = 4;
inline constexpr int MaxTins = 10;
inline constexpr int MaxFarsdT = 20;
inline constexpr int max_inversion_passes = 31;  ///< from a property back to its temperature

inline constexpr double T_datum = 298.15;  ///< where enthalpy and entropy function are zero
/// K. The first interval of the tables goes on in a straight line down to it, and below it the properties stand.
inline constexpr double T_lowest_read = 1;
inline constexpr double bar = 100000;
inline constexpr double R_universal = 8314.41;  ///< J/(kmol K)

/// The temperatures of the property tables.
struct TemperatureGrid {
    static constexpr int bucket_width = 16;  ///< K
    static constexpr int buckets = 256;

    int ntTab = 0;
    Array1<double, MaxTemps> tTab;
    Array1<double, MaxTemps> ln_t;
    /// For the lowest temperature of each bucket, the rows that lie below its interval: where a search may start.
    std::array<std::uint8_t, buckets> rows_below{};
};

/// One property of one composition over the temperature grid.
struct GasProperty {
    Array1<double, MaxTemps> values;
    double reference = 0;  ///< of enthalpy and entropy function: the table's value at `T_datum`
};

/// Air, or combustion gas at the fuel-air ratio `far2`, of one humidity.
struct Composition {
    GasProperty gamTab;
    GasProperty cpTab;  ///< kJ/(kg K)
    GasProperty hTab;   ///< kJ/kg
    GasProperty sTab;   ///< the entropy function s/R
    double MolecularWeight = 0;
};

/// The rising values along one edge of a table.
template <int N>
struct Axis {
    Array1<double, N> values;
    int count = 0;
};

/// Ideal exit temperatures of a burner.
struct CombustionTable {
    using Row = Array1<double, MaxFarsdT>;
    using Block = Array1<Row, MaxTins>;

    Axis<MaxPress> ln_p;  ///< of the pressure in Pa
    Axis<MaxTins> tin;
    Axis<MaxFarsdT> far;
    Array1<Block, MaxPress> cells;  ///< [pressure][inlet temperature][fuel-air ratio]
};

/// All the tables for one water-air ratio.
struct HumiditySet {
    Composition air;
    Composition gas;
    CombustionTable plain;
    CombustionTable water;  ///< with `wqfTab` kg of water per kg of fuel
    CombustionTable steam;  ///< with `sqfTab` kg of steam
    CombustionTable water_and_steam;
};

struct GasTables {
    TemperatureGrid grid;
    HumiditySet dry;
    HumiditySet hum03;  ///< at `war1`
    HumiditySet hum10;  ///< at `war2`

    double far1 = 0;  ///< fuel-air ratios of the air and the gas columns
    double far2 = 0;
    double war1 = 0;
    double war2 = 0;
    double wqfTab = 0;
    double sqfTab = 0;
    double TSteamTab = 0;          ///< 0: the steam of the tables enters at the inlet temperature
    bool LongGasPropFile = false;  ///< has the tables with both water and steam
    double farsto = 0;             ///< fuel-air ratio of the highest exit temperature

    bool LinearDTInterpolation = false;

    bool has_second_humidity() const { return war2 > war1; }
};

inline GasTables gas_tables;

/// A quantity of humid gas from `value_in(set)`: along a parabola through the three humidities, or if `linear`
/// along straight lines between them.
template <typename Value>
double humid_value(double war, bool linear, Value&& value_in) {
    const GasTables& tables = gas_tables;
    const double at_war1 = value_in(tables.hum03);
    if (!tables.has_second_humidity() || (linear && war <= tables.war1)) {
        return between(value_in(tables.dry), at_war1, war / tables.war1);
    }
    const double at_war2 = value_in(tables.hum10);
    if (linear) return between(at_war1, at_war2, fraction(war, tables.war1, tables.war2));
    return parabel_coeff(0, value_in(tables.dry), tables.war1, at_war1, tables.war2, at_war2).at(war);
}

/// The temperature at which `enthalpy(t)` is `h` within 1 J/kg, by Newton's method from the estimate `t`.
template <typename Enthalpy, typename SpecificHeat>
double temperature_of_enthalpy(double h, double t, Enthalpy&& enthalpy, SpecificHeat&& cp) {
    for (int pass = 0; pass < max_inversion_passes; ++pass) {
        const double missing = h - enthalpy(t);
        if (std::abs(missing) <= 1) break;
        if (!std::isfinite(missing)) return not_a_number;
        t += missing / cp(t);
    }
    return t;
}

/// Reads a gas-property file into `gas_tables`, as far as it is sound. A failure gives the line at fault,
/// counting from 0, with 1 for the header as well and 0 for a file that is not there.
std::optional<int> read_property_file(const std::string& path);

/// Derives what the property functions need beyond the file's figures.
void prepare_gas_properties();

/// The exit temperature that one table gives.
double Read_dt_Table(const CombustionTable& table, double tin, double farout, double ln_p);

}  // namespace zuv
