// Fan, booster and HPC at an operating point: the values of their maps, corrected.

#include "cycle/ZUV_EvalMaps.h"
#include "cycle/corrected_flow.h"
#include "cycle/maps/map_coordinates.h"
#include "model/configuration.h"
#include "model/cycle_state.h"
#include "model/limiters.h"

namespace zuv {
namespace {

// The neighbouring speed that gives the slope of a beta line, as a fraction of the operating speed.
constexpr double core_slope_speed = 0.995;
constexpr double fan_slope_speed = 0.999;

constexpr double least_fan_flow = 0.1;  // of the design flow

/// How a booster or an HPC differs from its map.
struct CoreModifiers {
    double d_w = 0;  ///< flow, percent
    double d_e = 0;  ///< efficiency, points
    double fAnSynW = 1;
    double fAnSynE = 1;
    bool along_beta_line = false;  ///< a change of flow takes the pressure ratio with it
    GeometryFactors geometry;
};

/// The factors of the variable geometry if it is this compressor that has it.
GeometryFactors geometry_of(VariableCompressor compressor) {
    VariableGeometry& vg = variable_geometry;
    if (vg.Variable_geometry != compressor) return {};

    cycle.delta_VG = ReadVGVSchedule(cycle.delta_VG) + (mode.Transient ? vg.tr_dVG : 0);
    vg.fVGw = 1 + cycle.delta_VG * vg.a_VG / 100;
    vg.fVGe = 1 - square(cycle.delta_VG) * vg.c_VG / 100;
    vg.fVGp = 1 + cycle.delta_VG * vg.b_VG / 100;
    return {.fVGw = vg.fVGw, .fVGe = vg.fVGe, .fVGp = vg.fVGp};
}

CompressorPoint VG_corrections(const CompressorPoint& point, const GeometryFactors& geometry) {
    return {.WRstd = point.WRstd * geometry.fVGw,
            .eff = point.eff * geometry.fVGe,
            .pqp = scaled_ratio(point.pqp, geometry.fVGp)};
}

void publish(Component component, const CompressorPoint& on_map, const GeometryFactors& geometry) {
    const CompressorPoint point = VG_corrections(on_map, geometry);
    publish_compressor_point(component, point.WRstd, point.pqp);
}

/// d pqp / d WRstd along the beta line of the operating point.
double beta_line_slope(const TCompr& compressor, const CompressorPoint& on_map, double speed_fraction) {
    const CompressorPoint slower = compressor.read_from_map(speed_fraction * compressor.XN_STD, compressor.beta);
    // Far off the map both speeds are moved back to the same point.
    return on_map.WRstd == slower.WRstd ? 0 : (on_map.pqp - slower.pqp) / (on_map.WRstd - slower.WRstd);
}

void set_surge_margins(TCompr& compressor, const CompressorPoint& point, const GeometryFactors& geometry) {
    compressor.S_M = compressor.surge_margin(point, geometry);
    compressor.S_M_N = compressor.surge_margin_const_Speed(compressor.XN_STD, point, geometry);
}

/// A booster or an HPC at its `XN_STD` and `beta`.
CompressorPoint core_point(TCompr& compressor, Component component, double T, double war, const CoreModifiers& change) {
    const CompressorPoint on_map = compressor.read_operating_point(compressor.XN_STD, compressor.beta);
    publish(component, on_map, change.geometry);

    CompressorPoint point = on_map;
    if (mode.DeltaComprEffPqPconst) {
        point.eff += change.d_e / 100;
    } else if (change.d_e != 0) {
        const EfficiencyAndRatio worn = DeltaComprEffHqTconst(T, air(war), change.d_e, point.eff, point.pqp);
        point.eff = worn.eta;
        point.pqp = worn.pqp;
    }
    point.eff *= change.fAnSynE;

    point.WRstd *= (1 + change.d_w / 100) * change.fAnSynW;
    if (change.along_beta_line) {
        point.pqp += (point.WRstd - on_map.WRstd) * beta_line_slope(compressor, on_map, core_slope_speed);
    }

    compressor.ReynoldsCorrection(point.eff, point.WRstd);
    point = VG_corrections(point, change.geometry);
    set_surge_margins(compressor, point, change.geometry);
    return point;
}

/// The whole fan, or its bypass part when there is a booster map.
CompressorPoint fan_point() {
    const GeometryFactors geometry = geometry_of(VariableCompressor::fan);
    const CompressorPoint on_map = LPC.read_operating_point(LPC.XN_STD, LPC.beta);
    publish(Component::LPC, on_map, geometry);

    CompressorPoint point = on_map;
    point.eff += cycle.d_e_LPCo / 100;
    if (cycle.d_W_LPC != 0) {
        // Unlike the HPC, the fan takes the slope as a relative change per relative change.
        point.WRstd *= 1 + cycle.d_W_LPC / 100;
        point.pqp *= 1 + cycle.d_W_LPC / 100 * beta_line_slope(LPC, on_map, fan_slope_speed);
    }

    LPC.ReynoldsCorrection(point.eff, point.WRstd);
    point = VG_corrections(point, geometry);
    point.WRstd = at_least(point.WRstd, least_fan_flow * LPC.ds_Mass);
    set_surge_margins(LPC, point, geometry);
    return point;
}

/// With one map, the inner fan keeps its design proportions to the outer.
void inner_fan_from_outer() {
    cycle.e221 = (cycle.e213 - cycle.d_e_LPCo / 100) * cycle.LPC_ds_i_Eff / cycle.LPC_ds_o_Eff + cycle.d_e_LPCi / 100;
    cycle.P21q2 = (cycle.P13q2 - 1) * (cycle.LPC_ds_i_Press - 1) / (cycle.LPC_ds_o_Press - 1) + 1;
    IPC.f_RN_e = LPC.f_RN_e;
    IPC.f_RN_w = LPC.f_RN_w;
    IPC.S_M = LPC.S_M;
    IPC.S_M_N = LPC.S_M_N;
    IPC.Map_Error = MapBand::inside;
    IPC.extrapolated = false;
}

/// The inner map of a split fan shares the outer map's speed, beta and Reynolds line. Its flow only places the
/// point against its surge line.
void inner_fan_from_map() {
    const GeometryFactors geometry = geometry_of(VariableCompressor::inner_fan);
    CompressorPoint point = IPC.read_operating_point(LPC.XN_STD, LPC.beta);
    publish_compressor_point(Component::IPC, cycle.W2RSTD, point.pqp);

    IPC.set_reynolds_factors(LPC.reynolds, point.eff, LPC.RNI);
    point.eff *= IPC.f_RN_e;
    point.WRstd *= IPC.f_RN_w;
    point = VG_corrections(point, geometry);
    cycle.e221 = point.eff + cycle.d_e_LPCi / 100;
    cycle.P21q2 = point.pqp;

    // The fan surges as a whole: its margin is that of the pressure rise averaged by flow.
    set_surge_margins(IPC, point, geometry);
    const double outer_rise = cycle.BPR * (cycle.P13q2 - 1);
    const double inner_rise = cycle.P21q2 - 1;
    LPC.S_M = IPC.S_M = (outer_rise * LPC.S_M + inner_rise * IPC.S_M) / (outer_rise + inner_rise);
}

void split_fan_flow(double root) {
    cycle.P2A = (cycle.ZBPR * cycle.P12 + cycle.P02) / (1 + cycle.ZBPR);
    cycle.W2 = cycle.W2RSTD * (cycle.P2A / P_ref) / root;
    cycle.W02 = cycle.W2 / (1 + cycle.ZBPR);
    cycle.W12 = cycle.W2 - cycle.W02;
    cycle.W02RSTD = root * cycle.W02 / (cycle.P02 / P_ref);
    cycle.W12RSTD = root * cycle.W12 / (cycle.P12 / P_ref);
}

void booster_from_map() {
    const CompressorPoint booster = core_point(
        IPC, Component::IPC, cycle.T2, cycle.war2,
        {.d_w = cycle.d_W_IPC, .d_e = cycle.d_e_IPC, .geometry = geometry_of(VariableCompressor::inner_fan)});
    cycle.W02RSTD = booster.WRstd;
    cycle.e221 = booster.eff;
    cycle.P21q2 = booster.pqp;
    cycle.W02 = cycle.W02A = physical_flow(cycle.W02RSTD, cycle.T2, cycle.P02, air(cycle.war2));
}

}  // namespace

CompressorPoint EvaluateHPCMap(double T, double war, double XN_HPC, double HPC_ds_spd) {
    CoreModifiers change{.d_w = cycle.d_W_HPC,
                         .d_e = cycle.d_e_HPC,
                         .geometry = engine.withAxRadCompr ? GeometryFactors{} : geometry_of(VariableCompressor::hpc)};
    if (mode.Transient) {
        change.d_w += HPC.dFtr;
        change.d_e += HPC.dEtr;
        change.along_beta_line = HPC.dSmtr != 0;
    }
    if (mode.ApplyAnSynFactors || mode.Test_Correction) {
        change.fAnSynW = ansyn_factors.fAnSynWHPC;
        change.fAnSynE = ansyn_factors.fAnSynEHPC;
        change.along_beta_line = true;
    }

    HPC.XN_STD = HPC.map_speed(XN_HPC, T, air(war), HPC_ds_spd);
    const CompressorPoint point = core_point(HPC, Component::HPC, T, war, change);
    if (mode.Transient) {
        HPC.S_M += HPC.dSmtr;
        HPC.S_M_N += HPC.dSmtr;
    }
    return point;
}

void Fan_and_IPC_map() {
    const double root = root_theta(cycle.T2, air(cycle.war2));
    LPC.XN_STD = IPC.XN_STD = cycle.XN_LPC / (root * LPC.ds_spd);
    switches.polytr_213 = switches.polytr_221 = false;

    const CompressorPoint fan = fan_point();
    cycle.e213 = fan.eff;
    cycle.P13q2 = fan.pqp;

    if (switches.B_Map == FanMaps::fan_and_booster) {
        booster_from_map();
        cycle.W12RSTD = fan.WRstd;
        cycle.W2RSTD = cycle.W02RSTD + cycle.W12RSTD;
        return;
    }
    cycle.W2RSTD = fan.WRstd;
    if (switches.B_Map == FanMaps::split_fan) {
        inner_fan_from_map();
    } else {
        inner_fan_from_outer();
    }
    split_fan_flow(root);
}

}  // namespace zuv
