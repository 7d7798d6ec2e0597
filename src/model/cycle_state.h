#pragma once

// The scalars of the turbofan cycle, named quantity + station.
//
//   W mass flow, Wa dry air, WH2Ol liquid water, RSTD corrected to the standard day
//   T, P total and Ts, Ps static temperature and pressure; H enthalpy; V velocity; XM Mach number; A area
//   gas composition; war, warl vapour and liquid water per dry air
//   P3q2 is P3/P2; e253 is the efficiency from station 25 to 3, and DH253 the specific work
//   d_ marks a change that the user asks for, in percent or points; ds a value of the design point
//
// A pass computes in K, Pa, kg/s, m, m2, J/kg and W. At its end `store_output` converts the results in place,
// so between passes they are in the user's units; a pass that stops part-way or faults puts back those of the last
// complete one.

#include "thermo/ZUV_GasProp.h"

namespace zuv {

/// What every pass starts afresh. Pressures and temperatures start at 1, so that any ratio of them is finite.
struct PassState {
    double P1 = 1, P2 = 1, P02 = 1, P12 = 1, P13 = 1, P16 = 1, P163 = 1, P21 = 1, P25 = 1, P3 = 1, P4 = 1;
    double P44 = 1, P45 = 1, P5 = 1, P6 = 1, P63 = 1, P64 = 1, P7 = 1, P8 = 1, P9 = 1;
    double P2A = 1;  ///< mean of P02 and P12, weighted by flow
    double Ps2 = 1, Ps25 = 1, Ps3 = 1, Ps64 = 1, Ps8 = 1, Ps9 = 1;
    double T1 = 1, T2 = 1, T13 = 1, T16 = 1, T21 = 1, T25 = 1, T3 = 1, T4 = 1, T41 = 1, T43 = 1, T44 = 1;
    double T45 = 1, T49 = 1, T5 = 1, T6 = 1, T64 = 1, T65 = 1, T7 = 1, T8 = 1;
    double Ts64 = 1, Ts8 = 1, Ts9 = 1;

    double W1 = 0, W2 = 0, W02 = 0, W12 = 0, W13 = 0, W16 = 0, W161 = 0, W21 = 0, W25 = 0, W3 = 0, W31 = 0;
    double W4 = 0, W41 = 0, W44 = 0, W45 = 0, W5 = 0, W6 = 0, W64 = 0, W65 = 0, W7 = 0, W8 = 0;
    double W02A = 0;  ///< core flow by the booster map
    double W21A = 0;  ///< core flow by the HPC map; off-design it equals W21 only in the solution
    double W2RSTD = 0, W02RSTD = 0, W12RSTD = 0, W13RSTD = 0, W21RSTD = 0, W25RSTD = 0, W3RSTD = 0;
    double W4RSTD = 0, W41RSTD = 0, W45RSTD = 0, W5RSTD = 0, W8RSTD = 0;

    double H2 = 0, H25 = 0, H3 = 0, H4 = 0, H44 = 0, H8 = 0;
    double V0 = 0, V8 = 0, V9 = 0;
    double XM63 = 0, XM163 = 0, XM64 = 0, XM7 = 0, XM8 = 0, XM9 = 0;

    double war0 = 0, war2 = 0, war13 = 0, war16 = 0, war21 = 0, war25 = 0, war3 = 0;
    double warl2 = 0, warl13 = 0, warl16 = 0, warl21 = 0, warl25 = 0, warl30 = 0;
    Gas gas4, gas41, gas44, gas45, gas5, gas6, gas64, gas65, gas7, gas8;
};

/// What `evaluate_input` takes from the catalogue, and what is only read from there.
struct CycleInputs {
    // Ambient and intake
    double alt = 0, XM = 0, dtamb = 0, humid = 0;
    double ZT1 = 0, ZP1 = 0, ZPamb = 0, Zhumid = 0;  ///< measured on the test bed
    double P2q1 = 0;                                 ///< negative: with the supersonic recovery law on top
    double SP2q1Byp = 0;                             ///< the core's share of the intake loss
    double FogHum = 0, dwarl2 = 0, dwarlqt = 0, TH2OInj = 0, cPWH2OlLPC = 0, cPWH2OlHPC = 0;

