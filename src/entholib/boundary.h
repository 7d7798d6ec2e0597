#pragma once

// What stands between a host and the thermodynamics.

#include <limits>
#include <type_traits>

#include "Entholib.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::entholib {

/// Runs the body of an export. Nothing is thrown at the host: it gets NaN, or false, instead.
template <typename Body>
auto barrier(Body&& body) noexcept {
    using Result = decltype(body());
    try {
        return body();
    } catch (...) {
        if constexpr (!std::is_void_v<Result>) return std::numeric_limits<Result>::quiet_NaN();
    }
}

/// Writes to a variable of the host, unless there is none.
template <typename Target, typename Value>
void put(Target* target, Value value) {
    if (target != nullptr) *target = static_cast<Target>(value);
}

/// Reads a variable of the host; 0 when there is none.
inline double get(const double* source) {
    return source != nullptr ? *source : 0;
}

}  // namespace zuv::entholib
