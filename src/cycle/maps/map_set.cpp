// Which maps an engine needs, and how each is fitted to the design point.

#include <array>
#include <cmath>

#include "cycle/ZUV_ALLMaps.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"
#include "model/ZUV_Tools1.h"
#include "model/configuration.h"
#include "model/cycle_state.h"

namespace zuv {
namespace {

/// Speeds are relative: a map that goes higher is in percent or rpm.
constexpr double highest_map_speed = 2.0;

// One entry in the list of maps to load. It refers to the machine instead of copying it, so
// loading through a slot changes the engine's own component. `needed` is settled from the switches
// when the list is built.
template <typename Machine>
struct MapSlot {
    Component component;
    Machine& machine;
    std::string name;
    const char* standard_file;
    bool needed;
};

bool split_fan() {
    return switches.B_Map == FanMaps::split_fan;
}

bool flow_from_hpc_map() {
    return switches.SMassF == MassFlowInput::hpc_map;
}

// LPC has to come before IPC: the inner map of a split fan takes the Reynolds line of the outer
// map and is compared with its speeds.
std::array<MapSlot<TCompr>, 4> compressor_slots() {
    return {{
        {Component::LPC, LPC, "LPC", "LPC01.MAP", engine.FirstCompressor == Component::LPC},
        {Component::IPC, IPC, "IPC", split_fan() ? "LPC02.MAP" : "IPC01.MAP",
         engine.withBoosterMap || engine.withSplitMap},
        {Component::HPA, HPA, "HPA", "HPC01.MAP", engine.withAxRadCompr},
        {Component::HPC, HPC, "HPC", engine.withAxRadCompr ? "HPC02.MAP" : "HPC01.MAP", !flow_from_hpc_map()},
    }};
}

std::array<MapSlot<TTurbine>, 3> turbine_slots() {
    return {{
        {Component::HPT, HPT, "HPT", "HPT01.MAP", true},
        {Component::IPT, IPT, "IPT", "IPT01.MAP", engine.NumberofTurbines == 3},
        {Component::LPT, LPT, "LPT", "LPT01.MAP", engine.NumberofTurbines >= 2},
    }};
}

void set_standard_design_points() {
    const auto place = [](Turbomachine& machine, double beta, double speed) {
        machine.ds_beta = beta;
        machine.ds_speed_map = speed;
    };
    place(LPC, 0.5, 1.0);
    // The inner fan is read at the beta of the outer one, so LPC must have been placed already.
    place(IPC, split_fan() ? LPC.ds_beta : 0.4, 1.0);
    place(HPA, 0.4, 1.0);
    // When the flow comes from the HPC map and there is no HPA, the HPC keeps the design point it
    // has.
    if (engine.withAxRadCompr) {
        place(HPC, 0.6, 0.95);
    } else if (!flow_from_hpc_map()) {
        place(HPC, 0.5, 1.0);
    }
    place(HPT, 0.5, 1.0);
    place(IPT, 0.5, 1.0);
    if (engine.WithPowerTurbine) {
        place(LPT, 0.7, 1.0);
    } else {
        place(LPT, 0.5, 1.1);
    }
}

// Steps shared by compressors and turbines, with the file reader passed in as a member function.
// False stands for a failed reading as well as for speeds that are not relative: a top speed of
// 1.05 passes, 105 does not.
template <typename Machine>
bool read_map(const MapSlot<Machine>& slot, MapError (Machine::*read_file)(), MapRequest request) {
    Machine& machine = slot.machine;
    if (request.standard) machine.map_name = slot.standard_file;
    machine.last_map_file_name = machine.map_name;

    // Reading the file replaces the Reynolds line, so the model's own is kept to be put back. A
    // standard map keeps the line of its file even if the request ignores map corrections.
    const ReynoldsLine of_the_model = machine.reynolds;
    const MapError error = (machine.*read_file)();
    if (request.IgnoreMapReynoldsCorrections && !request.standard) machine.reynolds = of_the_model;
    // The error is tested first, because a failed reading may leave no speed lines and lines count
    // from 1.
    if (error != MapError::none || machine.Speed[machine.NumberofLines] > highest_map_speed) return false;

    if (request.standard) machine.ScaleMap = true;
    return true;
}

/// Both maps of a split fan are read at one speed and one beta.
bool inner_map_matches_outer() {
    // Equal counts come first, since the loop below uses the outer map's line count for both maps.
    if (IPC.NumberofLines != LPC.NumberofLines || IPC.NumberofBetas != LPC.NumberofBetas) return false;
    const double top_speed = LPC.Speed[LPC.NumberofLines] * LPC.ds_speed_map;
    for (int l = 1; l <= LPC.NumberofLines; ++l) {
        // With a top speed of 1.1 and a ds_speed_map of 1, two lines may differ by up to 0.00011.
        if (std::abs(IPC.Speed[l] - LPC.Speed[l]) > 0.0001 * top_speed) return false;
    }
    return true;
}

// The design point is read from the map as it came from the file, and the scale factors follow
// from it. Only then are the tables changed, since afterwards the file's own values can no longer
// be read.
bool load(const MapSlot<TCompr>& slot, MapRequest request) {
    TCompr& compressor = slot.machine;
    if (!read_map(slot, &TCompr::read_compr_map_from_File, request)) return false;

    CompressorPoint design = compressor.read_operating_point(compressor.ds_speed_map, compressor.ds_beta);
    compressor.ds_mass_map = design.WRstd;
    compressor.ds_eff_map = design.eff;
    compressor.ds_press_map = design.pqp;
    // Set by read_operating_point above. A design point outside the map gives no sound basis for
    // scaling.
    if (compressor.Map_Error != MapBand::inside) return false;

    const bool inner_fan = slot.component == Component::IPC && split_fan();
    const TCompr& reynolds_source = inner_fan ? LPC : compressor;
    compressor.set_reynolds_factors(reynolds_source.reynolds, design.eff, reynolds_source.RNI_ds);
    set_value("beta_" + slot.name, compressor.ds_beta);
    set_value("b_d_" + slot.name + ' ', compressor.ds_beta);

    // The LPC map stands for the outer fan, whose design values are in `cycle`; the other
    // compressors carry their own.
    const bool scalable = slot.component == Component::LPC
                              ? compressor.set_scale_factors(cycle.LPC_ds_o_Eff, cycle.LPC_ds_o_Press)
                              : compressor.set_scale_factors(compressor.ds_Eff, compressor.ds_Press);
    // surge_margin divides the flow by f_RN_w, so it has to be on the flow here. The margin is
    // taken before scaling, while point and surge line are both still in the file's terms.
    design.WRstd *= compressor.f_RN_w;
    compressor.ds_surge_margin = compressor.surge_margin(design, {});

    // Missing scale factors matter only if the map is to be scaled; otherwise just the flow unit
    // is changed.
    if (compressor.ScaleMap && request.scaled) {
        if (!scalable) return false;
        compressor.Scale_map();
    } else {
        compressor.AdaptFlowUnits();
    }
    return !inner_fan || inner_map_matches_outer();
}

bool load(const MapSlot<TTurbine>& slot, MapRequest request) {
    TTurbine& turbine = slot.machine;
    engine.TurbineName = slot.name;
    if (!read_map(slot, &TTurbine::ReadMapFromFile, request)) return false;

    const TurbinePoint design = turbine.Read_the_map(turbine.ds_speed_map, turbine.ds_beta);
    turbine.ds_mass_map = design.wr;
    turbine.ds_eff_map = design.eff;
    // The pressure ratio is not part of the table reading; it comes from the limits at the design
    // speed, at the design beta.
    turbine.ds_press_map = turbine.PressureLimits(turbine.ds_speed_map).ratio_at(turbine.ds_beta);
    if (slot.component == Component::LPT) turbine.ds_ang = design.ang;
    if (design.error != MapBand::inside) return false;

    turbine.set_reynolds_factors(turbine.reynolds, design.eff, turbine.RNI_ds);
    set_value("beta_" + slot.name, turbine.ds_beta);

    const bool scalable = turbine.set_scale_factors(turbine.ds_Eff, turbine.ds_Press);
    // Unlike a compressor, a turbine is scaled on the request alone, whatever ScaleMap says.
    if (request.scaled) {
        if (!scalable) return false;
        turbine.Scale_Map();
    }
    return true;
}

/// Gives the first component whose map fails.
template <typename Slots>
Component load_needed(const Slots& slots, MapRequest request) {
    for (const auto& slot : slots) {
        if (!slot.needed) continue;
        if (!load(slot, request)) return slot.component;
        // Set only when the whole load has passed. A slot that is not needed keeps its old map and
        // flag.
        slot.machine.map_available = true;
    }
    return Component::none;
}

}  // namespace

Component read_all_maps(MapRequest request) {
    cycle.NLrpmNom = cycle.NLrpmDes;
    cycle.NIrpmNom = cycle.NIrpmDes;
    cycle.NHrpmNom = cycle.NHrpmDes;
    cycle.NPTrpmNom = cycle.NPTrpmDes;
    // This must precede the loading, which reads each map at its ds_speed_map and ds_beta.
    if (request.standard) set_standard_design_points();
    StoreMapReferences();

    const Component failure = load_needed(compressor_slots(), request);
    // Turbine maps are read only when no compressor map has failed; `none` means that all needed
    // maps are ready.
    return failure != Component::none ? failure : load_needed(turbine_slots(), request);
}

}  // namespace zuv
