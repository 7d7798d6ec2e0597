#pragma once

// Making the inputs and switches ready for a calculation.

namespace zuv {

struct PromptOutcome {
    bool canceled = false;
    bool modified = false;
};
/// Asks the user for each input that is still undefined.
PromptOutcome CheckForDummyData(bool Ansyn, bool Transient);

void SaveDesignSwitchvalues();
/// Off-design no turbine efficiency is calculated from geometry.
void SetTurbineEffSwitchesForOffDesign();

}  // namespace zuv
