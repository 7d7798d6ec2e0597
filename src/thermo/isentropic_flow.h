#pragma once

// The static states of a flow, and the searches for them that ducts, nozzles, stations and the mixer share.

#include <cmath>

#include "thermo/ZUV_GasProp.h"
#include "thermo/root_finder.h"

namespace zuv {

/// A gas of given total enthalpy and entropy function. Its static temperature `Ts` fixes the velocity through the
/// enthalpy, and the ratio of total to static pressure through the entropy function.
struct IsentropicFlow {
    Gas gas;
    double H;    ///< total enthalpy
    double PHI;  ///< entropy function at the total temperature
    double R;

    IsentropicFlow(double total_enthalpy, double entropy_function, Gas composition)
        : gas(composition), H(total_enthalpy), PHI(entropy_function), R(GasConstant(composition)) {}
    IsentropicFlow(double T, Gas composition) : IsentropicFlow(hg(T, composition), phig(T, composition), composition) {}

    double velocity(double Ts) const { return std::sqrt(2 * std::abs(H - hg(Ts, gas))); }
    double sound_speed(double Ts) const { return std::sqrt(std::abs(gamg(Ts, gas) * R * Ts)); }
    double mach(const StaticState& state) const { return state.V / sound_speed(state.Ts); }
    /// Total over static pressure.
    double pressure_ratio(double Ts) const { return std::exp(PHI - phig(Ts, gas)); }
    /// The static temperature that goes with a velocity.
    double temperature_at(double V) const { return t_from_h(H - 0.5 * V * V, gas); }

    /// The area that passes `W` at a state.
    double area(double W, const StaticState& state) const { return W * R * state.Ts / (state.Ps * state.V); }
    /// The mass flow through `A` at a state.
    double mass_flow(double A, const StaticState& state) const { return A * state.Ps * state.V / (R * state.Ts); }
    /// The static pressure at which `W` passes `A` with the temperature and velocity of a state.
    double pressure_to_pass(double W, double A, const StaticState& state) const {
        return W * R * state.Ts / (A * state.V);
    }

    /// The state at `Ts` without its pressure.
    StaticState moving_at(double Ts) const {
        const double V = velocity(Ts);
        return {.Ts = Ts, .V = V, .XM = V / sound_speed(Ts)};
    }
    /// The state at `Ts` from the total pressure `P`, without its Mach number.
    StaticState expanded_to(double Ts, double P) const {
        return {.Ts = Ts, .Ps = P / pressure_ratio(Ts), .V = velocity(Ts)};
    }

    /// Searches `Ts` for the Mach number `XM`. The state has no pressure.
    StaticState state_at_mach(const Search& search, double XM) const;
    /// The state at Mach 1, within `eps`, for the total temperature `T`. It has no pressure.
    StaticState sonic_state(std::string_view name, double T, double eps) const;
    /// Searches `Ts` for the state in which enthalpy and the speed of sound make up `H`. It has no pressure.
    StaticState sonic_by_energy(const Search& search) const;

    /// Searches `Ts` for the state, expanded from the total pressure `P`, at which `residual(state)` vanishes.
    /// The Mach number is only set in the state returned.
    template <typename Residual>
    StaticState state_where(const Search& search, double P, Residual&& residual) const {
        StaticState state;
        find_root(search, [&](double Ts) {
            state = expanded_to(Ts, P);
            return residual(state);
        });
        state.XM = mach(state);
        return state;
    }

    /// Searches the velocity at which `W` passes `A` with the static pressure `pressure_at(Ts)`. The state has no
    /// Mach number.
    template <typename Pressure>
    StaticState state_passing(const Search& search, double W, double A, Pressure&& pressure_at) const {
        StaticState state;
        find_root(search, [&](double V) {
            const double Ts = temperature_at(V);
            state = {.Ts = Ts, .Ps = pressure_at(Ts), .V = V};
            return mass_flow(A, state) / W - 1;
        });
        return state;
    }
};

/// Stream thrust W V + Ps A, in N.
constexpr double impulse(double W, double A, const StaticState& state) {
    return W * state.V + state.Ps * A;
}

}  // namespace zuv
