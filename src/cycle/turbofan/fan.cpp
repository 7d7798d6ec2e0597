// The inner and the outer part of the fan, and the duct to the HPC.

#include "cycle/turbofan/compressor_stage.h"
#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

// Temperature and water are the same for both parts of the fan; the pressure differs: P2 in test
// analysis, otherwise P02 for the inner and P12 for the outer part.
MoistAir fan_face(double P) {
    return {c.T2, P, c.war2, c.warl2};
}

void inner_fan(Pass& pass) {
    c.P21q2 = at_least(c.P21q2, least_pressure_ratio);
    const Compressed inner = test_analysis()
                                 ? compress_to(fan_face(c.P2), c.T21_m, c.P21_m)
                                 : compress(fan_face(c.P02), switches.polytr_221, c.P21q2, c.e221, c.dwarlqt);
    c.T21 = inner.exit.T;
    c.P21 = inner.exit.P;
    c.war21 = inner.exit.war;
    c.warl21 = inner.exit.warl;
    c.P21q2 = inner.pqp;
    c.DH221 = inner.dh;
    c.e221is = inner.e_is;
    c.e221pol = inner.e_pol;

    // split_mapped_flow multiplies by this gain, so both parts of the fan have to be computed
    // before the flow is split.
    pass.fdwar21 = evaporation_gain(c.war2, c.war21);
    pass.WH2Ol21 = c.warl21 * dry_air(c.W02, air(c.war2));
    // Zero in design, and also for a dry or a measured compression, since these leave PWqH2Ol at
    // 0.
    c.PWH2OlLPC = mode.Design ? 0 : square(c.XN_LPC) * pass.WH2Ol21 * inner.PWqH2Ol * c.cPWH2OlLPC * 1000;
}

void outer_fan(Pass& pass) {
    c.P13q2 = at_least(c.P13q2, least_pressure_ratio);
    if (mode.Design && switches.SEFFLC == EfficiencyInput::calculated) {
        constexpr double nominal_fan_flow = 100;  // kg/s; the fan's own is not known yet
        c.e213 = LPC.CompressorEfficiency(c.T2, c.P2, c.war2, c.P13q2, nominal_fan_flow);
    }
    const Compressed outer = test_analysis()
                                 ? compress_to(fan_face(c.P2), c.T13_m, c.P13_m)
                                 : compress(fan_face(c.P12), switches.polytr_213, c.P13q2, c.e213, c.dwarlqt);
    c.T13 = outer.exit.T;
    c.P13 = outer.exit.P;
    c.war13 = outer.exit.war;
    c.warl13 = outer.exit.warl;
    c.P13q2 = outer.pqp;
    c.DH213 = outer.dh;
    c.e213is = outer.e_is;
    c.e213pol = outer.e_pol;

    pass.fdwar13 = evaporation_gain(c.war2, c.war13);
}

void split_mapped_flow(const Pass& pass) {
    if (switches.B_Map == FanMaps::fan_and_booster) {
        // With W2 = 100, a bypass ratio of 4 and no evaporation, 20 goes to the core and 80 to the
        // bypass.
        c.W21 = c.W2 / (1 + c.BPR) * pass.fdwar21;
        c.W13 = (c.W2 - c.W21) * pass.fdwar13;
    } else {
        c.W21 = c.W02 * pass.fdwar21;
        c.W13 = c.W12 * pass.fdwar13;
    }
    // Keeps a positive bypass flow, 0.01 for W2 = 100, because bypass_duct divides by a sum that
    // may hold little else.
    c.W13 = at_least(c.W13, 0.0001 * c.W2);
}

}  // namespace

Next fan(Pass& pass) {
    inner_fan(pass);
    outer_fan(pass);
    // In design the flows W21 and W13 are left as they are.
    if (!mode.Design) split_mapped_flow(pass);

    c.P25 = duct_exit_pressure(stream::at21(), c.P25q21, c.ds_W21R, c.d_P25q21);
    // The duct changes the pressure alone; temperature and water pass through unchanged.
    c.T25 = c.T21;
    c.war25 = c.war21;
    c.warl25 = c.warl21;
    c.H25 = hg(c.T25, air(c.war25));
    // Has to follow the lines above, as it needs the HPC inlet temperature and pressure.
    HPC.RNI = rni(c.T25, c.P25, 0);
    return Next::go_on;
}

}  // namespace zuv
