// The HPC, the air that is taken from it, and the heat exchangers between that air and the bypass.

#include "cycle/turbofan/compressor_stage.h"
#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

/// What leaves the flow before the HPC exit, of a stream taken at the share `h_r` of the enthalpy rise.
double taken_inside(double W, double h_r) {
    // Shares from 0.999999 upward count as the exit itself, so a stream entered with share 1 stays
    // in W3, whereas one at 0.6 is deducted in full.
    return h_r < 0.999999 ? W : 0;
}

CoolingAir interstage_air(double fraction, double h_r) {
    return {c.W25 * fraction, inside_hpc(c.H25, c.H3, h_r)};
}

void customer_bleed() {
    // The bleed is a fraction of W25 plus a fixed flow, and the quotient is then formed from the
    // sum. With W25 = 50, a fraction of 0.02 and a fixed 0.5, WBLD is 1.5 and WBLDq25 is 0.03.
    c.WBLD = c.W25 * c.ZWBLq25 + c.ZWBLD;
    c.WBLDq25 = c.WBLD / c.W25;
    const double war = inside_hpc(c.war25, c.war3, c.Hr_bld);
    const BleedState bleed = BleedTandP(c.T25, c.P25, war, (c.H3 - c.H25) * c.Hr_bld, c.e253is);
    c.Tbld = bleed.TBld;
    c.Pbld = bleed.PBld;
}

// Needs H3, war3 and e253is from `hp_compressor`. Vane and rotor air of the HPT and both leaks get
// only their flow here; `heat_exchangers` adds the enthalpy once T31 is known.
void offtakes(Pass& pass) {
    customer_bleed();
    pass.lpt_vane_air = interstage_air(c.WNGVPTq2, c.HNGV_LPT);
    pass.lpt_rotor_air = interstage_air(c.WLCLq25, c.Hr_LPT_C);
    pass.W_reci = c.W25 * c.Wreciq25;
    pass.dh_reci = (c.H3 - c.H25) * c.hr_reci;
    pass.hpt_vane_air.W = c.W25 * c.WClNq25;
    pass.hpt_rotor_air.W = c.W25 * c.WHCLq25;
    pass.leak_to_bypass.W = c.W25 * c.WLkBq25;
    pass.leak_behind_lpt.W = c.W25 * c.WLkLPq25;

    struct Offtake {
        double W;
        double h_r;
    };
    const Offtake taken[] = {
        {c.WBLD, c.Hr_bld},          {pass.lpt_vane_air.W, c.HNGV_LPT}, {pass.lpt_rotor_air.W, c.Hr_LPT_C},
        {pass.hpt_vane_air.W, 1},    {pass.hpt_rotor_air.W, 1},         {pass.leak_to_bypass.W, 1},
        {pass.leak_behind_lpt.W, 1},
    };
    // With the switch off, this bleed was already removed ahead of W25 and must not be deducted
    // twice.
    const double handling_bleed = switches.HPCHandlingBleed ? c.WHDBld : 0;
    c.W3 = c.W31 = c.W25 * evaporation_gain(c.war25, c.war3) - handling_bleed;
    double offtake_work = handling_bleed * c.hr_hdbld;
    // W31 loses each stream, W3 only those that leave before the exit. From 100, taking 2 at share
    // 0.6 and 5 at share 1 leaves W3 = 98, W31 = 93 and an offtake work of 6.2.
    const auto take = [&offtake_work](const Offtake& offtake) {
        c.W3 -= taken_inside(offtake.W, offtake.h_r);
        c.W31 -= offtake.W;
        offtake_work += offtake.W * offtake.h_r;
    };
    for (const Offtake& offtake : taken) take(offtake);
    // The water left at the HPC exit is counted before the recirculated air is taken.
    c.WH2Ol3 = c.warl30 * dry_air(c.W3, air(c.war3));
    take({pass.W_reci, c.hr_reci});
    // The flow that, raised through the full H3 - H25, needs the same work as all the partial
    // streams together: 93 + 6.2 = 99.2 in the example above.
    pass.W_compressed = c.W31 + offtake_work;
}

