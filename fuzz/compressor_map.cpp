// A compressor map. One that is accepted becomes the fan's, the booster's or the HP compressor's.

#include "cycle/ZUV_Compressors.h"
#include "harness/engine.h"

void zuv::fuzz::run(std::string_view input) {
    provide_small_engine();
    provide(HPC.map_name = "other.MAP", input);
    if (HPC.read_compr_map_from_File() != MapError::none) return;

    constexpr const char* places[] = {"LPC01.MAP", "IPC01.MAP", "HPC01.MAP"};
    try_file(places[input.size() % std::size(places)], input);
}
