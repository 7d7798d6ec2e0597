// The Newton iteration of one off-design point. Every function evaluation is one cycle pass.

#include <algorithm>
#include <cmath>

#include "cycle/ZUV_Cycle.h"
#include "cycle/ZUV_Xfanm.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Tools1.h"
#include "offdesign/ZUV_OdPoint.h"
#include "offdesign/point_input.h"
#include "platform/platform.h"
#include "support/text.h"

namespace zuv {
namespace {

bool distortion_is_asked_for() {
    const double dist_P = get_input_value("dist_P  ");
    return dist_P != NotFound && get_input_value("sect_Ang") > 0 && (dist_P > 0 || get_input_value("dist_T  ") > 0);
}

/// The highest composed value that a target or a limiter needs after each pass.
int highest_composed_value_in_loop(const AdditionalRows& additional) {
    int highest = 0;
    for (const IterationRow* row : additional.rows()) highest = std::max(highest, CPValIndex(row->target_name));
    for (const TLimiter& limiter : limiters.SteadyStateLimiters) {
        if (limiter.on) highest = std::max(highest, limiter.index);
    }
    return highest;
}

/// Tells the user why the target of an additional row does not move.
Error explain_missing_influence(const IterationRow& row) {
    const std::string problem =
        "Additional iteration definition problem:\r" + std::string(trim_right(columns(row.variable_name, 9, 38)));
    const double x = input_value(row.variable_name);
    if (x == row.variable_low_limit) {
        show_message(MessageKind::information, problem + " is at the lower limit.\rDecreasing the min value may help.");
    } else if (x == row.variable_high_limit) {
        show_message(MessageKind::information, problem + " is at the upper limit.\rIncreasing the max value may help.");
    } else if (trim(row.target_name).empty()) {
        show_message(MessageKind::information, "Target name missing");
        return Error::none;
    } else {
        show_message(MessageKind::error,
                     problem + " = " + format_general(x, 6) + "\rhas no influence on\r" + row.target_name);
    }
    return Error::fault;
}

/// Lays out the vector and fills it with the start point. Gives its length.
int set_up_variables(const AdditionalRows& additional) {
    const bool run_to_limit = limiters.max_power != PowerSetting::none;
    if (run_to_limit) point_input(PointInput::SMode).i_value = solver_varies_T4;
    mode.sector_distortion = distortion_is_asked_for();
    limiters.limiter_code = 0;

    InitializeIteration();
    if (run_to_limit) {
        add_power_setting_variable();
        limiters.max_pow_err.fill(-1e30);
    }
    reset_variables();
    reset_additional_variables(additional);
    return solver.N_it_err_od + additional.count();
}

class PointIteration {
public:
    explicit PointIteration(double slFac) : n_(set_up_variables(additional_)), step_limits_(slFac) {}

    PointOutcome run() {
        // The pass has no sectors, so it could only pretend.
        if (mode.sector_distortion) return {.valid = false, .error = Error::fault};

        const PointOutcome outcome = iteration();
        for (int m = InLoopIndex_ + 1; m <= composed.HighestDefinedCpvalIndex; ++m) calculate_composed_values(m);
        return outcome;
    }

private:
    PointOutcome iteration() {
        const int auto_max_loops = solver.Specified_max_loops > 1 ? solver.Specified_max_loops - 1 : 10 * n_;
        newton_.Jacobi = false;
        newton_.n_try = newton_.n_of_Jacobi = 0;
        for (Loops_ = 2; Loops_ <= auto_max_loops; ++Loops_) {
            if (const IterationRow* idle = Loops_ > 2 ? iterate_it() : nullptr) {
                return {.valid = false, .error = explain_missing_influence(*idle)};
            }
            PointOutcome outcome = turn(Loops_ > 2 && !newton_.Jacobi, false);
            // The Jacobian's base point gave a complete pass, so a perturbation that cut the pass short, as a reheat
            // that chokes does, crossed an edge close by: perturbed the other way, or less, the variable may stay
            // within it. Each of these passes counts as a turn.
            while (cut_short_ && newton_.Jacobi && Loops_ < auto_max_loops && newton_.perturb_column_again()) {
                ++Loops_;
                outcome = turn(false, false);
            }
            if (outcome.converged || !outcome.valid) return outcome;
        }
        x_ = best_var_;
        return turn(false, true);
    }

    /// Moves the vector on: to the next column of a Jacobian, or by a Newton step. Gives the additional row whose
    /// target a finished Jacobian shows to depend on nothing.
    const IterationRow* iterate_it() {
        if (newton_.n_of_Jacobi == 0 || newton_.n_try == n_ + 1) {
            const int count = newton_.n_of_Jacobi + 1;
            newton_.begin_jacobian(n_, error_, solver.delta_factor * (count % 2 == 1 ? 0.001 : -0.001) / count);
            return nullptr;
        }
        if (newton_.Jacobi) {
            if (!newton_.take_column(n_, error_)) return nullptr;
            error_ = newton_.b_It_error;
            if (const IterationRow* idle = row_without_influence()) return idle;
            newton_.Jacobi = false;
        }
        newton_step();
        return nullptr;
    }

