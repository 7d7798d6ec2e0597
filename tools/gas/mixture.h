#pragma once

#include "gas/species.h"

namespace zuv::tools {

/// A mixture of fixed composition. These are totals, not specific values.
struct MixtureState {
    double moles = 0;
    double mass = 0;  ///< kg
    double cp = 0;    ///< J/K
    double h = 0;     ///< J, including the enthalpy of formation
    double s = 0;     ///< J/K at the standard pressure, without the entropy of mixing
};
MixtureState mixture_state(const PerSpecies& moles, double T);

/// Moles left when 1 kg of dry air with `war` kg of water burns `far` kg of kerosene completely.
/// Beyond the stoichiometric ratio the oxygen is negative, so the atoms still add up.
PerSpecies burnt_gas(double far, double war);

/// What enters a burner with 1 kg of dry air. Air, humidity and steam have the temperature `Tin`; the fuel and the
/// liquid water have the standard temperature.
struct Reactants {
    double Tin = 0;  ///< K
    double far = 0;  ///< fuel per dry air
    double war = 0;  ///< humidity per dry air
    double wfr = 0;  ///< liquid water per fuel
    double sfr = 0;  ///< steam per fuel
};

/// Their moles after complete combustion.
PerSpecies burnt_gas(const Reactants& reactants);

/// Their enthalpy including that of formation, J.
double enthalpy(const Reactants& reactants);

}  // namespace zuv::tools
