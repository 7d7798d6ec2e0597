#pragma once

namespace zuv {

/// The design-point task. It leaves its verdict in `mode.Converged` and `mode.ValidCycle`.
class TManualInput {
public:
    /// Reads the engine model file and tries its design point. False when there is no model to calculate with.
    [[nodiscard]] static bool FormActivate();
    /// Checks the inputs and calculates the design point; true when that is a solution.
    static bool OkBtnClick();
};

/// True when a switch stands in a position whose condition on another switch does not hold.
bool SwitchPositionError();

}  // namespace zuv
