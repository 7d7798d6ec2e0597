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

StaticState IsentropicFlow::sonic_by_energy(const Search& search) const {
    StaticState state;
    find_root(search, [&](double Ts) {
        state = {.Ts = Ts, .V = sound_speed(Ts), .XM = 1};
        return (hg(Ts, gas) + square(state.V) / 2) / H - 1;
    });
    return state;
}

}  // namespace zuv
