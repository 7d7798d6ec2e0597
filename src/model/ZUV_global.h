#pragma once

// The one engine model of the process, in plain structs by topic.

#include "model/ZUV_Stations.h"
#include "model/catalogue.h"
#include "model/composed_values.h"
#include "model/configuration.h"
#include "model/cycle_state.h"
#include "model/iterations.h"
#include "model/limiters.h"
#include "model/units.h"

namespace zuv {

/// Before each pass: resets `PassState` and every station's properties but its area.
void ClearResults();

/// Puts every struct of this folder back to what it is in a library just loaded.
void clear_model();

}  // namespace zuv
