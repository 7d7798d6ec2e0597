/* Entholib: properties of air, combustion gas, water and steam, and the thermodynamics of gas-turbine components.
 *
 * Units are K, Pa, kg/s, m, m2, m/s and J/kg unless a function says otherwise; angles are in degrees and relative
 * humidity in percent. Temperatures and pressures are total ones unless they are called static. A gas is given by
 * its burnt fuel (fuel_air, far1, ...) and its water vapour (war), both in kg per kg of dry air.
 *
 * Results mean nothing before ReadGasProperties has succeeded. An output that is not wanted may be a null pointer.
 * The library holds one fuel at a time and is for one thread at a time. */

#ifndef ENTHOLIB_H
#define ENTHOLIB_H

#include <stdint.h>

#ifdef _WIN32
#define ENTHOLIB_API
#define ENTHOLIB_CALL __stdcall
#else
#define ENTHOLIB_API __attribute__((visibility("default")))
#define ENTHOLIB_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One byte: 0 is false, anything else true. The two long double results are 80-bit x87 numbers. */
typedef uint8_t EntholibFlag;

/* ---- Set-up */

/* Reads line FileNumber (1 to 30) of "Fuels.fpx" in the current directory, and the gas-property file that it names.
 * Call it first. FHVNom is the lower heating value of the fuel of the tables. Error is 0, or 99 after a message that
 * says what failed; FHVNom and StandardFuel are only written once a property file has been tried. */
ENTHOLIB_API void ENTHOLIB_CALL ReadGasProperties(int32_t FileNumber, double* FHVNom, EntholibFlag* StandardFuel,
                                                  int32_t* Error);
/* Straight lines in place of parabolas, in humidity and in the combustion tables, until the next call. Returns 1. */
ENTHOLIB_API EntholibFlag ENTHOLIB_CALL SetDTInterpolation(EntholibFlag Linear);

/* ---- Air and combustion gas */

/* J/(kg K). */
ENTHOLIB_API double ENTHOLIB_CALL GasConstant(double fuel_air, double war);
/* Specific heat, J/(kg K). */
ENTHOLIB_API double ENTHOLIB_CALL cpg(double t, double fuel_air, double war);
/* Isentropic exponent. */
ENTHOLIB_API double ENTHOLIB_CALL gamg(double t, double fuel_air, double war);
/* Enthalpy, J/kg, zero at 298.15 K. */
ENTHOLIB_API double ENTHOLIB_CALL hg(double t, double fuel_air, double war);
/* Entropy function s/R, zero at 298.15 K. */
ENTHOLIB_API double ENTHOLIB_CALL phig(double t, double fuel_air, double war);
/* kJ/(kg K), zero at 288.15 K and 101325 Pa. */
ENTHOLIB_API double ENTHOLIB_CALL entropy(double T, double P, double fuel_air, double war);
/* The inverse of hg, to 1 J/kg. */
ENTHOLIB_API double ENTHOLIB_CALL t_from_h(double h, double fuel_air, double war);
/* The inverse of phig, to 1e-6. */
ENTHOLIB_API double ENTHOLIB_CALL t_from_phi(double phi, double fuel_air, double war);
/* J/kg, against ambient air of the water-air ratio war0. */
ENTHOLIB_API double ENTHOLIB_CALL exergy(double Tamb, double Pamb, double war0, double T, double P, double fuel_air,
                                         double war);
/* Dynamic viscosity, Pa s. */
ENTHOLIB_API double ENTHOLIB_CALL viscosity(double t, double fuel_air);
/* Reynolds number index, 1 at 288.15 K and 101325 Pa. */
ENTHOLIB_API double ENTHOLIB_CALL rni(double t, double p, double fuel_air);

/* ---- Water and steam. The enthalpies count from liquid water at 0 degrees Celsius. */

