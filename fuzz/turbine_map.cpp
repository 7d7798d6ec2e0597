// A turbine map. One that is accepted becomes the HP or the LP turbine's.

#include "cycle/ZUV_turbines.h"
#include "harness/engine.h"

void zuv::fuzz::run(std::string_view input) {
    provide_small_engine();
    provide(HPT.map_name = "other.MAP", input);
    if (HPT.ReadMapFromFile() != MapError::none) return;

    try_file(input.size() % 2 == 0 ? "HPT01.MAP" : "LPT01.MAP", input);
}
