#pragma once

// The off-design solver: a Newton iteration over cycle passes, and the strategy that makes hard points converge.

#include "offdesign/ZUV_Odutils.h"
#include "support/error.h"

namespace zuv {

struct PointOutcome {
    bool converged = false;
    bool valid = true;  ///< the last pass was
    Error error = Error::none;
    MapCheck maps = {};

    /// Converged, and with no error but those that only remark on a solution.
    bool solved() const;
};

/// Solves the point that the model's inputs and `limiters.max_power` describe. If that fails, the results are those
/// of the last complete pass of its attempts, and the model's inputs are left such that the next point starts from
/// the last converged one.
PointOutcome calculate_off_design_point();

/// Makes the model's present inputs, those of a design point, the ones that the next point continues from.
void continue_from_present_inputs();

/// Solves the point at the conditions that the model holds after a design point. With `maps_just_scaled` it is the
/// point that the maps were scaled to, and is kept; afterwards each such point starts from the one kept.
PointOutcome calculate_design_conditions_point(bool maps_just_scaled);

/// One Newton iteration, or one for each trial of `ACondition`. `slFac` scales the step limits.
PointOutcome calculatePoint(double slFac);

/// Raises `max_error` to the exceedance of a maximum limiter on a composed value, if that is larger.
double CheckCPValMaxLimiters(double max_error);
/// The weighted error of the minimum limiter that governs; above 0 is a violation.
double CheckMinimumLimiters();

}  // namespace zuv
