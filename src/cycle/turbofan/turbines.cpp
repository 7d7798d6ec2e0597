// Both turbines with their cooling air. Each delivers the work that its spool needs; off-design its map says
// what it could deliver, and the difference is an iteration error.

#include <numbers>

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

// Works out both turbines in flow order: hp_turbine leaves the gas at station 44 in the shared
// state `c`, and lp_turbine picks it up there, so it has to run second. In each, vane air is mixed
// in first, the spool balance then fixes the specific work, and the efficiency comes from the map,
// the test analysis or the input. The expansion with that work gives the exit temperature and
// pressure ratio, and rotor air is mixed in behind it. Only a failed test analysis stops a turbine
// early.
constexpr CycleState& c = cycle;

/// What a turbine is given when its efficiency should follow from a design step, which does not exist.
constexpr double fallback_efficiency = 0.9;

struct Mixture {
    double W;
    double T;
    double H;
    Gas gas;
};

// An energy balance: the enthalpy flows add up and the temperature follows from their mean. If 90
// at enthalpy 1000 meets 10 at 500 and the mixed flow is 100, the result is 950.
Mixture add_air(double W, double H, Gas gas, const CoolingAir& added) {
    const Flow mixed = MixCoolingAir({W, gas}, {added.W, air(c.war3)});
    const double H_mixed = (W * H + added.W * added.H) / mixed.W;
    return {mixed.W, t_from_h(H_mixed, mixed.gas), H_mixed, mixed.gas};
}

/// Test analysis: the efficiency at which a turbine that delivers `dh` has the measured exit pressure.
Root find_efficiency(std::string_view name, bool polytropic, const Stream& in, double dh, double P_measured) {
    return find_root({.name = name, .lower = 0.2, .upper = 1.5, .start = 0.9, .step = 0.05, .eps = 1e-7},
                     [&](double eta) {
                         // Dividing by the measured pressure makes the residual relative, so `eps`
                         // means the same at any pressure level: 303 computed against 300 measured
                         // gives 0.01.
                         return (in.P / expansion(polytropic, in.T, in.gas, dh, eta).pqp - P_measured) / P_measured;
                     });
}

// Needs station 41 and DH4144, so the spool balance comes first. `e444` takes the search result
// even when the search fails.
Next find_HPT_eff(Pass& pass) {
    const Root found = find_efficiency("e444", switches.polytr_444, stream::at41(), c.DH4144, c.P44_m);
    c.e444 = found.x;
    return found.found() ? Next::go_on : refuse(pass, Error::measured_p44_missed);
}

Next find_LPT_eff(Pass& pass) {
    const Root found = find_efficiency("e455", switches.polytr_455, stream::at45(), c.DH455, c.P5_m);
    c.e455 = found.x;
    return found.found() ? Next::go_on : refuse(pass, Error::measured_p5_missed);
}

void design_turbine(Pass& pass, double& efficiency) {
    efficiency = fallback_efficiency;
    pass.report(Error::turbine_design_failed);
}

// The divisor turns rpm into radians per second: 3000 rpm is 314.16, so a power of 1,000,000 gives
// a torque of about 3183.
double torque(double power, double rpm) {
    return power / (rpm * std::numbers::pi / 30);
}

void hp_spool_balance(const Pass& pass) {
    // The liquid water is that of the previous pass; in the solution the two agree.
    c.PWH2OlHPC = mode.Design ? 0 : square(c.XN_HPC) * c.WH2Ol25 * c.cPWH2OlHPC * pass.PWqH2OlHPC * 1000;
    // W41 must already include the vane air, because the work is per unit of rotor inlet flow.
    // With no water or offtake, 50 * 400 over 50 * 0.99 gives 404.
    c.DH4144 = (pass.W_compressed * c.DH253 + c.PWH2OlHPC + c.PWX * 1000) / (c.W41 * c.e_mech_H);
    c.PW_HT = c.W41 * c.DH4144;
    if (mode.Design && switches.SHPCD == SpoolDesign::from_geometry) c.TRQ_HP = torque(c.PW_HT, c.NHrpmDes);
}

