#pragma once

// Defined start states of the model.

namespace zuv {

/// The defaults of the whole model, components included.
void InitializeData();
void ResetAnsynFactors();
/// Resets the model for its engine type and reads the type's names file; false when that cannot be read.
[[nodiscard]] bool InitializeEngineType();

}  // namespace zuv
