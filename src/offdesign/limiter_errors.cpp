// The limiter errors that the pass cannot form itself. All quantities are in the user's units here.

#include "cycle/ZUV_Compressors.h"
#include "cycle/corrected_flow.h"
#include "offdesign/ZUV_OdPoint.h"

namespace zuv {
namespace {

/// Keeps the largest error and publishes the code of its limiter. A NaN is kept too.
void consider(double error, int code, double& max_error) {
    // On a tie the earlier limiter keeps its code. A NaN error fails the comparison and gets in,
    // and the second test stops later errors from replacing it, so the solver's all_finite check
    // finds it.
    if (error <= max_error || std::isnan(max_error)) return;
    max_error = error;
    limiters.limiter_code = code;
    SetLimiterCode();
}

const TLimiter& composed_limiter(Limiter first, int j) {
    // The composed limiters must be consecutive in Limiter, as j = 1 gives the first itself.
    return limiters.SteadyStateLimiters[static_cast<int>(first) + j - 1];
}

double limited_value(const TLimiter& limiter) {
    return catalogue.Basic_Data.composed_value(limiter.index).o_value;
}

// Positive below the setting: 90 against 100 gives 0.1, and 110 gives -0.1.
double shortfall(double value, double setting) {
    return (setting - value) / setting;
}

}  // namespace

double CheckCPValMaxLimiters(double max_error) {
    for (int j = 1; j <= composed_limiters; ++j) {
        const TLimiter& limiter = composed_limiter(Limiter::cp_valx1_max, j);
        if (limiter.on && limiter.index > 0) {
            consider((limited_value(limiter) - limiter.scheduled) / limiter.scheduled, 13 + j, max_error);
        }
    }
    return max_error;
}

double CheckMinimumLimiters() {
    double max_error = -1e30;
    if (const TLimiter& NH = limiters[Limiter::NH_min]; NH.on) consider(NH.setting / 100 - cycle.XN_HPC, -1, max_error);
    // Fuel flow has a tenth of the weight: 20 % too low counts as 0.02 and yields to a P3 that is
    // 3 % too low.
    if (const TLimiter& WF = limiters[Limiter::WF_min]; WF.on)
        consider(shortfall(cycle.WF, WF.setting) / 10, -2, max_error);
    if (const TLimiter& NHR = limiters[Limiter::NHR_min]; NHR.on) {
        consider(shortfall(100 * HPC.XN_STD * root_theta(T_ref, air(cycle.war2)), NHR.setting), -3, max_error);
    }
    if (const TLimiter& P3 = limiters[Limiter::P3_min]; P3.on) consider(shortfall(cycle.P3, P3.setting), -4, max_error);
    for (int j = 1; j <= composed_limiters; ++j) {
        const TLimiter& limiter = composed_limiter(Limiter::cp_valx1_min, j);
        if (limiter.on && limiter.index > 0)
            consider(shortfall(limited_value(limiter), limiter.setting), -4 - j, max_error);
    }
    // Applied after the choice, so it changes the size of the error but not which limiter governs.
    // With no limiter on, the result is -1e31.
    return 10 * max_error;
}

}  // namespace zuv
