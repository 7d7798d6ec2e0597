// The nozzle and the thrust. The gross thrust lies between that of the fully mixed flow and that of the two
// streams expanded on their own, as the mixing efficiency says.

#include <cmath>

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

/// Gross thrusts, N.
struct Thrusts {
    double Fg_id = 0;  ///< the mixed flow
    double Fg_c = 0;   ///< the cold stream alone
    double Fg_h = 0;   ///< the hot stream alone
};

double gross_thrust(double W, const StaticState& exit, double A) {
    return W * exit.V * c.CFG8 + (exit.Ps - c.Pamb) * A;
}

StaticState throat_state() {
    return {c.Ts8, c.Ps8, c.V8, c.XM8};
}

void set_throat_state(const StaticState& throat) {
    c.Ts8 = throat.Ts;
    c.Ps8 = throat.Ps;
    c.V8 = throat.V;
    c.XM8 = throat.XM;
}

void set_exit(double A9, const StaticState& exit) {
    c.A9 = A9;
    c.Ts9 = exit.Ts;
    c.Ps9 = exit.Ps;
    c.V9 = exit.V;
    c.F_A9 = (c.Ps9 - c.Pamb) * c.A9 / 1000;
}

/// Flap angle and discharge coefficient of a con-di nozzle off-design. With reheat they depend on the opened throat.
void ThroatCD(double Ae8) {
    const auto set_flaps = [](double throat) {
        c.ang8 = flap_angle(c.A7, throat, c.lpet8);
        c.CD8 = 1 - 0.002 * c.ang8;
    };
    if (!reheat_lit()) {
        set_flaps(scheduled_throat());
        return;
    }
    find_root({.name = "CD8", .lower = Ae8, .upper = 1.5 * Ae8, .start = Ae8, .step = 0.001 * Ae8 / 0.99, .eps = 1e-6},
              [&](double throat) {
                  set_flaps(throat);
                  return throat * c.CD8 / Ae8 - 1;
              });
}

/// Sets the geometric throat and the discharge coefficient, and gives the effective throat.
double set_throat(Pass& pass) {
    const double Ae8 = effective_throat();
    if (mode.Design || switches.SNozzle != Nozzle::con_di) {
        // With reheat the flaps were laid out for the dry flow.
        shape_nozzle(pass, mode.Design && !reheat_lit(), c.P8qamb, Ae8);
        return Ae8;
    }
    if (switches.SNzCalc == Discharge::from_flap_angle) {
        ThroatCD(Ae8);
    } else {
        c.CD8 = c.ZCD8;
    }
    c.A8 = reheat_lit() ? Ae8 / c.CD8 : fixed_throat();
    return reheat_lit() ? Ae8 : c.A8 * c.CD8;
}

Thrusts convergent_thrusts(Pass& pass) {
    const Gas bypass_air = air(c.war16);
    const StaticState cold = convergent_nozzle(hg(c.T16, bypass_air), c.T16, c.P163, bypass_air, c.Pamb);
    StaticState hot = convergent_nozzle(hg(c.T6, c.gas6), c.T6, c.P63, c.gas6, c.Pamb);
    if (mode.Design && hot.V < 1) pass.invalidate(Error::core_jet_too_slow);
    // A core stream that hardly moves would need an infinite area for its share of the thrust.
    if (!mode.Design && std::abs(hot.V) < 0.1) hot.V = 0.1;

    set_exit(c.A8, throat_state());
    return {.Fg_id = gross_thrust(c.W8, throat_state(), c.A8),
            .Fg_c = gross_thrust(c.W16, cold, flow_area(c.W16, cold, bypass_air) / c.CD8),
            .Fg_h = gross_thrust(c.W6, hot, flow_area(c.W6, hot, c.gas8) / c.CD8)};
}

/// A parabola in the throat area relative to its design value.
double area_ratio(double Ae8) {
    if (mode.Design) return c.A9qA8_a + c.A9qA8_b + c.A9qA8_c;
    const double x = Ae8 / c.CD8 / c.A8_ref;
    return at_least((x * c.A9qA8_c + c.A9qA8_b) * x + c.A9qA8_a, 1.000001);
}

ConDiFlow expand(const Stream& in, double throat) {
    return con_di_nozzle(mode.Design, in.W, in.T, in.P, in.gas, c.A9qA8, c.Pamb, throat);
}

