#pragma once

// The off-design outputs that place each operating point on its map. They hold the map's own values, moved by
// variable geometry but by no other correction, in the user's units.

#include "model/catalogue.h"
#include "model/units.h"

namespace zuv {

inline double& map_coordinate(int n) {
    return catalogue.od_data[od_group::map_coordinates].output[n].o_value;
}

/// A compressor has four outputs. The last two belong to a distorted sector and are not written.
inline void publish_compressor_point(Component compressor, double WRstd, double pqp) {
    const int first = 4 * (static_cast<int>(compressor) - 1) + 1;
    map_coordinate(first) = WRstd / unit_con(Unit::mass_flow);
    map_coordinate(first + 1) = pqp;
}

/// The turbines follow the four compressors, with five outputs each. `dhqt` is specific work over inlet temperature.
inline void publish_turbine_point(int TurbineNumber, double wr, double pqp, double XNR, double dhqt) {
    const int first = 17 + 5 * (TurbineNumber - 1);
    map_coordinate(first) = wr / unit_con(Unit::mass_flow);
    map_coordinate(first + 1) = pqp;
    map_coordinate(first + 2) = XNR;
    map_coordinate(first + 3) = XNR * wr / unit_con(Unit::mass_flow);
    map_coordinate(first + 4) = dhqt / unit_con(Unit::specific_heat);
}

}  // namespace zuv
