// The turbofan's station set. The cycle knows the places of its switches and stations.

#include "cycle/ZUV_Xfanm.h"
#include "model/ZUV_Engines.h"

namespace zuv {
namespace {

// Stores the switch position in the model and also returns it, so a caller can set and test it in
// one expression.
template <typename Position>
Position take(Switch which, Position& variable) {
    return variable = static_cast<Position>(position_of(which));
}

void sized_by(Switch which, std::string_view station_name) {
    SetIsInput(station_name, behind_key(catalogue.option_data[static_cast<int>(which)].switch_name));
}

}  // namespace

void CheckStationsFanM() {
    // Starts from all stations present and open to input, so nothing remains from earlier switch
    // positions.
    for (TStation& each : Station) {
        each.Exists = each.IsInput = true;
        each.comment.clear();
    }

    const bool con_di = take(Switch::SNozzle, switches.SNozzle) == Nozzle::con_di;
    station(Plane::St9).Exists = con_di;
    // Must come before the calls of sized_by, because SetIsInput looks no further than this count.
    catalogue.NumberOfStations = static_cast<int>(con_di ? Plane::St9 : Plane::St8);

    const bool reheat = take(Switch::SReheat, switches.SReheat) != Reheat::none;
    station(Plane::St7).Exists = reheat;
    if (reheat) sized_by(Switch::SReheat, "St7");

    // From here on, each station whose size follows from a calculation loses its input and shows
    // the responsible switch's text as the reason.
    if (take(Switch::SLPCD, switches.SLPCD) == SpoolDesign::from_geometry) sized_by(Switch::SLPCD, "St2");
    if (take(Switch::SHPCD, switches.SHPCD) == SpoolDesign::from_geometry) sized_by(Switch::SHPCD, "St25");
    if (take(Switch::SEFFHT, switches.SEFFHT) == EfficiencyInput::calculated) sized_by(Switch::SEFFHT, "St45");
    if (take(Switch::SEFFLT, switches.SEFFLT) == EfficiencyInput::calculated) sized_by(Switch::SEFFLT, "St5");
}

}  // namespace zuv
