// The flow into the HPC. In design it follows from the mass-flow input and sizes both compressor inlets;
// off-design the HPC map dictates it.

#include <numbers>

#include "cycle/ZUV_EvalMaps.h"
#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;
using std::numbers::pi;

void read_hpc_map(double ds_spd) {
    const CompressorPoint point = EvaluateHPCMap(c.T25, c.war25, c.XN_HPC, ds_spd);
    c.W25RSTD = point.WRstd;
    c.e253 = point.eff;
    c.P3q25 = point.pqp;
}

/// From the HPC's corrected flow upstream, past the handling bleed.
void core_flow_from_hpc() {
    c.W25 = physical_flow(c.W25RSTD, c.T25, c.P25, air(c.war25));
    // Works backwards from W25. A bleed taken inside the HPC leaves the upstream flow equal to
    // W25; otherwise W25 = 49 and WBLDq21 = 0.02 give W21A = 50 and a bleed of 1.
    c.W21A = switches.HPCHandlingBleed ? c.W25 : c.W25 / (1 - c.WBLDq21);
    c.WHDBld = c.W21A * c.WBLDq21;
}

void flows_from_engine_inlet() {
    // With W2 = 500 and a bypass ratio of 4, 400 goes to the bypass and 100 to the core.
    c.W13 = c.W2 * c.BPR / (1 + c.BPR);
    c.W21 = c.W21A = c.W2 - c.W13;
    c.WHDBld = c.W21 * c.WBLDq21;
    c.W25 = switches.HPCHandlingBleed ? c.W21 : c.W21 - c.WHDBld;
    c.W25RSTD = corrected_flow(stream::at25());
}

void flows_from_hpc_inlet() {
    core_flow_from_hpc();
    c.W21 = c.W21A;
    c.W13 = c.W21 * c.BPR;
    c.W2 = c.W21 + c.W13;
}

void EvaluateMassflowInput() {
    switch (switches.SMassF) {
        case MassFlowInput::engine_inlet: flows_from_engine_inlet(); break;
        case MassFlowInput::hpc_inlet: flows_from_hpc_inlet(); break;
        case MassFlowInput::hpc_map:
            // The map is read at a spool speed, so the corrected speed input is first converted
            // with the inlet temperature. An unscaled map has its own reference speed, which
            // `size_hp_spool` then also uses as the design speed.
            c.XN_HPC = c.XNHRSTD * root_theta(c.T25, air(c.war25));
            if (!HPC.ScaleMap) c.XN_HPC *= HPC.Map_Ref_Corr_Spd / HPC.Map_Ref_Spd;
            // Besides the flow, this replaces e253 and P3q25 with the map's values.
            read_hpc_map(1.0);
            flows_from_hpc_inlet();
            break;
        case MassFlowInput::unset: break;
    }
}

bool annulus_is_defined(const TCompr& compressor) {
    return compressor.u_t > 0 && compressor.XM_i > 0;
}

/// Sizes the inlet annulus for its axial Mach number and radius ratio, but with no smaller a hub than the one given.
/// Gives the spool speed, rpm, at which the blades have their tip speed.
double size_annulus(TCompr& compressor, TStation& plane, const Stream& inflow) {
    plane.CalculateArea(compressor.XM_i, inflow);
    compressor.AInlet = plane.Area;
    const double ring = 4 * plane.Area / pi;  // d_t^2 - d_h^2
    // Follows from d_h = rri * d_t; rri must be below 1. A ring of 0.75 and a ratio of 0.5 give a
    // hub of 0.5 and a tip of 1. If the given hub of 0.8 wins, the area is kept and the tip grows
    // to about 1.18.
    compressor.d_h = at_least(compressor.rri * std::sqrt(ring / (1 - square(compressor.rri))), compressor.d_h);
    compressor.d_t = std::sqrt(ring + square(compressor.d_h));
    compressor.XM_u = compressor.u_t / speed_of_sound(plane.Ts, inflow.gas);
    compressor.XMr_t = std::hypot(compressor.XM_u, compressor.XM_i);
    compressor.WqA = corrected_flow(inflow) / plane.Area;
    return 60 * compressor.u_t / (pi * compressor.d_t);
}

