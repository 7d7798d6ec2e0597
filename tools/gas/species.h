#pragma once

#include <array>

namespace zuv::tools {

/// The gas constant that goes with the species' coefficients, J/(mol K).
inline constexpr double Ru = 8.314510;
/// Pressure of the standard state, Pa.
inline constexpr double p_standard = 100000;
/// Temperature of the standard state, K.
inline constexpr double t_standard = 298.15;

namespace element {
enum : int { C, H, O, N, Ar, count };
}

/// These twelve give the flame temperature of kerosene in air within 0.1 K up to 2900 K.
namespace species {
enum : int { N2, O2, Ar, CO2, H2O, CO, H2, OH, H, O, NO, N, count };
}

using PerElement = std::array<double, element::count>;
using PerSpecies = std::array<double, species::count>;

/// Atoms in one molecule of species `j`.
const PerElement& atoms(int j);

/// Mass of the given moles of atoms, kg.
double mass_of(const PerElement& moles);

/// An ideal gas at the standard pressure, without dimensions. The enthalpy includes that of formation.
struct StandardState {
    double cp;  ///< cp / Ru
    double h;   ///< h / (Ru T)
    double s;   ///< s / Ru
};

/// All species at `T` in K, from 200 K to 6000 K.
std::array<StandardState, species::count> standard_states(double T);

}  // namespace zuv::tools
