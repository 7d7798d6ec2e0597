#pragma once

// What the sections of the turbofan pass share.

#include <cmath>

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Tfanm.h"
#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "cycle/corrected_flow.h"

namespace zuv {

/// Air that leaves the main gas path and joins it again.
struct CoolingAir {
    double W = 0;
    double H = 0;
};

/// What one section hands to a later one and nobody needs after the pass.
struct Pass : PassOutcome {
    double T2_reci = 0;  ///< inlet temperature before recirculated air warms it

    // Flow gained by evaporation, and the share of the work during which liquid water is carried.
    double fdwar21 = 1, fdwar13 = 1;
    double PWqH2OlHPC = 0;
    double WH2Ol21 = 0;

    CoolingAir hpt_vane_air, hpt_rotor_air, lpt_vane_air, lpt_rotor_air, leak_to_bypass, leak_behind_lpt;
    double W_reci = 0, dh_reci = 0;
    double W_compressed = 0;  ///< the HPC's flow, each stream weighted by the share of the work that it takes

    double dh_map_HPT = 0;  ///< the specific work that the map's pressure ratio yields

    double WH2Ol16 = 0;
    CoolingAir nozzle_air;  ///< bypasses the mixer and the reheat
    double Wa64 = 0, Wa8 = 0;
    double mix_error = 0;
    double nozzle_error = 0;  ///< the pressure that the throat needs over the pressure it has, less 1
};

/// Whether the pass goes on after a section.
enum class [[nodiscard]] Next{go_on, stop};

inline Next refuse(Pass& pass, Error error) {
    pass.invalidate(error);
    return Next::stop;
}

// The sections, front to back.
Next inlet(Pass& pass);
Next fan(Pass& pass);
Next hpc_inlet(Pass& pass);
Next hp_compressor(Pass& pass);
Next secondary_air(Pass& pass);
Next MainBurner(Pass& pass);
Next hp_turbine(Pass& pass);
Next lp_turbine(Pass& pass);
Next bypass_duct(Pass& pass);
Next mixer(Pass& pass);
Next jet_pipe(Pass& pass);
Next reheat(Pass& pass);
Next MixedTF_Thrust_and_SFC(Pass& pass);

/// Forms the corrected flows and fills the stations; in design also the references for off-design.
void prepare_output();
/// Off-design: the matching errors, the limiter error and the map ranges.
void form_iteration_errors(Pass& pass);

/// Total pressure at the engine face. Above Mach 1 with the ram recovery of MIL-E-5008B.
double IntakePressure(double P1, double P2q1, double XM);

struct TemperatureChanges {
    double dTC = 0;  ///< of the cold stream
    double dTH = 0;  ///< of the hot stream
};
/// A heat exchanger of effectiveness `effect`; the streams' pressures do not matter.
TemperatureChanges HeatTransfer(const Stream& cold, const Stream& hot, double effect);

/// Subsonic static pressure of air in the area `A`, with the isentropic exponent of the total temperature.
double static_pressure(double A, double W, double P, double T, double war);

inline bool test_analysis() {
    return mode.Design && switches.STestAn == Feature::on;
}
inline bool reheat_lit() {
    return switches.SReheat > Reheat::none;
}

/// No compressor is asked for less.
inline constexpr double least_pressure_ratio = 1.0001;

inline double dry_air(double W, Gas gas) {
    return W / (1 + gas.far + gas.war);
}

/// The factor by which a flow grows when water evaporates into it.
inline double evaporation_gain(double war_in, double war_out) {
    return 1 + (war_out - war_in) / (1 + war_in);
}

/// A quantity at the share `h_r` of the way through the HPC.
inline double inside_hpc(double at_inlet, double at_exit, double h_r) {
    return at_inlet + (at_exit - at_inlet) * h_r;
}

inline double flow_function(const Stream& stream) {
    return stream.W * std::sqrt(GasConstant(stream.gas) * stream.T) / stream.P;
}

/// The exit pressure of a duct. Off-design the relative loss, changed by `delta` percentage points, grows with the
/// square of the flow function over its design value `ds_W`.
inline double duct_exit_pressure(const Stream& in, double design_ratio, double ds_W, double delta = 0) {
    if (mode.Design) return in.P * design_ratio;
    const double loss = 1 - design_ratio - delta / 100;
    return in.P * (1 - GasConstant(in.gas) * in.T * square(in.W / (in.P * ds_W)) * loss);
}

/// The nozzle throat that the engine has off-design without reheat, before any analysis factor.
inline double scheduled_throat() {
    return (1 + cycle.d_A8 / 100) * cycle.A8_ds;
}
inline double fixed_throat() {
    return scheduled_throat() * ansyn_factors.fAnSynA8;
}

/// Station 8 from station 7 and the nozzle cooling air.
void join_nozzle_air(const Pass& pass);
/// The effective throat area that passes the flow of station 8, whose static state goes into `cycle`.
double effective_throat();
/// Runs `DischargeCoefficient` on the cycle's nozzle.
void shape_nozzle(Pass& pass, bool lay_out, double Pqamb, double Ae8);

/// The streams at the stations, once the pass has got there.
namespace stream {
inline Stream at2() {
    return {cycle.W2, cycle.T2, cycle.P2, air(cycle.war2)};
}
inline Stream at21() {
    return {cycle.W21, cycle.T21, cycle.P21, air(cycle.war21)};
}
inline Stream at13() {
    return {cycle.W13, cycle.T13, cycle.P13, air(cycle.war13)};
}
inline Stream at25() {
    return {cycle.W25, cycle.T25, cycle.P25, air(cycle.war25)};
}
inline Stream at3() {
    return {cycle.W3, cycle.T3, cycle.P3, air(cycle.war3)};
}
inline Stream at31() {
    return {cycle.W31, cycle.T31, cycle.P3, air(cycle.war3)};
}
inline Stream at4() {
    return {cycle.W4, cycle.T4, cycle.P4, cycle.gas4};
}
inline Stream at41() {
    return {cycle.W41, cycle.T41, cycle.P4, cycle.gas41};
}
inline Stream at44() {
    return {cycle.W44, cycle.T44, cycle.P44, cycle.gas44};
}
inline Stream at45() {
    return {cycle.W45, cycle.T45, cycle.P45, cycle.gas45};
}
inline Stream at5() {
    return {cycle.W5, cycle.T5, cycle.P5, cycle.gas5};
}
inline Stream at6() {
    return {cycle.W6, cycle.T6, cycle.P6, cycle.gas6};
}
inline Stream at16() {
    return {cycle.W16, cycle.T16, cycle.P16, air(cycle.war16)};
}
inline Stream at161() {
    return {cycle.W161, cycle.T16, cycle.P16, air(cycle.war16)};
}
inline Stream at64() {
    return {cycle.W64, cycle.T64, cycle.P64, cycle.gas64};
}
inline Stream at7() {
    return {cycle.W7, cycle.T7, cycle.P7, cycle.gas7};
}
inline Stream at8() {
    return {cycle.W8, cycle.T8, cycle.P8, cycle.gas8};
}
}  // namespace stream

}  // namespace zuv
