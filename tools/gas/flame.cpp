// Minimises the Gibbs energy at given enthalpy and pressure by Newton's method on the logarithms of the mole numbers.
// S. Gordon, B. J. McBride: Computer Program for Calculation of Complex Chemical Equilibrium Compositions and
// Applications, I. Analysis. NASA RP-1311, 1994.

#include "gas/flame.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace zuv::tools {
namespace {

// The unknowns of a step are the potentials of the elements and then the changes of ln(total moles) and of ln(T).
// The equations are, in the same order, the balances of the elements, of the total moles and of the enthalpy.
constexpr int total = element::count;
constexpr int energy = total + 1;
constexpr int unknowns = energy + 1;

constexpr int most_steps = 100;
constexpr double tolerance = 1e-11;
constexpr double ln_trace = -18.4;  // ln 1e-8: a species with a smaller mole fraction is a trace
constexpr double ln_minor = -9.2;   // ln 1e-4: a trace may grow to this in one step

/// What the flame conserves.
struct Problem {
    PerElement elements{};  ///< moles
    double h = 0;           ///< J
    double ln_p = 0;        ///< relative to the standard pressure
};

/// An estimate of the products, or a change to one.
struct Logarithms {
    PerSpecies moles{};
    double total = 0;
    double T = 0;
};

struct LinearSystem {
    double a[unknowns][unknowns]{};
    double b[unknowns]{};

    /// Gauss-Jordan elimination with row pivoting; leaves the solution in `b`.
    void solve() {
        for (int k = 0; k < unknowns; ++k) {
            int pivot = k;
            for (int i = k + 1; i < unknowns; ++i)
                if (std::abs(a[i][k]) > std::abs(a[pivot][k])) pivot = i;
            std::swap(a[k], a[pivot]);
            std::swap(b[k], b[pivot]);
            for (int i = 0; i < unknowns; ++i) {
                if (i == k) continue;
                const double factor = a[i][k] / a[k][k];
                for (int m = k; m < unknowns; ++m) a[i][m] -= factor * a[k][m];
                b[i] -= factor * b[k];
            }
        }
        for (int k = 0; k < unknowns; ++k) b[k] /= a[k][k];
    }
};

/// How the unknowns move ln(moles) of species `j`, which is also its share in each balance.
std::array<double, unknowns> weights(int j, const StandardState& state) {
    std::array<double, unknowns> w{};
    std::copy(atoms(j).begin(), atoms(j).end(), w.begin());
    w[total] = 1;
    w[energy] = state.h;
    return w;
}

Logarithms newton_step(const Problem& problem, const Logarithms& ln) {
    const double T = std::exp(ln.T);
    const auto states = standard_states(T);

    LinearSystem system;
    std::copy(problem.elements.begin(), problem.elements.end(), system.b);
    system.b[total] = std::exp(ln.total);
    system.a[total][total] = -system.b[total];
    system.b[energy] = problem.h / (Ru * T);

    PerSpecies potential{};
    for (int j = 0; j < species::count; ++j) {
        const double moles = std::exp(ln.moles[j]);
        const auto w = weights(j, states[j]);
        potential[j] = states[j].h - states[j].s + ln.moles[j] - ln.total + problem.ln_p;
        for (int i = 0; i < unknowns; ++i) {
            const double share = moles * w[i];
            if (share == 0) continue;
            for (int k = 0; k < unknowns; ++k) system.a[i][k] += share * w[k];
            system.b[i] += share * (potential[j] - 1);
        }
        system.a[energy][energy] += moles * states[j].cp;
    }
    system.solve();

    Logarithms step{.total = system.b[total], .T = system.b[energy]};
    for (int j = 0; j < species::count; ++j) {
        const auto w = weights(j, states[j]);
        step.moles[j] = std::inner_product(w.begin(), w.end(), system.b, -potential[j]);
    }
    return step;
}

/// The share of `step` that can be trusted.
double damping(const Logarithms& ln, const Logarithms& step) {
    double largest = std::max({1.0, 2.5 * std::abs(step.total), 2.5 * std::abs(step.T)});
    for (int j = 0; j < species::count; ++j) {
        const double ln_fraction = ln.moles[j] - ln.total;
        const double allowed_growth = ln_fraction > ln_trace ? 2 : ln_minor - ln_fraction;
        largest = std::max(largest, step.moles[j] / allowed_growth);
    }
    return 1 / largest;
}

bool is_negligible(const Logarithms& ln, const Logarithms& step) {
    double change = std::abs(step.T) + std::abs(step.total);
    for (int j = 0; j < species::count; ++j) change += std::exp(ln.moles[j] - ln.total) * std::abs(step.moles[j]);
    return change < tolerance;
}

/// Complete combustion, with a little of every other species.
Logarithms first_estimate(const PerSpecies& burnt, double h) {
    constexpr double T = 1500;
    const MixtureState gas = mixture_state(burnt, T);
    Logarithms ln{.total = std::log(gas.moles), .T = std::log(std::clamp(T + (h - gas.h) / gas.cp, 400.0, 2400.0))};
    for (int j = 0; j < species::count; ++j) ln.moles[j] = std::log(std::max(burnt[j], 1e-3 * gas.moles));
    return ln;
}

}  // namespace

double flame_temperature(const Reactants& reactants, double p) {
    if (reactants.far == 0) return reactants.Tin;

    const PerSpecies burnt = burnt_gas(reactants);
    Problem problem{.h = enthalpy(reactants), .ln_p = std::log(p / p_standard)};
    for (int j = 0; j < species::count; ++j)
        for (int i = 0; i < element::count; ++i) problem.elements[i] += burnt[j] * atoms(j)[i];

    Logarithms ln = first_estimate(burnt, problem.h);
    for (int count = 0; count < most_steps; ++count) {
        const Logarithms step = newton_step(problem, ln);
        const double share = damping(ln, step);
        for (int j = 0; j < species::count; ++j) ln.moles[j] += share * step.moles[j];
        ln.total += share * step.total;
        ln.T += share * step.T;
        if (is_negligible(ln, step)) return std::exp(ln.T);
    }
    throw std::runtime_error("the chemical equilibrium was not found");
}

}  // namespace zuv::tools
