#pragma once

// Between the off-design solver's vector of scaled variables and the engine model.
//
// The vector holds the engine's own variables, then the power-setting variable while the engine is run to a
// limit, then the variables of the user's additional rows. The scaling brings all of them near 1000, so that one
// relative perturbation suits them all; an additional variable spans 1000 to 1100 between its limits.

#include <array>
#include <span>
#include <string_view>

#include "model/ZUV_global.h"

namespace zuv {

struct Range {
    double low;
    double high;
};

/// 200 K to 3000 K in the user's unit.
Range ZT4Limits();

/// Takes the start values from the point inputs, and fixes the engine's variables with their names and limits.
void InitializeIteration();

/// Appends the HP spool speed, which the limiter error then drives.
void add_power_setting_variable();

/// The additional rows that take part in a solution.
class AdditionalRows {
public:
    /// While the engine is run to a limit, a row cannot have the HP spool speed as well.
    explicit AdditionalRows(bool run_to_limit);

    std::span<const IterationRow* const> rows() const { return rows_.first(count_); }
    int count() const { return count_; }

private:
    Array1<const IterationRow*, max_iteration_variables> rows_;
    int count_ = 0;
};

void set_variables(const AdditionalRows& additional);  ///< vector to model
void reset_variables();                                ///< the engine's variables, model to vector
void reset_additional_variables(const AdditionalRows& additional);
void write_variables();  ///< model to the point inputs, from which the pass takes them

/// Holds the quantities that the solver varies to a largest change from pass to pass, and to their ranges.
class StepLimits {
public:
    /// `slFac` scales every allowed change.
    explicit StepLimits(double slFac) : slFac_(slFac) { remember(); }

    void remember();
    void apply() const;

private:
    double slFac_;
    std::array<double, 14> previous_{};
};

void AdditionalErrors(const AdditionalRows& additional);

/// The position in `name` of the first active formula that occurs in it; 0 when none does.
int IsFormula(std::string_view name);

/// Publishes `limiters.limiter_code` as the output "act_lim".
void SetLimiterCode();

struct MapCheck {
    bool extrapolated = false;  ///< a map was read outside its table
    bool off_map = false;       ///< and beyond the band around it
};
MapCheck CheckMaps();

/// Whether the solver varies the input `name` by itself. Needs `InitializeIteration` to have run.
bool IsIterationVariable(std::string_view name);

}  // namespace zuv
