// The order in which a model file is read, and its small sections.

#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_global.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

constexpr std::size_t longest_line = 255;

Lines normalised(Lines lines) {
    for (std::string& line : lines) {
        if (line.size() > longest_line) line.resize(longest_line);
        AdjustDecimalSeparatorAnsi(line);
    }
    return lines;
}

MapSettings map_settings_to_read(const ModelFile& file, MapSettings request) {
    if (file.section("HPT").text("Map").empty()) return MapSettings::none;
    return request == MapSettings::if_named ? MapSettings::read : request;
}

void read_general_settings(const ModelFile& file) {
    const IniSection& general = file.section("General");
    engine.EngineType = general.integer("Engine Type No", 1);
    engine.File_B_Spool = general.integer("Booster Spool", engine.B_Spool);

    const IniSection& options = file.section("Options");
    mode.LinearMapInterpolation = options.flag("MapInterpolation", false);
    mode.LinearDtInterpolation = options.flag("dTInterpolation", false);
    mode.CloseOffDesignWarning = options.flag("CloseOffDesignWarning", false);
    mode.DeltaComprEffPqPconst = options.flag("DeltaComprEffPqPconst", true);

    const IniSection& chosen_units = file.section("Units");
    unit_system = {.SI = chosen_units.flag("SI", true),
                   .Kelvin = chosen_units.flag("Kelvin", true),
                   .Rankine = chosen_units.flag("Rankine", true)};
}

void read_condition(const IniSection& section) {
    Tcondition& trials = iterations.ACondition;
    trials.Activated = section.flag("Activated", false);
    trials.variableName = section.text("Variable");
    if (const auto target = section.find("Target")) trials.targetname = *target;

    const bool named = !trials.variableName.empty() && !trials.targetname.empty();
    for (int n = 1; n <= NumberOfTrials; ++n) {
        trials.TrialValues[n] = named ? section.number(numbered("Trial", n), UndefinedData) : UndefinedData;
    }
    trials.targetvalue = section.number("TargetValue", 0);
    trials.GreaterThan = section.flag("GreaterThan", false);
}

void read_stations(const ModelFile& file) {
    for (int k = 1; k <= catalogue.NumberOfStations; ++k) {
        const IniSection& section = file.section(numbered("Station ", k));
        Station[k].XMds = section.number("XMds", Station[k].XMdsDefault);
        Station[k].AreaDs = section.number("Areads", 0);
    }
}

void read_variable_geometry(const IniSection& section) {
    variable_geometry.Variable_geometry = byte_setting(section, "Compressor", VariableCompressor::none,
                                                       VariableCompressor::hpc, VariableCompressor::none);
    variable_geometry.a_VG = section.number("a_vg", 0);
    variable_geometry.b_VG = section.number("b_vg", 0);
    variable_geometry.c_VG = section.number("c_vg", 0);
}

void read_auto_bleed(const IniSection& section) {
    auto_bleed.auto_bld = byte_of(section, "Setting", 0);  // 256 is off
    auto_bleed.whd1q_ah = section.number("Max Value 1", 0);
    auto_bleed.auto_nll = section.number("Lower Switchpoint 1", 0);
    auto_bleed.auto_nlh = section.number("Upper Switchpoint 1", 0);
    auto_bleed.whd2q_ah = section.number("Max Value 2", 0);
    auto_bleed.auto_nhl = section.number("Lower Switchpoint 2", 0);
    auto_bleed.auto_nhh = section.number("Upper Switchpoint 2", 0);
}

bool iteration_of_present_mode() {
    if (mode.An_Syn) return iterations.AnSynIteration;
    return mode.Design ? iterations.DesignIteration : iterations.OffDesignIteration;
}

/// The engine types whose booster can sit on either spool.
bool booster_spool_is_a_choice() {
    const int type = engine.EngineType;
    return type == boosted_turboshaft || type == intercooled_recuperated_turboshaft ||
           type == double_boosted_turboshaft;
}

void read_sections(ModelFile& file, ModelReading& reading) {
    read_general_settings(file);
    reading.FileFuelType = file.section("Fuel").text("Fuel Type", "Generic");
    read_inputs(file);
    read_condition(file.section("ACondition"));
    if (mode.Design) read_stations(file);

    // The iteration rows name inputs, formulas and tables, so those come first.
    read_composed_values(file);
    read_general_tables(file);
    if (!read_iterations(file)) {
        file.report(ModelError::iteration_row_unreadable);
        return;
    }
    reading.Iteration = iteration_of_present_mode();

    ReadLimiterSettings(file);
    read_variable_geometry(file.section("Variable Geometry"));
    read_auto_bleed(file.section("Auto Bleed"));
    read_control_tables(file);

    mode.modified = false;
    reading.DummyData = CheckInputData();
    if (booster_spool_is_a_choice() && engine.File_B_Spool != engine.B_Spool) {
        file.report(ModelError::booster_on_other_spool);
    }

    if (reading.EngineModel == MapSettings::read) {
        engine.intake_map_name = file.section("Intake").text("Map");
        reading.IntakeMapStored = !engine.intake_map_name.empty();
        ReadMapScalingIniFile(file);
    }
}

}  // namespace

ModelReading ReadFromIniFile(const std::string& FileName, MapSettings EngineModel) {
    std::optional<Lines> lines = load_lines(FileName);
    ModelReading reading;
    reading.file_found = lines.has_value();

    ModelFile file(normalised(std::move(lines).value_or(Lines())));
    reading.EngineModel = map_settings_to_read(file, EngineModel);
    read_sections(file, reading);
    reading.error = file.error();

    composed.ComposedValuesAreChecked = false;
    ClearRecentOperands();
    return reading;
}

bool ReadFuelData() {
    const FuelReading reading = ReadGasProperties(1);
    fuel.FHVnom = reading.FHVNom;
    fuel.StandardFuel = reading.StandardFuel;
    return reading.error == Error::none;
}

}  // namespace zuv
