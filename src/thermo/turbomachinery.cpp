// Compression and expansion. An isentropic change moves the entropy function by the logarithm of the pressure ratio.

#include <cmath>

#include "support/numbers.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv {
namespace {

// The lower bounds keep the logarithm of a pressure ratio finite and the exit temperatures from
// dropping without limit.
constexpr double lowest_pqp = 0.001;
constexpr double coldest_compressor_exit = 150;
constexpr double coldest_turbine_exit = 100;

double nonzero_efficiency(double eta) {
    // A tiny negative efficiency becomes positive as well, while a larger negative one passes
    // unchanged.
    return std::abs(eta) < 1e-6 ? 1e-6 : eta;
}

/// Keeps the logarithm of a pressure ratio away from zero.
double check_if_one(double pqp) {
    // Exactly 1 counts as below and becomes 0.999999, which sends power_turbine into its branch
    // for pqp < 1.
    if (std::abs(pqp - 1) < 1e-6) return pqp > 1 ? 1.000001 : 0.999999;
    return pqp;
}

}  // namespace

Process compression(bool polytropic, double t1, Gas gas, double pqp, double eta) {
    pqp = at_least(pqp, lowest_pqp);
    eta = nonzero_efficiency(eta);
    // Both efficiencies start as eta, so the one derived below keeps a sensible value when its
    // divisor is zero.
    Process process{.t2 = t1, .pqp = pqp, .dh = 0, .e_is = eta, .e_pol = eta};
    if (std::abs(pqp - 1) <= 1e-6) return process;

    const double h1 = hg(t1, gas);
    const double phi1 = phig(t1, gas);
    const double ln_pqp = std::log(pqp);
    const double dh_is = hg(t_from_phi(phi1 + ln_pqp, gas), gas) - h1;
    if (polytropic) {
        // Losses enlarge the rise of the entropy function: a ratio of 10 at an efficiency of 0.9
        // gives 2.303 / 0.9 = 2.558. The other branch divides the isentropic work by eta instead.
        process.t2 = at_least(t_from_phi(phi1 + ln_pqp / eta, gas), coldest_compressor_exit);
        process.dh = hg(process.t2, gas) - h1;
        if (process.dh != 0) process.e_is = dh_is / process.dh;
    } else {
        process.dh = dh_is / eta;
        process.t2 = at_least(t_from_h(h1 + process.dh, gas), coldest_compressor_exit);
        if (process.t2 != t1) process.e_pol = ln_pqp / (phig(process.t2, gas) - phi1);
    }
    return process;
}

Process expansion(bool polytropic, double t1, Gas gas, double dh, double eta) {
    eta = nonzero_efficiency(eta);
    const double h1 = hg(t1, gas);
    const double phi1 = phig(t1, gas);
    // The work alone fixes the exit temperature; the efficiency only decides how much pressure
    // ratio that work costs.
    const double t2 = at_least(t_from_h(h1 - dh, gas), coldest_turbine_exit);
    const double dphi = phi1 - phig(t2, gas);

    if (polytropic) {
        // A change of 1.2 at an efficiency of 0.9 needs a ratio of exp(1.333) = 3.79.
        const double pqp = check_if_one(std::exp(dphi / eta));
        const double t2is = at_least(t_from_phi(phi1 - std::log(pqp), gas), coldest_turbine_exit);
        const double dh_is = h1 - hg(t2is, gas);
        return {.t2 = t2, .pqp = pqp, .dh = dh, .e_is = dh_is == 0 ? eta : dh / dh_is, .e_pol = eta};
    }
    const double t2is = at_least(t_from_h(h1 - dh / eta, gas), coldest_turbine_exit);
    const double pqp = check_if_one(at_least(std::exp(phi1 - phig(t2is, gas)), 1e-5));
    return {.t2 = t2, .pqp = pqp, .dh = dh, .e_is = eta, .e_pol = dphi / std::log(pqp)};
}

Process power_turbine(bool polytropic, double t1, Gas gas, double pqp, double eta) {
    pqp = check_if_one(at_least(pqp, 0.0001));
    eta = nonzero_efficiency(eta);
    if (pqp < 1) {
        // The pressure rises: the temperature falls by as much as a compression would raise it.
        Process mirrored = compression(polytropic, t1, gas, 1 / pqp, eta);
        // With t1 at 800 and a compression to 850, the exit is at 750. The work keeps its positive
        // sign, which here means a fall in temperature.
        mirrored.t2 = 2 * t1 - mirrored.t2;
        mirrored.pqp = pqp;
        return mirrored;
    }

    const double h1 = hg(t1, gas);
    const double phi1 = phig(t1, gas);
    const double ln_pqp = std::log(pqp);
    const double t2is = at_least(t_from_phi(phi1 - ln_pqp, gas), coldest_turbine_exit);
    const double dh_is = h1 - hg(t2is, gas);

    Process process{.t2 = t1, .pqp = pqp, .dh = eta * dh_is, .e_is = eta, .e_pol = eta};
    if (polytropic) {
        process.t2 = at_least(t_from_phi(phi1 - eta * ln_pqp, gas), coldest_turbine_exit);
        process.dh = h1 - hg(process.t2, gas);
        if (dh_is != 0) process.e_is = process.dh / dh_is;
    } else {
        process.t2 = at_least(t_from_h(h1 - process.dh, gas), coldest_turbine_exit);
        // The isentropic change is taken from t2is rather than from ln_pqp, so that it matches a
        // t2is held at its lower bound.
        if (dh_is != 0) process.e_pol = (phi1 - phig(process.t2, gas)) / (phi1 - phig(t2is, gas));
    }
    return process;
}

