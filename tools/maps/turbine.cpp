#include "maps/turbine.h"

#include <cmath>

namespace zuv::tools {
namespace {

constexpr double lowest_pressure_ratio = 1.15;
constexpr double design_beta = 0.5;
constexpr double gas_exponent = 0.24;  // (gamma - 1) / gamma

/// The share of the flow that the rotor holds back at the design speed.
constexpr double rotor_blockage = 0.02;
/// Curvature of the efficiency over the logarithm of the isentropic work: the blades suit one Mach number.
constexpr double mach_loss = 0.03;

/// The isentropic temperature drop over the inlet temperature.
double head_of(double pressure_ratio) {
    return 1 - std::pow(pressure_ratio, -gas_exponent);
}

/// Flow and efficiency up to a factor each; `N` is relative to the design speed.
TurbinePoint shape(const Turbine& turbine, double N, double pressure_ratio) {
    const double head = head_of(pressure_ratio) / head_of(turbine.pressure_ratio);
    const double nu = N / std::sqrt(head) / turbine.best_velocity_ratio;
    // Like the parabola nu (2 - nu) of a simple stage about its top, but positive at any velocity ratio.
    const double blading = 2 * nu / (1 + nu * nu);
    return {
        .flow = std::sqrt(1 - std::pow(pressure_ratio, -turbine.ellipse_exponent)) * (1 - rotor_blockage * N * N),
        .efficiency = blading / (1 + mach_loss * std::log(head) * std::log(head)),
    };
}

}  // namespace

double turbine_pressure_ratio(const Turbine& turbine, double beta) {
    return std::lerp(lowest_pressure_ratio, turbine.pressure_ratio, beta / design_beta);
}

TurbinePoint turbine_point(const Turbine& turbine, double speed, double beta) {
    const TurbinePoint design = shape(turbine, 1, turbine.pressure_ratio);
    const TurbinePoint point = shape(turbine, speed / turbine.speed, turbine_pressure_ratio(turbine, beta));
    return {
        .flow = turbine.flow * point.flow / design.flow,
        .efficiency = turbine.efficiency * point.efficiency / design.efficiency,
    };
}

}  // namespace zuv::tools
