#pragma once

// Snapshots of everything that can differ between two operating points.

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
};

void savePointInput(TPointInput& snapshot);

/// Sets the model's inputs to converged + `rel` (requested - converged). What the solver varies takes its converged
/// value, and so does an input that only the design point has.
void CreatePointInput(const TPointInput& requested, const TPointInput& converged, double rel);

/// Gives `snapshot` the values that `present` has for the inputs that only the design point has, where both have
/// the switch in the position it stands in now.
void take_design_inputs(TPointInput& snapshot, const TPointInput& present);

}  // namespace zuv
