#pragma once

namespace zuv::tools {

/// A feature of the speed lines that changes as the flow through the blades becomes compressible.
struct OverSpeed {
    double at_rest;
    double at_design;
};

/// An axial compressor described by a backbone, the line through the design point on which it usually runs, and by
/// the shape of the speed lines that cross it. Beta 0 is the choke side and beta 1 is surge.
struct Compressor {
    // The design point, at speed 1.
    double beta;
    double flow;  ///< corrected, kg/s
    double pressure_ratio;
    double efficiency;  ///< isentropic

    // The backbone.
    double head_exponent;      ///< isentropic head ~ speed^head_exponent; above 2 where stators close at part speed
    double throttle_exponent;  ///< pressure ratio - 1 ~ flow^throttle_exponent; 2 for an orifice
    double choking_speed;      ///< about which the inlet chokes and the speed lines crowd together

    // The speed lines, at the backbone.
    OverSpeed flow_slope;  ///< -d ln(flow) / d beta
    OverSpeed head_slope;  ///< d ln(head) / d beta

    // The efficiency island.
    double best_speed;
    double speed_loss;      ///< curvature of the efficiency over speed
    double incidence_loss;  ///< curvature of the efficiency over beta
};

struct CompressorPoint {
    double flow;  ///< corrected, kg/s
    double efficiency;
    double pressure_ratio;
};

/// Flow falls and pressure ratio rises with beta everywhere: no speed line is ever quite vertical or flat.
CompressorPoint compressor_point(const Compressor& compressor, double speed, double beta);

}  // namespace zuv::tools
