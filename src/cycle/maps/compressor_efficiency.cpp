// A compressor's efficiency from its stage loading, its size and its tip clearance.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cycle/ZUV_Compressors.h"

namespace zuv {
namespace {

constexpr int most_stages = 255;

/// Polytropic efficiency of a stage of pressure ratio `q`.
double stage_efficiency(double q) {
    return q >= 2 ? 0.93478 - 0.027392 * q : 1.1241 + (0.047322 * q - 0.21668) * q;
}

double size_effect(double WRstd) {
    const double x = WRstd / 0.453592;  // The fit is in lb/s.
    return x >= 1.5 ? 0.00056826 * x - 0.00062224 - 0.050603 / x : 0.01767 * x - 0.06;
}

/// Blade height at the exit, m, for the flow `W` at the total state `T2`, `P2`.
double exit_blade_height(const TCompr& compressor, double W, double T2, double P2, Gas gas) {
    const double gam = gamg(T2, gas);
    const double R = GasConstant(gas);
    const double TqTs = 1 + square(compressor.XMex) * (gam - 1) / 2;
    const double PqPs = RaiseXtoE(TqTs, gam / (gam - 1));
    const double V2 = compressor.XMex * std::sqrt(gam * R * T2 / TqTs);
    const double rho2 = P2 / (PqPs * R * T2 / TqTs);
    const double A2 = W / (V2 * rho2);
    const double tip_radius = std::sqrt(A2 / ((1 - square(compressor.RhqRt)) * std::numbers::pi));
    // Without an exit Mach number the blades would be endless and the clearance would seem to cost nothing.
    return std::isfinite(tip_radius) ? tip_radius * (1 - compressor.RhqRt) : not_a_number;
}

}  // namespace

double TCompr::CompressorEfficiency(double T1, double P1, double war, double pqp, double WRstd) {
    Stages = std::clamp(Stages, 1, most_stages);
    const double q = std::exp(std::log(pqp) / Stages);

    // A clearance that is given takes the place of the size effect.
    const double e_correlated = stage_efficiency(q) + (T_c == 0 ? size_effect(WRstd) : 0);
    const double e_stage = 1 - (1 - e_correlated) * LossFactor;

    double T2 = T1;
    for (int stage = 1; stage <= Stages; ++stage) T2 = compression(true, T2, air(war), q, e_stage).t2;

    const double P2 = pqp * P1;
    const double W = WRstd * P1 / (std::sqrt(T1 / T_ref) * P_ref);
    deClr = T_c == 0 ? 0 : T_c / exit_blade_height(*this, W, T2, P2, air(war)) * d_ec;
    return CompressorAnalysis(T1, T2, P1, P2, war).e_is - deClr;
}

}  // namespace zuv
