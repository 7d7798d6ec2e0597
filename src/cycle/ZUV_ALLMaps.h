#pragma once

// The set of component maps.

#include "cycle/turbomachine.h"
#include "model/catalogue.h"

namespace zuv {

struct MapRequest {
    bool standard = true;  ///< the standard file names and design points, not the model file's
    bool scaled = true;
    bool IgnoreMapReynoldsCorrections = false;  ///< keep the model file's Reynolds lines
};

/// Reads the maps that the engine needs and fits them to the design point. Gives the component whose map
/// failed, or none. The HPC's is not among them while the design flow is taken from that map.
[[nodiscard]] Component read_all_maps(MapRequest request);

/// The object of a component; null for none.
Turbomachine* turbomachine(Component component);

/// Copy the design map coordinates from the components to `MapReferencePt`, and back.
void StoreMapReferences();
void ReStoreMapReferences();

/// Puts all eight components back to what they are in a library just loaded.
void clear_components();

}  // namespace zuv
