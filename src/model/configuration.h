#pragma once

// What kind of engine the model is, how its switches stand and what it is being asked to do.

#include <string>

#include "model/catalogue.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv {

struct Mode {
    bool Design = true;
    bool Single = false;     ///< one point, not a series
    bool IterateIt = false;  ///< the design point runs its iteration
    bool Transient = false;
    bool TransientSchedules = false;
    bool An_Syn = false;  ///< analysis by synthesis
    bool ApplyAnSynFactors = false;
    bool Test_Correction = false;
    bool sector_distortion = false;
    bool GeometryCalcs = false;
    int LevelOfDetail = 0;

    bool LinearMapInterpolation = false;
    bool LinearDtInterpolation = false;  ///< recorded only
    bool CloseOffDesignWarning = false;  ///< recorded only
    bool DeltaComprEffPqPconst = false;  ///< a compressor deteriorates at constant pressure ratio, not constant work

    bool modified = false;
    bool NoDataAvailable = false;
    bool ScalingAvailable = false;  ///< the maps are read and scaled
    bool StandardMaps = false;
    bool Converged = false;
    bool ValidCycle = false;
};
inline Mode mode;

// Switch positions. `unset` is what a switch variable holds until the first pass reads it.
enum class Ambient { unset, flight, test_bed };
enum class MassFlowInput { unset, engine_inlet, hpc_inlet, hpc_map };
enum class EfficiencyInput { unset, isentropic, polytropic, calculated };
enum class SpoolDesign { unset, speed_given, from_geometry };
enum class Reheat { unset, none, to_temperature, detailed };
enum class Nozzle { unset, convergent, con_di };
enum class Discharge { unset, from_flap_angle, given };
enum class Feature { unset, off, on };
enum class FanMaps { one_map = 0, fan_and_booster = 1, split_fan = 2 };

/// The switch positions as the cycle has taken them from the catalogue.
struct Switches {
    Ambient SAmbient = Ambient::unset;
    MassFlowInput SMassF = MassFlowInput::unset;
    EfficiencyInput SEFFLC = EfficiencyInput::unset;
    EfficiencyInput SEFFHC = EfficiencyInput::unset;
    EfficiencyInput SEFFHT = EfficiencyInput::unset;
    EfficiencyInput SEFFLT = EfficiencyInput::unset;
    SpoolDesign SLPCD = SpoolDesign::unset;
    SpoolDesign SHPCD = SpoolDesign::unset;
    Feature SHTClr = Feature::unset;   ///< HPT tip clearance
    Feature STestAn = Feature::unset;  ///< test analysis
    Feature SFog = Feature::unset;
    Reheat SReheat = Reheat::unset;
    Reheat SReheatDs = Reheat::unset;  ///< as it stood at the design point
    Nozzle SNozzle = Nozzle::unset;
    Discharge SNzCalc = Discharge::unset;
    FanMaps B_Map = FanMaps::one_map;
    int SExchr = 0;
    int SLoad = 0;
    int SEPRDef = 0;  ///< engine pressure ratio, a position of `epr`
    int SMode = 0;    ///< off-design: at `solver_varies_T4` the solver varies T4, otherwise the HP spool speed

    bool ColdDay = false;
    bool HotDay = false;
    bool HPCHandlingBleed = false;  ///< the handling bleed leaves inside the HPC, not ahead of it

    // The efficiency given is polytropic.
    bool polytr_221 = false;
    bool polytr_213 = false;
    bool polytr_253 = false;
    bool polytr_444 = false;
    bool polytr_455 = false;
};
inline Switches switches;

inline constexpr int solver_varies_T4 = 1;  ///< a position of `SMode`

/// The positions of `SEPRDef`: the pressure that stands over P2 in the engine pressure ratio.
namespace epr {
inline constexpr int P5 = 1;
inline constexpr int P13 = 2;
inline constexpr int P45 = 3;
inline constexpr int Ps3 = 4;
}  // namespace epr

// The numbers of the engine types that the model tells apart.
inline constexpr int turbojet = 1;
inline constexpr int turboshaft = 2;
inline constexpr int boosted_turboshaft = 3;
inline constexpr int two_spool_mixed_turbofan = 5;  ///< the one engine type that has a cycle
inline constexpr int intercooled_recuperated_turboshaft = 8;
inline constexpr int two_compressor_turbojet = 13;
inline constexpr int double_boosted_turboshaft = 31;

struct EngineConfiguration {
    int EngineType = 0;
    int B_Spool = 0;
    int File_B_Spool = 0;

    bool SingleStream = false;
    bool SingleSpoolEngine = false;
    bool SingleSpoolTurboshaft = false;
    bool ATurboShaft = false;
    bool ATurboProp = false;
    bool WithIntakeMap = false;
    bool WithLPCMap = false;
    bool WithFanLPCMap = false;
    bool withSplitMap = false;
    bool withBoosterMap = false;
    bool withAxRadCompr = false;
    bool WithPowerTurbine = false;
    bool IterateNL = false;
    bool IterateNI = false;
    bool EngineWithReheat = false;
    bool EngineWithCDNozzle = false;

    Component FirstCompressor = Component::none;
    int NumberofTurbines = 0;
    int NumberofNozzles = 0;
    int RatedSpool = 0;

    std::string FirstCompName, SecondCompName, ThirdCompName, FourthCompName, LoadCompName;
    std::string FirstTurbName, SecondTurbName, ThirdTurbName;
    std::string FirstSpoolName, SecondSpoolName, ThirdSpoolName, SpeedName, LoadedSpoolName;
    std::string TurbineName;  ///< the turbine whose map was loaded last

    /// The keys under which older model files hold the turbine cooling air.
    std::string oldN1Clname, oldR1Clname, oldN2Clname, oldR2Clname;

    std::string data_path_dir;           ///< folder of the model file
    std::string modified_map_file_path;  ///< folder in which the last map was found
    std::string intake_map_name;
    std::string RatingSchedule_file_name;
};
inline EngineConfiguration engine;

/// `FHV` is an input of each pass; the rest comes with the gas tables.
inline Fuel fuel;

}  // namespace zuv
