#include "maps/compressor.h"

#include <cmath>

namespace zuv::tools {
namespace {

constexpr double air_exponent = 3.5;  // gamma / (gamma - 1)

// How fast the slopes of a speed line change with beta. The flow levels off towards choke, the more so the faster
// the blades; the head levels off towards surge.
constexpr double design_flow_bend = 1.7;
constexpr double head_bend = -1.4;

/// The efficiency is best a little to the surge side of the backbone.
constexpr double best_beta_offset = 0.08;

/// Rises through the origin with slope 1; the slope grows by the factor exp(bend x), so it never changes sign.
double bent(double x, double bend) {
    return std::expm1(bend * x) / bend;
}

/// The speed as far as it still raises flow and head; 1 at the design speed.
double useful_speed(const Compressor& compressor, double speed) {
    constexpr double sharpness = 8;
    const auto limited = [&](double N) {
        return N / std::pow(1 + std::pow(N / compressor.choking_speed, sharpness), 1 / sharpness);
    };
    return limited(speed) / limited(1);
}

/// 0 at rest and 1 at the design speed; most of the change comes late, as the blade tips turn supersonic.
double compressibility(double speed) {
    return speed * speed * speed;
}

double at_speed(const OverSpeed& feature, double speed) {
    return feature.at_rest * std::pow(feature.at_design / feature.at_rest, compressibility(speed));
}

/// `head` is the isentropic temperature rise over the inlet temperature.
double pressure_ratio_of(double head) {
    return std::pow(1 + head, air_exponent);
}

/// The efficiency relative to the top of the island, at `x` in beta from the backbone.
double island(const Compressor& compressor, double speed, double x) {
    // Shock losses make it fall faster above the best speed than below, and stage mismatch slowly at low speed.
    const double off_speed = bent(speed - compressor.best_speed, 1.2);
    const double incidence = x - best_beta_offset;
    return 1 / (1 + compressor.speed_loss * off_speed * off_speed + compressor.incidence_loss * incidence * incidence);
}

}  // namespace

CompressorPoint compressor_point(const Compressor& compressor, double speed, double beta) {
    const double N = useful_speed(compressor, speed);
    const double design_head = std::pow(compressor.pressure_ratio, 1 / air_exponent) - 1;
    const double backbone_head = design_head * std::pow(N, compressor.head_exponent);
    const double relative_rise = (pressure_ratio_of(backbone_head) - 1) / (compressor.pressure_ratio - 1);
    const double backbone_flow = compressor.flow * std::pow(relative_rise, 1 / compressor.throttle_exponent);

    const double x = beta - compressor.beta;
    const double flow_change = -at_speed(compressor.flow_slope, N) * bent(x, design_flow_bend * compressibility(N));
    const double head_change = at_speed(compressor.head_slope, N) * bent(x, head_bend);
    return {
        .flow = backbone_flow * (1 + flow_change),
        .efficiency = compressor.efficiency * island(compressor, speed, x) / island(compressor, 1, 0),
        .pressure_ratio = pressure_ratio_of(backbone_head * (1 + head_change)),
    };
}

}  // namespace zuv::tools
