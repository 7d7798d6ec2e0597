// The exports for burners.

#include "entholib/boundary.h"

using namespace zuv::entholib;

namespace {

// Hands the burner calculations to their zuv namesakes: host flags become booleans by comparison
// with 0, and loose numbers are grouped into structs. Tout and FuelGasRatio work in both
// directions. Before the calculation, demand_of reads the one that `far_given` selects and ignores
// the other; afterwards put_combustion writes both, so the host's input variable is overwritten
// too.
zuv::BurnerDemand demand_of(EntholibFlag far_given, const double* Tout, const double* FuelGasRatio) {
    if (far_given != 0) return {.far_given = true, .FuelGasRatio = get(FuelGasRatio)};
    return {.Tout = get(Tout)};
}

void put_combustion(const zuv::Combustion& combustion, double* Tout, double* FuelGasRatio, int32_t* ErrorCode) {
    put(Tout, combustion.Tout);
    put(FuelGasRatio, combustion.FuelGasRatio);
    put(ErrorCode, combustion.error);
}

}  // namespace

double ENTHOLIB_CALL EKW(double FHV, double t) {
    return barrier([&] { return zuv::EKW(FHV, t); });
}

double ENTHOLIB_CALL IdealTemperature(EntholibFlag StandardFuel, double FHV, double FHVnom, double tin, double war,
                                      double sfr, double wfr, double farout, double Ps) {
    return barrier([&] {
        return zuv::IdealTemperature({.FHV = FHV, .FHVnom = FHVnom, .StandardFuel = StandardFuel != 0}, tin, war, sfr,
                                     wfr, farout, Ps);
    });
}

double ENTHOLIB_CALL TempIncrSteamInjection(double T1, double far1, double war1, double p, double TSteam, double sar) {
    return barrier([&] { return zuv::TempIncrSteamInjection(T1, {far1, war1}, p, TSteam, sar); });
}

void ENTHOLIB_CALL CombustionChamber(double FHV, double FHVnom, double Tin, double P, double war, double SFR,
                                     double WFR, double TSteamB, EntholibFlag Design, EntholibFlag StandardFuel,
                                     EntholibFlag far_given, double* Tout, double* FuelGasRatio, int32_t* ErrorCode) {
    // The outputs are written only after the calculation has returned. If it throws, none of them
    // changes, and ErrorCode keeps what the host had in it.
    barrier([&] {
        // With `far_given` 0 and 1600 in Tout, 1600 is the demand and the host's FuelGasRatio is
        // not read.
        const auto burner = zuv::CombustionChamber({.FHV = FHV, .FHVnom = FHVnom, .StandardFuel = StandardFuel != 0},
                                                   Tin, P, war, {.SFR = SFR, .WFR = WFR, .TSteamB = TSteamB},
                                                   Design != 0, demand_of(far_given, Tout, FuelGasRatio));
        put_combustion(burner, Tout, FuelGasRatio, ErrorCode);
    });
}

void ENTHOLIB_CALL AfterBurner(double FHV, double FHVnom, double Tin, double FARin, double war, double P, double SFR,
                               double WFR, double TSteamB, EntholibFlag Design, EntholibFlag StandardFuel,
                               EntholibFlag far_given, double* FuelGasRatioOut, double* Tout, int32_t* ErrorCode) {
    barrier([&] {
        const auto reheat = zuv::AfterBurner({.FHV = FHV, .FHVnom = FHVnom, .StandardFuel = StandardFuel != 0}, Tin,
                                             {FARin, war}, P, {.SFR = SFR, .WFR = WFR, .TSteamB = TSteamB}, Design != 0,
                                             demand_of(far_given, Tout, FuelGasRatioOut));
        put_combustion(reheat, Tout, FuelGasRatioOut, ErrorCode);
    });
}

void ENTHOLIB_CALL BurnerEfficiency(EntholibFlag Design, double W3, double P3, double T3, double e34C, double* Omegads,
                                    double* Omega, double* e34ds, double* e34) {
    barrier([&] {
        // Omegads and e34ds are read through their pointers, as 0 when null. Omegads is written
        // back below; e34ds is input only.
        const auto loading = zuv::BurnerEfficiency(Design != 0, W3, P3, T3, e34C, get(Omegads), get(e34ds));
        put(Omegads, loading.Omegads);
        put(Omega, loading.Omega);
        put(e34, loading.e34);
    });
}
