#pragma once

// The user's units. The catalogue holds its values in SI (with kPa, and K or degrees C) or in US units (with R or
// degrees F); the cycle computes in K, Pa, kg/s, m and J/kg.

#include <array>
#include <string_view>

namespace zuv {

inline constexpr int NumberofConversionFactors = 38;
inline constexpr double ZeroC = 273.15;

/// Index of a unit letter in `conv` and `unit_con`; 0 stands for no conversion.
constexpr int conversion_index(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
    const std::size_t place = std::string_view("yadefghijkl").find(letter);
    return place == std::string_view::npos || letter == 'i' ? 0 : 27 + static_cast<int>(place);
}

/// The unit letters that the code converts by, as their indices.
enum class Unit {
    none = 0,
    length = conversion_index('A'),
    temperature_difference = conversion_index('B'),
    mass_flow = conversion_index('C'),
    power = conversion_index('D'),
    force = conversion_index('E'),
    fuel_consumption = conversion_index('F'),
    velocity = conversion_index('G'),
    pressure = conversion_index('H'),
    area = conversion_index('I'),
    diameter = conversion_index('J'),
    specific_heat = conversion_index('K'),
    area_speed_squared = conversion_index('L'),
    clearance = conversion_index('M'),
    torque = conversion_index('N'),
    flow_per_area = conversion_index('O'),
    specific_power = conversion_index('Q'),
    density = conversion_index('R'),
    enthalpy = conversion_index('S'),
    specific_work = conversion_index('V'),
    per_temperature = conversion_index('Y'),
    viscosity = conversion_index('y'),
};

struct UnitSystem {
    bool SI = true;
    bool Kelvin = true;   ///< in SI: K, not degrees C
    bool Rankine = true;  ///< in US units: R, not degrees F

    bool operator==(const UnitSystem&) const = default;
};
/// The units in force: the model's, but for the time of a generic-function call those of the formulas.
inline UnitSystem unit_system;

/// One US unit in SI units, by index.
extern const std::array<double, NumberofConversionFactors + 1> conv;

/// The user's unit in SI units (pressures in kPa). It follows `unit_system` by itself.
inline double unit_con(Unit unit) {
    return unit_system.SI ? 1.0 : conv[static_cast<std::size_t>(unit)];
}

/// A temperature in the user's unit to K, and back.
inline double US_to_SI(double T) {
    if (unit_system.SI) return unit_system.Kelvin ? T : T + ZeroC;
    return (unit_system.Rankine ? T : T + 459.67) * 0.55555555;
}
inline double SI_to_US(double T) {
    if (unit_system.SI) return unit_system.Kelvin ? T : T - ZeroC;
    return unit_system.Rankine ? 1.8 * T : 1.8 * T - 459.67;
}

/// A pressure in the user's unit to Pa, and back.
inline double pressure_to_SI(double P) {
    return P * unit_con(Unit::pressure) * 1000;
}
inline double pressure_to_user(double P) {
    return P * 0.001 / unit_con(Unit::pressure);
}

/// The label of the unit of a catalogue name, or of a unit letter given alone; empty when there is none.
std::string_view units(std::string_view name);

/// What a map's flows are divided by, for the mass-flow unit codes 0 to 7; 0 leaves them as they are.
inline constexpr std::array<double, 8> UnitFactors = {0.0, 1.0, 0.16753, 2.20462262, 3.4165, 0.0, 0.0, 0.0};

}  // namespace zuv
