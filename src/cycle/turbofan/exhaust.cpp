// From the bypass duct through the mixer and the jet pipe to the dry nozzle inlet.

#include "cycle/mixer.h"
#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

/// One of the streams that make up the bypass flow.
struct BypassShare {
    double W;
    double H;
    double war;
    double warl;
};

BypassShare handling_bleed() {
    if (!switches.HPCHandlingBleed) return {c.WHDBld, c.H25, c.war21, c.warl21};
    return {c.WHDBld, inside_hpc(c.H25, c.H3, c.hr_hdbld), inside_hpc(c.war25, c.war3, c.hr_hdbld),
            inside_hpc(c.warl25, 0, c.hr_hdbld)};
}

/// The temperature drop when `dwar` of the bypass's liquid water evaporates into a gas that holds `war`.
double bypass_water_cooling(double war, double dwar) {
    return dtEvaporation(c.T16, c.P16, c.TH2OInj, PartialP(c.P16, c.warl16), war, dwar);
}

void take_mixed_flow(const MixedFlow& mixed) {
    c.A63 = mixed.A63;
    c.A163 = mixed.A163;
    c.A64 = mixed.A64;
    c.XM63 = mixed.hot.XM;
    c.XM163 = mixed.cold.XM;
    c.W64 = mixed.exit.W;
    c.T64 = mixed.exit.T;
    c.P64 = mixed.exit.P;
    c.gas64 = mixed.exit.gas;
    c.Ts64 = mixed.exit_static.Ts;
    c.Ps64 = mixed.exit_static.Ps;
    c.XM64 = mixed.exit_static.XM;
}

/// Station 65: the mixed flow once the liquid water of the bypass has evaporated.
void evaporate_bypass_water(const Pass& pass) {
    c.W65 = c.W64;
    c.T65 = c.T64;
    c.gas65 = c.gas64;
    if (c.warl16 > 0) {
        const double WH2Ol161 = (1 - pass.nozzle_air.W / c.W16) * pass.WH2Ol16;
        c.T65 -= bypass_water_cooling(c.gas64.war, WH2Ol161 / pass.Wa64);
        c.W65 += pass.WH2Ol16;
        c.gas65.war = (c.gas64.war * pass.Wa64 + pass.WH2Ol16) / pass.Wa64;
    }
}

}  // namespace

Next bypass_duct(Pass& pass) {
    c.P16 = duct_exit_pressure(stream::at13(), c.P16q13, c.ds_W13R, c.d_P16q13);
    c.P16q6 = c.P16 / c.P6;

    const BypassShare fan_air{c.W13 * (1 - c.WLkByp), hg(c.T13, air(c.war13)), c.war13, c.warl13};
    const BypassShare bleed = handling_bleed();
    const BypassShare leak{pass.leak_to_bypass.W, pass.leak_to_bypass.H, c.war3, 0};
    double enthalpy_flow = 0;
    double Wa16 = 0;
    double WH2Og16 = 0;
    for (const BypassShare& share : {fan_air, bleed, leak}) {
        const double Wa = dry_air(share.W, air(share.war));
        c.W16 += share.W;
        enthalpy_flow += share.W * share.H;
        Wa16 += Wa;
        WH2Og16 += share.war * Wa;
        pass.WH2Ol16 += share.warl * Wa;
    }
    c.war16 = WH2Og16 / Wa16;
    c.warl16 = pass.WH2Ol16 / Wa16;
    // The exchangers heat the fan's outer flow. What of it leaks overboard behind them takes its share of their heat;
    // the rest brings its share to station 16, where the bleed and the leak that join it share it as well.
    const double heated_share = fan_air.W / c.W16;
    c.T16 = t_from_h(enthalpy_flow / c.W16, air(c.war16)) + (c.dT13Core + c.dT13CoolAir + c.dT13BldAir) * heated_share;
    c.WH2Ol25 = pass.WH2Ol21 - bleed.warl * dry_air(bleed.W, air(bleed.war));

    const double Tcl = c.warl16 > 0 ? c.T16 - bypass_water_cooling(c.war16, c.warl16) : c.T16;
    pass.nozzle_air = {c.W16 * c.WclqW, hg(Tcl, air(c.war16 + c.warl16))};
    c.W161 = c.W16 - pass.nozzle_air.W;
    return Next::go_on;
}

Next mixer(Pass& pass) {
    c.P63 = duct_exit_pressure(stream::at6(), c.P63q6ds, c.ds_W61R);
    c.P163 = duct_exit_pressure(stream::at161(), c.P163q16ds, c.ds_W161R);
    const Stream hot{c.W6, c.T6, c.P63, c.gas6};
    const Stream cold{c.W161, c.T16, c.P163, air(c.war16)};

    if (mode.Design) {
        if (c.A64_ds == 0 && c.XM64_ds == 0) return refuse(pass, Error::mixer_size_missing);
        if (c.A64_ds > 0 && c.XM64_ds > 0) return refuse(pass, Error::mixer_size_given_twice);
        const MixedFlow mixed = mix_streams(c.A64_ds, c.XM64_ds, hot, cold);
        take_mixed_flow(mixed);
        pass.report(mixed.error);
        // A mixer of the wrong size is no solution, but an iteration may pass through it on its way to one.
        if (pass.error != Error::none && pass.error != Error::mixer_size_missed) pass.valid = false;
    } else {
        const MixedFlow mixed =
            mix_off_design((1 + c.d_A63 / 100) * c.A63_ds, (1 + c.d_A163 / 100) * c.A163_ds, hot, cold);
        take_mixed_flow(mixed);
        pass.mix_error = mixed.mix_error;
    }
    pass.Wa64 = dry_air(c.W64, c.gas64);
    return Next::go_on;
}

void join_nozzle_air(const Pass& pass) {
    c.W8 = c.W7 + pass.nozzle_air.W;
    c.H8 = (pass.nozzle_air.H * pass.nozzle_air.W + c.W7 * hg(c.T7, c.gas7)) / c.W8;
    c.gas8.far = (c.WF + c.WFRH) / pass.Wa8;
    c.T8 = t_from_h(c.H8, c.gas8);
    c.P8 = c.P7;
}

Next jet_pipe(Pass& pass) {
    evaporate_bypass_water(pass);
    c.W7 = c.W65;
    c.T7 = c.T65;
    c.gas7 = c.gas65;
    c.P7 = duct_exit_pressure(stream::at64(), c.P8q64, c.ds_W64R);
    c.WFRH = 0;
    c.dprh = 0;

    pass.Wa8 = dry_air(pass.nozzle_air.W, air(c.war16)) + pass.Wa64;
    const double war8 = (c.W7 + pass.nozzle_air.W - c.WF - pass.Wa8) / pass.Wa8;
    c.gas8.war = std::abs(war8) < 1e-10 ? 0 : war8;
    join_nozzle_air(pass);
    return Next::go_on;
}

}  // namespace zuv
