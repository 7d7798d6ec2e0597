/*
 * Runs the off-design task: takes a model from its design point to the standard maps, then solves
 * points on request. FormActivate switches to the off-design formulas, scales the maps if that has
 * not been done, lists the inputs that an additional row may vary and solves a first point.
 * OkBtnClick checks limiters, formulas and rows before it calls calculate_off_design_point. Both
 * clear mode.Converged early and write the verdict through take at the end, so a request that is
 * given up reads as not converged.
 */
#include <algorithm>
#include <span>

#include "cycle/ZUV_ALLMaps.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Tools1.h"
#include "model/missing_data.h"
#include "offdesign/ZUV_Offdinpt.h"
#include "support/text.h"

namespace zuv {
namespace {

std::string_view descriptive_text(std::string_view name) {
    return trim(text_of(name));
}

/// Reads the standard maps and scales them to the design point.
void Standard1Click() {
    mode.StandardMaps = true;
    // On a failure ScalingAvailable stays unset, and FormActivate then gives up.
    if (read_all_maps({.standard = true, .scaled = true}) != Component::none) return;
    mode.ScalingAvailable = true;
    point_input(PointInput::ZXN_HPC).i_value = 1;
    for (Turbomachine* machine : std::initializer_list<Turbomachine*>{&LPC, &IPC, &HPA, &HPC, &HPT, &IPT, &LPT}) {
        machine->map_scaled = machine->rescale = machine->map_available;
    }
}

void check_composed_values() {
    composed.ComposedValuesAreChecked = false;
    CheckComposedValues();
}

/// A design point has made its own formulas the active ones.
void leave_design() {
    mode.Design = false;
    SelectCPDefinition();
}

void refresh_composed_values() {
    check_composed_values();
    for (int m = 1; m <= composed.HighestDefinedCpvalIndex; ++m) {
        ComposedValue& value = composed.active[m];
        // A formula that fails its check is switched off and not calculated. Entries that have no
        // formula take the else branch too.
        if (value.formula_defined && check_formula(m, value.formula).error != FormulaError::none) {
            value.formula_defined = false;
        } else {
            calculate_composed_values(m);
        }
    }
}

void clear_unused_vane_settings() {
    if (variable_geometry.Variable_geometry != VariableCompressor::none) return;
    for (Input& input : catalogue.od_data[od_group::operating_point].inputs()) {
        if (begins_with(input.i_name, "d_VG")) input.i_value = 0;
    }
}

/// A target must have a value, and cannot be a limiter's quantity as well.
bool AdditionalIterationDefinitionError(const IterationRow& row) {
    if (get_output_value(false, row.target_name) == NotFound) return true;
    // The key fills the first eight columns, so the formula text starts at column 9. It must equal
    // the limiter's formula character by character to count as the same quantity.
    const std::string_view formula = trim(columns(row.target_name, 9, static_cast<int>(row.target_name.size())));
    return std::any_of(limiters.SteadyStateLimiters.begin(), limiters.SteadyStateLimiters.end(),
                       [formula](const TLimiter& limiter) {
                           return limiter.on && limiter.index > 0 && composed.active[limiter.index].formula == formula;
                       });
}

/// By its descriptive text or, failing that, by its key.
template <typename Completion>
std::optional<std::string> full_name(Completion complete, std::string_view name) {
    std::optional<std::string> found = complete(false, name, NamePart::text);
    return found ? found : complete(false, name, NamePart::key);
}

/// Whether the point needs a formula that fails its checks, which gives it nothing sound to aim at: as the target of
/// an additional row, or as what a limiter watches where the power selection heeds the limiters.
bool aims_at_a_faulty_formula() {
    const std::span<const IterationRow> rows =
        iterations.od.rows.first(iterations.OffDesignIteration ? iterations.N_it_add_od : 0);
    const bool limited = limiters.max_power != PowerSetting::none;
    return std::any_of(rows.begin(), rows.end(),
                       [](const IterationRow& row) { return fails_its_checks(CPValIndex(row.target_name)); }) ||
           (limited &&
            std::any_of(limiters.SteadyStateLimiters.begin(), limiters.SteadyStateLimiters.end(),
                        [](const TLimiter& limiter) { return limiter.on && fails_its_checks(limiter.index); }));
}

// Converged is stricter here than the outcome's own flag: a point that converged with an error
// that is more than a remark counts as not converged, while ValidCycle can still be true.
void take(const PointOutcome& outcome) {
    mode.Converged = outcome.solved();
    mode.ValidCycle = outcome.valid;
}

}  // namespace

void TOffDesInput::FormActivate() {
    leave_design();
    mode.Converged = false;
    mode.TransientSchedules = false;
    mode.ApplyAnSynFactors = false;
    check_composed_values();

    if (limiters.PowerSelection == PowerSetting::to_maximum) RunToMaxBtnClick();
    // Noted before Standard1Click, which sets ScalingAvailable. The solver needs it to tell the
    // point that the maps were scaled to, which it keeps, from later ones.
    const bool maps_just_scaled = !mode.ScalingAvailable;
    if (maps_just_scaled) Standard1Click();
    if (!mode.ScalingAvailable) return;

    // OkBtnClick checks additional rows against this list but does not build it, so without this
    // call it would refuse them.
    list_variable_inputs();
    set_max_power();
    if (aims_at_a_faulty_formula()) return;
    take(calculate_design_conditions_point(maps_just_scaled));
}

void TOffDesInput::OkBtnClick() {
    if (mode.Design) leave_design();
    mode.Converged = false;
    switches.SEPRDef = epr::P5;

    // A value entered now takes effect at the next request.
    const PromptOutcome prompts = CheckForDummyData(false, false);
    if (prompts.canceled || prompts.modified) return;
    if (!UpdateLimiterInformation()) return;
    clear_unused_vane_settings();
    refresh_composed_values();
    // Must follow UpdateLimiterInformation, which sets the max_power that decides whether the
    // limiters' formulas count.
    if (aims_at_a_faulty_formula()) return;
    ClearRecentOperands();
    mode.ApplyAnSynFactors = false;
    if (additional_rows_are_valid()) take(calculate_off_design_point());
}

void TOffDesInput::RunToMaxBtnClick() const {
    if (active_limiters_.NumberofMaxLimiters > 0) set_value("SMODE   ", 1);
}

/// False when the fuel-flow limits contradict each other.
bool TOffDesInput::UpdateLimiterInformation() {
    limiters.calc_limiter = 0;
    limiters.PowerSelection = RunToMaxBtndown ? PowerSetting::to_maximum : PowerSetting::none;
    set_max_power();
    const TLimiter& least = limiters[Limiter::WF_min];
    const TLimiter& most = limiters[Limiter::WF_Max];
    // Equal settings pass; a least flow of 0.5 against a most of 0.4 does not, as no point could
    // meet both. While max_power is none the two are not compared.
    return !(limiters.max_power != PowerSetting::none && least.on && most.on && least.setting > most.setting);
}

// PowerSelection keeps what was asked for, max_power what is done. With no limiter active the
// point is not run to a limit; otherwise the solver would add a variable whose error, in the case
// of CheckMinimumLimiters, is -1e31.
void TOffDesInput::set_max_power() {
    active_limiters_ = ActiveLimiters();
    const bool any = active_limiters_.NumberofMinLimiters + active_limiters_.NumberofMaxLimiters > 0;
    limiters.max_power = any ? limiters.PowerSelection : PowerSetting::none;
}

void TOffDesInput::list_variable_inputs() {
    InitializeIteration();
    OffDesignIterationInputNames.clear();
    const auto add = [this](std::span<const Input> inputs) {
        for (const Input& input : inputs) {
            // A row may not vary what the solver varies already, or two variables would set one
            // input.
            if (input.design_only() || IsIterationVariable(input.i_name)) continue;
            OffDesignIterationInputNames.emplace_back(descriptive_text(input.i_name));
        }
    };
    add(catalogue.od_data[od_group::operating_point].inputs());
    add(catalogue.Basic_Data.inputs());
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) add(catalogue.option_inputs(m));
}

bool TOffDesInput::additional_rows_are_valid() const {
    if (!iterations.OffDesignIteration) return true;
    const std::vector<std::string>& variable_inputs = OffDesignIterationInputNames;
    const std::span<const IterationRow> rows = iterations.od.rows.first(iterations.N_it_add_od);
    // Names in a row may be incomplete, so each is first completed to a full name. The variable is
    // then looked up by its descriptive text, which is how the list stores it, and a target that
    // cannot be completed fails the row.
    return std::all_of(rows.begin(), rows.end(), [&variable_inputs](const IterationRow& row) {
        const std::optional<std::string> variable = full_name(FindFullInputName, row.variable_name);
        return !AdditionalIterationDefinitionError(row) && variable &&
               std::count(variable_inputs.begin(), variable_inputs.end(), descriptive_text(*variable)) > 0 &&
               full_name(FindFullOutputName, row.target_name);
    });
}

}  // namespace zuv
