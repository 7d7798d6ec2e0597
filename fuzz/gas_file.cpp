// The gas-property file, and the fuel list if a form feed and its text follow.

#include "harness/engine.h"

void zuv::fuzz::run(std::string_view input) {
    const std::size_t mark = input.find('\f');
    if (mark == std::string_view::npos) return try_file("Standard.prp", input);

    provide_small_engine();
    {
        const Replacement properties("Standard.prp", input.substr(0, mark));
        const Replacement list("Fuels.fpx", input.substr(mark + 1));
        calculate_with_files();
    }
    require_recovery(input);
}