    const IterationRow* row_without_influence() const {
        int k = solver.N_it_err_od;
        for (const IterationRow* row : additional_.rows()) {
            const std::span<const double> slopes = newton_.It_Matrix[++k].first(n_);
            if (std::all_of(slopes.begin(), slopes.end(), [](double slope) { return slope == 0; })) return row;
        }
        return nullptr;
    }

    /// A singular Jacobian gives no step; the point is then nudged instead.
    void newton_step() {
        ++newton_.n_try;
        vektor right_side;
        vektor step;
        for (int k = 1; k <= n_; ++k) right_side[k] = -error_[k];
        const double nudge = Gauss(n_, newton_.It_Matrix, right_side, step) ? 1 : 1.001;
        for (int k = 1; k <= n_; ++k) x_[k] = x_[k] * nudge + step[k];
    }

    PointOutcome turn(bool limit_step, bool last_pass) {
        set_variables(additional_);
        if (limit_step) {
            step_limits_.apply();
            reset_variables();
            if (limiters.max_power != PowerSetting::none) reset_additional_variables(additional_);
        }
        write_variables();
        const PassOutcome pass = CalculateCycle(InLoopIndex_);
        step_limits_.remember();

        // A pass that ended early has formed no errors to go on from.
        cut_short_ = pass.valid && !pass.complete;
        if (!pass.valid || !pass.complete) return {.valid = false, .error = pass.error};

        double& limiter_error = error_[solver.N_it_err_od];
        if (limiters.max_power == PowerSetting::to_maximum) limiter_error = CheckCPValMaxLimiters(limiter_error);
        if (limiters.max_power == PowerSetting::to_minimum) limiter_error = CheckMinimumLimiters();
        AdditionalErrors(additional_);
        if (!all_finite(error_.first(n_))) return {.valid = false, .error = Error::fault};

        MapCheck maps = CheckMaps();
        maps.off_map |= pass.error >= Error::outside_lpc_map && pass.error <= Error::outside_lpt_map;
        return {.converged = check_errors(last_pass), .error = pass.error, .maps = maps};
    }

    bool check_errors(bool last_pass) {
        double sum = 0;
        double MaxItError = 0;
        for (const double error : error_.first(n_)) {
            sum += square(error);
            MaxItError = std::max(MaxItError, std::abs(error));
        }
        if (sum < min_errsum_) {
            min_errsum_ = sum;
            best_loop_ = Loops_;
            best_var_ = x_;
            best_err_ = error_;
        }
        const bool lenient = last_pass || newton_.n_try == n_;
        const bool converged = sum / n_ < solver.converged_err_limit * (lenient ? solver.converged_err_tol : 1) ||
                               MaxItError < 0.0001 * std::sqrt(solver.converged_err_tol);

        // Without progress: back to the best point, for a new Jacobian.
        if (!converged && Loops_ - best_loop_ > 4 * n_) {
            newton_.n_try = n_ + 1;
            best_loop_ = Loops_;
            x_ = best_var_;
            error_ = best_err_;
        }
        return converged;
    }

    const AdditionalRows additional_{limiters.max_power != PowerSetting::none};
    const int n_;
    const int InLoopIndex_ = highest_composed_value_in_loop(additional_);
    StepLimits step_limits_;
    NewtonState& newton_ = solver.newton;
    vektor& x_ = solver.newton.It_Variable;
    vektor& error_ = solver.It_error;

    int Loops_ = 1;
    bool cut_short_ = false;  ///< the last pass ended early, though the iteration might have gone on from it
    int best_loop_ = 0;
    double min_errsum_ = 1e30;
    vektor best_var_ = x_;
    vektor best_err_;
};

bool is_trial(int n) {
    const Tcondition& condition = iterations.ACondition;
    return condition.Activated && n <= NumberOfTrials && condition.TrialValues[n] != UndefinedData;
}

/// Tries the condition's values in turn. The last one stands if none fulfils it.
PointOutcome run_trials(double slFac) {
    Tcondition& condition = iterations.ACondition;
    TPointInput start;
    savePointInput(start);
    while (true) {
        set_value(condition.variableName, condition.TrialValues[condition.Counter]);
        const PointOutcome outcome = PointIteration(slFac).run();
        condition.actualvalue = get_output_value(false, condition.targetname);
        const bool fulfilled = condition.GreaterThan ? condition.actualvalue > condition.targetvalue
                                                     : condition.actualvalue < condition.targetvalue;
        if ((outcome.solved() && fulfilled) || !is_trial(condition.Counter + 1)) return outcome;
        if (!outcome.solved()) CreatePointInput(start, start, 1);
        ++condition.Counter;
    }
}

}  // namespace

PointOutcome calculatePoint(double slFac) {
    mode.Design = false;
    iterations.ACondition.Counter = 1;
    return is_trial(1) ? run_trials(slFac) : PointIteration(slFac).run();
}

}  // namespace zuv
