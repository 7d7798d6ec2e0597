// The names file.

#include "harness/engine.h"

void zuv::fuzz::run(std::string_view input) {
    try_file("MTURBFAN.NMS", input);
}