    // Turbomachines
    double BPR = 0, P21q2 = 0, P13q2 = 0, P3q25 = 0;
    double e221 = 0, e213 = 0, e253 = 0, e444 = 0, e455 = 0;
    double XNHRSTD = 0, W25Rscal = 0, e253scal = 0, P3q25scal = 0;
    double CXN_L = 0, CXN_H = 0;  ///< design spool speeds, rpm
    double d2qd_C = 0;            ///< engine inlet diameter over fan tip diameter
    double PWX = 0;               ///< power offtake, kW
    double e_mech_H = 0, e_mech_L = 0;
    double dmCl_HT = 0;  ///< diameter at which the HPT rotor cooling air is pumped
    double XM44_ref = 0;
    double t_c_HT = 0, d_ec_HT = 0;

    // Burner and reheat
    double e34ds = 0, e34C = 0;
    double ZT7 = 0, etaRhds = 0, etaRhC = 0;
    double Z_T7 = 0, Z_far7 = 0, Z_etaRh = 0, EBAqA64 = 0;
    double WclqW = 0;  ///< nozzle cooling air over W16

    // Secondary air: fractions of W25, and the share of the HPC's enthalpy rise at which each is taken
    double BldLoc = 0, WBLDq21 = 0, hr_hdbld = 0;
    double ZWBLD = 0, ZWBLq25 = 0, Hr_bld = 0;
    double Wreciq25 = 0, hr_reci = 0;
    double WClNq25 = 0, WHCLq25 = 0;
    double WNGVPTq2 = 0, HNGV_LPT = 0, WLCLq25 = 0, Hr_LPT_C = 0;
    double WLkBq25 = 0, WLkLPq25 = 0, WLkByp = 0;
    double ECoreByp = 0, ECoolAir = 0, EBldAir = 0;  ///< heat exchanger effectiveness

    // Ducts, mixer and nozzle
    double P25q21 = 0, P4q3 = 0, P45q44_r = 0, P6q5 = 0, P16q13 = 0, P63q6ds = 0, P163q16ds = 0, P8q64 = 0;
    double e_mix = 0, XM64_ds = 0, A64_ds = 0;
    double CFG8 = 0, ang8ds = 0, ZCD8 = 0, A9qA8_a = 0, A9qA8_b = 0, A9qA8_c = 0;

    // Test analysis
    double P13_m = 0, T13_m = 0, P21_m = 0, T21_m = 0, P3_m = 0, T3_m = 0, WF_m = 0, P44_m = 0, P5_m = 0;

    // Off-design variables; spool speeds are relative to the design point
    double XN_LPC = 1, XN_HPC = 1, ZBPR = 0, ZBPR_D = 0, beta_HPT = 0, beta_IPT = 0, beta_LPT = 0;
    double dT_reci = 0;  ///< warming of the inlet by recirculated air

    // Off-design modifiers
    double d_W_LPC = 0, d_e_LPCo = 0, d_e_LPCi = 0, d_W_IPC = 0, d_e_IPC = 0, d_W_HPC = 0, d_e_HPC = 0;
    double d_W41R = 0, d_e_HPT = 0, d_eHPTqN = 0, d_W45R = 0, d_e_LPT = 0, d_eLPTqN = 0, d_W48R = 0;
    double d_A63 = 0, d_A163 = 0, d_A8 = 0, d_A18 = 0;
    double d_P25q21 = 0, d_P4q3 = 0, d_P45q44 = 0, d_P6q5 = 0, d_P16q13 = 0;
    double delta_VG = 0;
    double ZPLA = 0, dCommand = 0, TODerate = 0, MCDerate = 0, AssTemp = 0, dIdleCom = 0;  ///< recorded only
};

/// What a design pass leaves for the off-design passes to scale from.
struct DesignReferences {
    /// Flow functions W sqrt(R T) / P at the inlets of the ducts and the burner.
    double ds_W21R = 0, ds_W13R = 0, ds_W31R = 0, ds_W44R = 0, ds_W5R = 0, ds_W61R = 0, ds_W161R = 0, ds_W64R = 0;
    double PqP44dsqr = 0;
    double LPC_ds_i_Eff = 0, LPC_ds_i_Press = 0, LPC_ds_o_Eff = 0, LPC_ds_o_Press = 0;
    double NLrpmDes = 0, NIrpmDes = 0, NHrpmDes = 0, NPTrpmDes = 0;
    double NLrpmNom = 100, NIrpmNom = 100, NHrpmNom = 100, NPTrpmNom = 100;
    double AIP = 0;  ///< engine inlet area; 0 unless the fan is sized
    double A25 = 0, A31 = 0, A63_ds = 0, A163_ds = 0, A8_ds = 0;
    double A7 = 0, lpet8 = 0;                     ///< nozzle inlet area and flap length
    double A8_ref = 0, A18_ref = 0, A8h_ref = 0;  ///< con-di throats of the mixed, the cold and the hot stream
    double BPR_ds = 0, WFqP3_ds = 0, Omegads = 0, OmegaRhds = 0;
};

/// Results that keep their values until a pass writes them again.
struct CycleResults {
    double Tamb = 0, Pamb = 0, rho0 = 0, EAS = 0;
    double dtFog = 0, WH2OFog = 0, WH2OOvr = 0, WH2Ol2 = 0, WH2Ol25 = 0, WH2Ol3 = 0, PWH2OlLPC = 0, PWH2OlHPC = 0;

