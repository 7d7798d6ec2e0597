/*
 * Computes nozzle flow, ideal-gas relations, duct states and humidity for the generic functions.
 * Arguments arrive in SI units, and nothing is kept between calls. The small helpers at the top
 * carry the shared exponents and turn zero divisors and non-finite powers into NaN, which then
 * runs through the rest of the arithmetic to the result.
 */
#include "formulas/function_formulas.h"

#include <cmath>

#include "model/configuration.h"
#include "support/numbers.h"

namespace zuv::generic {
namespace {

/// NaN for a zero divisor: an infinity could vanish in the next step.
double quotient(double a, double b) {
    return b == 0 ? not_a_number : a / b;
}

/// A power of 1 or 0 would hide a fault in the exponent.
double power(double x, double e) {
    return std::isfinite(x) && std::isfinite(e) ? RaiseXtoE(x, e) : not_a_number;
}

double isentropic_temperature_ratio(double pressure_ratio, double g) {
    return power(pressure_ratio, (g - 1) / g);
}

double area_exponent(double g) {
    // With g = 1.4 this is 2.4 / 0.8 = 3.
    return (g + 1) / (2 * (g - 1));
}

double critical_pressure_ratio(double g) {
    return power((g + 1) / 2, g / (g - 1));
}

double critical_density_ratio(double g) {
    return power(2 / (g + 1), 1 / (g - 1));
}

double unchoked_thrust_ratio(double r, double g) {
    return 2 * g / (g - 1) * (isentropic_temperature_ratio(r, g) - 1);
}

double gross_thrust(double W, const StaticState& exit, double A, double cd, double Pamb) {
    return W * exit.V + A / cd * (exit.Ps - Pamb);
}

}  // namespace

double SonicVelocity(double t, Gas gas) {
    return speed_of_sound(at_least(t, 150), gas);
}

StaticState nozzle_throat(double T, double P, double pqp, Gas gas) {
    // A zero ratio would make the ambient pressure P / pqp infinite, so each field of the state
    // becomes NaN instead.
    if (pqp == 0) return {not_a_number, not_a_number, not_a_number, not_a_number};
    return convergent_nozzle(hg(T, gas), T, P, gas, P / pqp);
}

double NozzleFg(double W, double T, double P, double pqp, double cd, Gas gas) {
    const StaticState throat = nozzle_throat(T, P, pqp, gas);
    return gross_thrust(W, throat, flow_area(W, throat, gas), cd, P / pqp);
}

double NozzleArea(double W, double T, double P, double pqp, double cd, Gas gas) {
    const StaticState throat = nozzle_throat(T, P, pqp, gas);
    // The comparison is false for NaN too, so a failed throat state gives NaN just as one without
    // flow does.
    return throat.Ps * throat.V > 0 ? flow_area(W, throat, gas) / cd : not_a_number;
}

double CDNozzleFg(double W, double T, double P, double pqp, double A9q8, double cd, Gas gas) {
    const double Pamb = quotient(P, pqp);
    const ConDiFlow flow = con_di_nozzle(true, W, T, P, gas, A9q8, Pamb, 0);
    return gross_thrust(W, flow.exit, flow.A9, cd, Pamb);
}

double CDNozzleIdealFg(double W, double T, double P, double Pamb, Gas gas) {
    const double pqp = quotient(P, Pamb);
    // Without a pressure drop there is no thrust. NaN fails this test, so a zero Pamb is not taken
    // for zero thrust.
    if (pqp < 1.000001) return 0;
    // Along an isentrope the entropy function falls by the logarithm of the pressure ratio; its
    // inverse gives the static temperature, and the enthalpy drop then gives the velocity.
    const double Ts = t_from_phi(phig(T, gas) - std::log(pqp), gas);
    return W * std::sqrt(2 * std::abs(hg(T, gas) - hg(Ts, gas)));
}

double TqTs(double g, double Mn) {
    return 1 + (g - 1) / 2 * square(Mn);
}

double PqPs(double g, double Mn) {
    return power(TqTs(g, Mn), g / (g - 1));
}

double WqA(double t, double p, double g, double R, double Mn) {
    return p * Mn * std::sqrt(g / (R * t)) / power(TqTs(g, Mn), area_exponent(g));
}

double AqAsonic(double g, double Mn) {
    // The lower limit keeps the division by M finite: Mn = 0 with g = 1.4 gives about 5787.
    const double M = at_least(Mn, 0.0001);
    return power(TqTs(g, M) * 2 / (g + 1), area_exponent(g)) / M;
}

double FgIdConv(double r, double g) {
    // Both branches meet at the critical ratio: with g = 1.4 that is 1.2^3.5 = 1.893, and either
    // formula gives 1.4 there.
    if (r < critical_pressure_ratio(g)) return unchoked_thrust_ratio(r, g);
    return 2 * r * critical_density_ratio(g) - 1;
}

double FgIdConDi(double r, double g) {
    if (r < critical_pressure_ratio(g)) return unchoked_thrust_ratio(r, g);
    return 2 * g / std::sqrt(square(g) - 1) * critical_density_ratio(g) * r *
           std::sqrt(1 - isentropic_temperature_ratio(1 / r, g));
}

double PqPshock(double g, double Mn) {
    // At Mn = 1 both a and b are 1, so no pressure is lost; Mn = 2 with g = 1.4 gives about 0.72.
    const double a = power(2 / ((g + 1) * square(Mn)) + (g - 1) / (g + 1), g);
    const double b = 2 * g * square(Mn) / (g + 1) - (g - 1) / (g + 1);
    return power(1 / (a * b), 1 / (g - 1));
}

double ComprEffConstGamma(double t1, double p1, double t2, double p2, double g) {
    return (isentropic_temperature_ratio(p2 / p1, g) - 1) / (quotient(t2, t1) - 1);
}

double TurbEffConstGamma(double t1, double p1, double t2, double p2, double g) {
    return (1 - t2 / t1) / (1 - isentropic_temperature_ratio(p2 / p1, g));
}

StaticState duct_state(double W, double A, double T, double P, Gas gas) {
    // `static_conditions` takes the pressure before the temperature, the reverse of the order
    // here.
    return static_conditions(W, A, P, T, hg(T, gas), phig(T, gas), gas).state;
}

double ReynoldsNo(double t, double p, double v, double l, Gas gas) {
    const double rho = p / (GasConstant(gas) * t);
    return rho * l * v / viscosity(t, gas.far);
}

FlightCondition ambient(double alt) {
    return intake(alt, 0, 0, 0, switches.ColdDay, switches.HotDay);
}

double WarFromRh(double rh, double t, double p) {
    const double vapour_pressure = rh / 100 * SaturatedWaterPressure(p, t);
    // 0.622 is the ratio of the molar masses of water and dry air. A vapour pressure of 1000 Pa in
    // air of 101000 Pa gives 0.622 * 1000 / 100000 = 0.00622.
    return 0.622 * vapour_pressure / (p - vapour_pressure);
}

double IdealBurnerExitTemp(double tin, double p, double far) {
    return IdealTemperature(fuel, tin, 0, 0, 0, far, p);
}

double QuadEqu(double a, double b, double c, double sign) {
    // For a = 1, b = -3, c = 2 the sign +1 gives 2 and -1 gives 1. A negative discriminant gives
    // NaN.
    return (-b + sign * std::sqrt(square(b) - 4 * a * c)) / (2 * a);
}

}  // namespace zuv::generic
