// The map settings of the components, and [Ratings]. No map file is opened here.

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"
#include "model/configuration.h"
#include "model/model_file/model_file.h"
#include "model/units.h"

namespace zuv {
namespace {

constexpr Choices mass_flow_units{0, static_cast<int>(UnitFactors.size()) - 1, ModelError::no_such_mass_flow_unit};

void read_map_settings(const IniSection& section, Turbomachine& machine, double reference_speed) {
    machine.map_name = machine.EngineModelMapName = section.text("Map");
    // "Rni Low" and "Rni High" are stored as they stand: no logarithm is taken. A mode that is neither rising nor
    // falling leaves the factor at 1.
    machine.reynolds = {
        .S_RNC = byte_setting(section, "Reynolds", ReynoldsMode::rising, ReynoldsMode::falling, ReynoldsMode::off),
        .ln_RNI_Low = section.number("Rni Low", 0.1),
        .f_low = section.number("Rni f Low", 0.95),
        .ln_RNI_high = section.number("Rni High", 1),
        .f_high = section.number("Rni f High", 1),
        .f_wqe = section.number("Rni f wqe", 0.5)};
    machine.ScaleMap = section.flag("Scaling", true);
    machine.ds_beta = section.number("beta Ds", 0.5);
    machine.ds_speed_map = section.number("NqRt Ds", 1);
    machine.Map_Ref_Spd = section.number("Map Ref Spd", reference_speed);
    machine.Map_Ref_Corr_Spd = section.number("Map Ref Corr Spd", reference_speed);
}

void read_compressor(ModelFile& file, std::string_view name, TCompr& compressor, Component component) {
    const IniSection& section = file.section(name);
    read_map_settings(section, compressor, 1);

    const int unit = file.byte_choice(section, "Mass Flow Unit", 1, mass_flow_units);
    catalogue.MapMassFlowUnit[static_cast<int>(component)] = unit;
    if (component != Component::LDC) compressor.fUnit = UnitFactors[static_cast<std::size_t>(unit)];
}

void read_turbine(ModelFile& file, std::string_view name, TTurbine& turbine) {
    read_map_settings(file.section(name), turbine, 0);
}

}  // namespace

void ReadMapScalingIniFile(ModelFile& file) {
    read_compressor(file, "LPC", LPC, Component::LPC);
    read_compressor(file, "IPC", IPC, Component::IPC);
    read_compressor(file, "HPA", HPA, Component::HPA);
    read_compressor(file, "HPC", HPC, Component::HPC);
    read_turbine(file, "HPT", HPT);
    read_turbine(file, "IPT", IPT);
    read_turbine(file, "LPT", LPT);
    read_compressor(file, "LDC", LDC, Component::LDC);
    engine.RatingSchedule_file_name = file.section("Ratings").text("Schedules");
}

}  // namespace zuv
