// What is tried, and in which order, to bring an off-design point to convergence.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "model/ZUV_Tools1.h"
#include "offdesign/ZUV_OdPoint.h"
#include "offdesign/point_input.h"
#include "support/scope_guard.h"

namespace zuv {
namespace {

class PointSearch {
public:
    PointSearch() { savePointInput(requested_); }

    PointOutcome solve(PowerSetting setting) {
        const RestoreOnExit interpolation(mode.LinearMapInterpolation);
        limiters.max_power = setting;
        const bool optimising = iterations.OD_optimisation.optimizeType != 0 && iterations.OffDesignIteration;
        return optimising ? OptimizeAVariable() : CalculateThePoint();
    }

    const TPointInput& requested() const { return requested_; }
    /// The inputs at the share `rel` of the way from the last converged point, with that point's solution as start.
    void approach(double rel) const { CreatePointInput(requested_, point_history.ConvergedPointInput, rel); }
    /// Leaves the results of the last complete pass of the attempts, and the inputs ready for the next point.
    void give_up() const { restore_requested_inputs(requested_, point_history.ConvergedPointInput); }

private:
    /// Each restart switches between quadratic and linear map interpolation.
    PointOutcome CalculateThePoint() {
        for (int nRestart = 0; nRestart <= solver.MaxReStarts; ++nRestart) {
            if (const std::optional<PointOutcome> outcome = FindConvergedPoint()) return *outcome;
            mode.LinearMapInterpolation = !mode.LinearMapInterpolation;
            approach(1);
        }
        return calculatePoint(slFac_);
    }

    /// Nothing when the point needs a restart; the last converged point may then have come closer.
    std::optional<PointOutcome> FindConvergedPoint() {
        const PointOutcome direct = calculatePoint(slFac_);
        if (direct.solved() || direct.error == Error::fault) return direct;

        if (slFac_ > 0.5) {
            slFac_ = 0.5;
            approach(1);
            const PointOutcome cautious = calculatePoint(slFac_);
            if (cautious.solved()) return cautious;
        }
        for (int k = 2; k <= 4; ++k) {
            approach(1.0 / k);
            if (calculatePoint(slFac_).solved()) {
                savePointInput(point_history.ConvergedPointInput);
                break;
            }
        }
        return std::nullopt;
    }

    /// A golden-section search. The model stays at the last point evaluated.
    PointOutcome OptimizeAVariable() {
        const Optimisation& task = iterations.OD_optimisation;
        if (input_value(task.optVariable) == NotFound || TheResult(task.optTarget) == NotFound) {
            return {.valid = false, .error = Error::fault};
        }

        PointOutcome outcome;
        const auto objective = [&](double x) {
            if (!outcome.solved()) approach(1);
            set_value(task.optVariable, x);
            outcome = calculatePoint(slFac_);
            return outcome.solved() ? TheResult(task.optTarget) * task.optimizeType
                                    : std::numeric_limits<double>::infinity();
        };

        constexpr double c = 0.618034;
        double a = task.optvar_low_limit;
        double b = task.optvar_high_limit;
        const double range = b - a;
        double x1 = c * a + (1 - c) * b;
        double x2 = (1 - c) * a + c * b;
        double f1 = objective(x1);
        double f2 = objective(x2);
        for (int n = 0; n < 50 && std::abs((a - b) / range) >= 0.0001; ++n) {
            if (f1 < f2) {
                b = x2;
                x2 = x1;
                f2 = f1;
                x1 = c * a + (1 - c) * b;
                f1 = objective(x1);
            } else {
                a = x1;
                x1 = x2;
                f1 = f2;
                x2 = (1 - c) * a + c * b;
                f2 = objective(x2);
            }
        }
        if (!outcome.solved()) return outcome;
        if (std::abs((a - task.optvar_low_limit) / range) < 0.0005) outcome.error = Error::optimum_at_low_limit;
        if (std::abs((b - task.optvar_high_limit) / range) < 0.0005) outcome.error = Error::optimum_at_high_limit;
        return outcome;
    }

