#pragma once

#include <string>

namespace zuv {

/// The explanation of an error number; empty for 0. Lines are separated by carriage returns.
std::string ErrorText(int Error_no);

}  // namespace zuv
