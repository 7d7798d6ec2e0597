/*
 * Describes the generic functions as rows of one constant table. A row joins a slot number, the
 * call pattern, a group, the label and measure of the result and of the parameters, and a lambda
 * that computes the value. The measures tell how arguments get from the formulas' units to SI, so
 * the lambda uses p[1], p[2] and so on as they stand. The order of the parameters has to agree
 * with both the bracketed list in the name and the indices in the lambda, because the compiler
 * does not compare them. A read-only view at the end is the way to the table.
 */
#include "formulas/function_table.h"

#include <array>

#include "formulas/function_formulas.h"

namespace zuv {
namespace {

using namespace generic;
using Args = const FunctionArguments&;

// The compression, expansion and power turbine rows pass this first, so that their efficiency is
// taken as the isentropic one that the label of `eta` announces.
constexpr bool isentropic = false;  // the switch `polytropic` of the component routines

// Groups.
constexpr int gas_properties = 1;
// The lambdas of slots 14 and 17 cast their result: a lambda converts to the row's function
// pointer only if its deduced return type is exactly double.
constexpr int water_and_steam = 2;
// Slots 22 and 23 make the same `compression` call and pick the exit temperature or the specific
// work from its result, so a change to one call belongs in the other as well.
constexpr int compressor = 4;
// Slots 28 and 29 go from the specific work to the exit temperature or the pressure ratio; slot 30
// goes the other way, from the pressure ratio to the work.
constexpr int turbine = 6;
// Slots 34 to 36 solve the same throat and return its Mach number, velocity or pressure. The mass
// flow is no parameter there, since it affects only thrust and area.
constexpr int nozzle = 7;
// These rows get the isentropic exponent as an argument and hold it constant, where the gas
// property rows derive it from temperature and composition.
constexpr int ideal_gas = 8;
// These rows take war before far, so their lambdas build the gas as {p[6], p[5]}. SonicVelocity
// has the same order of parameters and swaps them likewise.
constexpr int static_state = 9;
constexpr int miscellaneous = 10;
// Equal operands take the last branch: IFaGTbxELSEy with a = 5 and b = 5 gives y.
constexpr int arithmetic = 99;

// The defaults: no unit, scale 1 and no zero of its own, for numbers that are the same in any
// system of units.
constexpr Measure ratio{};
// An absolute temperature cannot be converted by a factor alone, as 0 °C is 273.15 K. The flag
// says so, and therefore the unit stays `none`.
constexpr Measure kelvin{Unit::none, 1, true};
// A difference has no zero point: 10 °C more is 10 K more. With `kelvin` the result of DTEvap
// would be treated as an absolute temperature.
constexpr Measure kelvin_difference{Unit::temperature_difference};
// The computations work in Pa: 101.325 kPa in a formula stands for 101325 Pa here.
constexpr Measure pascals{Unit::pressure, 1000};
// Only results have this measure: a thrust of 50000 N is 50 kN in a formula.
constexpr Measure newtons{Unit::force, 1000};
// Serves altitudes as well as the length in the Reynolds number; the SI unit is the metre on both
// sides, so the scale stays 1.
constexpr Measure metres{Unit::length};
constexpr Measure square_metres{Unit::area};
constexpr Measure speed{Unit::velocity};
constexpr Measure heat{Unit::enthalpy};
// Has the same SI unit as `heat`, J/kg, but names another entry of `Unit`, so the two can be
// converted and labelled separately.
constexpr Measure work{Unit::specific_work};
// Also serves entropy and the gas constant, which share the dimension J/(kg K).
constexpr Measure heat_capacity{Unit::specific_heat};

// The parameters that several functions share.
constexpr Labelled T{"Temperature [$B]", kelvin};
constexpr Labelled T1{"Inlet Temperature [$B]", kelvin};
// Needed where the exit state is known and the efficiency is sought; elsewhere the exit
// temperature is a result.
constexpr Labelled T2{"Exit Temperature [$B]", kelvin};
// "$H" is for display only; what the number is converted to depends on the measure beside it.
constexpr Labelled P{"Pressure [$H]", pascals};
constexpr Labelled P1{"Inlet Pressure [$H]", pascals};
// The efficiency rows list t1, p1, t2, p2, but CompressorAnalysis and TurbineAnalysis want both
// temperatures first, hence p[1], p[3], p[2], p[4]. The two constant-exponent functions keep the
// listed order.
constexpr Labelled P2{"Exit Pressure [$H]", pascals};
// Exergy and the ideal con/di thrust take the ambient pressure itself; the other nozzle functions
// take a ratio and divide the inlet pressure by it.
constexpr Labelled Pamb{"Ambient Pressure [$H]", pascals};
constexpr Labelled W{"Mass Flow [$C]", {Unit::mass_flow}};
constexpr Labelled A{"Area [$I]", square_metres};
constexpr Labelled h{"Enthalpy [$V]", heat};
// An input for the turbine rows that start from the work; where the work is the result, the row
// spells out its own label.
constexpr Labelled dh{"Specific Work [$V]", work};
constexpr Labelled alt{"Altitude [$A]", metres};
// A gas is written {far, war}. Both are plain numbers, so a swapped pair compiles and gives the
// properties of another gas.
constexpr Labelled far{"Fuel-Air-Ratio", ratio};
// Slots 22 and 23 have no far and turn this into a gas with `air`; slot 24 passes it on as a
// number.
constexpr Labelled war{"Water-Air-Ratio", ratio};
constexpr Labelled pqp{"Pressure Ratio", ratio};
// Inlet pressure over ambient pressure: 300 kPa at a ratio of 3 means an ambient pressure of 100
// kPa. `pqp` is the ratio across a compressor or turbine.
constexpr Labelled npr{"Pressure Ratio P/Ps0", ratio};
constexpr Labelled eta{"Isentropic Efficiency", ratio};
// Divides the throat area of a convergent nozzle. CDNozzleFg applies its coefficient to the exit
// area A9 and so has a label of its own.
constexpr Labelled cd{"Discharge Coefficient", ratio};
// Several of the functions divide by g - 1. At g = 1 the exponent becomes infinite, and `power`
// turns that into NaN.
constexpr Labelled g{"Isentropic Exponent", ratio};
constexpr Labelled Mn{"Mach Number", ratio};
// Has two roles: the factor of the square in the quadratic equations, and the left side of the
// comparison in IFaGTbxELSEy.
constexpr Labelled a{"a Value", ratio};
constexpr Labelled b{"b Value", ratio};
constexpr Labelled c{"c Value", ratio};
constexpr Labelled x{"x Value", ratio};
constexpr Labelled y{"y Value", ratio};

// Slot, name, group and result; then the parameters and the computation. A gas is {far, war}.
// clang-format off
constexpr std::array<GenericFunction, 58> functions = {{
    {1, "Enthalpy[t;far;war]", gas_properties, {"Enthalpy [$S]", heat},
     {{{T, far, war}}}, [](Args p) { return hg(p[1], {p[2], p[3]}); }},
    {2, "Entropy[t;p;far;war]", gas_properties, {"Entropy [$K]", heat_capacity},
     {{{T, P, far, war}}}, [](Args p) { return entropy(p[1], p[2], {p[3], p[4]}); }},
    {3, "Exergy[tamb;pamb;war0;T;P;far;war]", gas_properties, {"Exergy [$S]", heat},
     {{{{"Ambient Temp [$B]", kelvin}, Pamb, {"Ambient Water-Air-Ratio", ratio}, T, P, far, war}}},
     [](Args p) { return exergy(p[1], p[2], p[3], p[4], p[5], {p[6], p[7]}); }},
    {4, "EntrFunc[t;far;war]", gas_properties, {"Entropy Function", ratio},
     {{{T, far, war}}}, [](Args p) { return phig(p[1], {p[2], p[3]}); }},
    {5, "IsentrExp[t;far;war]", gas_properties, {"Isentropic Exponent", ratio},
     {{{T, far, war}}}, [](Args p) { return gamg(p[1], {p[2], p[3]}); }},
    {6, "SpecHeat[t;far;war]", gas_properties, {"Specific Heat [$K]", heat_capacity},
     {{{T, far, war}}}, [](Args p) { return cpg(p[1], {p[2], p[3]}); }},
    {7, "Gasconst[far;war]", gas_properties, {"Gasconstant [$K]", heat_capacity},
     {{{far, war}}}, [](Args p) { return GasConstant({p[1], p[2]}); }},
    {8, "TfEnthalpy[h;far;war]", gas_properties, {"Temperature from Enthalpy [$B]", kelvin},
     {{{h, far, war}}}, [](Args p) { return t_from_h(p[1], {p[2], p[3]}); }},
    {9, "TfEntropyF[phi;far;war]", gas_properties, {"Temperature from Entropy Function [$B]", kelvin},
     {{{{"Entropy Function", ratio}, far, war}}}, [](Args p) { return t_from_phi(p[1], {p[2], p[3]}); }},
    {10, "Viscosity[t;far]", gas_properties, {"Viscosity [$y]", {Unit::viscosity}},
     {{{T, far}}}, [](Args p) { return viscosity(p[1], p[2]); }},
    {11, "RNI[t;p;far]", gas_properties, {"Reynold Number Index", ratio},
     {{{T, P, far}}}, [](Args p) { return rni(p[1], p[2], p[3]); }},
    {12, "SonicVelocity[t;war;far]", gas_properties, {"Sonic Velocity", speed},
     {{{{"Static Temperature [$B]", kelvin}, war, far}}}, [](Args p) { return SonicVelocity(p[1], {p[3], p[2]}); }},

    {13, "CpDrySteam[t;p]", water_and_steam, {"Specific Heat of Dry Steam [$K]", heat_capacity},
     {{{T, P}}}, [](Args p) { return CPDrySteam(p[1], p[2]); }},
    {14, "HDrySteam[t;p]", water_and_steam, {"Enthalpy of Dry Steam [$S]", heat},
     {{{T, P}}}, [](Args p) { return static_cast<double>(HDrySteam(p[1], p[2])); }},
    {15, "TfHDrySteam[h;p]", water_and_steam, {"Temperature from Enthalpy, Dry Steam [$B]", kelvin},
     {{{h, P}}}, [](Args p) { return t_from_h_DrySteam(p[1], p[2]); }},
    {16, "HSatSteam[t]", water_and_steam, {"Enthalpy of Saturated Steam [$S]", heat},
     {{{{"Temperature[$B]", kelvin}}}}, [](Args p) { return HSatSteam(p[1]); }},
    {17, "HLiquH2O[t]", water_and_steam, {"Enthalpy of Liquid Water [$S]", heat},
     {{{{"Temperature[$B]", kelvin}}}}, [](Args p) { return static_cast<double>(HLiquidWater(p[1])); }},
    {18, "PartialP[p;war]", water_and_steam, {"Partial Press, H2O Vapor in Moist Air [$H]", pascals},
     {{{P, war}}}, [](Args p) { return PartialP(p[1], p[2]); }},
    {19, "SatH2OPress[t;p]", water_and_steam, {"Saturated Water Pressure [$H]", pascals},
     {{{T, P}}}, [](Args p) { return SaturatedWaterPressure(p[2], p[1]); }},
    {20, "TEvap[p]", water_and_steam, {"Evaporation Temperature [$B]", kelvin},
     {{{P}}}, [](Args p) { return TEvaporation(p[1]); }},
    {21, "DTEvap[ta;pa;tw;pw;war;dwar]", water_and_steam, {"Delta Temperature, Evaporation [$B]", kelvin_difference},
     {{{{"Air Temperature [$B]", kelvin}, {"Air Pressure [$H]", pascals}, {"Water Temperature [$B]", kelvin},
        {"Water Pressure [$H]", pascals}, {"Incoming Water-Air-Ratio", ratio}, {"Delta Water-Air-Ratio", ratio}}}},
     [](Args p) { return dtEvaporation(p[1], p[2], p[3], p[4], p[5], p[6]); }},

    {22, "ComprExitTemp[t1;pqp;eta;war]", compressor, {"Compressor Exit Temperature [$B]", kelvin},
     {{{T1, pqp, eta, war}}}, [](Args p) { return compression(isentropic, p[1], air(p[4]), p[2], p[3]).t2; }},
    {23, "ComprWork[t1;pqp;eta;war]", compressor, {"Specific Work [$V]", work},
     {{{T1, pqp, eta, war}}}, [](Args p) { return compression(isentropic, p[1], air(p[4]), p[2], p[3]).dh; }},
    {24, "ComprEff[t1;p1;t2;p2;war]", compressor, {"Isentopic Compression Efficiency", ratio},
     {{{T1, P1, T2, P2, war}}}, [](Args p) { return CompressorAnalysis(p[1], p[3], p[2], p[4], p[5]).e_is; }},

    {28, "TurbExitTemp[t1;dh;eta;far;war]", turbine, {"Turbine Exit Temperature [$B]", kelvin},
     {{{T1, dh, eta, far, war}}}, [](Args p) { return expansion(isentropic, p[1], {p[4], p[5]}, p[2], p[3]).t2; }},
    {29, "TurbPqP[t1;dh;eta;far;war]", turbine, {"Turbine Pressure Ratio", ratio},
     {{{T1, dh, eta, far, war}}}, [](Args p) { return expansion(isentropic, p[1], {p[4], p[5]}, p[2], p[3]).pqp; }},
    {30, "TurbWork[t1;pqp;eta;far;war]", turbine, {"Specific Work [$V]", work},
     {{{T1, pqp, eta, far, war}}}, [](Args p) { return power_turbine(isentropic, p[1], {p[4], p[5]}, p[2], p[3]).dh; }},
    {31, "TurbEff[t1;p1;t2;p2;far;war]", turbine, {"Isentopic Expansion Efficiency", ratio},
     {{{T1, P1, T2, P2, far, war}}}, [](Args p) { return TurbineAnalysis(p[1], p[3], p[2], p[4], {p[5], p[6]}).e_is; }},

    {32, "NozzleFg[w;t1;p1;pqp;cd;far;war]", nozzle, {"Convergent Nozzle Thrust [$E]", newtons},
     {{{W, T1, P1, npr, cd, far, war}}}, [](Args p) { return NozzleFg(p[1], p[2], p[3], p[4], p[5], {p[6], p[7]}); }},
    {33, "NozzleArea[w;t1;p1;pqp;cd;far;war]", nozzle, {"Convergent Nozzle Throat Area [$I]", square_metres},
     {{{W, T1, P1, npr, cd, far, war}}}, [](Args p) { return NozzleArea(p[1], p[2], p[3], p[4], p[5], {p[6], p[7]}); }},
    {34, "NozzleThrMach[t1;p1;pqp;far;war]", nozzle, {"Convergent Nozzle Throat Mach No", ratio},
     {{{T1, P1, npr, far, war}}}, [](Args p) { return nozzle_throat(p[1], p[2], p[3], {p[4], p[5]}).XM; }},
    {35, "NozzleThrV[t1;p1;pqp;far;war]", nozzle, {"Convergent Nozzle Throat Velocity [$G]", speed},
     {{{T1, P1, npr, far, war}}}, [](Args p) { return nozzle_throat(p[1], p[2], p[3], {p[4], p[5]}).V; }},
    {36, "NozzleThrP[t1;p1;pqp;far;war]", nozzle, {"Conv Nozzle Throat Pressure [$H]", pascals},
     {{{T1, P1, npr, far, war}}}, [](Args p) { return nozzle_throat(p[1], p[2], p[3], {p[4], p[5]}).Ps; }},
    {37, "CDNozzleFg[w;t1;p1;pqp;A9q8;cd;far;war]", nozzle, {"Con/Di Nozzle Thrust [$E]", newtons},
     {{{W, T1, P1, npr, {"Nozzle Area Ratio A9/A8", ratio}, {"Discharge Coefficient CD9", ratio}, far, war}}},
     [](Args p) { return CDNozzleFg(p[1], p[2], p[3], p[4], p[5], p[6], {p[7], p[8]}); }},
    {38, "CDNozzleIdealFg[w;t1;p1;pamb;far;war]", nozzle, {"Con/Di Nozzle Ideal Thrust [$E]", newtons},
     {{{W, T1, P1, Pamb, far, war}}}, [](Args p) { return CDNozzleIdealFg(p[1], p[2], p[3], p[4], {p[5], p[6]}); }},

    {39, "TqTs[g;Mn]", ideal_gas, {"Total-Static Temp Ratio T/Ts", ratio},
     {{{g, Mn}}}, [](Args p) { return TqTs(p[1], p[2]); }},
    {40, "PqPs[g;Mn]", ideal_gas, {"Total-Static Press Ratio P/Ps", ratio},
     {{{g, Mn}}}, [](Args p) { return PqPs(p[1], p[2]); }},
    {41, "WqA[t;p;g;R;Mn]", ideal_gas, {"Flow per Area W/A [$O]", {Unit::flow_per_area}},
     {{{T, P, g, {"Gas Constant [$K]", heat_capacity}, Mn}}}, [](Args p) { return WqA(p[1], p[2], p[3], p[4], p[5]); }},
    {42, "AqAsonic[g;Mn]", ideal_gas, {"Area Ratio A/A,sonic", ratio},
     {{{g, Mn}}}, [](Args p) { return AqAsonic(p[1], p[2]); }},
    {43, "FgIdCon[PqPs;g]", ideal_gas, {"Fg/(A8*Ps0) Ideal Convergent Nozzle", ratio},
     {{{npr, g}}}, [](Args p) { return FgIdConv(p[1], p[2]); }},
    {44, "FgIdConDi[PqPs;g]", ideal_gas, {"Fg/(A8*Ps0) Ideal Con/Di Nozzle", ratio},
     {{{npr, g}}}, [](Args p) { return FgIdConDi(p[1], p[2]); }},
    {45, "PqPshock[g;Mn]", ideal_gas, {"Total Press Ratio, Vertical Shock", ratio},
     {{{g, Mn}}}, [](Args p) { return PqPshock(p[1], p[2]); }},
    {46, "ComprEffgam[t1;p1;t2;p2;g]", ideal_gas, {"Isentopic Compression Efficiency", ratio},
     {{{T1, P1, T2, P2, g}}}, [](Args p) { return ComprEffConstGamma(p[1], p[2], p[3], p[4], p[5]); }},
    {47, "TurbEffgam[t1;p1;t2;p2;g]", ideal_gas, {"Isentopic Turbine Efficiency", ratio},
     {{{T1, P1, T2, P2, g}}}, [](Args p) { return TurbEffConstGamma(p[1], p[2], p[3], p[4], p[5]); }},

    {48, "Velocity[W;A;T;P;war;far]", static_state, {"Velocity = f(W,A,T,P,war,far)", speed},
     {{{W, A, T, P, war, far}}}, [](Args p) { return duct_state(p[1], p[2], p[3], p[4], {p[6], p[5]}).V; }},
    {49, "StaticTemp[W;A;T;P;war;far]", static_state, {"Static Temperature = f(W,A,T,P,war,far)", kelvin},
     {{{W, A, T, P, war, far}}}, [](Args p) { return duct_state(p[1], p[2], p[3], p[4], {p[6], p[5]}).Ts; }},
    {50, "StaticPress[W;A;T;P;war;far]", static_state, {"Static Pressure = f(W,A,T,P,war,far)", pascals},
     {{{W, A, T, P, war, far}}}, [](Args p) { return duct_state(p[1], p[2], p[3], p[4], {p[6], p[5]}).Ps; }},
    {51, "MachNo[W;A;T;P;war;far]", static_state, {"Mach Number = f(W,A,T,P,war,far)", ratio},
     {{{W, A, T, P, war, far}}}, [](Args p) { return duct_state(p[1], p[2], p[3], p[4], {p[6], p[5]}).XM; }},

    {52, "ReynoldsNo[t;p;v;l;far;war]", miscellaneous, {"Reynolds Number", ratio},
     {{{T, P, {"Velocity [$G]", speed}, {"Length [$A]", metres}, far, war}}},
     [](Args p) { return ReynoldsNo(p[1], p[2], p[3], p[4], {p[5], p[6]}); }},
    {53, "AmbPress[alt]", miscellaneous, {"Ambient Pressure [$H]", pascals},
     {{{alt}}}, [](Args p) { return ambient(p[1]).pamb; }},
    {54, "AmbTemp[alt]", miscellaneous, {"Ambient Temperature (ISA) [$B]", kelvin},
     {{{alt}}}, [](Args p) { return ambient(p[1]).tamb; }},
    {55, "WH2OqAir[rh;t;p]", miscellaneous, {"Water-Air-Mass Ratio", ratio},
     {{{{"% Relative Humidity", ratio}, T, P}}}, [](Args p) { return WarFromRh(p[1], p[2], p[3]); }},
    {56, "IdealBurnerTemp[tin;p;far]", miscellaneous, {"Ideal Burner Exit Temperature [$B]", kelvin},
     {{{T, P, far}}}, [](Args p) { return IdealBurnerExitTemp(p[1], p[2], p[3]); }},

    {57, "Min[x;y]", arithmetic, {"Minimum of x and y", ratio},
     {{{x, y}}}, [](Args p) { return p[1] < p[2] ? p[1] : p[2]; }},
    {58, "Max[x;y]", arithmetic, {"Maximum of x and y", ratio},
     {{{x, y}}}, [](Args p) { return p[1] > p[2] ? p[1] : p[2]; }},
    {59, "x1QuadEqu[a;b;c]", arithmetic, {"Solution x1 for a*x?b*x+c=0", ratio},
     {{{a, b, c}}}, [](Args p) { return QuadEqu(p[1], p[2], p[3], +1); }},
    {60, "x2QuadEqu[a;b;c]", arithmetic, {"Solution x2 for a*x?b*x+c=0", ratio},
     {{{a, b, c}}}, [](Args p) { return QuadEqu(p[1], p[2], p[3], -1); }},
    {61, "IFaGTbxELSEy[a;b;x;y]", arithmetic, {"If a>b then x else y", ratio},
     {{{a, b, x, y}}}, [](Args p) { return p[1] > p[2] ? p[3] : p[4]; }},
}};
// clang-format on

}  // namespace

// The table lives as long as the program, so the view stays valid. A position in it is not a slot
// number: slots 25 to 27 do not occur, and slot 28 is element 24 counted from 0.
std::span<const GenericFunction> generic_functions() {
    return functions;
}

}  // namespace zuv