void lp_spool_balance() {
    c.DH455 = (c.W21A * c.DH221 + c.W13 * c.DH213 + c.PWH2OlLPC) / (c.W45 * c.e_mech_L);
    c.PW_LT = c.W45 * c.DH455;
    if (mode.Design && switches.SLPCD == SpoolDesign::from_geometry) c.TRQ_LP = torque(c.PW_LT, c.NLrpmDes);
}

void read_hpt_map(Pass& pass) {
    c.XNRHPT = HPT.OffDesign({.TurbineNumber = 1,
                              .XN = c.XN_HPC,
                              .T_in = c.T41,
                              .gas = c.gas41,
                              .p_in_mea = c.P4,
                              .p_out_mea = c.P44_m,
                              .d_e = c.d_e_HPT,
                              .d_w = c.d_W41R,
                              .fAnSynW = ansyn_factors.fAnSynWHPT,
                              .fAnSynE = ansyn_factors.fAnSynEHPT},
                             c.beta_HPT);
    // The map efficiency is corrected in proportion to the distance from relative speed 1: at 0.9
    // with a slope of 0.1 it drops by 0.01. The next line needs the corrected value.
    c.e444 = HPT.eff - (1 - c.XN_HPC) * c.d_eHPTqN;
    pass.dh_map_HPT = power_turbine(false, c.T41, c.gas41, HPT.pqp, c.e444).dh;
}

void read_lpt_map() {
    // The turbine wants a speed relative to its own design point. With an unscaled compressor map,
    // XN_LPC 0.9 and ds_speed_map 0.9 give 1.
    const double XN_LPT = LPC.ScaleMap ? c.XN_LPC : c.XN_LPC / LPC.ds_speed_map;
    c.XNRLPT = LPT.OffDesign({.TurbineNumber = 3,
                              .XN = XN_LPT,
                              .T_in = c.T45,
                              .gas = c.gas45,
                              .p_in_mea = c.P44_m * c.P45q44,
                              .p_out_mea = c.P5_m,
                              .d_e = c.d_e_LPT,
                              .d_w = c.d_W45R,
                              .fAnSynW = ansyn_factors.fAnSynWLPT,
                              .fAnSynE = ansyn_factors.fAnSynELPT},
                             c.beta_LPT);
    c.e455 = LPT.eff - (1 - XN_LPT) * c.d_eLPTqN;
}

double cooled_hpt_efficiency(const Pass& pass) {
    const double rpm = (mode.Design ? 1 : c.XN_HPC) * c.NHrpmNom;
    const double PW_Pump = TTurbine::CoolingAirPumping(pass.hpt_rotor_air.W, rpm, c.dmCl_HT);
    return TTurbine::CooledEfficiency(c.PW_HT, PW_Pump, stream::at4(), c.P44,
                                      {pass.hpt_vane_air.W, c.T31, c.P3, air(c.war3)},
                                      {pass.hpt_rotor_air.W, c.T31, c.P3, air(c.war3)});
}

void interturbine_duct() {
    if (mode.Design) {
        // With a designed HPT the loss goes with its exit Mach number, and without the design step that is 0.
        const bool by_exit_mach = switches.SEFFHT == EfficiencyInput::calculated && c.XM44_ref > 0;
        // The reciprocal cancels P45q44_r in the product below, 0.98 * (1 / 0.98) = 1. The factor
        // is set only at design and kept for off-design passes.
        c.PqP44dsqr = by_exit_mach ? 1 / c.P45q44_r : 1;
    }
    c.P45 = duct_exit_pressure(stream::at44(), c.P45q44_r * c.PqP44dsqr, c.ds_W44R, c.d_P45q44);
    // Taken from the computed pressures, since the duct's result can differ from the input ratio;
    // read_lpt_map uses it to get from the measured P44 to P45.
    c.P45q44 = c.P45 / c.P44;
}

}  // namespace