void size_lp_spool() {
    if (switches.SLPCD == SpoolDesign::from_geometry) {
        c.NLrpmDes = size_annulus(LPC, station(Plane::St2), stream::at2());
        c.AIP = pi * square(c.d2qd_C * LPC.d_t / 2);
    } else {
        c.NLrpmDes = c.CXN_L;
        // Zero marks the area as unknown, and `hpc_inlet` then gives Ps2 as 0.
        c.AIP = 0;
    }
    c.NLrpmNom = c.NLrpmDes;
}

void size_hp_spool() {
    TStation& hpc_face = station(Plane::St25);
    if (switches.SHPCD == SpoolDesign::from_geometry) {
        c.NHrpmDes = size_annulus(HPC, hpc_face, stream::at25());
    } else {
        hpc_face.FillStationDesign(hpc_face.XMds, hpc_face.AreaDs, stream::at25());
        const bool speed_of_map = switches.SMassF == MassFlowInput::hpc_map && !HPC.ScaleMap;
        c.NHrpmDes = speed_of_map ? HPC.Map_Ref_Spd : c.CXN_H;
    }
    c.A25 = hpc_face.Area;
    c.NHrpmNom = c.NHrpmDes;
}

/// 1 fully open, 0 shut.
double automatic_bleed_position() {
    // Between the two speeds the valve closes linearly: with limits of 0.6 and 0.8, a speed of 0.7
    // gives 0.5. Equal limits never reach the division, as one of the two returns before it
    // applies.
    if (auto_bleed.auto_bld == 0) return 0;
    const double XN_BLD = switches.HPCHandlingBleed ? HPC.XN_STD : LPC.XN_STD;
    if (XN_BLD <= auto_bleed.auto_nll) return 1;
    if (XN_BLD >= auto_bleed.auto_nlh) return 0;
    return 1 - (XN_BLD - auto_bleed.auto_nll) / (auto_bleed.auto_nlh - auto_bleed.auto_nll);
}

}  // namespace

// Searches the subsonic Mach number at which the area passes the flow, with gamma held at its
// value for the total temperature. W must not be zero, because the error is relative to it.
double static_pressure(double A, double W, double P, double T, double war) {
    const double R = GasConstant(air(war));
    const double g = gamg(T, air(war));
    double Ps = 0;
    find_root({.name = "XM", .lower = 0.001, .upper = 1, .start = 0.5, .step = 0.1, .eps = 1e-6}, [&](double XM) {
        const double Ts = T / (1 + XM * XM * (g - 1) / 2);
        const double V = std::sqrt(g * R * Ts) * XM;
        // Written on each trial, so the result is the pressure of the last Mach number the search
        // evaluated.
        Ps = P * RaiseXtoE(Ts / T, g / (g - 1));
        return A * Ps * V / (R * Ts) / W - 1;
    });
    return Ps;
}

Next hpc_inlet(Pass& pass) {
    if (mode.Design) {
        // Checked before any sizing, which would otherwise work with a zero tip speed or Mach
        // number.
        if (switches.SLPCD == SpoolDesign::from_geometry && !annulus_is_defined(LPC)) {
            return refuse(pass, Error::fan_geometry_incomplete);
        }
        if (switches.SHPCD == SpoolDesign::from_geometry && !annulus_is_defined(HPC)) {
            return refuse(pass, Error::compressor_geometry_incomplete);
        }
        EvaluateMassflowInput();
        size_lp_spool();
        size_hp_spool();
        c.W1 = c.W2;
    } else {
        read_hpc_map(HPC.ds_spd);
        // Adds to the basic input, which `take_basic_inputs` sets afresh, and must come before the
        // core flow is derived from the fraction.
        c.WBLDq21 += automatic_bleed_position() * auto_bleed.whd1q_ah;
        core_flow_from_hpc();
        // The recirculated air joins between stations 1 and 2, so W1 is smaller than W2 by that
        // amount.
        c.W1 = c.W2 - c.W25 * c.Wreciq25;
    }
    c.WBHDq21 = c.WHDBld / c.W21A;
    c.Ps2 = c.AIP > 0 ? static_pressure(c.AIP, c.W2, c.P2A, c.T2, c.war2) : 0;
    c.Ps25 = static_pressure(c.A25, c.W21, c.P25, c.T25, c.war25);
    return Next::go_on;
}

}  // namespace zuv
