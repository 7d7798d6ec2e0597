/*
 * Runs one pass of the turbofan cycle, section by section, on the global cycle state, and decides
 * whether its results count. The sections communicate through that state and a Pass object, and
 * the first one that refuses ends the run. A completed run then has its outputs prepared and,
 * off-design, its iteration errors formed; numbers that are not finite turn it into a fault.
 * Results are kept when the pass is complete and without fault, and otherwise those of the last
 * kept pass are put back.
 */
#include "cycle/turbofan/pass.h"

#include <algorithm>
#include <array>
#include <bit>

#include "support/scope_guard.h"

namespace zuv {
namespace {

void set_compressor_layout() {
    struct Layout {
        FanMaps maps;
        std::string_view first_name;
        std::string_view second_name;
    };
    static constexpr Layout layouts[] = {
        {FanMaps::one_map, "LPC", ""},
        {FanMaps::fan_and_booster, "LPC", "Booster"},
        {FanMaps::split_fan, "LPC,o", "LPC,i"},
    };
    for (const Layout& layout : layouts) {
        if (layout.maps != switches.B_Map) continue;
        // Both flags are assigned together, so the layout with one map clears them again after an
        // earlier fan and booster engine.
        engine.WithFanLPCMap = engine.withBoosterMap = layout.maps == FanMaps::fan_and_booster;
        engine.withSplitMap = layout.maps == FanMaps::split_fan;
        engine.FirstCompName = layout.first_name;
        engine.SecondCompName = layout.second_name;
    }
}

Next configure(Pass& pass) {
    if (const Error error = evaluate_input(); error != Error::none) return refuse(pass, error);
    // The two engine flags change in design only. An off-design point without reheat thus still
    // counts as an engine with reheat, and the reheat section computes the unlit state for it.
    if (mode.Design) {
        engine.EngineWithReheat = reheat_lit();
        engine.EngineWithCDNozzle = switches.SNozzle == Nozzle::con_di;
        if (cycle.BPR < 0.000999) return refuse(pass, Error::bypass_ratio_too_small);
        if (switches.SMassF == MassFlowInput::hpc_map && !HPC.map_available)
            return refuse(pass, Error::hpc_map_missing);
    }
    set_compressor_layout();
    return Next::go_on;
}

double engine_pressure_ratio() {
    const CycleState& c = cycle;
    switch (switches.SEPRDef) {
        case epr::P5: return c.P5 / c.P2;
        case epr::P13: return c.P13 / c.P2;
        case epr::P45: return c.P45 / c.P2;
        case epr::Ps3: return c.Ps3 / c.P2;
        default: return UndefinedData;
    }
}

Next overall_ratios(Pass& /*pass*/) {
    cycle.P3q2 = cycle.P3 / cycle.P2;
    cycle.P5q2 = cycle.P5 / cycle.P2;
    cycle.EPR = engine_pressure_ratio();
    return Next::go_on;
}

// The array order is the order of execution. Each section relies on cycle values that earlier ones
// have set.
constexpr Next (*sections[])(Pass&) = {
    configure,  inlet,       fan,   hpc_inlet, hp_compressor, secondary_air,          MainBurner,     hp_turbine,
    lp_turbine, bypass_duct, mixer, jet_pipe,  reheat,        MixedTF_Thrust_and_SFC, overall_ratios,
};

using CycleScalars = std::array<double, sizeof(CycleState) / sizeof(double)>;

bool stations_are_finite() {
    const std::span<const TStation> stations = Station.first(catalogue.NumberOfStations);
    return std::all_of(stations.begin(), stations.end(), [](const TStation& s) {
        return all_finite(std::array{s.Area, s.Ts, s.Ps, s.V, s.XM, s.rho, s.exgy});
    });
}

/// Tells whether a scalar is not finite, and sets those to 0 so that the next pass does not inherit the fault.
bool clear_faults() {
    // The cast reads the whole state as doubles, so CycleState must hold nothing else and stay
    // trivially copyable. An integer member would be taken for part of a number.
    auto scalars = std::bit_cast<CycleScalars>(cycle);
    if (all_finite(scalars)) return false;
    std::replace_if(
        scalars.begin(), scalars.end(), [](double value) { return !std::isfinite(value); }, 0.0);
    cycle = std::bit_cast<CycleState>(scalars);
    return true;
}

/// A pass that faulted got to its end on numbers that are none, so it has no results to show.
bool has_results(const PassOutcome& pass) {
    return pass.complete && pass.error != Error::fault;
}

PassOutcome run_sections() {
    ClearResults();
    const std::span<TStation> stations = Station.first(catalogue.NumberOfStations);
    for (TStation& each : stations) each.ConvertToSIUnits();
    // The guard converts the stations back on leaving the function, after store_output has run.
    // Everything above that point sees them in SI units.
    const OnExit back_to_user_units([stations] {
        for (TStation& each : stations) each.ConvertToCustomerUnits();
    });

    Pass pass;
    pass.complete = std::all_of(std::begin(sections), std::end(sections),
                                [&pass](auto section) { return section(pass) == Next::go_on; });
    if (pass.complete) {
        prepare_output();
        if (!mode.Design) form_iteration_errors(pass);
    }

    // clear_faults comes first because it must also clean up after a pass that stopped early. The
    // stations are checked only after a complete pass, as otherwise they were not filled.
    const bool fault = clear_faults() || (pass.complete && !stations_are_finite());
    if (fault) pass.fail();
    if (has_results(pass)) store_output();
    return pass;
}

}  // namespace

PassOutcome Mixed_Turbofan() {
    const PassOutcome pass = run_sections();
    if (has_results(pass)) {
        // By now the guard in run_sections has converted the stations back, so the copies are kept
        // and restored in user units.
        keep_results();
    } else {
        restore_results();
    }
    return pass;
}

}  // namespace zuv
