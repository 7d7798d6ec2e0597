// The exports for the air ahead of an engine.

#include "entholib/boundary.h"
#include "thermo/atmosphere.h"

using namespace zuv::entholib;

namespace {

// Supplies the air conditions ahead of an engine, from flight data, testbed measurements or a
// stationary plant's surroundings. All three end in a FlightCondition that put_flight spreads over
// the host's variables. at_rest builds its own: speed and Mach number are zero, so total
// temperature and pressure at station 1 equal the ambient ones, and only the inlet loss separates
// P2 from P1.
zuv::FlightCondition at_rest(double pamb, double tamb, double humid, double dP_Inlet) {
    // The altitude is derived from the pressure, and `dtamb` is then the distance from the
    // standard temperature at that altitude.
    const double alt = zuv::pressure_altitude(pamb);
    // The loss is a fraction of ambient pressure: 100 with 0.01 gives 99. The humidity conversion
    // below uses this reduced pressure.
    const double P2 = pamb - pamb * dP_Inlet;
    return {.alt = alt,
            .XM = 0,
            .dtamb = tamb - zuv::standard_temperature(alt),
            .war = zuv::war_from_humidity(humid, tamb, P2),
            .humid = humid,
            .tamb = tamb,
            .pamb = pamb,
            .V0 = 0,
            .T1 = tamb,
            .P1 = pamb,
            .P2 = P2};
}

// The targets follow the order of the struct's fields. All are double pointers, so callers must
// keep to it; null skips a value.
void put_flight(const zuv::FlightCondition& flight, double* alt, double* XM, double* dtamb, double* war, double* humid,
                double* tamb, double* pamb, double* V0, double* T1, double* P1, double* P2) {
    put(alt, flight.alt);
    put(XM, flight.XM);
    put(dtamb, flight.dtamb);
    put(war, flight.war);
    put(humid, flight.humid);
    put(tamb, flight.tamb);
    put(pamb, flight.pamb);
    put(V0, flight.V0);
    put(T1, flight.T1);
    put(P1, flight.P1);
    put(P2, flight.P2);
}

}  // namespace

void ENTHOLIB_CALL intake(double alt, double XM, double dtamb, double humid, EntholibFlag ColdDay, EntholibFlag HotDay,
                          double* war, double* tamb, double* pamb, double* V0, double* T1, double* P1) {
    barrier([&] {
        // Altitude, Mach number, temperature deviation and humidity came from the host by value,
        // so they have no target. P2 has none either.
        put_flight(zuv::intake(alt, XM, dtamb, humid, ColdDay != 0, HotDay != 0), nullptr, nullptr, nullptr, war,
                   nullptr, tamb, pamb, V0, T1, P1, nullptr);
    });
}

void ENTHOLIB_CALL TestbedIntake(double T2_Mea, double P2_Mea, double Pamb_Mea, double humid_Mea, double* alt,
                                 double* XM, double* dtamb, double* war, double* humid, double* tamb, double* pamb,
                                 double* V0, double* T1, double* P1, double* P2) {
    barrier([&] {
        put_flight(zuv::TestbedIntake(T2_Mea, P2_Mea, Pamb_Mea, humid_Mea), alt, XM, dtamb, war, humid, tamb, pamb, V0,
                   T1, P1, P2);
    });
}

void ENTHOLIB_CALL PowerGenIntake(double Pamb_In, double Tamb_In, double humid_In, double dP_Inlet, double* alt,
                                  double* XM, double* dtamb, double* war, double* humid, double* tamb, double* pamb,
                                  double* V0, double* T1, double* P1, double* P2) {
    barrier([&] {
        put_flight(at_rest(Pamb_In, Tamb_In, humid_In, dP_Inlet), alt, XM, dtamb, war, humid, tamb, pamb, V0, T1, P1,
                   P2);
    });
}

void ENTHOLIB_CALL CoreAndBypassInletPressure(double P1, double P2, double BPR, double SP2q1Byp, double* P02,
                                              double* P12, double* P02q1, double* P12q1, double* P02A, double* P12A,
                                              double* P2A) {
    barrier([&] {
        const auto split = zuv::CoreAndBypassInletPressure(P1, P2, BPR, SP2q1Byp);
        put(P02, split.P02);
        put(P12, split.P12);
        put(P02q1, split.P02q1);
        put(P12q1, split.P12q1);
        // The variables ending in A repeat values: P02A and P12A equal P02 and P12, and P2A is the
        // host's own P2.
        put(P02A, split.P02);
        put(P12A, split.P12);
        put(P2A, P2);
    });
}