// The three exchangers all start from the same bypass state, and their bypass temperature changes
// are stored separately. The core comes first because the vane air enters its own exchanger at
// T31.
void heat_exchangers(Pass& pass) {
    const Stream bypass{c.W13, c.T13, c.P13, air(c.war2)};
    const Gas core_air = air(c.war3);

    // All the air that leaves the HPC's exit at T31 passes through it.
    const double W_cooled =
        c.W31 + pass.hpt_vane_air.W + pass.hpt_rotor_air.W + pass.leak_to_bypass.W + pass.leak_behind_lpt.W;
    const TemperatureChanges core = HeatTransfer(bypass, {W_cooled, c.T3, c.P3, core_air}, c.ECoreByp);
    c.dT13Core = core.dTC;
    c.dT3Core = core.dTH;
    c.T31 = c.T3 + c.dT3Core;
    pass.hpt_rotor_air.H = pass.leak_to_bypass.H = pass.leak_behind_lpt.H = hg(c.T31, core_air);

    const TemperatureChanges vane_air = HeatTransfer(bypass, {pass.hpt_vane_air.W, c.T31, c.P3, core_air}, c.ECoolAir);
    c.dT13CoolAir = vane_air.dTC;
    c.dTCoolAir = vane_air.dTH;
    pass.hpt_vane_air.H = hg(c.T31 + c.dTCoolAir, core_air);

    const TemperatureChanges bleed = HeatTransfer(bypass, {c.WBLD, c.Tbld, c.Pbld, air(c.war25)}, c.EBldAir);
    c.dT13BldAir = bleed.dTC;
    c.dTBldAir = bleed.dTH;
    // Tbld is changed in place, so `customer_bleed` has to set it anew before each call.
    c.Tbld += c.dTBldAir;
}

}  // namespace

TemperatureChanges HeatTransfer(const Stream& cold, const Stream& hot, double effect) {
    // Without flow on either side there is no exchange, and the divisions below would fail.
    if (cold.W * hot.W == 0) return {};
    const double CCold = cpg(cold.T, cold.gas) * cold.W;
    const double CHot = cpg(hot.T, hot.gas) * hot.W;
    const double heat = effect * (CCold < CHot ? CCold : CHot) * (hot.T - cold.T);
    return {.dTC = heat / CCold, .dTH = -heat / CHot};
}

Next hp_compressor(Pass& pass) {
    c.P3q25 = at_least(c.P3q25, least_pressure_ratio);
    if (mode.Design && switches.SEFFHC == EfficiencyInput::calculated) {
        c.e253 = HPC.CompressorEfficiency(c.T25, c.P25, c.war25, c.P3q25, c.W25RSTD);
    }
    const MoistAir inflow{c.T25, c.P25, c.war25, c.warl25};
    const Compressed hpc = test_analysis() ? compress_to(inflow, c.T3_m, c.P3_m)
                                           : compress(inflow, switches.polytr_253, c.P3q25, c.e253, c.dwarlqt);
    c.T3 = hpc.exit.T;
    c.P3 = hpc.exit.P;
    c.war3 = hpc.exit.war;
    c.warl30 = hpc.exit.warl;
    // In test analysis the measured exit state is the input, so pressure ratio and efficiencies
    // are results and are written back.
    c.P3q25 = hpc.pqp;
    c.DH253 = hpc.dh;
    c.e253is = hpc.e_is;
    c.e253pol = hpc.e_pol;
    pass.PWqH2OlHPC = hpc.PWqH2Ol;

    // No liquid water reaches the burner.
    if (c.warl30 > 0) {
        // The cooling is worked out with the vapour content before evaporation, so war3 may only
        // be raised afterwards. warl30 is kept, since `offtakes` still reports that water.
        c.T3 -= dtEvaporation(c.T3, c.P3, c.TH2OInj, PartialP(c.P3, c.warl30), c.war3, c.warl30);
        c.war3 += c.warl30;
    }
    c.H3 = hg(c.T3, air(c.war3));

    // With T3 = 900, a T4 of 999 is refused and 1000 is accepted.
    if (mode.Design && c.T4 - 100 < c.T3) return refuse(pass, Error::burner_rise_too_small);
    if (!mode.Design) ReadSchedules();
    return Next::go_on;
}

// The order matters: `offtakes` gives the W31 that the static pressure needs, and the flows that
// are cooled afterwards.
Next secondary_air(Pass& pass) {
    offtakes(pass);
    c.Ps3 = static_pressure(c.A31, c.W31, c.P3, c.T3, c.war3);
    heat_exchangers(pass);
    return Next::go_on;
}

}  // namespace zuv
