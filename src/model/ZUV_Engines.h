#pragma once

// The catalogue of engine types. Each routine is about `engine.EngineType`.

#include <string_view>

namespace zuv {

std::string_view EngineName();
bool IsMixedTurbofan();
bool IsUnmixedTurbofan();

/// Reads the type's names file, if it has one; false when that fails.
[[nodiscard]] bool ReadNameFile(bool DesignInputSelection);
/// The same, and then the type's configuration.
[[nodiscard]] bool ReadNames(bool DesignInputSelection);

/// Fixes which stations exist with the switches as they stand.
void CheckStations();
/// The same for the turbofan, and which of its stations take their design inputs from the user.
void CheckStationsFanM();

/// Whether formulas may name the quantities of switch `m`.
bool selectable_for_output(int m);

}  // namespace zuv
