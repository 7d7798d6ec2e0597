#pragma once

#include <string>

#include "maps/compressor.h"
#include "maps/turbine.h"

namespace zuv::tools {

/// The text of a map file. The surge line of a compressor is its beta 1 line.
std::string map_file(const std::string& title, const Compressor& compressor);
std::string map_file(const std::string& title, const Turbine& turbine);

}  // namespace zuv::tools
