// Fits for water and steam, in degrees Celsius, bar and kJ/kg. Their enthalpies serve in differences only.

#include <cmath>

#include "thermo/ZUV_GasProp.h"
#include "thermo/atmosphere.h"
#include "thermo/gas_tables.h"
#include "thermo/root_finder.h"

namespace zuv {
namespace {

constexpr double celsius(double t) {
    return t - 273.15;
}

double liquid_enthalpy(double t) {
    return 1000 *
           polynomial(celsius(t), {3.1566e-12, -2.9348e-09, 1.0407e-06, -0.00016703, 0.0120915, 3.87675, 0.74591});
}

double steam_enthalpy(double t, double p) {
    const double tc = celsius(t);
    const double pb = at_least(p / bar, 0.01);
    const double ideal_gas = 2500 + 1.83 * tc + 0.000298 * square(tc);
    const double first_order = 514207000 * pb / RaiseXtoE(tc + 276, 3);
    const double higher_orders =
        (1.03342e+37 - 6.42613e+31 * square(pb)) * square(pb) * pb / RaiseXtoE(tc + 276, 14.787);
    return 1000 * (ideal_gas - first_order - higher_orders);
}

}  // namespace

double TEvaporation(double p) {
    const double pb = at_least(p / bar, 1);
    // The two fits meet at 20 bar.
    const double tc =
        pb < 20 ? polynomial(pb, {-1.811e-05, 0.0014006, -0.043, 0.67482, -5.9135, 33.2486, 72.1585})
                : polynomial(pb, {-1.11726e-11, 8.97543e-09, -2.9476e-06, 0.00051476, -0.05329436, 3.933136, 152.0676});
    return tc + 273.15;
}

long double HLiquidWater(double t) {
    return liquid_enthalpy(t);
}

long double HDrySteam(double t, double p) {
    return steam_enthalpy(t, p);
}

double HeatOfEvaporation(double t, double p) {
    constexpr double near_critical = 646.7;
    t = at_most(t, near_critical);
    return steam_enthalpy(t, p) - liquid_enthalpy(t);
}

double CPDrySteam(double t, double p) {
    constexpr double dt = 10;
    const double coldest = at_least(t - dt, TEvaporation(p));
    return (steam_enthalpy(coldest + 2 * dt, p) - steam_enthalpy(coldest, p)) / (2 * dt);
}

double t_from_h_DrySteam(double h, double p) {
    return temperature_of_enthalpy(
        h, 400, [&](double t) { return steam_enthalpy(t, p); }, [&](double t) { return CPDrySteam(t, p); });
}

double HSatSteam(double t) {
    const double tc = celsius(t);
    return 1000 * (polynomial(tc, {-7.352e-06, -0.002333, 2.437, 2492}) + 6349 / (tc - 387.5));
}

double PartialP(double p, double war) {
    return war == 0 ? 0 : p / (water_to_air_molar_mass / war + 1);
}

double SaturatedWaterPressure(double p, double t) {
    // Buck's formula, with his enhancement factor for moist air.
    return 1000 * RaiseXtoE(2.71828, celsius(t) * 17.502 / (t - 32.25)) * (1.0007 + 3.46e-5 * p / 1000) * 0.61121;
}

double dtEvaporation(double TAir, double PAir, double tH2O, double pH2O, double warin, double dwar) {
    const double T_Evap = TEvaporation(PAir);
    const double H1 = hg(TAir, air(warin));
    const double H_supplied = liquid_enthalpy(tH2O);
    const auto energy_balance = [&](double dt) {
        const double T_mix = TAir - dt;
        const double dH_H2OLiquid = liquid_enthalpy(at_most(T_mix, T_Evap)) - H_supplied;
        const double dH_Evap = HeatOfEvaporation(T_mix, pH2O);
        return (T_mix - t_from_h(H1 - (dH_H2OLiquid + dH_Evap) * dwar, air(warin))) / 200;
    };
    const Root drop =
        find_root({.name = "dt Evaporation", .lower = 0, .upper = TAir - 200, .start = 10, .step = 3, .eps = 1e-6},
                  energy_balance);
    // Beyond the upper limit the air would end below 200 K; at the lower one the water would warm it. Air within
    // 10 K of 200 K has its limit short of the start, and a search that runs out at that limit or past it has found
    // no drop either. Hot air with much water can also end at the lower limit, although the water cools it there.
    const bool too_cold = drop.end != SearchEnd::converged && drop.x > 0 && !(TAir - drop.x > 200);
    const bool cooled_at_rest = drop.end == SearchEnd::at_limit && drop.x == 0 && energy_balance(0) > 0;
    return too_cold || cooled_at_rest ? not_a_number : drop.x;
}

FoggedAir Fogging(double T1, double P1, double war0, double humid, double TH2OInj) {
    FoggedAir fogged{.T2 = T1, .war2 = war0};
    if (humid == 0) return fogged;

    constexpr double most_water = 0.7;
    double psat = SaturatedWaterPressure(P1, T1);
    bool too_cold = false;
    const auto unsaturated = [&](double dwar) {
        // A trial of more water than the air can take up still needs a number, so that the search finds its way back.
        const double dt = dtEvaporation(T1, P1, TH2OInj, psat, war0, dwar);
        too_cold = std::isnan(dt);
        fogged.T2 = too_cold ? 200 : T1 - dt;
        psat = at_most(SaturatedWaterPressure(P1, fogged.T2), 0.999 * P1);
        fogged.war2 = vapour_ratio(psat * humid / 100, P1);
        return (fogged.war2 - war0 - dwar) / 0.003;
    };
    const Root dwar =
        find_root({.name = "war Fogging", .lower = 0, .upper = most_water, .start = 0.005, .step = 0.01, .eps = 1e-6},
                  unsaturated);
    // The air cannot take up the water that the humidity asks for: its vapour would have the pressure of the air,
    // the air would end below 200 K, or the search found nothing. In hot air it may also end on a jump of the
    // humidity, where the vapour pressure meets its cap or the air its coldest, with water that the humidity does
    // not ask for.
    const bool too_much = dwar.end == SearchEnd::at_limit && dwar.x > most_water / 2;
    const bool on_a_jump = dwar.x > 0 && !(std::abs(fogged.war2 - war0 - dwar.x) <= 1e-4);
    // Air that already holds more vapour than the humidity asks for takes up no water, and the search runs out at
    // none: the air stays as warm, with the vapour of the humidity asked, which the overspray's step from 90 % reads.
    const bool already_humid = dwar.x == 0 && fogged.war2 < war0;
    const bool exhausted = dwar.end == SearchEnd::exhausted && !already_humid;
    if (!(psat * humid / 100 < P1) || too_much || too_cold || on_a_jump || exhausted)
        return {.T2 = not_a_number, .war2 = not_a_number};
    return fogged;
}

}  // namespace zuv
