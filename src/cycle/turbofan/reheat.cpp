// Reheat. The engine is matched to the throat that its dry flow needs; the nozzle then opens for the hot flow,
// so the turbomachines do not notice the reheat.

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

void dry_throat(Pass& pass) {
    shape_nozzle(pass, mode.Design, c.P8 / c.Pamb, effective_throat());
    if (mode.Design) {
        c.A8_ds = c.A8;
    } else {
        pass.nozzle_error = P_required(c.W8, c.gas8, c.T8, c.Pamb, scheduled_throat() * c.CD8) / c.P8 - 1;
    }
}

Combustion burn(double P65, const BurnerDemand& demand) {
    return AfterBurner(fuel, c.T65, c.gas65, P65, Injection{}, mode.Design, demand);
}

/// The efficiency follows the loading, and the heat is added at the mixer's exit state.
Combustion burn_simply(double& P65) {
    const Combustion burnt = burn(P65, {.Tout = c.ZT7});
    const BurnerLoading loading = BurnerEfficiency(mode.Design, c.W65, P65, c.T65, c.etaRhC, c.OmegaRhds, c.etaRhds);
    c.OmegaRhds = loading.Omegads;
    c.OmegaRh = loading.Omega;
    c.etaRh = loading.e34;
    c.XM65 = c.XM64;
    P65 = c.P64;
    return burnt;
}

/// The efficiency is given, and the heat is added behind the jet pipe's loss in an area of its own.
Combustion burn_in_detail(const Pass& pass, double P65) {
    c.etaRh = c.Z_etaRh;
    c.XM65 = static_conditions(c.W65, c.EBAqA64 * c.A64, P65, c.T65, hg(c.T65, c.gas65), phig(c.T65, c.gas65), c.gas65)
                 .state.XM;
    if (c.Z_T7 > 0) return burn(P65, {.Tout = c.Z_T7});
    const double far_burnt = ((pass.Wa64 * c.Z_far7 - c.WF) * c.etaRh + c.WF) / pass.Wa64;
    return burn(P65, {.far_given = true, .Tout = c.T7, .FuelGasRatio = at_least(far_burnt, c.gas65.far + 0.001)});
}

/// Off-design the solver may still find its way back from such a pass.
Next give_up(Pass& pass, Error error) {
    pass.report(error);
    if (mode.Design) pass.valid = false;
    return Next::stop;
}

Next lit_reheat(Pass& pass) {
    dry_throat(pass);
    c.e_mix = 1;

    double P65 = c.P7;
    const Combustion burnt = switches.SReheat == Reheat::to_temperature ? burn_simply(P65) : burn_in_detail(pass, P65);
    if (burnt.error != Error::none) {
        pass.report(burnt.error);
        return Next::stop;
    }

    c.WFRH = (burnt.FuelGasRatio * pass.Wa64 - c.WF) / c.etaRh;
    if (c.WFRH < 0) {
        c.WFRH = 0;
        return give_up(pass, Error::reheat_temperature_too_low);
    }
    c.gas7.far = (c.WFRH + c.WF) / pass.Wa64;
    c.W7 = c.W65 + c.WFRH;

    const HeatedFlow heated = rayleigh(c.W65, c.XM65, P65, c.T65, c.gas65, c.W7, c.gas7.far, burnt.Tout);
    c.T7 = heated.T7;
    c.P7 = heated.P7;
    c.XM7 = heated.XM7;
    if (c.XM7 == 1) return give_up(pass, Error::reheat_chokes);

    c.dprh = (1 - c.P7 / c.P64) * 100;
    c.dprh_d = (1 - P65 / c.P64) * 100;
    c.dprh_b = (1 - c.P7 / P65) * 100;
    join_nozzle_air(pass);
    return Next::go_on;
}

void unlit_reheat() {
    const StaticState state =
        static_conditions(c.W64, c.A64, c.P64, c.T64, hg(c.T64, c.gas64), phig(c.T64, c.gas64), c.gas64).state;
    c.Ts64 = state.Ts;
    c.Ps64 = state.Ps;
    c.XM7 = state.XM;
}

}  // namespace

Next reheat(Pass& pass) {
    if (reheat_lit()) return lit_reheat(pass);
    if (engine.EngineWithReheat) unlit_reheat();
    return Next::go_on;
}

}  // namespace zuv