/* Saturation temperature, K, from 1 to 200 bar; below 1 bar that of 1 bar. */
ENTHOLIB_API double ENTHOLIB_CALL TEvaporation(double p);
/* J/kg, from 274 to 573 K. */
ENTHOLIB_API long double ENTHOLIB_CALL HLiquidWater(double t);
/* J/kg. It holds from 0.1 to 100 bar and from 5 K of superheat to 1073 K, and is an extrapolation beyond. */
ENTHOLIB_API long double ENTHOLIB_CALL HDrySteam(double t, double p);
/* J/kg; p is the pressure of the vapour. */
ENTHOLIB_API double ENTHOLIB_CALL HeatOfEvaporation(double t, double p);
/* J/(kg K); too low within 50 K of saturation. */
ENTHOLIB_API double ENTHOLIB_CALL CPDrySteam(double t, double p);
/* The inverse of HDrySteam, to 1 J/kg. */
ENTHOLIB_API double ENTHOLIB_CALL t_from_h_DrySteam(double h, double p);
/* Enthalpy of saturated steam, J/kg, from 274 to 623 K. */
ENTHOLIB_API double ENTHOLIB_CALL HSatSteam(double t);
/* Partial pressure of the vapour in humid air, Pa. */
ENTHOLIB_API double ENTHOLIB_CALL PartialP(double p, double war);
/* Saturation pressure of the vapour in air of the pressure p, Pa, from 273 to 323 K. */
ENTHOLIB_API double ENTHOLIB_CALL SaturatedWaterPressure(double p, double t);
/* Temperature drop, K, of air that takes up dwar kg of water per kg of dry air. The water comes at tH2O and
 * evaporates at the vapour pressure pH2O. NaN where the air would end below 200 K, though air within 10 K of 200 K
 * may end a few K below; 0 where the water warms it. */
ENTHOLIB_API double ENTHOLIB_CALL dtEvaporation(double TAir, double PAir, double tH2O, double pH2O, double warin,
                                                double dwar);
/* Sprays water of the temperature TH2OInj into air until its relative humidity is humid. Both results are NaN where
 * the air cannot take up that water: its vapour would have the pressure P1, the air would end below 200 K, or it
 * would need more than 0.7 kg of water per kg. Air that holds more vapour than humid asks for keeps T1, and war2 is
 * the vapour of humid. */
ENTHOLIB_API void ENTHOLIB_CALL Fogging(double T1, double P1, double war0, double humid, double TH2OInj, double* T2,
                                        double* war2);

/* ---- Combustion. FHV is the lower heating value of the fuel burnt; FHVnom and StandardFuel come from
 * ReadGasProperties. Steam (SFR) and water (WFR) are injected in kg per kg of fuel, the steam at TSteamB. */

/* An estimate of the heat released at the exit temperature t, J per kg of fuel. */
ENTHOLIB_API double ENTHOLIB_CALL EKW(double FHV, double t);
/* Exit temperature, K, of a loss-free burner in chemical equilibrium. */
ENTHOLIB_API double ENTHOLIB_CALL IdealTemperature(EntholibFlag StandardFuel, double FHV, double FHVnom, double tin,
                                                   double war, double sfr, double wfr, double farout, double Ps);
/* Temperature change, K, of a gas that takes up sar kg of steam per kg of dry air. */
ENTHOLIB_API double ENTHOLIB_CALL TempIncrSteamInjection(double T1, double far1, double war1, double p, double TSteam,
                                                         double sar);
/* Reads Tout and finds FuelGasRatio, or with far_given the other way round. A Tout above the highest possible is
 * lowered. ErrorCode: 29 for that, with Design only; 966 when steam keeps Tout out of reach; 967 when no ratio was
 * found. */
ENTHOLIB_API void ENTHOLIB_CALL CombustionChamber(double FHV, double FHVnom, double Tin, double P, double war,
                                                  double SFR, double WFR, double TSteamB, EntholibFlag Design,
                                                  EntholibFlag StandardFuel, EntholibFlag far_given, double* Tout,
                                                  double* FuelGasRatio, int32_t* ErrorCode);
/* As CombustionChamber for a gas that already holds FARin, which FuelGasRatioOut includes. ErrorCode 30 takes the
 * place of 29. The gas is burnt as air that FARin would bring to Tin; where that air would be colder than the tables'
 * coldest inlet, their exit temperatures go on below it in a straight line. */
ENTHOLIB_API void ENTHOLIB_CALL AfterBurner(double FHV, double FHVnom, double Tin, double FARin, double war, double P,
                                            double SFR, double WFR, double TSteamB, EntholibFlag Design,
                                            EntholibFlag StandardFuel, EntholibFlag far_given, double* FuelGasRatioOut,
                                            double* Tout, int32_t* ErrorCode);
/* Efficiency e34 from the design efficiency e34ds, which is only read, and the part-load exponent e34C. The design
 * loading Omegads is written with Design and read without; Omega is the loading relative to it. */
ENTHOLIB_API void ENTHOLIB_CALL BurnerEfficiency(EntholibFlag Design, double W3, double P3, double T3, double e34C,
                                                 double* Omegads, double* Omega, double* e34ds, double* e34);

/* ---- Intake. alt is the geopotential altitude, dtamb the offset from the standard temperature there, V0 and XM the
 * flight speed and Mach number (negative for the suction of a test bed), T1 and P1 the total state of the free
 * stream, and P2 the total pressure behind the inlet. */

