/*
 * Gives sound speed and flow area, and searches the static temperature of sonic or given-Mach
 * flow, returning the state that the last trial left behind.
 */
#include "thermo/isentropic_flow.h"

namespace zuv {

double speed_of_sound(double Ts, Gas gas) {
    return std::sqrt(std::abs(gamg(Ts, gas) * GasConstant(gas) * Ts));
}

double flow_area(double W, const StaticState& state, Gas gas) {
    return W * GasConstant(gas) * state.Ts / (state.Ps * state.V);
}

StaticState IsentropicFlow::state_at_mach(const Search& search, double XM) const {
    StaticState state;
    find_root(search, [&](double Ts) {
        state = moving_at(Ts);
        return state.XM - XM;
    });
    return state;
}

StaticState IsentropicFlow::sonic_state(std::string_view name, double T, double eps) const {
    // With constant gamma the sonic Ts / T is 2 / (gamma + 1), which is 0.833 at 1.4 and 0.87 at
    // 1.3, well inside the bounds.
    return state_at_mach(
        {.name = name, .lower = 0.475 * T, .upper = 0.95 * T, .start = 0.87 * T, .step = 10, .eps = eps}, 1);
}

StaticState IsentropicFlow::sonic_by_energy(const Search& search) const {
    StaticState state;
    find_root(search, [&](double Ts) {
        state = {.Ts = Ts, .V = sound_speed(Ts), .XM = 1};
        return (hg(Ts, gas) + square(state.V) / 2) / H - 1;
    });
    return state;
}

}  // namespace zuv
