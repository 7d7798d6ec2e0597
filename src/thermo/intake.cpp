/*
 * Finds the ambient and inlet states of an engine, either from altitude and Mach number or
 * backwards from testbed measurements, and shares an inlet pressure loss between core and bypass.
 * Both intake functions fix the gas by its humidity first, then tie temperature to velocity
 * through enthalpy and to pressure through the entropy function.
 */
#include <cmath>

#include "support/numbers.h"
#include "thermo/ZUV_GasProp.h"
#include "thermo/atmosphere.h"

namespace zuv {

FlightCondition intake(double alt, double XM, double dtamb, double humid, bool ColdDay, bool HotDay) {
    alt = at_least(alt, -1000);
    if (ColdDay) dtamb = cold_day_offset(alt);
    if (HotDay) dtamb = hot_day_offset(alt);
    const double tamb = standard_temperature(alt) + dtamb;
    const double pamb = standard_pressure(alt);
    const Gas gas = air(war_from_humidity(humid, tamb, pamb));

    const double V0 = XM * std::sqrt(gamg(tamb, gas) * GasConstant(gas) * tamb);
    // The product with the magnitude keeps the sign: V0 = -100 m/s takes 5000 J/kg off the
    // enthalpy, so T1 and P1 fall below ambient.
    const double T1 = t_from_h(hg(tamb, gas) + V0 * std::abs(V0) / 2, gas);
    const double P1 = pamb * std::exp(phig(T1, gas) - phig(tamb, gas));
    return {.alt = alt,
            .XM = XM,
            .dtamb = dtamb,
            .war = gas.war,
            .humid = humid,
            .tamb = tamb,
            .pamb = pamb,
            .V0 = V0,
            .T1 = T1,
            .P1 = P1,
            .P2 = P1};
}

FlightCondition TestbedIntake(double T2_Mea, double P2_Mea, double Pamb_Mea, double humid_Mea) {
    const Gas gas = air(war_from_humidity(humid_Mea, T2_Mea, P2_Mea));
    const double alt = pressure_altitude(Pamb_Mea);
    // Equal pressures skip the search, whose tolerance of 1e-6 could otherwise show up as about
    // 0.4 m/s at 288 K instead of zero.
    const double tamb = P2_Mea == Pamb_Mea ? T2_Mea : t_from_phi(phig(T2_Mea, gas) - std::log(P2_Mea / Pamb_Mea), gas);
    const double speed = std::sqrt(2 * std::abs(hg(T2_Mea, gas) - hg(tamb, gas)));
    const double V0 = T2_Mea < tamb ? -speed : speed;
    return {.alt = alt,
            .XM = V0 / std::sqrt(gamg(tamb, gas) * GasConstant(gas) * tamb),
            .dtamb = tamb - standard_temperature(alt),
            .war = gas.war,
            .humid = humid_Mea,
            .tamb = tamb,
            .pamb = Pamb_Mea,
            .V0 = V0,
            .T1 = T2_Mea,
            .P1 = P2_Mea,
            .P2 = P2_Mea};
}

InletPressures CoreAndBypassInletPressure(double P1, double P2, double BPR, double SP2q1Byp) {
    const double mean_loss = (P1 - P2) / P1;
    const double core_loss = SP2q1Byp * mean_loss;
    // With BPR = 5, SP2q1Byp = 0.4 and a mean loss of 1 %, the core loses 0.4 % and the bypass 5.6
    // / 5 = 1.12 %.
    const double bypass_loss = (1 + BPR - SP2q1Byp) * mean_loss / BPR;  // weighted by flow, the two make the mean
    const double P02 = (1 - core_loss) * P1;
    const double P12 = (1 - bypass_loss) * P1;
    return {.P02 = P02, .P12 = P12, .P02q1 = P02 / P1, .P12q1 = P12 / P1};
}

}  // namespace zuv
