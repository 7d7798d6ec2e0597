/*
 * Copies the model's inputs into snapshots and writes them back as a mix of two snapshots, which
 * lets the solver walk from a converged point towards a requested one. savePointInput reads the
 * global catalogue, iterations, limiters and cycle; blend_inputs writes to the first three and
 * carry_over to the cycle. Snapshots hold bare numbers by position, so saving and blending have to
 * meet the same inputs in the same order.
 */
#include "offdesign/point_input.h"

#include <algorithm>
#include <cmath>

#include "support/text.h"

namespace zuv {
namespace {

std::span<Input> point_inputs() {
    return catalogue.od_data[od_group::operating_point].inputs();
}

// Entries behind the last input keep what they held; `values` must have room for all of `inputs`.
template <int N>
void save(std::span<const Input> inputs, Array1<double, N>& values) {
    std::transform(inputs.begin(), inputs.end(), values.begin(), [](const Input& input) { return input.i_value; });
}

/// `stays(input)` tells which inputs keep their converged value.
template <int N, typename Predicate>
void blend(std::span<Input> inputs, const Array1<double, N>& requested, const Array1<double, N>& converged, double rel,
           Predicate stays) {
    int k = 0;
    for (Input& input : inputs) {
        ++k;
        // With converged 10 and requested 20, a `rel` of 0.25 gives 12.5; at 1, std::lerp returns
        // exactly the requested value.
        input.i_value = stays(input) ? converged[k] : std::lerp(converged[k], requested[k], rel);
    }
}

bool is_solver_variable(const Input& input) {
    // The user's additional variables have their names behind these places, so they are blended
    // like other inputs.
    const std::span<const std::string> names = solver.ITVariableNames.first(solver.N_it_err_od);
    return std::any_of(names.begin(), names.end(),
                       [&input](const std::string& name) { return begins_with(key_of(name), key_of(input.i_name)); });
}

/// Where the way to a limiter's setting starts. A point asked for no delivery pressure, as the one at the design
/// conditions is, holds a setting that stands for none: the way to the pressure that the next point asks for starts
/// from the one that it reached.
double start_of(const TLimiter& limiter, int n, const TPointInput& converged) {
    // From a P3 limiter that was off and a converged P3 of 30, a requested 40 at `rel` 0.5 gives a
    // setting of 35.
    return !limiter.on && n == static_cast<int>(Limiter::P3_max) ? converged.P3 : limiter.setting;
}

void blend_inputs(const TPointInput& requested, const TPointInput& converged, double rel) {
    blend(catalogue.Basic_Data.inputs(), requested.BasicInput, converged.BasicInput, rel,
          [](const Input&) { return false; });
    blend(point_inputs(), requested.odInput, converged.odInput, rel, is_solver_variable);
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        const int position = catalogue.option_data[m].switch_value;
        // Numbers saved under another switch position may belong to other inputs, so the model
        // then keeps what it has for this option.
        if (requested.optionSwitchValue[m] != position || converged.optionSwitchValue[m] != position) continue;
        blend(catalogue.option_inputs(m), requested.optionInput[m], converged.optionInput[m], rel,
              [](const Input& input) { return input.design_only(); });
    }
    for (int n = 1; n <= max_iteration_variables; ++n) {
        iterations.design.rows[n].target_value = std::lerp(converged.itTarget[n], requested.itTarget[n], rel);
    }
    for (int n = 1; n <= number_of_limiters; ++n) {
        const TLimiter& from = converged.limiter[n];
        const TLimiter& to = requested.limiter[n];
        // Writes the setting alone: whether the limiter is on stays as the model has it.
        limiters.SteadyStateLimiters[n].setting =
            to.on ? std::lerp(start_of(from, n, converged), to.setting, rel) : from.setting;
    }
}

}  // namespace

void savePointInput(TPointInput& snapshot) {
    save(catalogue.Basic_Data.inputs(), snapshot.BasicInput);
    save(point_inputs(), snapshot.odInput);
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        snapshot.optionSwitchValue[m] = catalogue.option_data[m].switch_value;
        save(catalogue.option_inputs(m), snapshot.optionInput[m]);
    }
    for (int n = 1; n <= max_iteration_variables; ++n) snapshot.itTarget[n] = iterations.design.rows[n].target_value;
    snapshot.limiter = limiters.SteadyStateLimiters;
    snapshot.T3 = cycle.T3;
    snapshot.CD8 = cycle.CD8;
    snapshot.WH2Ol25 = cycle.WH2Ol25;
    // Kept for start_of; carry_over does not hand it back to the cycle.
    snapshot.P3 = cycle.P3;
}

void CreatePointInput(const TPointInput& requested, const TPointInput& converged, double rel) {
    blend_inputs(requested, converged, rel);
    carry_over(converged);
}

void restore_requested_inputs(const TPointInput& requested, const TPointInput& converged) {
    blend_inputs(requested, converged, 1);
}

void carry_over(const TPointInput& snapshot) {
    cycle.T3 = snapshot.T3;
    cycle.CD8 = snapshot.CD8;
    cycle.WH2Ol25 = snapshot.WH2Ol25;
}

void take_design_inputs(TPointInput& snapshot, const TPointInput& present) {
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        const int position = catalogue.option_data[m].switch_value;
        if (snapshot.optionSwitchValue[m] != position || present.optionSwitchValue[m] != position) continue;
        int k = 0;
        for (const Input& input : catalogue.option_inputs(m)) {
            ++k;
            // Blending keeps such inputs at their converged value, so a new value has to enter the
            // converged snapshot before the blend.
            if (input.design_only()) snapshot.optionInput[m][k] = present.optionInput[m][k];
        }
    }
}

}  // namespace zuv
