/*
 * Fits a component map to a design point and reads it at other points. At design,
 * set_reynolds_factors must run before set_scale_factors, which divides by its results, and
 * scale_tables then applies the factors to the tables in place. Off design, map_speed gives the
 * speed coordinate, read_tables the map values, and ReynoldsCorrection adjusts efficiency and
 * flow.
 */
#include "cycle/turbomachine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cycle/corrected_flow.h"
#include "model/configuration.h"
#include "thermo/interpolation.h"

namespace zuv {

double ReynoldsLine::f_eta(double eff, double RNI) const {
    if (mode.LevelOfDetail == 0 || (S_RNC != ReynoldsMode::rising && S_RNC != ReynoldsMode::falling)) return 1;

    const double span = ln_RNI_high - ln_RNI_Low;
    // Linear in the logarithm of the index, from f_low to f_high; an almost empty span gives 1
    // instead of a division by zero.
    const double f =
        std::abs(span) <= 1e-20 ? 1 : f_low + (std::log(std::abs(RNI)) - ln_RNI_Low) * (f_high - f_low) / span;
    if (S_RNC == ReynoldsMode::rising) return at_most(f, f_high);

    const double e = at_least(eff, 0.5);
    // Here f multiplies the loss, not the efficiency: with 0.9 and f = 1.2 the loss grows from 0.1
    // to 0.12, and the result is 0.88 / 0.9 = 0.978.
    return (1 - (1 - e) * at_least(f, f_high)) / e;
}

double along_line(double x, int points, const Parameter_Values& xs, const Parameter_Values& ys) {
    if (points < 2) return not_a_number;
    const int n = segment_of(x, xs.first(points));
    return between(ys[n], ys[n + 1], fraction(x, xs[n], xs[n + 1]));
}

double Turbomachine::map_speed(double XN, double T, Gas gas, double design_speed) const {
    const double root = root_theta(T, gas);
    return ScaleMap ? XN / (root * design_speed) : XN * Map_Ref_Spd / root / Map_Ref_Corr_Spd;
}

void Turbomachine::set_reynolds_factors(const ReynoldsLine& line, double eff, double index) {
    f_RN_e = line.f_eta(eff, index);
    // The flow takes the share f_wqe of the efficiency change: 0.98 with a share of 0.5 gives
    // 0.99.
    f_RN_w = (f_RN_e - 1) * line.f_wqe + 1;
}

void Turbomachine::ReynoldsCorrection(double& eff, double& flow) {
    set_reynolds_factors(reynolds, eff, RNI);
    eff *= f_RN_e;
    flow *= f_RN_w;
}

bool Turbomachine::set_scale_factors(double eff, double pqp) {
    ds_f_RN_w = f_RN_w;
    ss = 1 / ds_speed_map;
    // Flow and efficiency are divided by their Reynolds factors because ReynoldsCorrection
    // multiplies by them again after the map is read.
    sm = ds_Mass / (f_RN_w * ds_mass_map);
    se = eff / (f_RN_e * ds_eff_map);
    // Pressure ratios scale by their excess over 1: a design ratio of 4 on a map value of 3 gives
    // 3 / 2 = 1.5. A map value of 1 gives no finite factor and fails the check below.
    sp = (pqp - 1) / (ds_press_map - 1);
    const std::array factors = {ss, sm, se, sp};
    return std::all_of(factors.begin(), factors.end(), [](double f) { return std::isfinite(f) && f > 0; });
}

MapReading Turbomachine::read_tables(double s, double b, const map_values& third) const {
    if (NumberofLines < 2) return {.y1 = not_a_number, .y2 = not_a_number, .y3 = not_a_number};
    return readFromMap(NumberofLines, NumberofBetas, s, b, Speed, MassFlow, Efficiency, third,
                       {.linear = mode.LinearMapInterpolation, .transient = mode.Transient});
}

void Turbomachine::scale_tables() {
    for (int l = 1; l <= NumberofLines; ++l) {
        Speed[l] *= ss;
        for (double& flow : MassFlow[l].first(NumberofBetas)) flow *= sm;
        for (double& eff : Efficiency[l].first(NumberofBetas)) eff *= se;
    }
}

}  // namespace zuv
