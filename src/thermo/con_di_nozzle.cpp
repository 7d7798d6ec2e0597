// The convergent-divergent nozzle, and the normal shock that may stand in it.

#include <cmath>
#include <limits>

#include "thermo/ZUV_GasProp.h"
#include "thermo/gas_tables.h"
#include "thermo/isentropic_flow.h"

namespace zuv {
namespace {

constexpr double eps = 1e-6;
constexpr double coldest_jet = 180;         // K, or half the throat's temperature where that is lower
constexpr double almost_at_rest = 0.99999;  // static over total temperature

constexpr Search temperature_search(std::string_view name, double lower, double upper, double start) {
    return {.name = name, .lower = lower, .upper = upper, .start = start, .step = 10, .eps = eps};
}

/// Lowers the limit of a search for a supersonic state by a fifth at a time while `short_of` holds there, so that
/// the search then lies between the last two limits. False when the state is colder than the tables are read.
template <typename Predicate>
bool widen_below(Search& search, Predicate&& short_of) {
    while (short_of(search.lower)) {
        if (search.lower <= T_lowest_read) return false;
        search.upper = search.lower;
        search.lower = at_least(0.8 * search.lower, T_lowest_read);
        search.start = (search.lower + search.upper) / 2;
    }
    return true;
}

/// Impulse and energy fix the state at each temperature; the search is for the one that also keeps the mass flux.
ShockedFlow shock_in(const IsentropicFlow& flow, double T, const StaticState& front) {
    const double rho1 = front.Ps / (flow.R * front.Ts);
    const double IqA = front.Ps + rho1 * square(front.V);
    const double WqA = rho1 * front.V;

    StaticState behind;
    const auto search_above = [&](double coldest) {
        find_root(temperature_search("Ts2", coldest, almost_at_rest * T, 0.9 * T), [&](double Ts) {
            const double V = flow.velocity(Ts);
            behind = {.Ts = Ts, .Ps = IqA / (1 + square(V) / (flow.R * Ts)), .V = V};
            return flow.mass_flow(1, behind) / WqA - 1;
        });
        behind.XM = flow.mach(behind);
    };
    search_above(front.Ts);
    // The state in front is a solution too, and the search for a weak shock may end there.
    if (behind.XM > 1.005) search_above(flow.sonic_state("Ts2 sonic", T, eps).Ts);
    return {.P2 = behind.Ps * flow.pressure_ratio(behind.Ts), .state = behind};
}

/// Works its way through the flow regimes, from the lowest pressure ratio's and then from the highest one's.
class ConDiNozzle {
public:
    ConDiNozzle(double W8, double T8, double P8, Gas gas, double pamb)
        : W8_(W8), T8_(T8), P8_(P8), pamb_(pamb), flow_(T8, gas) {}

    ConDiFlow solve(bool Design, double A8, double A9qA8) {
        choke_throat(Design, A8);
        result_.A9 = result_.A8 * A9qA8;
        result_.P9 = P8_;
        result_.indicator = regime();
        return result_;
    }

private:
    void choke_throat(bool Design, double A8) {
        StaticState& throat = result_.throat;
        throat = flow_.sonic_state("Ts8 sonic", T8_, eps);
        const double critical_ratio = flow_.pressure_ratio(throat.Ts);
        throat.Ps = P8_ / critical_ratio;
        result_.A8 = Design ? flow_.area(W8_, throat) : A8;

        throat.XM = 1;
        throat.Ps = flow_.pressure_to_pass(W8_, result_.A8, throat);
        result_.TsSonic = throat.Ts;
        // Half the throat's temperature takes every jet to an area ratio of about 3; a wider exit widens the search.
        coldest_ = at_most(coldest_jet, 0.5 * throat.Ts);
        result_.P8Required = result_.P8Choked = throat.Ps * critical_ratio;
    }

    NozzleRegime regime() {
        StaticState& exit = result_.exit;
        if (result_.throat.Ps < pamb_) {
            exit = filling(result_.A9, subsonic("Ts9", 0.95 * T8_), P8_);
            if (std::abs(exit.Ps / pamb_ - 1) < eps) return NozzleRegime::subsonic_exit;
            if (exit.Ps < pamb_) return unchoke();
        }

        // A cool jet or a wide exit takes the supersonic states below the first limits, and the searches follow.
        Search full_expansion = temperature_search("Ts9", coldest_, almost_at_rest * T8_, 0.95 * result_.TsSonic);
        Search supersonic_exit = supersonic("Ts9");
        if (!widen_below(supersonic_exit, [&](double Ts) { return area_at(Ts) < result_.A9; })) return no_exit();
        coldest_ = supersonic_exit.lower;
        // Expanded to the ambient pressure the jet would be colder than the tables, so it is under-expanded.
        double A9id = std::numeric_limits<double>::infinity();
        bool ambient_reached = true;
        if (widen_below(full_expansion, [&](double Ts) { return flow_.expanded_to(Ts, P8_).Ps > pamb_; })) {
            exit = at_ambient(full_expansion, P8_);
            // Barely above the ambient pressure the full expansion lies within the search's tolerance of its upper
            // limit, and the search may end there on a state far too wide.
            ambient_reached = std::abs(exit.Ps / pamb_ - 1) < 1e-5;
            A9id = flow_.area(W8_, exit);
            if (ambient_reached && std::abs(A9id / result_.A9 - 1) < eps) return NozzleRegime::fully_expanded;
        }

        exit = filling(result_.A9, supersonic_exit, P8_);
        // Without the full expansion the supersonic exit itself shows on which side of the ambient pressure it is.
        if (ambient_reached ? A9id > result_.A9 : exit.Ps > pamb_) return NozzleRegime::underexpanded;
        if (shock_in(flow_, T8_, exit).state.Ps > pamb_) return NozzleRegime::overexpanded;
        return place_shock();
    }

