#pragma once

// Flows and speeds referred to dry air on a standard day.

#include <cmath>

#include "model/ZUV_Stations.h"

namespace zuv {

inline constexpr double R_ref = 287.05;  ///< J/(kg K)

/// The square root of R T over its standard value.
inline double root_theta(double T, Gas gas) {
    return std::sqrt(std::abs(T / T_ref) * GasConstant(gas) / R_ref);
}

inline double corrected_flow(const Stream& stream) {
    return stream.W * root_theta(stream.T, stream.gas) / (stream.P / P_ref);
}

inline double physical_flow(double WRstd, double T, double P, Gas gas) {
    return WRstd * (P / P_ref) / root_theta(T, gas);
}

}  // namespace zuv
