// The main burner. The turbofan injects neither water nor steam into it.

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

/// The burner's fuel-air ratios count the fuel per kg of dry air.
double burner_dry_air() {
    return dry_air(c.W31, air(c.war3));
}

Combustion burn_to(double T4) {
    return CombustionChamber(fuel, c.T31, c.P3, c.war3, Injection{}, mode.Design, {.Tout = T4});
}

void fuel_for_temperature(Pass& pass) {
    if (c.T4 <= c.T31) {
        c.T4 = c.T31;
        c.WF = 0;
        return;
    }
    const Combustion burnt = burn_to(c.T4);
    pass.report(burnt.error);
    c.T4 = burnt.Tout;
    c.WF = burnt.FuelGasRatio * burner_dry_air() / c.e34;
    c.gas4.far = c.WF / burner_dry_air();
}

/// Test analysis: the exit temperature at which the measured fuel flow burns.
void calculate_T4_s(Pass& pass) {
    const double far_m = c.WF_m / burner_dry_air();
    Combustion burnt{};
    const Root T4 = find_root(
        {.name = "T4", .lower = c.T31 + 200, .upper = 2500, .start = 1700, .step = 10, .eps = 1e-7}, [&](double T) {
            burnt = burn_to(T);
            return (burnt.FuelGasRatio / c.e34 - far_m) / 0.05;
        });
    pass.report(T4.found() ? burnt.error : Error::measured_fuel_flow_missed);
    c.T4 = burnt.Tout;
    c.WF = c.WF_m;
    c.gas4.far = far_m;
}

double nox_severity() {
    return RaiseXtoE(c.P3 / 2964500, 0.4) * std::exp((c.T31 - 826.26) / 194.39 + (6.29 - 100 * c.gas4.war) / 53.2);
}

}  // namespace

Next MainBurner(Pass& pass) {
    c.P4 = duct_exit_pressure(stream::at31(), c.P4q3, c.ds_W31R, c.d_P4q3);

    const BurnerLoading loading = BurnerEfficiency(mode.Design, c.W31, c.P3, c.T31, c.e34C, c.Omegads, c.e34ds);
    c.Omegads = loading.Omegads;
    c.Omega = loading.Omega;
    c.e34 = loading.e34;

    if (test_analysis()) {
        calculate_T4_s(pass);
    } else {
        fuel_for_temperature(pass);
    }
    c.WF = at_least(c.WF, 1e-30);
    c.W4 = c.WF + c.W31;
    c.gas4.war = c.war3;
    c.H4 = hg(c.T4, c.gas4);
    c.sNOx = nox_severity();
    return Next::go_on;
}

}  // namespace zuv
