#include "model/ZUV_global.h"

namespace zuv {

void ClearResults() {
    static_cast<PassState&>(cycle) = PassState();
    for (TStation& station : Station) station.ClearOffDesign();
}

void clear_model() {
    start_afresh(catalogue);
    start_afresh(Station);
    start_afresh(composed);
    start_afresh(unit_system);
    start_afresh(mode);
    start_afresh(switches);
    start_afresh(engine);
    start_afresh(fuel);
    start_afresh(cycle);
    start_afresh(variable_geometry);
    start_afresh(auto_bleed);
    start_afresh(ansyn_factors);
    start_afresh(iterations);
    start_afresh(solver);
    start_afresh(limiters);
    start_afresh(schedules);
    ++names_revision;
}

NameScope name_scope() {
    NameScope scope{
        .names_revision = names_revision,
        .Design = mode.Design,
        .Transient = mode.Transient,
        .switch_values = {},
        .NumberofOptions = catalogue.NumberofOptions,
        .NumberOfStations = catalogue.NumberOfStations,
        .LevelOfDetail = mode.LevelOfDetail,
        .STestAn = static_cast<int>(switches.STestAn),
        .SMassF = static_cast<int>(switches.SMassF),
        .Variable_geometry = static_cast<int>(variable_geometry.Variable_geometry),
    };
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        scope.switch_values[m] = static_cast<signed char>(catalogue.option_data[m].switch_value);
    }
    return scope;
}

}  // namespace zuv
