/*
 * Mixes a hot and a cold stream to one exit state, either sizing the areas or working with given
 * ones. Mixing fixes the mass, temperature and gas of the mixed flow at construction, as these
 * need no pressure; the inlet states and areas must follow before impuls_constant, and the exit
 * pressure after it. In design, a search over the common static pressure meets the wanted area or
 * Mach number. Off design, the hot inlet sets the static pressure and the cold stream's total
 * pressure is adapted to it. Last, result() adds the inlet Mach numbers and the exit stream.
 */
#include "cycle/mixer.h"

#include <cmath>

#include "thermo/isentropic_flow.h"

namespace zuv {
namespace {

/// A stream that enters or leaves the mixer.
struct Port : IsentropicFlow {
    double W;
    double T;
    double P;

    explicit Port(const Stream& stream) : Port(stream, hg(stream.T, stream.gas)) {}
    Port(const Stream& stream, double enthalpy)
        : IsentropicFlow(enthalpy, phig(stream.T, stream.gas), stream.gas), W(stream.W), T(stream.T), P(stream.P) {}
};

/// The design mixer searches in smaller steps and less closely than the off-design one.
struct Precision {
    double step;
    double eps;
};
constexpr Precision in_design{5, 1e-5};
constexpr Precision in_off_design{10, 1e-6};

// The bounds are shares of the total temperature, since the static one lies below it: 500 K with
// `highest` 0.99 is searched from 250 to 495 K, starting at 430 K.
Search sonic_search(std::string_view name, double T, double highest, Precision precision) {
    return {.name = name,
            .lower = 0.5 * T,
            .upper = highest * T,
            .start = 0.86 * T,
            .step = precision.step,
            .eps = precision.eps};
}

/// All of the mixed-out flow but its pressure.
Port merged(const Port& hot, const Port& cold) {
    const Flow flow = MixCoolingAir({hot.W, hot.gas}, {cold.W, cold.gas});
    const double H = (hot.W * hot.H + cold.W * cold.H) / flow.W;
    // The pressure is 0 until set_exit_pressure fills it in. The enthalpy is handed over as it is
    // known already.
    return {{flow.W, t_from_h(H, flow.gas), 0, flow.gas}, H};
}

/// What both mixers do once the inlet states are known.
class Mixing {
public:
    Mixing(const Stream& hot_stream, const Stream& cold_stream, Precision precision)
        : hot(hot_stream),
          cold(cold_stream),
          mixed(merged(hot, cold)),
          sonic_exit_(mixed.sonic_by_energy(sonic_search("son_flow 64", mixed.T, 0.99, precision))),
          eps_(precision.eps) {}

    double inlet_impulse() const { return impulse(hot.W, flow.A63, flow.hot) + impulse(cold.W, flow.A163, flow.cold); }

    /// Finds the exit temperature and velocity that keep the impulse: subsonic, or else sonic.
    void impuls_constant() {
        const double I64 = inlet_impulse();
        const double W = mixed.W;
        // The sonic state is both the fallback and, through its velocity, the upper bound of the
        // search. `exit` is a reference, so each trial below writes straight into the flow.
        StaticState& exit = flow.exit_static = sonic_exit_;
        // At a given total enthalpy the impulse is lowest at Mach 1. If even that reaches I64, no
        // subsonic exit can match it and the sonic state stays.
        if (W * exit.V + W * mixed.R * exit.Ts / exit.V >= I64) return;

        const double mean_velocity = (hot.W * flow.hot.V + cold.W * flow.cold.V) / W;
        find_root({.name = "V64", .lower = 0.0001, .upper = exit.V, .start = mean_velocity, .step = 10, .eps = eps_},
                  [&](double V) {
                      // The impulse gives one static temperature and the energy another; the root
                      // is where they agree. With W = 100, R = 287, V = 200 and I64 = 106100, the
                      // impulse gives 86100 * 200 / 28700 = 600 K. The assignment also resets Ps,
                      // so the pressure has to be set afterwards.
                      exit = {.Ts = (I64 - W * V) * V / (W * mixed.R), .V = V};
                      return (exit.Ts - mixed.temperature_at(V)) / mixed.T;
                  });
    }

