#pragma once

// The two-spool mixed-flow turbofan.

#include "cycle/ZUV_Cycle.h"

namespace zuv {

/// One pass from the intake to the nozzle. In design it sizes the engine; off-design it reads the maps at the
/// solver's variables and leaves the mismatches in `solver.It_error`.
PassOutcome Mixed_Turbofan();

/// Places in `solver.It_error`. The power-setting error follows the last that the layout has.
namespace matching {
inline constexpr int hpt_flow = 1;
inline constexpr int hpt_work = 2;
inline constexpr int nozzle = 3;
inline constexpr int lpt_flow = 4;
inline constexpr int mixer = 5;
inline constexpr int bypass_ratio = 6;
inline constexpr int lpt_pressure_ratio = 7;
inline constexpr int recirculation = 8;
inline constexpr int total_flow = 9;  ///< only with a booster map
}  // namespace matching

}  // namespace zuv