    double area_at(double Ts) const { return flow_.area(W8_, flow_.expanded_to(Ts, P8_)); }

    NozzleRegime no_exit() {
        result_.A81 = 0;
        result_.before_shock = result_.behind_shock = {};
        result_.P9 = not_a_number;
        result_.exit = {.Ts = not_a_number, .Ps = not_a_number, .V = not_a_number, .XM = not_a_number};
        return NozzleRegime::none;
    }

    NozzleRegime unchoke() {
        StaticState& exit = result_.exit;
        exit = at_ambient(subsonic("Ts9", 0.95 * T8_), P8_);
        result_.P8Required = flow_.pressure_ratio(exit.Ts) * flow_.pressure_to_pass(W8_, result_.A9, exit);
        result_.throat = filling(result_.A8, subsonic("Ts8", exit.Ts), result_.P8Required);
        return NozzleRegime::unchoked;
    }

    /// The shock stands where its loss lets the subsonic flow behind it fill the exit at the ambient pressure.
    NozzleRegime place_shock() {
        double mismatch = 0;
        const auto exit_area_error = [&](const StaticState& front) {
            const ShockedFlow shocked = shock_in(flow_, T8_, front);
            result_.behind_shock = shocked.state;
            result_.P9 = shocked.P2;
            result_.exit = at_ambient(subsonic("Ts9", 0.95 * T8_), shocked.P2);
            mismatch = flow_.area(W8_, result_.exit) / result_.A9 - 1;
            return mismatch;
        };
        Search search = supersonic("Ts81");
        result_.before_shock = flow_.state_where(search, P8_, exit_area_error);
        // One trial with far too strong a shock can slow the search until its calls run out; a fresh one forgets it.
        for (int restart = 0; restart < 3 && std::abs(mismatch) > 1e-4; ++restart) {
            search.start = result_.before_shock.Ts;
            result_.before_shock = flow_.state_where(search, P8_, exit_area_error);
        }
        // Behind a shock in a very wide exit the flow is nearly at rest, which the subsonic searches do not reach:
        // the shock then finds no place where the exit both carries the flow and has the ambient pressure.
        if (!(std::abs(mismatch) <= 1e-3 && std::abs(result_.exit.Ps / pamb_ - 1) <= 1e-3)) return no_exit();
        result_.A81 = flow_.area(W8_, result_.behind_shock);
        return NozzleRegime::shock_inside;
    }

    Search subsonic(std::string_view name, double start) const {
        return temperature_search(name, result_.TsSonic, almost_at_rest * T8_, start);
    }
    Search supersonic(std::string_view name) const {
        return temperature_search(name, coldest_, result_.TsSonic, 0.9 * result_.TsSonic);
    }

    StaticState filling(double A, const Search& search, double P) const {
        return flow_.state_where(search, P, [&](const StaticState& state) { return flow_.area(W8_, state) / A - 1; });
    }
    StaticState at_ambient(const Search& search, double P) const {
        return flow_.state_where(search, P, [&](const StaticState& state) { return state.Ps / pamb_ - 1; });
    }

    double W8_;
    double T8_;
    double P8_;
    double pamb_;
    IsentropicFlow flow_;
    double coldest_ = coldest_jet;  ///< that a supersonic jet is expanded to
    ConDiFlow result_;
};

}  // namespace

ShockedFlow shock(double T, double Ts1, double Ps1, double V1, Gas gas) {
    return shock_in(IsentropicFlow(T, gas), T, {.Ts = Ts1, .Ps = Ps1, .V = V1});
}

ConDiFlow con_di_nozzle(bool Design, double W8, double T8, double P8, Gas gas, double A9qA8, double pamb, double A8) {
    return ConDiNozzle(W8, at_least(T8, 200), P8, gas, pamb).solve(Design, A8, A9qA8);
}

}  // namespace zuv
