// The exit temperature of a loss-free burner, from the combustion tables.

#include <algorithm>
#include <cmath>

#include "support/numbers.h"
#include "thermo/ZUV_GasProp.h"
#include "thermo/gas_tables.h"

namespace zuv {
namespace {

/// The place of a value on an axis, whose outer intervals extend without end.
struct Interval {
    int first;
    double weight;  ///< of the entry after `first`
};

template <int N>
Interval interval_of(const Axis<N>& axis, double x) {
    if (axis.count < 2) return {.first = 1, .weight = 0};
    int k = 1;
    while (k + 1 < axis.count && axis.values[k + 1] <= x) ++k;
    return {.first = k, .weight = fraction(x, axis.values[k], axis.values[k + 1])};
}

double bilinear(const CombustionTable::Block& block, Interval t, Interval f) {
    const auto in_row = [&](int row) { return between(block[row][f.first], block[row][f.first + 1], f.weight); };
    return between(in_row(t.first), in_row(t.first + 1), t.weight);
}

/// Parabolas in the fuel-air ratio and then in the inlet temperature. Between two fuel-air ratios the result slides
/// from the parabola centred on the lower to that centred on the upper.
double quadratic(const CombustionTable& table, const CombustionTable::Block& block, Interval t, Interval f, double tin,
                 double farout) {
    const auto far_of = [&](int column) { return table.far.values[column]; };
    const auto tin_of = [&](int row) { return table.tin.values[row]; };
    const auto from_column = [&](int first) {
        const auto in_row = [&](int row) {
            return parabola_through(first, far_of, [&](int column) { return block[row][column]; }).at(farout);
        };
        return parabola_through(std::min(t.first, table.tin.count - 2), tin_of, in_row).at(tin);
    };
    const int first = std::min(f.first, table.far.count - 2);
    const double T = from_column(first);
    const bool slides = first > 1 && first == f.first && f.weight > 0;
    return slides ? between(T, from_column(first - 1), 1 - f.weight) : T;
}

/// The fuel-air axis of the tables with injection counts the water and the steam as well.
double with_injection(const HumiditySet& set, double tin, double sfr, double wfr, double farout, double ln_p) {
    const auto read = [&](const CombustionTable& table, double injected) {
        return Read_dt_Table(table, tin, (1 + injected) * farout, ln_p);
    };
    const double Tdry = read(set.plain, 0);
    if (!gas_tables.LongGasPropFile) {
        const double TW = wfr > 0 ? read(set.water, 1) : Tdry;
        const double TS = sfr > 0 ? read(set.steam, 1) : Tdry;
        return Tdry + wfr * (TW - Tdry) + sfr * (TS - Tdry);
    }
    const auto with_water = [&](double T, const CombustionTable& table, double injected) {
        return wfr == 0 ? T : between(T, read(table, injected), wfr / gas_tables.wqfTab);
    };
    const double without_steam = with_water(Tdry, set.water, wfr);
    if (sfr == 0) return without_steam;
    const double with_steam = with_water(read(set.steam, sfr), set.water_and_steam, wfr + sfr);
    return between(without_steam, with_steam, sfr / gas_tables.sqfTab);
}

/// The factor on the temperature rise for a heating value other than that of the tables. Towards the stoichiometric
/// ratio dissociation takes up more and more of the difference.
double heating_value_factor(const Fuel& fuel, double farout) {
    const double lean_far = farout > gas_tables.farsto ? 2 * gas_tables.farsto - farout : farout;
    return 1 + (0.0186 - 1.4 * square(lean_far)) * (fuel.FHV / fuel.FHVnom - 1) / 0.0186;
}

}  // namespace

double Read_dt_Table(const CombustionTable& table, double tin, double farout, double ln_p) {
    const Interval p = interval_of(table.ln_p, ln_p);
    const Interval t = interval_of(table.tin, tin);
    const Interval f = interval_of(table.far, farout);
    const bool linear = gas_tables.LinearDTInterpolation || table.tin.count < 3 || table.far.count < 3;
    const auto at_pressure = [&](int k) {
        return linear ? bilinear(table.cells[k], t, f) : quadratic(table, table.cells[k], t, f, tin, farout);
    };
    return between(at_pressure(p.first), at_pressure(p.first + 1), p.weight);
}

double IdealTemperature(const Fuel& fuel, double tin, double war, double sfr, double wfr, double farout, double Ps) {
    const double ln_p = std::log(at_least(Ps, 1));
    const auto in_set = [&](const HumiditySet& set) { return with_injection(set, tin, sfr, wfr, farout, ln_p); };
    const double T = war == 0 ? in_set(gas_tables.dry) : humid_value(war, gas_tables.LinearDTInterpolation, in_set);
    const double rise = heating_value_factor(fuel, farout) * (T - tin);
    return tin + (fuel.StandardFuel ? 1.003 * rise : rise);
}

}  // namespace zuv
