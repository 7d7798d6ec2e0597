// Writes the sample component maps. The library scales each map to the engine's design point, so the shapes matter
// here and the sizes do not. Each design point lies at the beta and speed where the library looks for it.

#include <vector>

#include "common/output.h"
#include "maps/map_file.h"

namespace zuv::tools {
namespace {

// The nozzle is the fan's throttle. Flight speed moves the low-power operating line far towards choke, so the slow
// speed lines are long.
constexpr Compressor fan = {
    .beta = 0.5,
    .flow = 100,
    .pressure_ratio = 2.5,
    .efficiency = 0.88,
    .head_exponent = 2.1,
    .throttle_exponent = 2.7,
    .choking_speed = 1.15,
    .flow_slope = {.at_rest = 0.9, .at_design = 0.1},
    .head_slope = {.at_rest = 0.8, .at_design = 0.25},
    .best_speed = 0.85,
    .speed_loss = 0.7,
    .incidence_loss = 0.6,
};

// The hub of the same rotor: slower blades do less work and feel the throttle less. Its flow is not used.
constexpr Compressor inner_fan = [] {
    Compressor hub = fan;
    hub.pressure_ratio = 2.2;
    hub.efficiency = 0.87;
    hub.head_slope = {.at_rest = 0.6, .at_design = 0.22};
    hub.speed_loss = 0.5;
    hub.incidence_loss = 0.5;
    return hub;
}();

// The flow that the core swallows falls faster than the speed of the low-pressure spool.
constexpr Compressor booster = {
    .beta = 0.4,
    .flow = 40,
    .pressure_ratio = 2.0,
    .efficiency = 0.88,
    .head_exponent = 2.1,
    .throttle_exponent = 1.55,
    .choking_speed = 1.2,
    .flow_slope = {.at_rest = 0.6, .at_design = 0.12},
    .head_slope = {.at_rest = 0.6, .at_design = 0.24},
    .best_speed = 0.9,
    .speed_loss = 0.6,
    .incidence_loss = 0.45,
};

// The choked turbine is the throttle, and the burner's temperature ratio falls with the speed.
constexpr Compressor hp_compressor = {
    .beta = 0.5,
    .flow = 25,
    .pressure_ratio = 9,
    .efficiency = 0.86,
    .head_exponent = 2.4,
    .throttle_exponent = 1.7,
    .choking_speed = 1.12,
    .flow_slope = {.at_rest = 0.45, .at_design = 0.07},
    .head_slope = {.at_rest = 0.5, .at_design = 0.22},
    .best_speed = 0.9,
    .speed_loss = 0.9,
    .incidence_loss = 0.4,
};

constexpr Turbine hp_turbine = {
    .speed = 1.0,
    .flow = 6,
    .pressure_ratio = 3.2,
    .efficiency = 0.89,
    .ellipse_exponent = 3.5,
    .best_velocity_ratio = 1.1,
};

constexpr Turbine lp_turbine = {
    .speed = 1.1,
    .flow = 16,
    .pressure_ratio = 3.0,
    .efficiency = 0.91,
    .ellipse_exponent = 2.6,
    .best_velocity_ratio = 1.05,
};

std::vector<DataFile> map_files() {
    return {
        {"LPC01.MAP", map_file("Sample fan", fan)},
        {"LPC02.MAP", map_file("Sample inner fan", inner_fan)},
        {"IPC01.MAP", map_file("Sample booster", booster)},
        {"HPC01.MAP", map_file("Sample high-pressure compressor", hp_compressor)},
        {"HPT01.MAP", map_file("Sample high-pressure turbine", hp_turbine)},
        {"LPT01.MAP", map_file("Sample low-pressure turbine", lp_turbine)},
    };
}

}  // namespace
}  // namespace zuv::tools

int main(int argc, char** argv) {
    return zuv::tools::run_generator(argc, argv, zuv::tools::map_files);
}
