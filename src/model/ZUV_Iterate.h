#pragma once

// Entering and checking the rows of the design iteration.

#include <string_view>

namespace zuv {

// Each takes a descriptive text, and refuses outside design mode.
[[nodiscard]] bool set_variable(std::string_view s, int it_no);
[[nodiscard]] bool set_target(std::string_view s, int it_no);

enum class IterationFault { none = 0, unknown_name = 1, geometry_is_off = 2 };
[[nodiscard]] IterationFault CheckIterationVariables();

}  // namespace zuv
