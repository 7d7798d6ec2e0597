#pragma once

// The standard atmosphere, its cold and hot days, and humid air. Altitudes are geopotential.

namespace zuv {

inline constexpr double water_to_air_molar_mass = 0.622;

/// As the US Standard Atmosphere 1976 up to 20 km, but isothermal up to 25 km.
double standard_temperature(double alt);
double standard_pressure(double alt);
/// The inverse of `standard_pressure` up to 25 km.
double pressure_altitude(double pamb);

/// Offsets from the standard temperature.
double cold_day_offset(double alt);
double hot_day_offset(double alt);

/// The water-air ratio of air at the pressure `p` whose vapour has the partial pressure `p_vapour`.
constexpr double vapour_ratio(double p_vapour, double p) {
    return water_to_air_molar_mass * p_vapour / (p - p_vapour);
}

/// The water-air ratio at a relative humidity in percent. Above 100 it is that of saturation, scaled.
double war_from_humidity(double humid, double t, double p);

}  // namespace zuv