/* From flight conditions. A cold or hot day replaces dtamb; the hot day wins. */
ENTHOLIB_API void ENTHOLIB_CALL intake(double alt, double XM, double dtamb, double humid, EntholibFlag ColdDay,
                                       EntholibFlag HotDay, double* war, double* tamb, double* pamb, double* V0,
                                       double* T1, double* P1);
/* The flight conditions that match the measurements of a test bed. */
ENTHOLIB_API void ENTHOLIB_CALL TestbedIntake(double T2_Mea, double P2_Mea, double Pamb_Mea, double humid_Mea,
                                              double* alt, double* XM, double* dtamb, double* war, double* humid,
                                              double* tamb, double* pamb, double* V0, double* T1, double* P1,
                                              double* P2);
/* An installation at rest whose inlet loses the fraction dP_Inlet of the pressure. It needs no fuel data. */
ENTHOLIB_API void ENTHOLIB_CALL PowerGenIntake(double Pamb_In, double Tamb_In, double humid_In, double dP_Inlet,
                                               double* alt, double* XM, double* dtamb, double* war, double* humid,
                                               double* tamb, double* pamb, double* V0, double* T1, double* P1,
                                               double* P2);
/* Splits the loss from P1 to the mean P2 between core (P02) and bypass (P12); the core has SP2q1Byp times the mean
 * loss. P02q1 and P12q1 are relative to P1. P02A, P12A and P2A repeat P02, P12 and P2. */
ENTHOLIB_API void ENTHOLIB_CALL CoreAndBypassInletPressure(double P1, double P2, double BPR, double SP2q1Byp,
                                                           double* P02, double* P12, double* P02q1, double* P12q1,
                                                           double* P02A, double* P12A, double* P2A);

/* ---- Compressors and turbines. pqp is the higher pressure over the lower and dh the specific work, positive either
 * way. eta is the polytropic efficiency e_pol if polytropic is set, otherwise the isentropic one e_is. */

/* A compressor of a given pressure ratio. */
ENTHOLIB_API void ENTHOLIB_CALL compression(EntholibFlag polytropic, double t1, double fuel_air, double war, double pqp,
                                            double eta, double* t2, double* dh, double* e_is, double* e_pol);
/* A turbine of a given work. */
ENTHOLIB_API void ENTHOLIB_CALL expansion(EntholibFlag polytropic, double t1, double fuel_air, double war, double dh,
                                          double eta, double* t2, double* pqp, double* e_is, double* e_pol);
/* A turbine of a given pressure ratio. */
ENTHOLIB_API void ENTHOLIB_CALL power_turbine(EntholibFlag polytropic, double t1, double fuel_air, double war,
                                              double pqp, double eta, double* t2, double* dh, double* e_is,
                                              double* e_pol);
/* A compressor from its inlet and exit states. */
ENTHOLIB_API void ENTHOLIB_CALL CompressorAnalysis(double t1, double t2, double p1, double p2, double war, double* pqp,
                                                   double* dh, double* e_is, double* e_pol);
/* A turbine from its inlet and exit states. */
ENTHOLIB_API void ENTHOLIB_CALL TurbineAnalysis(double t1, double t2, double p1, double p2, double fuel_air, double war,
                                                double* pqp, double* dh, double* e_is, double* e_pol);
/* Changes the isentropic efficiency eta of a compressor by dePercent points, and pqp so that the work stays. */
ENTHOLIB_API void ENTHOLIB_CALL DeltaComprEffHqTconst(double t1, double fuel_air, double war, double dePercent,
                                                      double* eta, double* pqp);
/* Compresses air with vapour (warg) and liquid water (warl), of which dwarlqt evaporates per kelvin of temperature
 * rise. PWqH2ol is the share of the work during which liquid is carried, weighted by its amount. */
ENTHOLIB_API void ENTHOLIB_CALL WetCompression(double T1, double P1, double warg1, double warl1, double P2, double epol,
                                               double dwarlqt, double* T2, double* dh, double* warg2, double* warl2,
                                               double* PWqH2ol);

/* ---- Bleeds and cooling air */

/* A bleed taken after the work dh from a compressor of the isentropic efficiency e. */
ENTHOLIB_API void ENTHOLIB_CALL BleedTandP(double T1, double P1, double war, double dh, double e, double* TBld,
                                           double* PBld);
/* Mass flow and composition of two streams together. */
ENTHOLIB_API void ENTHOLIB_CALL MixCoolingAir(double W1, double far1, double war1, double Wcl, double farc, double warc,
                                              double* W2, double* far2, double* war2);