    void set_exit_pressure(double Ps64) {
        flow.exit_static.Ps = Ps64;
        flow.exit_static.XM = mixed.mach(flow.exit_static);
        mixed.P = Ps64 * mixed.pressure_ratio(flow.exit_static.Ts);
    }

    MixedFlow result() {
        flow.hot.XM = hot.mach(flow.hot);
        flow.cold.XM = cold.mach(flow.cold);
        flow.exit = {mixed.W, mixed.T, mixed.P, mixed.gas};
        return flow;
    }

    // Members are initialised in the order declared here: `mixed` needs both inlets, and
    // sonic_exit_ needs `mixed`.
    Port hot;
    Port cold;
    Port mixed;
    MixedFlow flow;

private:
    StaticState sonic_exit_;
    double eps_;
};

StaticState at_static_pressure(const Port& port, double Ps) {
    const double Ts = t_from_phi(port.PHI - std::log(std::abs(port.P / Ps)), port.gas);
    // The floor of 0.1 keeps the velocity at 0.32 or more when Ps comes up to the total pressure,
    // so that the area stays finite.
    return {.Ts = Ts, .Ps = Ps, .V = std::sqrt(at_least(2 * (port.H - hg(Ts, port.gas)), 0.1))};
}

/// Puts both inlets at the common static pressure, and gives the sum of their areas.
double sum_of_area(Mixing& mixing, double Ps63A) {
    MixedFlow& flow = mixing.flow;
    flow.hot = at_static_pressure(mixing.hot, Ps63A);
    flow.cold = at_static_pressure(mixing.cold, Ps63A);
    flow.A63 = mixing.hot.area(mixing.hot.W, flow.hot);
    flow.A163 = mixing.cold.area(mixing.cold.W, flow.cold);
    return flow.A63 + flow.A163;
}

/// Mixes out in the area `A64`, with the exit pressure that continuity asks for.
void area64(Mixing& mixing, double A64) {
    MixedFlow& flow = mixing.flow;
    flow.A64 = A64;
    // Restores A63 + A163 = A64 where the sum was not met exactly. It must come before
    // impuls_constant, whose inlet impulse uses A163.
    flow.A163 = A64 - flow.A63;
    mixing.impuls_constant();
    const double Ps63A = flow.hot.Ps;
    const Root Ps64 = find_root({.name = "Ps64",
                                 .lower = 0.015 * Ps63A,
                                 .upper = 1.5 * Ps63A,
                                 .start = Ps63A,
                                 .step = 0.001 * Ps63A,
                                 .eps = 1e-5},
                                [&](double Ps) {
                                    flow.exit_static.Ps = Ps;
                                    return mixing.mixed.area(mixing.mixed.W, flow.exit_static) / A64 - 1;
                                });
    mixing.set_exit_pressure(Ps64.x);
}

/// The common static pressure lies between the one that chokes an inlet and the lower of the total pressures.
Search common_pressure_search(const Mixing& mixing) {
    const auto sonic_pressure = [](std::string_view name, const Port& port) {
        return port.P / port.pressure_ratio(port.sonic_by_energy(sonic_search(name, port.T, 0.99, in_design)).Ts);
    };
    // The higher of the two sonic pressures, so that neither inlet goes beyond Mach 1.
    const double lower =
        at_least(sonic_pressure("son_flow 63", mixing.hot), sonic_pressure("son_flow 163", mixing.cold));
    // Just below the lower total pressure, so that both streams still flow in.
    const double upper = 0.999999 * at_most(mixing.hot.P, mixing.cold.P);
    const double start = 0.975 * upper;
    return {.name = "Ps63A", .lower = lower, .upper = upper, .start = start, .step = 0.1 * start, .eps = 1e-5};
}

/// Gives the relative amount by which the area is missed.
double size_for_area(Mixing& mixing, double A64_ds) {
    const Search search = common_pressure_search(mixing);
    double miss = 0;
    // Both areas shrink as the static pressure falls towards its lower bound. If their sum is
    // still too large there, no subsonic pair of inlets fits, and the mixing goes on with this
    // state and an error.
    if (sum_of_area(mixing, search.lower) >= A64_ds) {
        mixing.flow.error = Error::mixer_area_too_small;
    } else {
        find_root(search, [&](double Ps63A) { return miss = A64_ds / sum_of_area(mixing, Ps63A) - 1; });
    }
    area64(mixing, A64_ds);
    return miss;
}

/// Gives the relative amount by which the Mach number of the exit state is missed.
double size_for_mach(Mixing& mixing, double XM64_ds) {
    MixedFlow& flow = mixing.flow;
    find_root(common_pressure_search(mixing), [&](double Ps63A) {
        // Each trial pressure sizes the mixer anew, with the inlet areas together as the exit
        // area.
        area64(mixing, sum_of_area(mixing, Ps63A));
        return flow.exit_static.XM - XM64_ds;
    });
    const Port& mixed = mixing.mixed;
    flow.exit_static = static_conditions(mixed.W, flow.A64, mixed.P, mixed.T, mixed.H, mixed.PHI, mixed.gas).state;
    return (flow.exit_static.XM - XM64_ds) / XM64_ds;
}

/// The state in which a stream passes the area `A`: subsonic if it can be, else sonic.
StaticState inlet_state(const Port& port, double A, const Search& for_sonic) {
    const auto pressure_at = [&port](double Ts) { return port.P / port.pressure_ratio(Ts); };
    StaticState sonic = port.state_at_mach(for_sonic, 1);
    sonic.Ps = pressure_at(sonic.Ts);
    // The negated comparison also sends a NaN to the sonic state.
    if (!(port.W < port.mass_flow(A, sonic))) return sonic;
    return port.state_passing(
        {.name = "V subsonic", .lower = 0.0001, .upper = sonic.V, .start = 0.4 * sonic.V, .step = 10, .eps = 1e-6},
        port.W, A, pressure_at);
}

}  // namespace

MixedFlow mix_streams(double A64_ds, double XM64_ds, const Stream& hot, const Stream& cold) {
    constexpr double acceptable_miss = 0.01;

    Mixing mixing(hot, cold, in_design);
    // An exit Mach number above 1 is cut to 1, and the miss is then measured against 1.
    const double miss = XM64_ds == 0 ? size_for_area(mixing, A64_ds) : size_for_mach(mixing, at_most(XM64_ds, 1));
    MixedFlow flow = mixing.result();
    // Returns first because the miss is still 0 in this case and the checks below could replace
    // the error.
    if (flow.error != Error::none) return flow;

    if (flow.cold.XM > 0.999) {
        flow.error = Error::cold_mixer_inlet_sonic;
    } else if (flow.hot.XM > 0.999) {
        flow.error = Error::hot_mixer_inlet_sonic;
    } else if (std::abs(miss) > acceptable_miss) {
        flow.error = Error::mixer_size_missed;
    }
    return flow;
}

MixedFlow mix_off_design(double A63, double A163, const Stream& hot, const Stream& cold) {
    Mixing mixing(hot, cold, in_off_design);
    MixedFlow& flow = mixing.flow;
    flow.A63 = A63;
    flow.A163 = A163;
    flow.A64 = A63 + A163;

    flow.hot = inlet_state(mixing.hot, A63, sonic_search("sonic Ts63", hot.T, 1, in_off_design));
    // Replaces the pressure in the port while the parameter keeps the real one, so the next line
    // can compare them: 210 needed against 200 present gives 0.05. The mixed flow is unaffected,
    // since it was built without the pressures.
    mixing.cold.P = P_required(cold.W, cold.gas, cold.T, flow.hot.Ps, A163);
    flow.mix_error = mixing.cold.P / cold.P - 1;
    flow.cold = inlet_state(mixing.cold, A163, sonic_search("sonic Ts163", cold.T, 0.999999, in_off_design));

    mixing.impuls_constant();
    // With the velocity known, the impulse balance gives the static pressure directly, as (impulse
    // - W * V) / A64.
    mixing.set_exit_pressure((mixing.inlet_impulse() - mixing.mixed.W * flow.exit_static.V) / flow.A64);
    return mixing.result();
}

}  // namespace zuv
