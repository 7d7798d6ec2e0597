#pragma once

// Snapshots of everything that can differ between two operating points.

#include <optional>

#include "model/ZUV_global.h"

namespace zuv {

struct TPointInput {
    Array1<double, max_basic_i_names> BasicInput;
    Array1<double, max_offdesign_i_names> odInput;
    Array1<int, max_options> optionSwitchValue;
    Array1<Array1<double, max_inames_per_option>, max_options> optionInput;
    Array1<double, max_iteration_variables> itTarget;
    Array1<TLimiter, number_of_limiters> limiter;

    /// What a point takes over from the passes before it.
    double T3 = 0;
    double CD8 = 0;
    double WH2Ol25 = 0;
    /// The delivery pressure that the point reached, in the user's units.
    double P3 = 0;
};

/// The points that the off-design solver goes back to.
struct PointHistory {
    /// The last converged point: the next point starts from its solution, and a failed one goes back to it.
    TPointInput ConvergedPointInput;
    /// The solution at the design conditions of the design point that the maps were scaled to.
    std::optional<TPointInput> ScaledDesignPoint;
};
inline PointHistory point_history;

void savePointInput(TPointInput& snapshot);

/// Sets the model's inputs to converged + `rel` (requested - converged). What the solver varies takes its converged
/// value, and so does an input that only the design point has. The next pass takes over from `converged`.
void CreatePointInput(const TPointInput& requested, const TPointInput& converged, double rel);

/// The requested inputs, with the solution of `converged` to start from. The results stay those of the last
/// complete pass.
void restore_requested_inputs(const TPointInput& requested, const TPointInput& converged);

/// Gives the next pass what the passes of `snapshot` left for it to take over.
void carry_over(const TPointInput& snapshot);

/// Gives `snapshot` the values that `present` has for the inputs that only the design point has, where both have
/// the switch in the position it stands in now.
void take_design_inputs(TPointInput& snapshot, const TPointInput& present);

}  // namespace zuv