/* The flow W_reci leaves the fan (FromCompressor 1) or the HP compressor (2) after the work DH_Reci and returns to
 * station 2, 21 or 22. Gives T1 less the temperature that the energy balance demands of that station before the
 * return, in units of 30 K. */
ENTHOLIB_API double ENTHOLIB_CALL BleedRecirculationError(uint8_t FromCompressor, uint8_t ToStation, double T1,
                                                          double W2A, double H2, double war2, double war21, double W22A,
                                                          double H22, double war22, double W25A, double H25,
                                                          double war25, double W_reci, double DH_Reci);

/* ---- Nozzles and ducts. Ts, Ps, V and XM are static temperature and pressure, velocity and Mach number. */

/* Discharge coefficient cd8, geometric throat area A8 and flap half-angle alfa8 for the effective area Ae8 at the
 * pressure ratio Pqamb. The inlet area A7 and the flap length lpet8 are laid out with Design, for the angle alfa8ds;
 * without, they are read, and cd8 starts the search. SNozzle 2 is a convergent-divergent nozzle; SNzCalc 2 takes
 * ZCD8 for the coefficient. ErrorCode is 800 when the flaps cannot form the throat. */
ENTHOLIB_API void ENTHOLIB_CALL DischargeCoefficient(EntholibFlag Design, EntholibFlag EngineWithReheat,
                                                     uint8_t SNozzle, uint8_t SNzCalc, double Pqamb, double Ae8,
                                                     double alfa8ds, double ZCD8, double* A7, double* A8, double* alfa8,
                                                     double* lpet8, double* cd8, int32_t* ErrorCode);
/* Exit state, choked or not. Hin is hg at the total temperature Tin. */
ENTHOLIB_API void ENTHOLIB_CALL convergent_nozzle(double Hin, double Tin, double Pin, double fuel_air, double war,
                                                  double Pamb, double* Ts, double* Ps, double* V, double* XM);
/* A convergent-divergent nozzle with throat 8 and exit 9; 81 and 82 lie before and behind a shock inside it, and are
 * zero without one. A8 is written with Design and read without. P8Required is the total pressure that passes W8.
 * indicator: 11 unchoked, 21 sonic throat and subsonic exit, 22 shock inside, 23 over-expanded, 24 fully expanded,
 * 25 under-expanded; 0 no exit found, which is then NaN, as P9 is. T8 below 200 K counts as 200 K. A supersonic exit is
 * found wherever it is warmer than 1 K, down to which the gas tables go on in a straight line: up to an area ratio of
 * 1.5e5 from 200 K. A subsonic exit is found down to Mach 0.007, above P8/pamb 1.00004; a shock is placed in area
 * ratios up to 40, and in wider ones, or barely above P8/pamb 1, it may find no place: indicator 0. */
ENTHOLIB_API void ENTHOLIB_CALL con_di_nozzle(EntholibFlag Design, double W8, double T8, double P8, double far8,
                                              double war8, double A9qA8, double pamb, double* P8Required,
                                              double* TsSonic, double* A8, double* Ps8, double* Ts8, double* V8,
                                              double* XM8, double* A81, double* Ps81, double* Ts81, double* V81,
                                              double* XM81, double* A82, double* Ps82, double* Ts82, double* V82,
                                              double* XM82, double* A9, double* P9, double* Ps9, double* Ts9,
                                              double* V9, double* XM9, uint8_t* indicator);
/* The state behind a normal shock at the total temperature T. The total pressure P1 is not used. */
ENTHOLIB_API void ENTHOLIB_CALL shock(double T, double Ts1, double P1, double Ps1, double V1, double fuel_air,
                                      double war, double* P2, double* Ps2, double* Ts2, double* V2, double* XM2);
/* Heats a flow to T7 in a duct of the constant area A6. When the duct chokes, XM7 is 1 and T7 is lowered to the
 * temperature at which it does. An inlet above Mach 1 gives NaN. */
ENTHOLIB_API void ENTHOLIB_CALL rayleigh(double W6, double XM6, double P6, double T6, double far6, double war6,
                                         double W7, double far7, double* A6, double* T7, double* P7, double* XM7);
/* The total pressure, Pa, that drives W through A against Pamb. */
ENTHOLIB_API double ENTHOLIB_CALL P_required(double W, double fuel_air, double war, double T, double Pamb, double A);
/* The subsonic state of W in A, or the sonic one when A is below A_sonic. H and PHI are hg and phig at T. */
ENTHOLIB_API void ENTHOLIB_CALL static_conditions(double W, double A, double P, double T, double H, double PHI,
                                                  double fuel_air, double war, double* A_sonic, double* Ps, double* Ts,
                                                  double* V, double* XM);

#ifdef __cplusplus
}
#endif

#endif
