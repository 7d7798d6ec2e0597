// Writing an input by name. A map reference point also goes to its component.

#include <cmath>

#include "cycle/ZUV_ALLMaps.h"
#include "model/ZUV_Tools1.h"
#include "model/catalogue_search.h"

namespace zuv {
namespace {

/// The load compressor's switch and inputs are held twice, and both copies change.
void set_option(const CatalogueEntry& entry, double value) {
    option& owner = catalogue.option_data[entry.owner];
    const bool is_load_option = entry.owner == catalogue.LoadOptionIndex;
    if (entry.value != nullptr) {
        *entry.value = value;
        if (is_load_option) catalogue.load_i_data[owner.switch_value].input[entry.index].i_value = value;
    } else if (std::isfinite(value) && is_switch_position(nearest_integer(value))) {
        owner.switch_value = nearest_integer(value);
        if (is_load_option) catalogue.load_option.switch_value = owner.switch_value;
    }
}

}  // namespace

void set_value(std::string_view name, double value) {
    using enum Domain;
    const NameMatch matches(name.size() > short_name_length ? trim_right(name) : name);
    const auto entry =
        find_entry({basic_inputs, off_design_inputs, switches_and_inputs, station_inputs, map_references},
                   [&](const CatalogueEntry& candidate) { return matches(candidate.name); });
    if (!entry) return;

    if (entry->domain == switches_and_inputs) {
        set_option(*entry, value);
    } else {
        *entry->value = value;
        if (entry->domain == map_references) ReStoreMapReferences();
    }
}

}  // namespace zuv
