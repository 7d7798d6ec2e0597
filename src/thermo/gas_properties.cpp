#include <algorithm>
#include <cmath>

#include "support/numbers.h"
#include "thermo/ZUV_GasProp.h"
#include "thermo/gas_tables.h"

namespace zuv {
namespace {

constexpr double mue_ref = 1.80156e-5;  // Pa s, air on a standard day

using Property = GasProperty Composition::*;

/// A temperature as the row below it and the weight of the row above. The outer intervals extend without end.
struct Place {
    int row;
    double weight;
};

inline int row_from(int row, double t) {
    const TemperatureGrid& grid = gas_tables.grid;
    while (grid.tTab[row + 1] <= t && row + 1 < grid.ntTab) ++row;
    return row;
}

/// The entropy function is interpolated in ln T, the others in T.
template <Property property>
inline Place locate(double t) {
    const TemperatureGrid& grid = gas_tables.grid;
    constexpr double last_bucket = TemperatureGrid::buckets - 1;
    t = at_least(t, T_lowest_read);
    // With the constant first, std::min turns a NaN into the last bucket; the weight still carries it.
    const int bucket = static_cast<int>(std::min(last_bucket, t / TemperatureGrid::bucket_width));
    const int row = row_from(grid.rows_below[static_cast<std::size_t>(bucket)] + 1, t);
    if constexpr (property == &Composition::sTab) {
        return {row, fraction(std::log(t), grid.ln_t[row], grid.ln_t[row + 1])};
    } else {
        return {row, fraction(t, grid.tTab[row], grid.tTab[row + 1])};
    }
}

inline double readProp(const GasProperty& table, Place place) {
    return between(table.values[place.row], table.values[place.row + 1], place.weight) - table.reference;
}

/// Linear in the fuel-air ratio, also beyond that of the gas column.
template <typename Value>
inline double with_fuel(double far, Value&& value_of_column) {
    const double of_air = value_of_column(&HumiditySet::air);
    return far == 0 ? of_air : between(of_air, value_of_column(&HumiditySet::gas), far / gas_tables.far2);
}

// Kept out of line, so that dry gas does not pay for its registers.
template <Property property>
[[gnu::noinline]] double humid_property(Place place, double far, double war) {
    return with_fuel(far, [&](Composition HumiditySet::*column) {
        return humid_value(war, gas_tables.LinearDTInterpolation,
                           [&](const HumiditySet& set) { return readProp(set.*column.*property, place); });
    });
}

template <Property property>
inline double gas_property(double t, double far, double war) {
    const Place place = locate<property>(t);
    if (war != 0) return humid_property<property>(place, far, war);
    return with_fuel(
        far, [&](Composition HumiditySet::*column) { return readProp(gas_tables.dry.*column.*property, place); });
}

template <Property property>
void set_reference(Composition& composition) {
    GasProperty& table = composition.*property;
    table.reference = 0;
    table.reference = readProp(table, locate<property>(T_datum));
}

}  // namespace

void prepare_gas_properties() {
    TemperatureGrid& grid = gas_tables.grid;
    for (int row = 1; row <= grid.ntTab; ++row) grid.ln_t[row] = std::log(grid.tTab[row]);
    double t = 0;
    for (std::uint8_t& rows : grid.rows_below) {
        rows = static_cast<std::uint8_t>(row_from(1, t) - 1);
        t += TemperatureGrid::bucket_width;
    }
    for (HumiditySet* set : {&gas_tables.dry, &gas_tables.hum03, &gas_tables.hum10}) {
        for (Composition* composition : {&set->air, &set->gas}) {
            set_reference<&Composition::hTab>(*composition);
            set_reference<&Composition::sTab>(*composition);
        }
    }
}

double GasConstant(Gas gas) {
    const bool burnt = !(gas.far <= 0);
    const auto gas_constant = [&](const HumiditySet& set) {
        if (!burnt) return R_universal / set.air.MolecularWeight;
        const double weight = fraction(gas.far, gas_tables.far1, gas_tables.far2);
        return R_universal / between(set.air.MolecularWeight, set.gas.MolecularWeight, weight);
    };
    if (gas.war == 0) return gas_constant(gas_tables.dry);
    return humid_value(gas.war, burnt || gas_tables.LinearDTInterpolation, gas_constant);
}

double cpg(double t, Gas gas) {
    return 1000 * gas_property<&Composition::cpTab>(t, gas.far, gas.war);
}

double gamg(double t, Gas gas) {
    return gas_property<&Composition::gamTab>(t, gas.far, gas.war);
}

double hg(double t, Gas gas) {
    return 1000 * gas_property<&Composition::hTab>(t, gas.far, gas.war);
}

double phig(double t, Gas gas) {
    return gas_property<&Composition::sTab>(t, gas.far, gas.war);
}

double entropy(double T, double P, Gas gas) {
    return GasConstant(gas) * (phig(T, gas) - phig(T_ref, gas) - std::log(P / P_ref)) / 1000;
}

double t_from_h(double h, Gas gas) {
    return temperature_of_enthalpy(
        h, h / 1100 + 300, [&](double t) { return hg(t, gas); }, [&](double t) { return cpg(t, gas); });
}

double t_from_phi(double phi, Gas gas) {
    double t = limited(std::exp((phi + 21.91) / 3.846), 200, 2300);
    for (int pass = 0; pass < max_inversion_passes; ++pass) {
        const double missing = phi - phig(t, gas);
        if (std::abs(missing) <= 1e-6) break;
        if (!std::isfinite(missing)) return not_a_number;
        // The entropy function falls steeply towards 0 K: below 50 K the difference is taken over a tenth of t,
        // and a step goes half the way to zero at most.
        const double dt = at_most(5, 0.1 * t);
        const double change = (phi - phig(t + dt, gas)) - missing;
        // Where the table is flat, as it is below 1 K, only the direction is known.
        t = at_least(t + (change == 0 ? std::copysign(dt, missing) : -dt * missing / change), t / 2);
    }
    return t;
}

double exergy(double Tamb, double Pamb, double war0, double T, double P, Gas gas) {
    if (P < 1) return 0;
    const Gas ambient = air(war0);
    const double dh = (hg(T, gas) - hg(T_ref, gas)) - (hg(Tamb, ambient) - hg(T_ref, ambient));
    return dh - 1000 * Tamb * (entropy(T, P, gas) - entropy(Tamb, Pamb, ambient));
}

double viscosity(double t, double far) {
    const double of_air = polynomial(t, {-8.382176e-13, 7.09302e-09, -2.270847e-05, 0.05421223, 4.115947});
    const double of_gas = polynomial(t, {-6.08199e-13, 5.329594e-09, -1.813212e-05, 0.050688, 4.319203});
    return between(of_air, of_gas, far / 0.04) * 1e-6;
}

double rni(double t, double p, double far) {
    return p / P_ref / std::sqrt(t / T_ref) * mue_ref / viscosity(t, far);
}

}  // namespace zuv
