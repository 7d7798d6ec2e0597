// The start states of the model, the components included.

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"
#include "model/ZUV_Engines.h"
#include "model/ZUV_Input1.h"
#include "model/ZUV_global.h"

namespace zuv {
namespace {

constexpr TCompr* compressors[] = {&LPC, &IPC, &HPA, &HPC, &LDC};
// The load compressor LDC is missing here but present in `compressors`, so loops over this list
// leave it alone and InitializeData treats its map names separately.
constexpr Turbomachine* gas_path[] = {&LPC, &IPC, &HPA, &HPC, &HPT, &IPT, &LPT};

// Only the values go to zero; names, steps and limits in the table stay.
template <int N>
void zero_inputs(InputTable<N>& table) {
    for (Input& input : table.input) input.i_value = 0;
}

template <int N>
void zero_outputs(OutputTable<N>& table) {
    for (Output& output : table.output) output.o_value = 0;
}

// Switches start in position 1, the first valid index of an option, and the load option's own copy
// must follow. The values of all positions are cleared, not just those of the selected one. The
// off-design groups lose their counts, so names_revision is raised, as it is after names are
// rewritten.
void reset_catalogue_values() {
    zero_inputs(catalogue.Basic_Data);
    zero_outputs(catalogue.Basic_Data);
    catalogue.od_switch_value = od_group::operating_point;
    for (odData& group : catalogue.od_data) {
        group.ni = group.no = 0;
        zero_inputs(group);
        zero_outputs(group);
    }
    for (int m = 1; m <= max_options; ++m) {
        catalogue.option_data[m].switch_value = 1;
        for (iData& position : catalogue.i_data[m]) zero_inputs(position);
        for (oData& position : catalogue.o_data[m]) zero_outputs(position);
    }
    catalogue.load_option.switch_value = 1;
    for (iData& position : catalogue.load_i_data) zero_inputs(position);
    catalogue.MapMassFlowUnit.fill(0);
    ++names_revision;
}

/// What both start states have in common.
void reset_formulas_and_switches() {
    mode.modified = true;
    // undefined_formula is the text that the searches by name refuse, so a reset value cannot be
    // found by its formula.
    for (ComposedValue& value : composed.active) {
        value.formula = undefined_formula;
        value.formula_defined = false;
    }
    switches.polytr_221 = switches.polytr_213 = switches.polytr_253 = false;
    switches.polytr_444 = switches.polytr_455 = false;
    switches.B_Map = FanMaps::one_map;
    switches.STestAn = Feature::unset;
    switches.SMassF = MassFlowInput::unset;
    switches.SReheat = Reheat::unset;
    switches.SLoad = 0;
}

// Only InitializeEngineType calls this; InitializeData leaves these layout switches as they are.
void reset_layout() {
    mode.GeometryCalcs = mode.ScalingAvailable = false;
    engine.EngineWithReheat = engine.EngineWithCDNozzle = false;
    switches.HPCHandlingBleed = false;
    switches.SLPCD = switches.SHPCD = SpoolDesign::unset;
    switches.SNzCalc = Discharge::unset;
    variable_geometry = VariableGeometry();
    cycle.delta_VG = cycle.XM = cycle.humid = cycle.BPR = cycle.BPR_ds = 0;
    cycle.NLrpmNom = cycle.NIrpmNom = cycle.NHrpmNom = cycle.NPTrpmNom = 100;
}

void forget_maps() {
    HPC.map_available = HPC.map_scaled = false;
    for (TCompr* compressor : {&LPC, &IPC, &HPA, &HPC}) compressor->map_name.clear();
    for (Turbomachine* machine : gas_path) {
        machine->last_map_file_name.clear();
        machine->EngineModelMapName.clear();
        machine->MapTitle.clear();
        machine->extrapolated = false;
        machine->ScaleMap = true;
    }
}

void forget_schedules() {
    for (auto& row : schedules.ContrSched) row.fill(0);
    schedules.ContrParName.fill({});
    schedules.ContrStatus.fill(false);
}

}  // namespace

// Gives solver, catalogue, cycle and components their start values without touching station names
// or schedules. InitializeEngineType does the part that depends on the engine type.
void InitializeData() {
    solver.converged_err_limit = 1e-9;
    solver.converged_err_tol = 100;
    solver.Specified_max_loops = 0;
    solver.delta_factor = 1;
    iterations.N_it_add_od = iterations.N_it_AnSyn = iterations.N_it_add_Tr = 0;
    reset_formulas_and_switches();
    reset_catalogue_values();

    // Assigns only the PassState part of `cycle`; its other members keep their values. The single
    // settings below must come after this, or the assignment could overwrite them.
    static_cast<PassState&>(cycle) = PassState();
    cycle.XN_LPC = cycle.XN_HPC = 1;
    cycle.FogHum = cycle.WH2OFog = 0;
    auto_bleed.whd1q_ah = auto_bleed.whd2q_ah = 0;

    engine.RatingSchedule_file_name = engine.intake_map_name = "";
    for (Turbomachine* machine : gas_path) machine->map_name = machine->last_map_file_name = "";
    LDC.map_name = LDC.last_map_file_name = "";
    // This loop includes the load compressor, so its map also counts as not available.
    for (TCompr* compressor : compressors) {
        compressor->XN_STD = 1;
        compressor->deClr = 0;
        compressor->map_available = false;
    }

    SwitchOffLimiters();
    for (TLimiter& limiter : limiters.SteadyStateLimiters.first(maxNumberOfMaxlimiters)) limiter.setting = 0;
}

// A factor of 1 changes nothing, so the outputs "f_..." start there and not at 0. They are
// recognised by name, which requires that the names have been read before.
void ResetAnsynFactors() {
    mode.ApplyAnSynFactors = false;
    ansyn_factors = AnSynFactors();
    for (Output& output : catalogue.od_data[od_group::analysis].outputs()) {
        if (output.o_name.starts_with("f_")) output.o_value = 1;
    }
}

// The names are read first because later steps search by them. A failure does not stop the reset:
// it is kept and returned at the end, when everything else has its start state.
bool InitializeEngineType() {
    const bool names_read = ReadNames(true);
    // Clear zeroes the calculated properties, the area included, but not the design Mach number
    // and design area.
    for (TStation& station : Station) {
        station.Initialize();
        station.Clear();
    }
    catalogue.Basic_Data.output[1].o_show = catalogue.Basic_Data.output[2].o_show = true;
    iterations.ACondition = Tcondition();
    limiters.calc_limiter = 0;
    reset_formulas_and_switches();
    reset_layout();
    ResetAnsynFactors();
    forget_maps();
    forget_schedules();
    return names_read;
}

}  // namespace zuv
