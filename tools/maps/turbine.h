#pragma once

namespace zuv::tools {

/// An axial turbine. At every speed beta 0 is the pressure ratio 1.15 and beta 0.5 that of the design point.
struct Turbine {
    // The design point.
    double speed;
    double flow;  ///< corrected, kg/s
    double pressure_ratio;
    double efficiency;  ///< isentropic

    /// flow^2 ~ 1 - pressure ratio^-ellipse_exponent: 2 is Stodola's law for many stages; fewer stages choke sooner.
    double ellipse_exponent;
    /// The ratio of blade speed to jet speed with the best efficiency, relative to that of the design point.
    double best_velocity_ratio;
};

struct TurbinePoint {
    double flow;  ///< corrected, kg/s
    double efficiency;
};

double turbine_pressure_ratio(const Turbine& turbine, double beta);
TurbinePoint turbine_point(const Turbine& turbine, double speed, double beta);

}  // namespace zuv::tools
