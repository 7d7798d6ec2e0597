// The exports for nozzles and ducts.

#include "entholib/boundary.h"

using namespace zuv::entholib;

namespace {

// Unpacks the results of the nozzle and duct calculations into the host's separate variables. Each
// static state goes through put_state, which fixes the order pressure, temperature, velocity, Mach
// number for all exports here. Some pointers are read before the calculation and overwritten after
// it, so the host must fill them before the call. A null output pointer is skipped, and a null
// input pointer counts as 0.
void put_state(const zuv::StaticState& state, double* Ps, double* Ts, double* V, double* XM) {
    put(Ps, state.Ps);
    put(Ts, state.Ts);
    put(V, state.V);
    put(XM, state.XM);
}

}  // namespace

void ENTHOLIB_CALL DischargeCoefficient(EntholibFlag Design, EntholibFlag EngineWithReheat, uint8_t SNozzle,
                                        uint8_t SNzCalc, double Pqamb, double Ae8, double alfa8ds, double ZCD8,
                                        double* A7, double* A8, double* alfa8, double* lpet8, double* cd8,
                                        int32_t* ErrorCode) {
    barrier([&] {
        constexpr uint8_t convergent_divergent = 2;
        constexpr uint8_t coefficient_given = 2;
        // These four go in as well as out; A8 is left out because it is only a result.
        zuv::NozzleGeometry nozzle{.A7 = get(A7), .alfa8 = get(alfa8), .lpet8 = get(lpet8), .cd8 = get(cd8)};
        // Both selectors are compared with 2 alone, so any other value, 1 for instance, makes
        // `con_di` or `cd_given` false.
        const zuv::NozzleDuty duty{.Design = Design != 0,
                                   .EngineWithReheat = EngineWithReheat != 0,
                                   .con_di = SNozzle == convergent_divergent,
                                   .cd_given = SNzCalc == coefficient_given,
                                   .Pqamb = Pqamb,
                                   .Ae8 = Ae8,
                                   .alfa8ds = alfa8ds,
                                   .ZCD8 = ZCD8};
        // Has to come before the other writes, because the call updates `nozzle` and they read the
        // updated values.
        put(ErrorCode, zuv::DischargeCoefficient(duty, nozzle));
        put(A7, nozzle.A7);
        put(A8, nozzle.A8);
        put(alfa8, nozzle.alfa8);
        put(lpet8, nozzle.lpet8);
        put(cd8, nozzle.cd8);
    });
}

void ENTHOLIB_CALL convergent_nozzle(double Hin, double Tin, double Pin, double fuel_air, double war, double Pamb,
                                     double* Ts, double* Ps, double* V, double* XM) {
    barrier([&] { put_state(zuv::convergent_nozzle(Hin, Tin, Pin, {fuel_air, war}, Pamb), Ps, Ts, V, XM); });
}

void ENTHOLIB_CALL con_di_nozzle(EntholibFlag Design, double W8, double T8, double P8, double far8, double war8,
                                 double A9qA8, double pamb, double* P8Required, double* TsSonic, double* A8,
                                 double* Ps8, double* Ts8, double* V8, double* XM8, double* A81, double* Ps81,
                                 double* Ts81, double* V81, double* XM81, double* A82, double* Ps82, double* Ts82,
                                 double* V82, double* XM82, double* A9, double* P9, double* Ps9, double* Ts9,
                                 double* V9, double* XM9, uint8_t* indicator) {
    barrier([&] {
        // A8 is read here as an input and replaced by the result below.
        const auto nozzle = zuv::con_di_nozzle(Design != 0, W8, T8, P8, {far8, war8}, A9qA8, pamb, get(A8));
        put(P8Required, nozzle.P8Required);
        put(TsSonic, nozzle.TsSonic);
        put(A8, nozzle.A8);
        put(A81, nozzle.A81);
        // A shock has no length along the flow, so the area behind it equals the area before it,
        // and one result serves both variables.
        put(A82, nozzle.A81);
        put(A9, nozzle.A9);
        put(P9, nozzle.P9);
        put(indicator, nozzle.indicator);
        // The throat, both sides of the shock and the exit follow in flow order. All targets are
        // double pointers, so a mixed-up group would compile unnoticed.
        put_state(nozzle.throat, Ps8, Ts8, V8, XM8);
        put_state(nozzle.before_shock, Ps81, Ts81, V81, XM81);
        put_state(nozzle.behind_shock, Ps82, Ts82, V82, XM82);
        put_state(nozzle.exit, Ps9, Ts9, V9, XM9);
    });
}

void ENTHOLIB_CALL shock(double T, double Ts1, double /*P1*/, double Ps1, double V1, double fuel_air, double war,
                         double* P2, double* Ps2, double* Ts2, double* V2, double* XM2) {
    barrier([&] {
        // The host's P1 is accepted but not passed on: the state ahead of the shock is described
        // by T, Ts1, Ps1 and V1.
        const auto shocked = zuv::shock(T, Ts1, Ps1, V1, {fuel_air, war});
        put(P2, shocked.P2);
        put_state(shocked.state, Ps2, Ts2, V2, XM2);
    });
}

void ENTHOLIB_CALL rayleigh(double W6, double XM6, double P6, double T6, double far6, double war6, double W7,
                            double far7, double* A6, double* T7, double* P7, double* XM7) {
    barrier([&] {
        // T7 supplies a value to the calculation and then receives the result; W7 and far7 are
        // read only.
        const auto heated = zuv::rayleigh(W6, XM6, P6, T6, {far6, war6}, W7, far7, get(T7));
        put(A6, heated.A6);
        put(T7, heated.T7);
        put(P7, heated.P7);
        put(XM7, heated.XM7);
    });
}

double ENTHOLIB_CALL P_required(double W, double fuel_air, double war, double T, double Pamb, double A) {
    // Being a returned value, this becomes NaN when the calculation throws. The void exports leave
    // the host's variables as they were.
    return barrier([&] { return zuv::P_required(W, {fuel_air, war}, T, Pamb, A); });
}

void ENTHOLIB_CALL static_conditions(double W, double A, double P, double T, double H, double PHI, double fuel_air,
                                     double war, double* A_sonic, double* Ps, double* Ts, double* V, double* XM) {
    barrier([&] {
        const auto duct = zuv::static_conditions(W, A, P, T, H, PHI, {fuel_air, war});
        put(A_sonic, duct.A_sonic);
        put_state(duct.state, Ps, Ts, V, XM);
    });
}
