/*
 * Fills undefined inputs by asking the user, and adjusts switch values around a change from design
 * to off-design. CheckForDummyData sends one outcome through the basic inputs, the off-design
 * groups and the options in turn, so a cancellation in one stops the questions in the others.
 * Values entered before it stay in the catalogue.
 */
#include "model/missing_data.h"

#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "platform/platform.h"
#include "support/text.h"

namespace zuv {
namespace {

constexpr std::string_view preset_answer = "UndefinedData";

/// Asks until the answer is a number; nothing when the user gives up.
std::optional<double> ask_for(std::string_view name) {
    std::string prompt(text_of(name));
    if (const std::string_view unit = units(name); !unit.empty()) prompt.append(" [").append(unit).append("]");
    while (true) {
        const std::optional<std::string> answer = platform().ask("Missing Data", prompt, preset_answer);
        // Confirming the preset text unchanged counts as giving up, just like closing the dialog.
        if (!answer || *answer == preset_answer) return std::nullopt;
        // Text that is not a number falls through and the same question comes again.
        if (const std::optional<double> value = parse_number(*answer)) return value;
    }
}

void complete(std::span<Input> inputs, PromptOutcome& outcome) {
    for (Input& input : inputs) {
        if (outcome.canceled) return;
        if (!is_undefined(input.i_value)) continue;
        const std::optional<double> value = ask_for(input.i_name);
        if (value) {
            input.i_value = *value;
            outcome.modified = true;
        } else {
            outcome.canceled = true;
        }
    }
}

// True only for the last option, so the loop that stops here skips no other switch.
bool is_idle_load_compressor(int m) {
    return m == catalogue.NumberofOptions && key_of(catalogue.option_data[m].switch_name) == "SOpt_Ld " &&
           engine.LoadedSpoolName != "connected";
}

}  // namespace

PromptOutcome CheckForDummyData(bool Ansyn, bool Transient) {
    PromptOutcome outcome;
    complete(catalogue.Basic_Data.inputs(), outcome);
    if (!mode.Design) {
        const int last = Transient ? od_group::operating_point : Ansyn ? od_group::analysis : od_group::transient;
        for (int g = od_group::operating_point; g <= last; ++g) complete(catalogue.od_data[g].inputs(), outcome);
    }
    for (int m = 1; m <= catalogue.NumberofOptions && !is_idle_load_compressor(m); ++m) {
        complete(catalogue.option_inputs(m), outcome);
    }
    return outcome;
}

// Copies the present values, so it has to run before SetTurbineEffSwitchesForOffDesign if the
// design positions are to be kept.
void SaveDesignSwitchvalues() {
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        catalogue.DesignSwitchSetting[m] = catalogue.option_data[m].switch_value;
    }
}

void SetTurbineEffSwitchesForOffDesign() {
    for (const std::string_view key : {"SEffT ", "SEffHT", "SEffIT", "SEffLT", "SEffPT"}) {
        const SwitchData found = get_switch_data(key);
        // Switches in another position keep it.
        if (found.switch_value == static_cast<int>(EfficiencyInput::calculated)) {
            catalogue.option_data[found.i].switch_value = static_cast<int>(EfficiencyInput::isentropic);
        }
    }
}

}  // namespace zuv
