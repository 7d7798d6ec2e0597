/*
 * Runs the design-point task: reads the engine model file, checks its inputs and switches, and
 * hands over to calculate_Design_Point. FormActivate loads the model, copies the switch positions
 * into switches and tries a first point; OkBtnClick repeats the calculation behind stricter checks
 * and can also follow off-design points. The two share the global mode, catalogue, switches,
 * composed and iterations and pass nothing directly, so FormActivate has to load a model before
 * OkBtnClick has one to work on.
 */
#include <algorithm>

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Cycle.h"
#include "cycle/ZUV_Xfanm.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Diskop.h"
#include "model/ZUV_Engines.h"
#include "model/ZUV_Iterate.h"
#include "model/ZUV_Tools1.h"
#include "model/missing_data.h"
#include "offdesign/ZUV_ManInpt.h"
#include "platform/platform.h"
#include "support/text.h"

namespace zuv {
namespace {

constexpr const char* model_file_name = "cycle design.CYM";

bool ReadInputData() {
    const ModelReading reading = ReadFromIniFile(model_file_name, MapSettings::none);
    mode.StandardMaps = true;
    FindScheduleUnits();
    if (!reading.file_found || reading.error != ModelError::none) return false;
    if (engine.EngineType != two_spool_mixed_turbofan) return false;

    // What the user does not enter now is asked for again before each calculation.
    CheckForDummyData(false, false);
    // Cleared once file, contents and engine type are accepted; the early returns above leave it
    // as it was.
    mode.NoDataAvailable = false;
    mode.IterateIt = reading.Iteration;
    CheckStations();
    CheckComposedValues();
    return true;
}

template <typename Position>
void get_switch(std::string_view key, Position& variable) {
    variable = static_cast<Position>(get_switch_value(key));
}

void GetSwitchValues() {
    get_switch("SAmbient", switches.SAmbient);
    get_switch("STestAn ", switches.STestAn);
    get_switch("SMassF  ", switches.SMassF);
    get_switch("SExchr  ", switches.SExchr);
    get_switch("SReheat ", switches.SReheat);
    get_switch("SNozzle ", switches.SNozzle);
}

// True when a required map has not been read: the mass flow is to come from the HPC map, or a load
// compressor is selected by a switch above 1 and its spool is connected.
bool design_needs_a_map() {
    const int load = catalogue.LoadOptionIndex;
    const bool load_compressor = catalogue.option_data.has(load) && catalogue.option_data[load].switch_value > 1 &&
                                 engine.LoadedSpoolName != "disconnected";
    return (switches.SMassF == MassFlowInput::hpc_map && !HPC.map_available) || (load_compressor && !LDC.map_available);
}

// A condition names another switch and the positions it may stand in. With 1 and 3 allowed, a
// switch at 2 fails it, and so does a name that matches no option.
bool condition_holds(const condition& demand) {
    const std::string_view key = key_of(demand.switch_name);
    if (equal_ignoring_case(key, "NO_CONDI")) return true;
    const std::span<const int> allowed = demand.allowed_pos.first(demand.no_of_allowed_pos);
    const std::span<const option> options = catalogue.option_data.first(catalogue.NumberofOptions);
    return std::any_of(options.begin(), options.end(), [&](const option& other) {
        return equal_ignoring_case(key_of(other.switch_name), key) &&
               std::find(allowed.begin(), allowed.end(), other.switch_value) != allowed.end();
    });
}

bool inputs_are_acceptable() {
    if (CheckForDummyData(false, false).canceled) return false;
    for (TStation& each : Station.first(catalogue.NumberOfStations)) {
        if (each.CheckInput() != Error::none) return false;
    }
    if (mode.IterateIt && CheckIterationVariables() != IterationFault::none) return false;
    if (SwitchPositionError()) return false;

    // A formula that fails the checks of its set is reported and still evaluated, and the point is computed; only a
    // row that aims at a faulty formula has nothing to aim at.
    ClearRecentOperands();
    if (CheckComposedValues() != FormulaSetError::none) platform().debug_output("Composed value definition error");
    // With iteration off the span is empty, and none_of gives true.
    const std::span<const IterationRow> rows = iterations.design.rows.first(mode.IterateIt ? iterations.N_it_err_d : 0);
    return std::none_of(rows.begin(), rows.end(),
                        [](const IterationRow& row) { return fails_its_checks(CPValIndex(row.target_name)); });
}

/// Off-design points have made their own formulas the active ones.
void return_to_design() {
    // SelectCPDefinition takes no argument, so the mode has to be set before the call.
    mode.Design = true;
    SelectCPDefinition();
    composed.ComposedValuesAreChecked = false;
    CheckComposedValues();
}

}  // namespace

bool SwitchPositionError() {
    // The last switch is the load compressor's, which the model file adds.
    for (int m = 1; m < catalogue.NumberofOptions; ++m) {
        // Position 0 is refused before it can index i_data.
        const int position = catalogue.option_data[m].switch_value;
        if (position == 0 || !condition_holds(catalogue.i_data[m][position].switch_condition)) return true;
    }
    return false;
}

bool TManualInput::FormActivate() {
    if (!ReadInputData()) return false;
    GetSwitchValues();
    // Still true, because the model has been read; just the first point is left out.
    if (design_needs_a_map()) return true;

    const DesignOutcome outcome = calculate_Design_Point();
    mode.Converged = outcome.converged;
    if (!outcome.pass.sound()) platform().debug_output("Cycle could not be calculated with these data");
    return true;
}

bool TManualInput::OkBtnClick() {
    if (!mode.Design) return_to_design();
    // Cleared before the checks, so that a refused request does not show the verdict of an earlier
    // point. ValidCycle keeps its old value in that case.
    mode.Converged = false;
    if (!inputs_are_acceptable()) return false;

    const DesignOutcome outcome = calculate_Design_Point();
    mode.Converged = outcome.converged;
    mode.ValidCycle = outcome.pass.sound();
    return outcome.solved();
}

}  // namespace zuv
