/*
 * Computes temperature, pressure and humidity of the atmosphere from laws that change at 11000 and
 * 25000 m. The cold-day and hot-day offsets come from tables of straight lines and are left for
 * the caller to add. Humidity needs the gas properties to have been read, except for dry air,
 * which returns before the saturation pressure is asked for.
 */
#include "thermo/atmosphere.h"

#include <cmath>
#include <span>

#include "support/numbers.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv {
namespace {

constexpr double tropopause = 11000;
constexpr double T_tropopause = 216.65;
constexpr double P_tropopause = 22632.04;
constexpr double isothermal_top = 25000;

/// From its altitude up to the next band's, the offset is `constant` + `slope` alt. The first has no lower end.
struct Band {
    double from;
    double constant;
    double slope;
};

constexpr Band cold_day[] = {
    {0, -66.1, 0.0297},
    {1080.2, -41.04, 0.0065143},
    {3376.9, -20.4, 0.0002},
    {9484.1, -79.8333, 0.0064666},
    {11000, -8.7, 0},
    {12891, 109.25, -0.00915},
    {15306, -30.8, 0},
    {18563, -119.9, 0.0048},
    {22170, -1.666, -0.0005333},
    {25000, 78, -0.00372},
};
constexpr Band hot_day[] = {
    {0, 24.4, -0.0004},        {11000, 82.7, -0.0057}, {12047, 4.1, 0.0008},
    {15306, 10.622, 0.000374}, {20000, -6.3, 0.00122}, {25000, 62.2, -0.00152},
};

// The bands must rise in altitude, and a limit belongs to the band above it. A cold day at 2000 m
// gives -41.04 + 0.0065143 * 2000 = -28.01 K.
double offset_in(std::span<const Band> profile, double alt) {
    while (profile.size() > 1 && alt >= profile[1].from) profile = profile.subspan(1);
    return profile[0].constant + profile[0].slope * alt;
}

}  // namespace

double standard_temperature(double alt) {
    if (alt < tropopause) return T_ref - 6.5 * alt / 1000;
    if (alt <= isothermal_top) return T_tropopause;
    return T_tropopause + 3 * (alt - isothermal_top) / 1000;
}

double standard_pressure(double alt) {
    if (alt < tropopause) return P_ref * RaiseXtoE(1 - 2.25577e-5 * alt, 5.25588);
    if (alt <= isothermal_top) return P_tropopause * std::exp(0.0001576885 * (tropopause - alt));
    // 2488.6 Pa is what the isothermal law reaches at 25000 m, so the pressure does not jump
    // there.
    return 2488.6 * RaiseXtoE(T_tropopause / standard_temperature(alt), 11.8);
}

double pressure_altitude(double pamb) {
    // Factors and exponents here are close to the reciprocals of those in standard_pressure;
    // change both together.
    if (pamb > P_tropopause) return 44330.48 * (1 - RaiseXtoE(pamb / P_ref, 0.1902632));
    return tropopause + 6341.58 * std::log(P_tropopause / pamb);
}

double cold_day_offset(double alt) {
    return offset_in(cold_day, alt);
}

double hot_day_offset(double alt) {
    return offset_in(hot_day, alt);
}

double war_from_humidity(double humid, double t, double p) {
    if (humid == 0) return 0;
    const double psat = SaturatedWaterPressure(p, t);
    // Above saturation the ratio is scaled instead of the vapour pressure, which could otherwise
    // approach p and blow up the quotient. Both branches agree at 100.
    return humid < 100 ? vapour_ratio(psat * humid / 100, p) : vapour_ratio(psat, p) * (humid / 100);
}

}  // namespace zuv