Thrusts con_di_thrusts(Pass& pass, double Ae8) {
    c.A9qA8 = area_ratio(Ae8);
    const double opening = 1 + c.d_A8 / 100;
    const double growth_with_fuel = 1 + 0.1658 * c.gas8.far;
    const ConDiFlow cold = expand({c.W16, c.T16, c.P163, air(c.war16)}, opening * c.A18_ref);
    const ConDiFlow hot = expand({c.W6, c.T6, c.P63, c.gas8}, growth_with_fuel * c.A8h_ref * opening);
    const ConDiFlow mixed = expand(stream::at8(), Ae8);

    set_throat_state(mixed.throat);
    set_exit(mixed.A9, mixed.exit);
    c.P9 = mixed.P9;
    c.XM9 = mixed.exit.XM;
    if (mixed.indicator == NozzleRegime::shock_inside) {
        pass.report(Error::shock_in_nozzle);
        if (mode.Design) pass.valid = false;
    }
    if (mode.Design) {
        c.A8_ref = c.A8;
        c.A18_ref = cold.A8;
        c.A8h_ref = hot.A8 / growth_with_fuel;
    } else if (!reheat_lit()) {
        // Unchoked, the exit sets the pressure; by itself it would accept more flow than the throat can pass.
        pass.nozzle_error = at_least(mixed.P8Required, mixed.P8Choked) / c.P8 - 1;
    }
    return {.Fg_id = gross_thrust(c.W8, mixed.exit, c.A9),
            .Fg_c = gross_thrust(c.W16, cold.exit, flow_area(c.W16, cold.exit, air(c.war16))),
            .Fg_h = gross_thrust(c.W6, hot.exit, flow_area(c.W6, hot.exit, c.gas8))};
}

void net_thrust(const Thrusts& thrusts) {
    const double unmixed = thrusts.Fg_c + thrusts.Fg_h;
    c.FG = c.e_mix * thrusts.Fg_id + (1 - c.e_mix) * unmixed;
    c.FN = (c.FG - c.W2 * c.V0) / 1000;
    if (std::abs(c.FN) < 1e-6) c.FN = 1e-6;
    c.FNqW2 = c.FN / c.W2 * 1000;
    c.d_FN_mix = reheat_lit() ? 0 : (thrusts.Fg_id - unmixed) / (c.FN * 10);
    c.eta_prop = c.V0 > 0 ? 2 / (c.FG / (c.W8 * c.V0) + 1) : 0;

    c.WF_total = engine.EngineWithReheat ? c.WF + c.WFRH : c.WF;
    c.SFC = limited(c.WF_total / c.FN * 1000, -299, 299);
}

/// The gross thrust over that of an isentropic expansion to ambient.
void compare_with_full_expansion() {
    const double phi8 = phig(c.T8, c.gas8);
    c.Ts9 = t_from_phi(phi8 - std::log(std::abs(c.P9 / c.Ps9)), c.gas8);
    const double Ts9is = t_from_phi(phi8 - std::log(std::abs(c.P9 / c.Pamb)), c.gas8);
    c.CFgid = c.FG / (c.W8 * std::sqrt(2 * std::abs(c.H8 - hg(Ts9is, c.gas8))));
}

/// The ideal power left in the gas once the core's own compression is paid for, over the fuel's.
double core_efficiency() {
    const Process for_inner_fan = expansion(false, c.T45, c.gas45, c.DH221 * c.W21A / c.W45, c.e455);
    const double dHis = power_turbine(false, for_inner_fan.t2, c.gas45, c.P45 / (for_inner_fan.pqp * c.Pamb), 1).dh;
    return (dHis - square(c.V0) / 2) * c.W45 / (c.WF * fuel.FHV);
}

}  // namespace

double effective_throat() {
    const StaticState throat = convergent_nozzle(c.H8, c.T8, c.P8, c.gas8, c.Pamb);
    set_throat_state(throat);
    return std::abs(flow_area(c.W8, throat, c.gas8));
}

void shape_nozzle(Pass& pass, bool lay_out, double Pqamb, double Ae8) {
    NozzleGeometry nozzle{.A7 = c.A7, .A8 = c.A8, .alfa8 = c.ang8, .lpet8 = c.lpet8, .cd8 = c.CD8};
    pass.report(DischargeCoefficient({.Design = lay_out,
                                      .EngineWithReheat = engine.EngineWithReheat,
                                      .con_di = switches.SNozzle == Nozzle::con_di,
                                      .cd_given = switches.SNzCalc == Discharge::given,
                                      .Pqamb = Pqamb,
                                      .Ae8 = Ae8,
                                      .alfa8ds = c.ang8ds,
                                      .ZCD8 = c.ZCD8},
                                     nozzle));
    c.A7 = nozzle.A7;
    c.A8 = nozzle.A8;
    c.ang8 = nozzle.alfa8;
    c.lpet8 = nozzle.lpet8;
    c.CD8 = nozzle.cd8;
}

Next MixedTF_Thrust_and_SFC(Pass& pass) {
    c.P8qamb = at_least(c.P8 / c.Pamb, 0.0001);
    c.H8 = hg(c.T8, c.gas8);
    const double Ae8 = set_throat(pass);

    if (switches.SNozzle == Nozzle::convergent) {
        net_thrust(convergent_thrusts(pass));
    } else {
        net_thrust(con_di_thrusts(pass, Ae8));
        compare_with_full_expansion();
    }
    if (mode.Design && c.P8 <= c.Pamb) pass.invalidate(Error::nozzle_pressure_ratio_too_low);
    c.eta_core = core_efficiency();
    return Next::go_on;
}

}  // namespace zuv