    TPointInput requested_;
    double slFac_ = 1;
};

/// A maximum limiter has the last word.
PointOutcome solve_with_limiters(PointSearch& search, PowerSetting setting) {
    if (setting == PowerSetting::none || setting == PowerSetting::to_maximum) return search.solve(setting);

    PointOutcome outcome = search.solve(setting == PowerSetting::within_limits ? PowerSetting::none : setting);
    if (setting == PowerSetting::within_limits) {
        // A free run that failed still shows whether the engine must be held up, and held there it may converge.
        const bool below_minimum = outcome.valid && CheckMinimumLimiters() > 0;
        limiters.limiter_code = 0;
        SetLimiterCode();
        if (below_minimum) outcome = search.solve(PowerSetting::to_minimum);
    }
    if (outcome.valid && max_limiter_violated()) outcome = search.solve(PowerSetting::to_maximum);
    return outcome;
}

/// Makes the kept solution at the design conditions the point to continue from, and sets the inputs of `requested`
/// on it. What only a design point reads stays as `requested` has it; `requested` is not the point that this replaces.
void start_from_design_conditions(const TPointInput& requested) {
    TPointInput& converged = point_history.ConvergedPointInput;
    converged = *point_history.ScaledDesignPoint;
    take_design_inputs(converged, requested);
    CreatePointInput(requested, converged, 1);
}

/// With `from_design_conditions_too`, a point that cannot be reached from the last converged one is sought once more
/// from the solution at the design conditions that is kept, if there is one.
PointOutcome solve_from_last_converged(bool from_design_conditions_too) {
    const RestoreOnExit setting(limiters.max_power);
    PointHistory& history = point_history;
    TPointInput& converged = history.ConvergedPointInput;
    // A point that failed left the results of its last complete pass; this one takes over from the last converged
    // one.
    carry_over(converged);
    // A step of the continuation that converged stands in for the last converged point while this point is sought.
    // If the point fails even so, that step was part of the way to nowhere: the next point must not start there.
    const TPointInput before = converged;
    PointSearch search;
    PointOutcome outcome = solve_with_limiters(search, setting.saved());
    if (!outcome.solved() && outcome.error != Error::fault && from_design_conditions_too && history.ScaledDesignPoint) {
        // The last converged point may lie where every way to this one leads astray: just within the reach of a
        // reheat, or on the branch of another limiter. From the design conditions the point is sought as the first
        // after prepare_OD would be.
        start_from_design_conditions(search.requested());
        PointSearch afresh;
        outcome = solve_with_limiters(afresh, setting.saved());
    }
    if (outcome.solved()) {
        savePointInput(converged);
    } else {
        converged = before;
        search.give_up();
    }
    return outcome;
}

}  // namespace

bool PointOutcome::solved() const {
    constexpr Error remarks[] = {Error::none, Error::inlet_chokes, Error::shock_in_nozzle, Error::optimum_at_low_limit,
                                 Error::optimum_at_high_limit};
    return converged && std::find(std::begin(remarks), std::end(remarks), error) != std::end(remarks);
}

void continue_from_present_inputs() {
    savePointInput(point_history.ConvergedPointInput);
}

PointOutcome calculate_off_design_point() {
    return solve_from_last_converged(true);
}

PointOutcome calculate_design_conditions_point(bool maps_just_scaled) {
    PointHistory& history = point_history;
    // What the present inputs stand on, even when the last operating point failed.
    carry_over(history.ConvergedPointInput);
    continue_from_present_inputs();
    if (maps_just_scaled) {
        history.ScaledDesignPoint.reset();
    } else if (history.ScaledDesignPoint) {
        // The solver's own inputs are still those of the last operating point, however far that was from the
        // design; the point of the scaling is a converged one close to the design's. What only a design point
        // reads stays as the host set it.
        const TPointInput requested = history.ConvergedPointInput;
        start_from_design_conditions(requested);
    }
    // Each such point starts from the design conditions already.
    const PointOutcome outcome = solve_from_last_converged(false);
    if (maps_just_scaled && outcome.solved()) history.ScaledDesignPoint = history.ConvergedPointInput;
    return outcome;
}

}  // namespace zuv
