#pragma once

// Properties of air, combustion gas, water and steam, and the thermodynamics of the engine's components.
// Everything is in K, Pa, kg/s, m, m2, m/s and J/kg unless it says otherwise; angles are in degrees and
// relative humidity in percent. Nothing here means anything before `ReadGasProperties` has succeeded.

#include <string>

#include "support/error.h"

namespace zuv {

inline constexpr double T_ref = 288.15;  ///< standard day
inline constexpr double P_ref = 101325;

/// The composition of a gas, per kg of dry air.
struct Gas {
    double far = 0;  ///< burnt fuel
    double war = 0;  ///< water vapour
};

constexpr Gas air(double war) {
    return {.far = 0, .war = war};
}

// ---- Fuel data

struct Fuel {
    double FHV = 0;             ///< lower heating value of the fuel burnt
    double FHVnom = 0;          ///< that of the fuel the tables were made for
    bool StandardFuel = false;  ///< its temperature rise counts 0.3 % higher
};

inline constexpr int MaxNoofFuelTypes = 30;

enum class FuelFailure { none, fuel_list, number_too_high, no_data_file, property_file };

/// How the reading of a fuel went. `FHVNom` and `StandardFuel` are set once a property file has been tried.
struct FuelReading {
    Error error = Error::none;
    double FHVNom = 0;
    bool StandardFuel = false;
    FuelFailure failure = FuelFailure::none;
    std::string file{};  ///< the one that could not be read
    int line = 0;        ///< where in it, counting from 0; 0 also when it was not found
};

/// Reads line `FileNumber` of "Fuels.fpx" and the gas-property file that it names into the tables.
FuelReading ReadGasProperties(int FileNumber);
/// Back to the empty tables of a library just loaded.
void clear_gas_tables();
/// Straight lines in place of parabolas, in humidity and in the combustion tables.
void SetDTInterpolation(bool Linear);

// ---- Gas properties

double GasConstant(Gas gas);                  ///< J/(kg K)
double cpg(double t, Gas gas);                ///< J/(kg K)
double gamg(double t, Gas gas);               ///< isentropic exponent
double hg(double t, Gas gas);                 ///< enthalpy, zero at 298.15 K
double phig(double t, Gas gas);               ///< entropy function s/R, zero at 298.15 K
double entropy(double T, double P, Gas gas);  ///< kJ/(kg K), zero at 288.15 K and 101325 Pa
double t_from_h(double h, Gas gas);
double t_from_phi(double phi, Gas gas);
double exergy(double Tamb, double Pamb, double war0, double T, double P, Gas gas);
double viscosity(double t, double far);      ///< Pa s
double rni(double t, double p, double far);  ///< Reynolds number index, 1 on a standard day

// ---- Water and steam

double TEvaporation(double p);  ///< saturation temperature; below 1 bar that of 1 bar
long double HLiquidWater(double t);
/// Within 6 kJ/kg from 0.1 to 100 bar and from 5 K of superheat to 1073 K; an extrapolation beyond.
long double HDrySteam(double t, double p);
double HeatOfEvaporation(double t, double p);
double CPDrySteam(double t, double p);
double t_from_h_DrySteam(double h, double p);
double HSatSteam(double t);
double PartialP(double p, double war);  ///< of the vapour in humid air
double SaturatedWaterPressure(double p, double t);
/// Temperature drop of air that evaporates `dwar` kg of water per kg of dry air.
double dtEvaporation(double TAir, double PAir, double tH2O, double pH2O, double warin, double dwar);

struct FoggedAir {
    double T2;
    double war2;
};
FoggedAir Fogging(double T1, double P1, double war0, double humid, double TH2OInj);

// ---- Combustion

/// Steam and water injected into a burner, per kg of fuel.
struct Injection {
    double SFR = 0;
    double WFR = 0;
    double TSteamB = 0;
};

/// The heating value less what it takes to bring the products to `t`: a first estimate of the heat released.
double EKW(double FHV, double t);
/// Exit temperature of a loss-free burner in chemical equilibrium.
double IdealTemperature(const Fuel& fuel, double tin, double war, double sfr, double wfr, double farout, double Ps);
/// Temperature change of a gas that takes up `sar` kg of steam per kg of dry air.
double TempIncrSteamInjection(double T1, Gas gas, double p, double TSteam, double sar);

/// A burner is asked for `Tout` and finds `FuelGasRatio`, or with `far_given` the other way round.
struct BurnerDemand {
    bool far_given = false;
    double Tout = 0;
    double FuelGasRatio = 0;
};
struct Combustion {
    double Tout;
    double FuelGasRatio;
    Error error;
};
Combustion CombustionChamber(const Fuel& fuel, double Tin, double P, double war, const Injection& injection,
                             bool Design, const BurnerDemand& demand);
/// `FuelGasRatio` counts the fuel already burnt in `inlet` as well.
Combustion AfterBurner(const Fuel& fuel, double Tin, Gas inlet, double P, const Injection& injection, bool Design,
                       const BurnerDemand& demand);

struct BurnerLoading {
    double Omegads;  ///< loading at the design point
    double Omega;    ///< loading relative to that
    double e34;      ///< efficiency
};
/// In design the `Omegads` passed is not used.
BurnerLoading BurnerEfficiency(bool Design, double W3, double P3, double T3, double e34C, double Omegads, double e34ds);

// ---- Compression and expansion. A pressure ratio `pqp` is the higher pressure over the lower.

/// A change of state in a compressor or turbine.
struct Process {
    double t2;     ///< exit temperature
    double pqp;    ///< pressure ratio
    double dh;     ///< specific work, positive either way
    double e_is;   ///< isentropic efficiency
    double e_pol;  ///< polytropic efficiency
};
Process compression(bool polytropic, double t1, Gas gas, double pqp, double eta);
Process expansion(bool polytropic, double t1, Gas gas, double dh, double eta);       ///< for a given work
Process power_turbine(bool polytropic, double t1, Gas gas, double pqp, double eta);  ///< for a given pressure ratio
Process CompressorAnalysis(double t1, double t2, double p1, double p2, double war);
Process TurbineAnalysis(double t1, double t2, double p1, double p2, Gas gas);

struct EfficiencyAndRatio {
    double eta;
    double pqp;
};
/// A compressor that keeps its work while its isentropic efficiency changes by `dePercent` points.
EfficiencyAndRatio DeltaComprEffHqTconst(double t1, Gas gas, double dePercent, double eta, double pqp);

struct WetProcess {
    double T2;
    double dh;
    double warg2;    ///< vapour at the exit
    double warl2;    ///< liquid water at the exit
    double PWqH2ol;  ///< share of the work during which liquid water is carried, weighted by its amount
};
/// `dwarlqt` is the water that evaporates per kelvin of temperature rise.
WetProcess WetCompression(double T1, double P1, double warg1, double warl1, double P2, double epol, double dwarlqt);

// ---- Intake

/// Ambient and free-stream state. A negative Mach number is the suction of a test bed.
struct FlightCondition {
    double alt;
    double XM;
    double dtamb;
    double war;
    double humid;
    double tamb;
    double pamb;
    double V0;
    double T1;
    double P1;
    double P2;
};
FlightCondition intake(double alt, double XM, double dtamb, double humid, bool ColdDay, bool HotDay);
FlightCondition TestbedIntake(double T2_Mea, double P2_Mea, double Pamb_Mea, double humid_Mea);

struct InletPressures {
    double P02;  ///< core
    double P12;  ///< bypass
    double P02q1;
    double P12q1;
};
/// `SP2q1Byp` is the core's relative pressure loss over the mean one.
InletPressures CoreAndBypassInletPressure(double P1, double P2, double BPR, double SP2q1Byp);

// ---- Bleeds and cooling air

struct BleedState {
    double TBld;
    double PBld;
};
BleedState BleedTandP(double T1, double P1, double war, double dh, double e);

struct Flow {
    double W;
    Gas gas;
};
Flow MixCoolingAir(const Flow& main, const Flow& cooling);

/// The stations that a recirculated bleed can come from and return to.
struct Recirculation {
    static constexpr int fan = 1;  ///< positions of `FromCompressor`
    static constexpr int hp_compressor = 2;

