// What the off-design solver drives to zero.

#include <algorithm>

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

double nozzle_error(const Pass& pass) {
    if (reheat_lit() || switches.SNozzle != Nozzle::convergent) return pass.nozzle_error;
    // Until here A8 was the throat that the flow would like to have.
    c.A8 = fixed_throat();
    return P_required(c.W8, c.gas8, c.T8, c.Pamb, c.A8 * c.CD8) / c.P8 - 1;
}

double recirculation_error(const Pass& pass) {
    return BleedRecirculationError({.FromCompressor = Recirculation::hp_compressor,
                                    .ToStation = 2,
                                    .T1 = pass.T2_reci,
                                    .W2A = c.W2,
                                    .H2 = c.H2,
                                    .war2 = c.war2,
                                    .war21 = c.war21,
                                    .W25A = c.W25,
                                    .H25 = c.H25,
                                    .war25 = c.war25,
                                    .W_reci = pass.W_reci,
                                    .DH_Reci = pass.dh_reci});
}

/// Gives their number.
int form_matching_errors(const Pass& pass) {
    vektor& error = solver.It_error;
    error[matching::hpt_flow] = (c.W41RSTD - HPT.wr) / c.W41RSTD;
    error[matching::hpt_work] = (pass.dh_map_HPT - c.DH4144) / c.DH4144;
    error[matching::nozzle] = nozzle_error(pass);
    error[matching::lpt_flow] = (c.W45RSTD - LPT.wr) / c.W45RSTD;
    error[matching::mixer] = pass.mix_error;
    error[matching::bypass_ratio] = (c.W13 / pass.fdwar13 + c.W21A / pass.fdwar21) / c.W2 - 1;
    error[matching::lpt_pressure_ratio] = (c.P45q5 - LPT.pqp) / LPT.ds_Press;
    error[matching::recirculation] = recirculation_error(pass);
    if (switches.B_Map != FanMaps::fan_and_booster) return matching::recirculation;
    error[matching::total_flow] = (c.W02A - c.W21A) / c.W2;
    return matching::total_flow;
}

constexpr double not_governing = -1e30;

/// How far the engine is beyond a maximum limiter's setting, which is in the user's units.
double exceedance(Limiter limiter, double setting) {
    const auto relative = [setting](double value) { return (value - setting) / setting; };
    switch (limiter) {
        case Limiter::NL_max: return relative(100 * c.XN_LPC);
        case Limiter::NLR_max: return relative(100 * LPC.XN_STD * root_theta(T_ref, air(c.war2)));
        case Limiter::NH_max: return relative(100 * c.XN_HPC);
        case Limiter::NHR_max: return relative(100 * HPC.XN_STD * root_theta(T_ref, air(c.war25)));
        case Limiter::T3_max: return relative(SI_to_US(c.T3));
        case Limiter::P3_max: return relative(pressure_to_user(c.P3));
        case Limiter::T41_max: return relative(SI_to_US(c.T41));
        case Limiter::T45_max: return relative(SI_to_US(c.T45));
        case Limiter::T5_max: return relative(SI_to_US(c.T5));
        case Limiter::EPR_max: return relative(c.EPR);
        // Fuel flow and net thrust can pass through zero, so they are weighed against a related quantity.
        case Limiter::WF_Max:
            return (c.WF / unit_con(Unit::mass_flow) - setting) / (0.02 * c.W3 / unit_con(Unit::mass_flow));
        case Limiter::PW_Max: return (c.FN / unit_con(Unit::force) - setting) / (c.FG / 1000 / unit_con(Unit::force));
        // A turbofan has no output torque, and composed values come after the pass.
        default: return not_governing;
    }
}

/// The exceedance of the maximum limiter that governs, whose code goes into `limiters`. NaN if any of them is.
double limiter_error() {
    double governing = not_governing;
    for (int code = 1; code <= maxNumberOfMaxlimiters; ++code) {
        const TLimiter& limiter = limiters[limiter_by_code[code]];
        if (!limiter.on) continue;
        const double error = limiters.max_pow_err[code] = exceedance(limiter_by_code[code], limiter.scheduled);
        if (!std::isfinite(error)) return not_a_number;
        if (error > governing) {
            governing = error;
            limiters.limiter_code = code;
        }
    }
    if (limiters.calc_limiter == 0) return governing;
    limiters.limiter_code = limiters.calc_limiter;
    return limiters.max_pow_err[limiters.calc_limiter];
}

Error map_range_error() {
    // The machine furthest downstream is the one reported.
    static constexpr std::pair<const Turbomachine*, Error> machines[] = {
        {&LPT, Error::outside_lpt_map}, {&HPT, Error::outside_hpt_map}, {&HPC, Error::outside_hpc_map},
        {&IPC, Error::outside_ipc_map}, {&LPC, Error::outside_lpc_map},
    };
    for (const auto& [machine, error] : machines) {
        if (machine->Map_Error != MapBand::inside) return error;
    }
    return Error::none;
}

}  // namespace

void form_iteration_errors(Pass& pass) {
    int count = form_matching_errors(pass);
    limiters.limiter_code = -switches.SMode;
    if (limiters.max_power != PowerSetting::none) {
        solver.max_power_index = ++count;
        solver.It_error[count] = limiter_error();
    }

    if (const Error outside = map_range_error(); outside != Error::none) pass.error = outside;
    if (!all_finite(solver.It_error.first(count))) pass.fail();
}

}  // namespace zuv
