/*
 * Maps the engine type number to its name, exhaust arrangement and names file, and sets up the
 * engine's component names and feature flags to suit. The queries look the type up in a constant
 * table on each call, so they follow `engine.EngineType` at once. The names and flags change only
 * when `ReadNames` runs, so it has to be called again after the type changes. It reads the names
 * file, resets the shared settings, applies those of the type and last derives the map reference
 * points from the component names. The table lists more types than have a setup routine; the
 * others keep the reset values.
 */
#include "model/ZUV_Engines.h"
#include "model/ZUV_Tools1.h"
#include "model/configuration.h"

namespace zuv {
namespace {

enum class Exhaust { one_stream, mixed, unmixed };

// The defaults carry meaning: a row with only number and name has one exhaust stream and no names
// file. A default object, with number 0, stands for a type that the table does not list.
struct EngineKind {
    int number = 0;
    std::string_view name{};
    Exhaust exhaust = Exhaust::one_stream;
    std::string_view names_file{};
};

// The numbers have gaps, for example from 18 to 21, so a row is found by its number and not by its
// position.
constexpr EngineKind engine_kinds[] = {
    {1, "Turbojet", Exhaust::one_stream, "TURBOJET.NMS"},
    {2, "Turboshaft", Exhaust::one_stream, "TURBOSHT.NMS"},
    {3, "Boosted Turboshaft"},
    {4, "2-Spool Unmixed Flow Turbofan", Exhaust::unmixed},
    {5, "2-Spool Mixed Flow Turbofan", Exhaust::mixed, "MTURBFAN.NMS"},
    {6, "Geared Unmixed Flow Turbofan", Exhaust::unmixed},
    {7, "Ramjet"},
    {8, "Intercooled Recuperated Turboshaft"},
    {9, "3-Spool Turboshaft"},
    {10, "1-Spool Mixed Flow Turbofan", Exhaust::mixed},
    {11, "3-Spool Unmixed Flow Turbofan", Exhaust::unmixed},
    {12, "3-Spool Mixed Flow Turbofan", Exhaust::mixed},
    {13, "Two Compressor Turbojet", Exhaust::one_stream, "\\TURBOJT2.NMS"},
    {14, "3-Spool Turboprop"},
    {15, "Intercooled Recuperated Turbofan", Exhaust::unmixed},
    {16, "Geared Unmixed Flow Turbofan, Ax-Rad Compr", Exhaust::unmixed},
    {17, "Geared Mixed Flow Turbofan, Ax-Rad Compr", Exhaust::mixed},
    {18, "1-Spool Turboshaft, Sequential Combustion"},
    {21, "1-Spool Turboshaft"},
    {22, "2-Spool Turbojet"},
    {23, "Variable Cycle Engine", Exhaust::mixed},
    {31, "Double Boosted Turboshaft"},
    {61, "Geared Mixed Flow Turbofan", Exhaust::mixed},
};

EngineKind present_kind() {
    for (const EngineKind& kind : engine_kinds) {
        if (kind.number == engine.EngineType) return kind;
    }
    return {};
}

// The type routines switch features on but hardly ever off, and fill in just the names they use.
// Without this reset, changing from a turboshaft to a turbojet would leave `WithPowerTurbine` set
// and the name of the power turbine in place.
void configure_common() {
    for (std::string* name :
         {&engine.FirstCompName, &engine.SecondCompName, &engine.ThirdCompName, &engine.FourthCompName,
          &engine.LoadCompName, &engine.SecondTurbName, &engine.ThirdTurbName, &engine.SecondSpoolName,
          &engine.ThirdSpoolName, &engine.oldN2Clname, &engine.oldR2Clname, &engine.SpeedName}) {
        name->clear();
    }
    for (bool* feature :
         {&engine.SingleSpoolEngine, &engine.SingleSpoolTurboshaft, &engine.WithIntakeMap, &engine.WithLPCMap,
          &engine.WithFanLPCMap, &engine.withSplitMap, &engine.withBoosterMap, &engine.withAxRadCompr,
          &engine.WithPowerTurbine, &engine.ATurboShaft, &engine.ATurboProp, &engine.IterateNL, &engine.IterateNI}) {
        *feature = false;
    }
    engine.SingleStream = true;
    engine.FirstTurbName = "HPT";
    engine.FirstSpoolName = "Spool";
    // `none` marks an engine without a setup routine; `name_map_reference_points` then leaves all
    // points blank, although `FirstTurbName` is already set.
    engine.FirstCompressor = Component::none;
    engine.NumberofTurbines = engine.NumberofNozzles = engine.RatedSpool = 0;
}

// The only compressor takes the fourth name, because that is the one paired with the HPC reference
// point. The result is two points, HPC and HPT.
void configure_turbojet() {
    engine.FourthCompName = "Compr";
    engine.FirstTurbName = "Turb";
    engine.SpeedName = "Speed N";
    engine.oldN1Clname = "WCLNq2";
    engine.oldR1Clname = "WCLq2";
    engine.SingleSpoolEngine = engine.WithIntakeMap = true;
    engine.RatedSpool = 2;
    engine.FirstCompressor = Component::HPC;
    engine.NumberofTurbines = engine.NumberofNozzles = 1;
}

// The power turbine uses the third turbine name, which is paired with the LPT reference point; the
// second stays empty. The blank in " PT" is carried into the point's names, as in "b_LPT_ds PT Map
// Beta @ Design Pt".
void configure_turboshaft() {
    engine.FourthCompName = "Compr";
    engine.ThirdTurbName = " PT";
    engine.FirstSpoolName = "GG Spool";
    engine.SecondSpoolName = "PT Spool";
    engine.oldN1Clname = "WCLNq2";
    engine.oldR1Clname = "WCLTq2";
    engine.oldN2Clname = "WNGVPTq2";
    engine.oldR2Clname = "WCLPTq2";
    engine.WithIntakeMap = engine.ATurboShaft = engine.WithPowerTurbine = true;
    engine.RatedSpool = 2;
    engine.FirstCompressor = Component::HPC;
    engine.NumberofTurbines = 2;
    engine.NumberofNozzles = 1;
}

// `FirstTurbName` keeps the "HPT" of the common setup, so this type gets all four reference
// points: IPC, HPC, HPT and LPT.
void configure_mixed_turbofan() {
    engine.FirstCompName = "LPC";
    engine.SecondCompName = "Booster";
    engine.FourthCompName = "HPC";
    engine.ThirdTurbName = "LPT";
    engine.FirstSpoolName = "LP Spool";
    engine.SecondSpoolName = "HP Spool";
    engine.SpeedName = "Speed NL";
    engine.oldN1Clname = "WCLNq25";
    engine.oldR1Clname = "WHCLq25";
    engine.oldN2Clname = "WNGVPTq2";
    engine.oldR2Clname = "WLCLq25";
    engine.SingleStream = false;
    engine.WithIntakeMap = engine.WithLPCMap = engine.IterateNL = true;
    engine.RatedSpool = 1;
    engine.FirstCompressor = Component::LPC;
    engine.NumberofTurbines = 2;
    engine.NumberofNozzles = 1;
}

void configure_two_compressor_turbojet() {
    engine.SecondCompName = "Booster";
    engine.FourthCompName = "HPC";
    engine.FirstTurbName = "Turbine";
    engine.SpeedName = "Speed N";
    engine.oldN1Clname = "WCLNq25";
    engine.oldR1Clname = "WHCLq25";
    engine.SingleSpoolEngine = engine.WithIntakeMap = engine.withBoosterMap = true;
    engine.RatedSpool = 2;
    engine.FirstCompressor = Component::IPC;
    engine.NumberofTurbines = engine.NumberofNozzles = 1;
}

/// Of these components, each that the engine has a name for gets a reference point. The fan has none.
void name_map_reference_points() {
    struct Candidate {
        Component component;
        std::string_view code;
        const std::string& name;
    };
    const Candidate candidates[] = {
        {Component::IPC, "IPC", engine.SecondCompName},
        {Component::HPC, "HPC", engine.FourthCompName},
        {Component::HPT, "HPT", engine.FirstTurbName},
        {Component::LPT, "LPT", engine.ThirdTurbName},
    };

    // Clearing every point first keeps leftovers away when the new engine has fewer components
    // than the last one.
    for (TMapReferencePt& point : catalogue.MapReferencePt) {
        point.MapIndex = Component::none;
        point.MapName = point.MapBetaName = point.MapSpdName = "";
    }
    // Counted before the early return, since the names have been cleared in that case too.
    ++names_revision;
    if (engine.FirstCompressor == Component::none) return;

    int count = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.name.empty()) continue;
        // `count` rises only for named components, so the points fill from 1 without gaps. In a
        // turbojet HPC is point 1 and HPT point 2.
        TMapReferencePt& point = catalogue.MapReferencePt[++count];
        const std::string stem = std::string(candidate.code) + "_ds" + candidate.name;
        point.MapIndex = candidate.component;
        point.MapName = candidate.name;
        point.MapBetaName = "b_" + stem + " Map Beta @ Design Pt";
        point.MapSpdName = "s_" + stem + " Map Speed @ Design Pt";
    }
}

}  // namespace