    int FromCompressor = 0;  ///< `fan` or `hp_compressor`
    int ToStation = 0;       ///< 2, 21 or 22
    double T1 = 0;           ///< temperature of that station before the return
    double W2A = 0, H2 = 0, war2 = 0;
    double war21 = 0;
    double W22A = 0, H22 = 0, war22 = 0;
    double W25A = 0, H25 = 0, war25 = 0;
    double W_reci = 0;
    double DH_Reci = 0;
};
double BleedRecirculationError(const Recirculation& bleed);

// ---- Nozzles and ducts

struct StaticState {
    double Ts = 0;
    double Ps = 0;
    double V = 0;
    double XM = 0;
};

double speed_of_sound(double Ts, Gas gas);
/// The area that passes `W` at a static state.
double flow_area(double W, const StaticState& state, Gas gas);

/// The flaps of a nozzle's convergent part.
struct NozzleGeometry {
    double A7 = 0;     ///< inlet area
    double A8 = 0;     ///< throat area
    double alfa8 = 0;  ///< half-angle
    double lpet8 = 0;  ///< flap length
    double cd8 = 0;    ///< discharge coefficient
};
struct NozzleDuty {
    bool Design;
    bool EngineWithReheat;
    bool con_di;    ///< the coefficient does not depend on the pressure ratio
    bool cd_given;  ///< the coefficient is `ZCD8`
    double Pqamb;
    double Ae8;  ///< effective throat area
    double alfa8ds;
    double ZCD8;
};
/// Lays the geometry out in design; otherwise keeps `A7` and `lpet8` and finds the rest, starting from `cd8`.
[[nodiscard]] Error DischargeCoefficient(const NozzleDuty& duty, NozzleGeometry& nozzle);
/// Half-angle of flaps of length `lpet8` between two circular areas.
double flap_angle(double A7, double A8, double lpet8);

StaticState convergent_nozzle(double Hin, double Tin, double Pin, Gas gas, double Pamb);

enum class NozzleRegime {
    none = 0,  ///< no exit was found, and its state is NaN: colder than the tables, or a shock without a place
    unchoked = 11,
    subsonic_exit = 21,
    shock_inside = 22,
    overexpanded = 23,
    fully_expanded = 24,
    underexpanded = 25,
};
struct ConDiFlow {
    double P8Required = 0;  ///< total pressure that passes the flow
    double P8Choked = 0;    ///< the least total pressure at which the throat passes the flow
    double TsSonic = 0;
    double A8 = 0;
    StaticState throat;
    double A81 = 0;  ///< area at the shock; this and the two states are zero without one
    StaticState before_shock;
    StaticState behind_shock;
    double A9 = 0;
    double P9 = 0;
    StaticState exit;
    NozzleRegime indicator = NozzleRegime::unchoked;
};
/// In design the throat is sized and the `A8` passed is not used.
ConDiFlow con_di_nozzle(bool Design, double W8, double T8, double P8, Gas gas, double A9qA8, double pamb, double A8);

struct ShockedFlow {
    double P2;
    StaticState state;
};
ShockedFlow shock(double T, double Ts1, double Ps1, double V1, Gas gas);

struct HeatedFlow {
    double A6;
    double T7;  ///< lower than asked for when the duct chokes
    double P7;
    double XM7;  ///< exactly 1 when it does
};
HeatedFlow rayleigh(double W6, double XM6, double P6, double T6, Gas gas6, double W7, double far7, double T7);

/// The total pressure that drives `W` through `A` against `Pamb`.
double P_required(double W, Gas gas, double T, double Pamb, double A);

struct DuctFlow {
    double A_sonic;
    StaticState state;  ///< sonic when the area is below `A_sonic`
};
DuctFlow static_conditions(double W, double A, double P, double T, double H, double PHI, Gas gas);

}  // namespace zuv