    double DH221 = 0, DH213 = 0, DH253 = 0, DH4144 = 0, DH455 = 0;
    double e221is = 0, e221pol = 0, e213is = 0, e213pol = 0, e253is = 0, e253pol = 0;
    double e444is = 0, e444pol = 0, e444th = 0, e455is = 0, e455pol = 0;
    double P3q2 = 0, P4q44 = 0, P45q44 = 0, P45q5 = 0, P5q2 = 0, P16q6 = 0, EPR = 0;
    double PW_HT = 0, PW_LT = 0, TRQ_HP = 0, TRQ_LP = 0;
    double XNRHPT = 0, XNRLPT = 0, XNRWRHPT = 0, XNRWRLPT = 0;
    double TRQ = 0, T48 = 0;  ///< limiter quantities of engines with an output shaft or three turbines

    double WBLD = 0, WBLDq25 = 0, Tbld = 0, Pbld = 0, WHDBld = 0, WBHDq21 = 0;
    double T31 = 0, dT13Core = 0, dT3Core = 0, dT13CoolAir = 0, dTCoolAir = 0, dT13BldAir = 0, dTBldAir = 0;

    double WF = 0, WFRH = 0, WF_total = 0, WFqP3 = 0, Omega = 0, e34 = 0, sNOx = 0;
    double OmegaRh = 0, etaRh = 0, XM65 = 0, dprh = 0, dprh_d = 0, dprh_b = 0;

    double A63 = 0, A163 = 0, A64 = 0, A8 = 0, A9 = 0, A9qA8 = 0, CD8 = 0, ang8 = 0, P8qamb = 0;
    double FG = 0;    ///< N
    double FN = 0;    ///< kN
    double F_A9 = 0;  ///< pressure thrust, kN
    double SFC = 0;   ///< g/(kN s)
    double FNqW2 = 0, d_FN_mix = 0, CFgid = 0, eta_prop = 0, eta_core = 0;
};

/// Nothing but doubles, so that one sweep can find a fault anywhere in it.
struct CycleState : PassState, CycleInputs, DesignReferences, CycleResults {};
inline CycleState cycle;

enum class VariableCompressor { none = 0, fan = 1, inner_fan = 2, hpc = 3 };

struct VariableGeometry {
    VariableCompressor Variable_geometry = VariableCompressor::none;
    double a_VG = 1, b_VG = 1, c_VG = 0.01;  ///< percent of flow, pressure rise and efficiency per degree
    double tr_dVG = 0;
    double fVGw = 0, fVGe = 0, fVGp = 0;  ///< the factors of the last correction
};
inline VariableGeometry variable_geometry;

/// The automatic handling bleed opens from the upper corrected speed down to the lower. The turbofan has the first.
struct AutoBleed {
    int auto_bld = 0;
    double whd1q_ah = 0, auto_nll = 0, auto_nlh = 0;
    double whd2q_ah = 0, auto_nhl = 0, auto_nhh = 0;
};
inline AutoBleed auto_bleed;

/// Factors on flow (W), efficiency (E) and area found by analysis by synthesis.
struct AnSynFactors {
    double fAnSynWHPC = 1, fAnSynEHPC = 1, fAnSynWHPT = 1, fAnSynEHPT = 1, fAnSynWLPT = 1, fAnSynELPT = 1;
    double fAnSynA8 = 1;
};
inline AnSynFactors ansyn_factors;

}  // namespace zuv