std::string_view EngineName() {
    return present_kind().name;
}

// False for one-stream engines and unknown types, as is `IsUnmixedTurbofan`; a false here does not
// imply an unmixed turbofan.
bool IsMixedTurbofan() {
    return present_kind().exhaust == Exhaust::mixed;
}

bool IsUnmixedTurbofan() {
    return present_kind().exhaust == Exhaust::unmixed;
}

// A type without a names file counts as success, and nothing is read.
bool ReadNameFile(bool DesignInputSelection) {
    const std::string file(present_kind().names_file);
    return file.empty() || Input_Names(file, DesignInputSelection);
}

// If the names file fails, the function returns before it resets any engine setting. The reference
// points must come last, as they are built from the names set in the switch. A type without a
// routine still returns true.
bool ReadNames(bool DesignInputSelection) {
    if (!ReadNameFile(DesignInputSelection)) return false;
    configure_common();
    switch (engine.EngineType) {
        case turbojet: configure_turbojet(); break;
        case turboshaft: configure_turboshaft(); break;
        case two_spool_mixed_turbofan: configure_mixed_turbofan(); break;
        case two_compressor_turbojet: configure_two_compressor_turbojet(); break;
        default: break;
    }
    name_map_reference_points();
    return true;
}

void CheckStations() {
    if (engine.EngineType == two_spool_mixed_turbofan) CheckStationsFanM();
}

}  // namespace zuv
