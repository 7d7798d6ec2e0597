// Flow through a given area: heated, driven against a pressure, or just passing.

#include "thermo/ZUV_GasProp.h"
#include "thermo/interpolation.h"
#include "thermo/isentropic_flow.h"

namespace zuv {
namespace {

constexpr double eps = 1e-5;
constexpr double almost_at_rest = 0.9999999;  // static over total temperature
constexpr int max_widenings = 20;

StaticState inlet_state(const IsentropicFlow& flow, double T6, double P6, double XM6) {
    const double warmest = almost_at_rest * T6;
    StaticState state;
    find_root({.name = "Ts6", .lower = 0.8 * warmest, .upper = warmest, .start = 0.97 * T6, .step = 10, .eps = eps},
              [&](double Ts) {
                  state = flow.moving_at(Ts);
                  return state.XM / XM6 - 1;
              });
    state.Ps = P6 / flow.pressure_ratio(state.Ts);
    return state;
}

/// The exit of a duct of constant area, which has to keep the impulse of its inlet.
struct HeatedDuct {
    double A;
    double I;
    double W;
    Gas gas;

    StaticState sonic_exit(double T7) const {
        const IsentropicFlow flow(T7, gas);
        StaticState exit = flow.sonic_state("Ts7 sonic", T7, eps);
        exit.Ps = flow.pressure_to_pass(W, A, exit);
        return exit;
    }

    double excess_impulse(double T7) const { return impulse(W, A, sonic_exit(T7)) / I - 1; }

    /// The total temperature at which the sonic exit has the inlet's impulse: at most a fifth below the one asked
    /// for, or else wherever it lies below that.
    HeatedFlow choked(double T7_wanted) const {
        const double hottest = 0.99999 * T7_wanted;
        Search search{.name = "T7 sonic",
                      .lower = 0.8 * hottest,
                      .upper = hottest,
                      .start = 0.99 * T7_wanted,
                      .step = 10,
                      .eps = eps};
        if (const double excess = excess_impulse(search.lower); excess > 0) {
            // The sonic impulse grows about as the root of the total temperature.
            search.upper = search.lower;
            search.start = search.lower / square(1 + excess);
            search.lower = 0.95 * search.start;
            for (int step = 0; step < max_widenings && excess_impulse(search.lower) > 0; ++step) search.lower *= 0.8;
        }
        StaticState exit;
        const Root T7 = find_root(search, [&](double T) {
            exit = sonic_exit(T);
            return impulse(W, A, exit) / I - 1;
        });
        return {.A6 = A, .T7 = T7.x, .P7 = exit.Ps * IsentropicFlow(T7.x, gas).pressure_ratio(exit.Ts), .XM7 = 1};
    }

    HeatedFlow subsonic(double T7, double coldest, double warmest) const {
        const IsentropicFlow flow(T7, gas);
        StaticState exit;
        find_root({.name = "Ts7", .lower = coldest, .upper = warmest, .start = 0.99 * warmest, .step = 2, .eps = eps},
                  [&](double Ts) {
                      const double V = flow.velocity(Ts);
                      exit = {.Ts = Ts, .Ps = (I - W * V) / A, .V = V};
                      return flow.mass_flow(A, exit) / W - 1;
                  });
        return {.A6 = A, .T7 = T7, .P7 = exit.Ps * flow.pressure_ratio(exit.Ts), .XM7 = flow.mach(exit)};
    }
};

}  // namespace

HeatedFlow rayleigh(double W6, double XM6, double P6, double T6, Gas gas6, double W7, double far7, double T7) {
    // Heat slows a supersonic flow, which then ends in a shock or chokes; neither is followed here.
    if (!(XM6 <= 1)) return {.A6 = not_a_number, .T7 = not_a_number, .P7 = not_a_number, .XM7 = not_a_number};
    const IsentropicFlow flow6(T6, gas6);
    const StaticState inlet = inlet_state(flow6, T6, P6, XM6);
    const double A6 = flow6.area(W6, inlet);
    const HeatedDuct duct{.A = A6, .I = impulse(W6, A6, inlet), .W = W7, .gas = {.far = far7, .war = gas6.war}};

    // No state of a flow has less impulse than the sonic one.
    const StaticState sonic = duct.sonic_exit(T7);
    if (impulse(W7, A6, sonic) > duct.I) return duct.choked(T7);
    return duct.subsonic(T7, sonic.Ts, T7 * inlet.Ts / T6);
}

double P_required(double W, Gas gas, double T, double Pamb, double A) {
    const IsentropicFlow flow(T, gas);
    StaticState sonic = flow.state_at_mach(
        {.name = "sonic Ts", .lower = 0.5 * T, .upper = 0.999999 * T, .start = 0.86 * T, .step = 10, .eps = 1e-6}, 1);
    sonic.Ps = Pamb;
    const double W_sonic = flow.mass_flow(A, sonic);
    if (W >= W_sonic) return W / W_sonic * Pamb * flow.pressure_ratio(sonic.Ts);
    if (W == 0) return Pamb;

    const StaticState exit = flow.state_passing(
        {.name = "V subsonic", .lower = 0.0001, .upper = sonic.V, .start = 0.8 * sonic.V, .step = 10, .eps = 1e-6}, W,
        A, [&](double) { return Pamb; });
    return Pamb * flow.pressure_ratio(exit.Ts);
}

DuctFlow static_conditions(double W, double A, double P, double T, double H, double PHI, Gas gas) {
    const IsentropicFlow flow(H, PHI, gas);
    const auto transonic = [&](std::string_view name, double start, double XM) {
        StaticState state = flow.state_at_mach(
            {.name = name, .lower = 0.9 * 0.86 * T, .upper = 1.1 * 0.86 * T, .start = start, .step = 5, .eps = eps},
            XM);
        state.Ps = P / flow.pressure_ratio(state.Ts);
        state.XM = XM;
        return state;
    };

    const StaticState sonic = transonic("son_flow", 0.86 * T, 1);
    const double A_sonic = flow.area(W, sonic);
    if (A < A_sonic) return {.A_sonic = A_sonic, .state = sonic};

    const StaticState at_99 = transonic("Mach 0.99", sonic.Ts, 0.99);
    const double A99 = flow.area(W, at_99);
    if (A > A99) {
        const StaticState state =
            flow.state_where({.name = "subs_flow",
                              .lower = at_99.Ts,
                              .upper = almost_at_rest * T,
                              .start = 0.97 * T,
                              .step = 5,
                              .eps = eps},
                             P, [&](const StaticState& tried) { return (W - flow.mass_flow(A, tried)) / W; });
        return {.A_sonic = A_sonic, .state = state};
    }

    // So close to Mach 1 the area hardly changes, and a search would not find its way.
    const double rel = fraction(A, A99, A_sonic);
    return {.A_sonic = A_sonic,
            .state = {.Ts = between(at_99.Ts, sonic.Ts, rel),
                      .Ps = between(at_99.Ps, sonic.Ps, rel),
                      .V = between(at_99.V, sonic.V, rel),
                      .XM = 0.99 + 0.01 * rel}};
}

}  // namespace zuv