Process CompressorAnalysis(double t1, double t2, double p1, double p2, double war) {
    const Gas gas = air(war);
    const double h1 = hg(t1, gas);
    const double dh = hg(t2, gas) - h1;
    // Without work neither efficiency can be formed, so both are given as 1.
    if (dh == 0) return {.t2 = t2, .pqp = p2 / p1, .dh = 0, .e_is = 1, .e_pol = 1};

    const double pqp = at_least(p2 / p1, lowest_pqp);
    const double ln_pqp = std::log(pqp);
    const double phi1 = phig(t1, gas);
    const double dh_is = hg(t_from_phi(phi1 + ln_pqp, gas), gas) - h1;
    return {.t2 = t2, .pqp = pqp, .dh = dh, .e_is = dh_is / dh, .e_pol = ln_pqp / (phig(t2, gas) - phi1)};
}

Process TurbineAnalysis(double t1, double t2, double p1, double p2, Gas gas) {
    // Inlet over exit, the inverse of the ratio in CompressorAnalysis, so that an expansion has a
    // ratio above 1.
    const double pqp = at_least(p1 / p2, lowest_pqp);
    const double ln_pqp = std::log(pqp);
    const double h1 = hg(t1, gas);
    const double phi1 = phig(t1, gas);
    const double dh = h1 - hg(t2, gas);
    const double dh_is = h1 - hg(t_from_phi(phi1 - ln_pqp, gas), gas);
    return {.t2 = t2, .pqp = pqp, .dh = dh, .e_is = dh / dh_is, .e_pol = (phi1 - phig(t2, gas)) / ln_pqp};
}

EfficiencyAndRatio DeltaComprEffHqTconst(double t1, Gas gas, double dePercent, double eta, double pqp) {
    pqp = check_if_one(at_least(pqp, lowest_pqp));
    eta = nonzero_efficiency(eta);
    const double h1 = hg(t1, gas);
    const double phi1 = phig(t1, gas);
    const double dh = (hg(t_from_phi(phi1 + std::log(pqp), gas), gas) - h1) / eta;

    // The change is in percentage points: 0.85 and 1 give 0.86. The work dh stays as it was, so
    // its larger isentropic share reaches a higher pressure ratio.
    const double new_eta = eta + dePercent / 100;
    return {.eta = new_eta, .pqp = std::exp(phig(t_from_h(h1 + dh * new_eta, gas), gas) - phi1)};
}

WetProcess WetCompression(double T1, double P1, double warg1, double warl1, double P2, double epol, double dwarlqt) {
    constexpr int steps = 20;
    // Equal ratios multiply up to the whole: for P2 / P1 = 16 each step has 1.1487.
    const double step_ratio = std::exp(std::log(P2 / P1) / steps);

    WetProcess wet{.T2 = T1, .dh = 0, .warg2 = warg1, .warl2 = warl1, .PWqH2ol = 0};
    double p = P1;
    double dwarg = 0;   // evaporated in the step before
    double DhEvap = 0;  // the work done when the liquid runs out
    for (int step = 0; step < steps; ++step) {
        const Process dry = compression(true, wet.T2, air(wet.warg2), step_ratio, epol);
        const double dhs = dry.dh * (1 + dwarg / (1 + warg1));
        const double could_evaporate = (dry.t2 - wet.T2) * dwarlqt;
        // Finds the work at which the liquid runs out within this step. If 0.012 could evaporate
        // and 0.005 is left, 5/12 of the work of the step is counted. This must come before warl2
        // is reduced; afterwards warl2 is zero and the condition cannot hold again.
        if (wet.warl2 > 0 && could_evaporate > wet.warl2) DhEvap = wet.dh + dhs * wet.warl2 / could_evaporate;

        // A step without a rise in temperature evaporates nothing, and none evaporates more than
        // is left.
        dwarg = at_least(at_most(could_evaporate, wet.warl2), 0);
        const double cooling =
            dwarg == 0 ? 0 : dtEvaporation(wet.T2, p, dry.t2, PartialP(p * step_ratio, dwarg), wet.warg2, dwarg);
        // The state is updated only now, because the cooling above needs the temperature, pressure
        // and humidity at the start of the step.
        wet.T2 = dry.t2 - cooling;
        wet.warg2 += dwarg;
        wet.warl2 -= dwarg;
        wet.dh += dhs;
        p *= step_ratio;
    }
    // The mean share of liquid over the work, taken as falling linearly. Gone after 40 % of the
    // work, it is 0.2; with a quarter left at the end, it is 0.5 * 1.25 = 0.625. A DhEvap of zero
    // stands for liquid that did not run out within a step.
    if (warl1 != 0) wet.PWqH2ol = DhEvap != 0 ? 0.5 * DhEvap / wet.dh : 0.5 * (1 + wet.warl2 / warl1);
    return wet;
}

}  // namespace zuv
