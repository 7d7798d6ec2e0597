// The exports for air, combustion gas, water and steam.

#include "entholib/boundary.h"

using namespace zuv::entholib;

// Offers the property functions for gas, water and steam one by one, without any state between
// calls. Fuel-air and water-air ratio arrive as separate numbers and are joined, in that order,
// into the gas description. Nearly all return one number, which becomes NaN if the calculation
// throws; Fogging has two results and writes them through pointers.
double ENTHOLIB_CALL GasConstant(double fuel_air, double war) {
    return barrier([&] { return zuv::GasConstant({fuel_air, war}); });
}

double ENTHOLIB_CALL cpg(double t, double fuel_air, double war) {
    return barrier([&] { return zuv::cpg(t, {fuel_air, war}); });
}

double ENTHOLIB_CALL gamg(double t, double fuel_air, double war) {
    return barrier([&] { return zuv::gamg(t, {fuel_air, war}); });
}

double ENTHOLIB_CALL hg(double t, double fuel_air, double war) {
    return barrier([&] { return zuv::hg(t, {fuel_air, war}); });
}

double ENTHOLIB_CALL phig(double t, double fuel_air, double war) {
    return barrier([&] { return zuv::phig(t, {fuel_air, war}); });
}

double ENTHOLIB_CALL entropy(double T, double P, double fuel_air, double war) {
    return barrier([&] { return zuv::entropy(T, P, {fuel_air, war}); });
}

// The way back from hg: it gives the temperature that belongs to an enthalpy, so it needs the same
// gas composition.
double ENTHOLIB_CALL t_from_h(double h, double fuel_air, double war) {
    return barrier([&] { return zuv::t_from_h(h, {fuel_air, war}); });
}

double ENTHOLIB_CALL t_from_phi(double phi, double fuel_air, double war) {
    return barrier([&] { return zuv::t_from_phi(phi, {fuel_air, war}); });
}

double ENTHOLIB_CALL exergy(double Tamb, double Pamb, double war0, double T, double P, double fuel_air, double war) {
    // `war0` goes with the ambient state, while the braces describe the gas being rated.
    return barrier([&] { return zuv::exergy(Tamb, Pamb, war0, T, P, {fuel_air, war}); });
}

double ENTHOLIB_CALL viscosity(double t, double fuel_air) {
    return barrier([&] { return zuv::viscosity(t, fuel_air); });
}

// Only the fuel-air ratio enters, as in viscosity; humidity has no influence on the result.
double ENTHOLIB_CALL rni(double t, double p, double fuel_air) {
    return barrier([&] { return zuv::rni(t, p, fuel_air); });
}

double ENTHOLIB_CALL TEvaporation(double p) {
    return barrier([&] { return zuv::TEvaporation(p); });
}

// On an exception the NaN is made in the type of the inner function and then converted to long
// double, which keeps it NaN.
long double ENTHOLIB_CALL HLiquidWater(double t) {
    return barrier([&] { return zuv::HLiquidWater(t); });
}

long double ENTHOLIB_CALL HDrySteam(double t, double p) {
    return barrier([&] { return zuv::HDrySteam(t, p); });
}

double ENTHOLIB_CALL HeatOfEvaporation(double t, double p) {
    return barrier([&] { return zuv::HeatOfEvaporation(t, p); });
}

double ENTHOLIB_CALL CPDrySteam(double t, double p) {
    return barrier([&] { return zuv::CPDrySteam(t, p); });
}

double ENTHOLIB_CALL t_from_h_DrySteam(double h, double p) {
    return barrier([&] { return zuv::t_from_h_DrySteam(h, p); });
}

double ENTHOLIB_CALL HSatSteam(double t) {
    return barrier([&] { return zuv::HSatSteam(t); });
}

double ENTHOLIB_CALL PartialP(double p, double war) {
    return barrier([&] { return zuv::PartialP(p, war); });
}

// Pressure comes first here, unlike in HDrySteam or CPDrySteam. Both are doubles, so swapped
// arguments would compile.
double ENTHOLIB_CALL SaturatedWaterPressure(double p, double t) {
    return barrier([&] { return zuv::SaturatedWaterPressure(p, t); });
}

double ENTHOLIB_CALL dtEvaporation(double TAir, double PAir, double tH2O, double pH2O, double warin, double dwar) {
    return barrier([&] { return zuv::dtEvaporation(TAir, PAir, tH2O, pH2O, warin, dwar); });
}

void ENTHOLIB_CALL Fogging(double T1, double P1, double war0, double humid, double TH2OInj, double* T2, double* war2) {
    barrier([&] {
        // Both results come from one calculation, so either T2 and war2 are both written or, after
        // an exception, neither is.
        const auto fogged = zuv::Fogging(T1, P1, war0, humid, TH2OInj);
        put(T2, fogged.T2);
        put(war2, fogged.war2);
    });
}
