#pragma once

// One-dimensional mixing of the core and the bypass stream at constant area: mass, energy and impulse are conserved,
// and both streams enter at the same static pressure.

#include "model/ZUV_Stations.h"

namespace zuv {

struct MixedFlow {
    double A63 = 0;   ///< hot inlet
    double A163 = 0;  ///< cold inlet
    double A64 = 0;
    StaticState hot;
    StaticState cold;
    Stream exit{};
    StaticState exit_static;

    Error error = Error::none;  ///< design
    /// Off-design: the total pressure that the cold stream needs to enter at the hot stream's static pressure,
    /// over the one it has, less 1.
    double mix_error = 0;
};

/// Sizes the mixer for the exit Mach number `XM64_ds` or, when that is 0, for the area `A64_ds`.
MixedFlow mix_streams(double A64_ds, double XM64_ds, const Stream& hot, const Stream& cold);

MixedFlow mix_off_design(double A63, double A163, const Stream& hot, const Stream& cold);

}  // namespace zuv
