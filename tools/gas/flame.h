#pragma once

#include "gas/mixture.h"

namespace zuv::tools {

/// Adiabatic flame temperature in K at the pressure `p` in Pa, the products being ideal gases in chemical equilibrium.
/// Throws when the iteration does not converge.
double flame_temperature(const Reactants& reactants, double p);

}  // namespace zuv::tools
