// The engine model file, with the map settings that only a caller below the exports asks for.

#include "harness/engine.h"
#include "model/ZUV_Diskop.h"
#include "offdesign/ZUV_Tit_menu.h"

void zuv::fuzz::run(std::string_view input) {
    try_file("cycle design.CYM", input);
    if (input.find("[HPT]") == std::string_view::npos) return;

    FreeCreated();
    provide("other.CYM", input);
    require(TTitleMenu::FormActivate(), "the sound files are read");
    ReadFromIniFile("other.CYM", MapSettings::if_named);
}
