#pragma once

// Making the inputs and switches ready for a calculation.

#include <string_view>

namespace zuv {

struct PromptOutcome {
    bool canceled = false;
    bool modified = false;
};
/// Asks the user for each input that is still undefined.
PromptOutcome CheckForDummyData(bool Ansyn, bool Transient);

struct SwitchData {
    int i;             ///< the switch; one more than `max_options` when there is none
    int switch_value;  ///< then 0
};
SwitchData get_switch_data(std::string_view switch_name);

void SaveDesignSwitchvalues();
/// Off-design no turbine efficiency is calculated from geometry.
void SetTurbineEffSwitchesForOffDesign();

}  // namespace zuv
