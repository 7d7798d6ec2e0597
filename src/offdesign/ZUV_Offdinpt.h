#pragma once

#include <string>
#include <vector>

#include "offdesign/ZUV_OdPoint.h"

namespace zuv {

/// The off-design task. It leaves its verdict on each point in `mode.Converged` and `mode.ValidCycle`.
class TOffDesInput {
public:
    bool RunToMaxBtndown = false;  ///< points are run to the maximum limiters

    /// Enters off-design mode, fits the standard maps to the design point unless that has been done, and solves
    /// the point at the conditions that the model holds. Without maps it solves nothing.
    void FormActivate();
    /// Solves the point that the model's inputs describe, unless they contradict each other.
    void OkBtnClick();

private:
    void RunToMaxBtnClick() const;
    [[nodiscard]] bool UpdateLimiterInformation();
    void set_max_power();
    void list_variable_inputs();
    bool additional_rows_are_valid() const;

    LimiterCount active_limiters_;
    /// The descriptive texts of the inputs that an additional iteration row may vary.
    std::vector<std::string> OffDesignIterationInputNames;
};

}  // namespace zuv
