// What the inputs and switches are given when the model file has left them open.

#include "model/ZUV_Tools1.h"
#include "model/configuration.h"
#include "model/model_file/model_file.h"
#include "model/units.h"

namespace zuv {
namespace {

struct FixedDefault {
    std::string_view key;
    double value;
};
constexpr FixedDefault scaling_defaults[] = {{"W25Rscal", 1.0}, {"e253scal", 0.9}, {"P325scal", 10.0}};

/// No fuel has less than 1000 BTU/lb, so a smaller heating value is meant in thousands.
void scale_heating_value() {
    const double FHV = get_input_value(heating_value_key);
    if (!unit_system.SI && FHV < 1000) set_value(heating_value_key, FHV * 1000);
}

/// True when one of the inputs has neither a value nor a default.
bool apply_defaults(std::span<Input> inputs) {
    bool missing = false;
    for (Input& input : inputs) {
        const bool undefined = is_undefined(input.i_value);
        if (undefined && is_undefined(input.default_value)) missing = true;
        if (undefined || (mode.LevelOfDetail == 0 && input.Usedflt == 1)) input.i_value = input.default_value;
    }
    return missing;
}

/// As `apply_defaults`, but only the switch's present position can lack data.
bool complete_option(int m) {
    option& the_switch = catalogue.option_data[m];
    if (mode.LevelOfDetail != 0) {
        the_switch.switch_visible = 1;
        for (int& used : the_switch.switch_used.first(the_switch.switch_positions)) used = 1;
    }
    keep_to_offered_position(the_switch);

    bool missing = false;
    for (int p = 1; p <= the_switch.switch_positions; ++p) {
        if (apply_defaults(catalogue.i_data[m][p].inputs()) && p == the_switch.switch_value) missing = true;
    }
    return missing;
}

}  // namespace

void keep_to_offered_position(option& the_switch) {
    if (mode.LevelOfDetail == 0 && !the_switch.offered()) the_switch.switch_value = 1;
}

bool CheckInputData() {
    scale_heating_value();
    for (const FixedDefault& input : scaling_defaults) {
        if (is_undefined(get_input_value(input.key))) set_value(input.key, input.value);
    }

    bool missing = apply_defaults(catalogue.Basic_Data.inputs());
    for (odData& group : catalogue.od_data) apply_defaults(group.inputs());
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        if (complete_option(m)) missing = true;
    }
    return missing;
}

}  // namespace zuv
