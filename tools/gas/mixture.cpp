#include "gas/mixture.h"

namespace zuv::tools {
namespace {

// Mole fractions of N2, O2, Ar and CO2 (S. Gordon, 1982).
constexpr PerSpecies dry_air = {0.780840, 0.209476, 0.009365, 0.000319};

// C12H23 + 17.75 O2 -> 12 CO2 + 11.5 H2O
constexpr PerElement kerosene = {12, 23};
constexpr PerSpecies kerosene_reaction = {0, -17.75, 0, 12, 11.5};
constexpr double lower_heating_value = 43.124e6;  // J/kg at the standard temperature

constexpr double h_liquid_water = -285830;  // J/mol at the standard temperature

double water_moles(double mass) {
    return mass / mass_of(atoms(species::H2O));
}

/// The fuel's enthalpy of formation in J/kg follows from its heating value.
double fuel_enthalpy() {
    return lower_heating_value + mixture_state(kerosene_reaction, t_standard).h / mass_of(kerosene);
}

}  // namespace

MixtureState mixture_state(const PerSpecies& moles, double T) {
    const auto states = standard_states(T);
    MixtureState mixture;
    for (int j = 0; j < species::count; ++j) {
        mixture.moles += moles[j];
        mixture.mass += moles[j] * mass_of(atoms(j));
        mixture.cp += moles[j] * Ru * states[j].cp;
        mixture.h += moles[j] * Ru * T * states[j].h;
        mixture.s += moles[j] * Ru * states[j].s;
    }
    return mixture;
}

PerSpecies burnt_gas(double far, double war) {
    static const double air_moles = 1 / mixture_state(dry_air, t_standard).mass;
    const double fuel_moles = far / mass_of(kerosene);
    PerSpecies moles{};
    for (int j = 0; j < species::count; ++j) moles[j] = air_moles * dry_air[j] + fuel_moles * kerosene_reaction[j];
    moles[species::H2O] += water_moles(war);
    return moles;
}

PerSpecies burnt_gas(const Reactants& reactants) {
    const auto& [Tin, far, war, wfr, sfr] = reactants;
    return burnt_gas(far, war + far * (wfr + sfr));
}

double enthalpy(const Reactants& reactants) {
    static const double h_fuel = fuel_enthalpy();
    const auto& [Tin, far, war, wfr, sfr] = reactants;
    return mixture_state(burnt_gas(0, war + far * sfr), Tin).h + far * h_fuel + water_moles(far * wfr) * h_liquid_water;
}

}  // namespace zuv::tools
