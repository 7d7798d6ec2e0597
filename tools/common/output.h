#pragma once

#include <string>
#include <vector>

namespace zuv::tools {

/// `value` with a fixed number of decimals, right-aligned in `width` columns. Throws when it is not finite or does
/// not fit.
std::string field(double value, int width, int decimals);

struct DataFile {
    std::string name;
    std::string text;
};

/// The main program of a generator: writes the files that `generate` gives into the folder named by the one argument.
int run_generator(int argc, char** argv, std::vector<DataFile> (*generate)());

}  // namespace zuv::tools
