// The maximum limiters against the results of the last pass, of which the components hold some.

#include "cycle/ZUV_Compressors.h"
#include "cycle/corrected_flow.h"
#include "model/ZUV_global.h"

namespace zuv {
namespace {

constexpr double not_limiting = -1;

double corrected_speed_percent(const TCompr& compressor) {
    return compressor.XN_STD * root_theta(T_ref, air(cycle.war2)) * 100;
}

double exceedance(Limiter which) {
    const TLimiter& limiter = limiters[which];
    if (!limiter.on) return not_limiting;
    const auto relative = [&](double value) { return (value - limiter.setting) / limiter.setting; };

    switch (which) {
        case Limiter::NL_max: return relative(cycle.XN_LPC * 100);
        case Limiter::NLR_max: return relative(corrected_speed_percent(LPC));
        case Limiter::NH_max: return relative(cycle.XN_HPC * 100);
        case Limiter::NHR_max: return relative(corrected_speed_percent(HPC));
        case Limiter::T3_max: return relative(cycle.T3);
        case Limiter::P3_max: return relative(cycle.P3);
        case Limiter::T41_max: return relative(cycle.T41);
        case Limiter::T45_max: return relative(engine.NumberofTurbines == 3 ? cycle.T48 : cycle.T45);
        case Limiter::T5_max: return relative(cycle.T5);
        // The torque alone stays in SI after a pass.
        case Limiter::Trq_max: return relative(cycle.TRQ / unit_con(Unit::torque));
        case Limiter::WF_Max: return relative(cycle.WF);
        case Limiter::PW_Max: return (cycle.FN - limiter.setting) / std::abs(limiter.setting);
        case Limiter::EPR_max: return relative(cycle.EPR);
        default:
            return limiter.index > 0 ? relative(catalogue.Basic_Data.composed_value(limiter.index).o_value)
                                     : not_limiting;
    }
}

}  // namespace

bool max_limiter_violated() {
    bool violated = false;
    for (int code = 1; code <= maxNumberOfMaxlimiters; ++code) {
        double& error = limiters.max_pow_err[code];
        error = exceedance(limiter_by_code[code]);
        // A limit that cannot be checked is not known to be kept.
        violated = violated || error > 0 || std::isnan(error);
    }
    return violated;
}

}  // namespace zuv