Next hp_turbine(Pass& pass) {
    const Mixture rotor_inlet = add_air(c.W4, c.H4, c.gas4, pass.hpt_vane_air);
    c.W41 = rotor_inlet.W;
    c.T41 = rotor_inlet.T;
    c.gas41 = rotor_inlet.gas;
    hp_spool_balance(pass);

    HPT.RNI = rni(c.T41, c.P4, c.gas41.far);
    // When none of these cases applies, at design with a given efficiency, `e444` keeps its input
    // value.
    if (!mode.Design) {
        read_hpt_map(pass);
    } else if (test_analysis()) {
        if (find_HPT_eff(pass) == Next::stop) return Next::stop;
    } else if (switches.SEFFHT == EfficiencyInput::calculated) {
        design_turbine(pass, c.e444);
    }

    // Uses the work the spool needs, not the map's `dh_map_HPT`.
    const Process rotor = expansion(switches.polytr_444, c.T41, c.gas41, c.DH4144, c.e444);
    c.T43 = rotor.t2;
    c.P4q44 = rotor.pqp;
    c.e444is = rotor.e_is;
    c.e444pol = rotor.e_pol;

    const Mixture exit = add_air(c.W41, hg(c.T43, c.gas41), c.gas41, pass.hpt_rotor_air);
    c.W44 = exit.W;
    c.T44 = exit.T;
    c.H44 = exit.H;
    c.gas44 = exit.gas;
    c.P44 = c.P4 / c.P4q44;
    // Comes last because it reads P44, set just above, and PW_HT from the spool balance.
    c.e444th = cooled_hpt_efficiency(pass);
    return Next::go_on;
}

Next lp_turbine(Pass& pass) {
    interturbine_duct();
    const Mixture rotor_inlet = add_air(c.W44, c.H44, c.gas44, pass.lpt_vane_air);
    c.W45 = rotor_inlet.W;
    c.T45 = rotor_inlet.T;
    c.gas45 = rotor_inlet.gas;
    lp_spool_balance();

    LPT.RNI = rni(c.T45, c.P45, c.gas45.far);
    if (!mode.Design) {
        read_lpt_map();
    } else if (test_analysis()) {
        if (find_LPT_eff(pass) == Next::stop) return Next::stop;
    } else if (switches.SEFFLT == EfficiencyInput::calculated) {
        design_turbine(pass, c.e455);
    }

    const Process rotor = expansion(switches.polytr_455, c.T45, c.gas45, c.DH455, c.e455);
    // Keeps the exit from getting colder than the engine inlet, however much work the spool asks
    // for: 250 with T2 at 288 becomes 288.
    c.T49 = at_least(rotor.t2, c.T2);
    c.P45q5 = rotor.pqp;
    c.e455is = rotor.e_is;
    c.e455pol = rotor.e_pol;

    const Mixture exit = add_air(c.W45, hg(c.T49, c.gas45), c.gas45, pass.lpt_rotor_air);
    c.W5 = exit.W;
    c.T5 = exit.T;
    c.gas5 = exit.gas;
    c.P5 = c.P45 / c.P45q5;

    const Mixture with_leak = add_air(exit.W, exit.H, exit.gas, pass.leak_behind_lpt);
    c.W6 = with_leak.W;
    c.T6 = with_leak.T;
    c.gas6 = with_leak.gas;
    c.P6 = duct_exit_pressure(stream::at5(), c.P6q5, c.ds_W5R, c.d_P6q5);
    // Off-design the duct may lose at most half the pressure: with P5 at 200, a result of 80 is
    // raised to 100.
    if (!mode.Design) c.P6 = at_least(c.P6, 0.5 * c.P5);
    return Next::go_on;
}

}  // namespace zuv
