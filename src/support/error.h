#pragma once

namespace zuv {

/// What can go wrong in a calculation. The numbers are those that Entholib hands to its host and that
/// `ErrorText` explains. The file readers and the formula checker number their failures on their own.
enum class Error : int {
    none = 0,
    inlet_chokes = 1,
    station_mach_above_one = 2,
    mixer_area_too_small = 7,
    bypass_ratio_too_small = 9,
    burner_rise_too_small = 10,
    core_jet_too_slow = 11,
    mixer_size_missing = 15,
    mixer_size_given_twice = 16,
    fan_geometry_incomplete = 17,
    compressor_geometry_incomplete = 18,
    hpc_map_missing = 19,
    t4_not_achievable = 29,
    t7_not_achievable = 30,
    reheat_temperature_too_low = 31,
    reheat_chokes = 32,
    nozzle_pressure_ratio_too_low = 33,
    hot_mixer_inlet_sonic = 34,
    cold_mixer_inlet_sonic = 35,
    shock_in_nozzle = 40,
    turbine_design_failed = 80,
    unreadable_file = 99,
    measured_fuel_flow_missed = 101,
    measured_p44_missed = 102,
    measured_p5_missed = 104,
    test_analysis_with_turbine_design = 444,
    optimum_at_low_limit = 501,
    optimum_at_high_limit = 502,
    outside_lpc_map = 775,
    outside_ipc_map = 776,
    outside_hpc_map = 777,
    outside_hpt_map = 778,
    outside_ipt_map = 779,
    outside_lpt_map = 780,
    throat_wider_than_inlet = 800,
    no_valid_start_point = 900,
    fan_ratio_search_missed = 901,
    mixer_size_missed = 902,
    burner_temperature_not_achievable = 966,
    burner_search_failed = 967,
    fault = 999,  ///< a result that is not finite, or an iteration variable without influence
};

}  // namespace zuv
