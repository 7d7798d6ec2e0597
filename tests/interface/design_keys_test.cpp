// The model-file keys of the design exports' arguments, and what SetPar_DS writes besides them, as docs/zuvlib.md
// lists them: a model file that holds those values is the engine that the exports make.

#include <cmath>
#include <iterator>
#include <tuple>

#include "interface/host_fixture.h"

namespace zuv::test {
namespace {

using DesignKeys = Host;

/// The keys of Set_TestData_DS's parameters and of SetPar_DS's arguments, in the order of the exports.
constexpr const char* parameter_keys[] = {"ZW2Rstd", "T4_des", "BPR_des",  "ZP3q25",  "Ze253is",
                                          "ZP21q2",  "ZP13q2", "Ze221is",  "Ze213is", "Ze444is",
                                          "Ze455is", "P16q13", "ECoreByp", "CFG8",    "ang8ds"};
constexpr const char* argument_keys[] = {"P25q21",   "P45q44_r", "e34ds",    "WClN1_HT", "WClR1_HT", "WClN1_LT",
                                         "WClR1_LT", "PWX",      "e_mech_H", "e_mech_L", "P4q3",     "P6q5",
                                         "P63q6ds",  "P163q16",  "P8q64",    "e_mix",    "XM64_ds"};
static_assert(std::size(parameter_keys) == std::tuple_size_v<Fifteen>);
static_assert(std::size(argument_keys) == std::tuple_size_v<decltype(Engine::others)>);

/// Each value that SetPar_DS writes, and another for the model file to hold in its place.
struct Fixed {
    const char* key;
    double value;
    double other;
};
constexpr Fixed fixed[] = {
    {"ZP2q1", -0.99, -0.97}, {"SP2q1Byp", 1, 0.8},   {"B_Map", 0, 1},        {"e34C", 1.6, 2.2},
    {"FHV", 42.9, 43.5},     {"BldLoc", 0, 1},       {"WBLDq21", 0, 0.03},   {"hr_hdbld", 0, 0.5},
    {"WLkBq25", 0, 0.01},    {"ZWBLD", 0, 0.5},      {"ZWBLq25", 0, 0.01},   {"Hr_bld", 1, 0.7},
    {"Wreciq25", 0, 0.01},   {"hr_reci", 1, 0.7},    {"stg_HPT", 1, 2},      {"WClN2_HT", 0, 0.01},
    {"WClR2_HT", 0, 0.01},   {"dmCl_HT", 0, 0.4},    {"stg_LPT", 1, 2},      {"WClN2_LT", 0, 0.005},
    {"WClR2_LT", 0, 0.005},  {"HNGV_LPT", 0.6, 0.4}, {"Hr_LPT_C", 0.6, 0.4}, {"WLkLPq25", 0, 0.01},
    {"WLkByp", 0, 0.01},     {"ECoolAir", 0, 0.2},   {"EBldAir", 0, 0.2},    {"A64_ds", 0, 0.6},
    {"ZT1", 288, 300},       {"ZP1", 70, 90},        {"ZPamb", 70, 85},      {"ZhumidTB", 0, 60},
    {"SNozzle", 1, 2},       {"A9qA8_a", 0, 1.1},    {"A9qA8_b", 0, 0.05},   {"A9qA8_c", 0, 0.02},
    {"SNzCalc", 1, 2},       {"ZCFG8", 1, 0.98},     {"ZCD8", 1, 0.95},
};

Settings engine_keys(const Engine& engine) {
    Settings settings;
    for (std::size_t k = 0; k < engine.parameters.size(); ++k)
        settings.emplace_back(parameter_keys[k], engine.parameters[k]);
    for (std::size_t k = 0; k < engine.others.size(); ++k) settings.emplace_back(argument_keys[k], engine.others[k]);
    return settings;
}

/// The design point, the point that the preparation solves, and one at part load.
struct Points {
    DesignPoint design;
    OffDesignPoint prepared;
    OffDesignPoint part;
};

/// With `engine`, the host calls the exports; without, the model file is all.
Points points(const Engine* engine) {
    EXPECT_EQ(init(), 0);
    if (engine != nullptr) set_engine(*engine);
    const DesignPoint design = design_point();
    prepare_OD();
    const OffDesignPoint prepared = off_design_result();
    return {design, prepared, off_design_point(70, 288, 70, 0.7 * design[ds::P3])};
}

template <std::size_t N>
void expect_same(const char* point, const Results<N>& actual, const Results<N>& expected) {
    SCOPED_TRACE(point);
    ASSERT_EQ(expected.status, 0);
    EXPECT_EQ(actual.status, 0);
    for (std::size_t k = 0; k < N; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-7 * std::abs(expected[k])) << k;
}

/// Whether two runs differ in a status or by more than their last digits in a result.
bool differ(const Points& one, const Points& other) {
    const auto apart = [](const auto& a, const auto& b) {
        if (a.status != b.status) return true;
        for (std::size_t k = 0; k < a.values.size(); ++k) {
            if (!(std::abs(a[k] - b[k]) <= 1e-7 * std::abs(b[k]))) return true;
        }
        return false;
    };
    return apart(one.design, other.design) || apart(one.prepared, other.prepared) || apart(one.part, other.part);
}

TEST_F(DesignKeys, AModelFileWithTheListedValuesIsTheEngineThatTheExportsMake) {
    // An engine unlike the sample's, so that a key that is not read shows.
    Engine engine = sample_engine;
    for (double& value : engine.parameters) value *= 0.97;
    for (double& value : engine.others) value *= 0.97;
    engine.parameters[par::ECoreByp] = 0.05;

    Settings others;
    for (const Fixed& input : fixed) others.emplace_back(input.key, input.other);
    others.emplace_back("XM64_ds", 0.0);  // the mixer sized by its area instead
    set_inputs(others);
    const Points made = points(&engine);

    Settings listed = engine_keys(engine);
    for (const Fixed& input : fixed) listed.emplace_back(input.key, input.value);
    restore_model();
    set_inputs(listed);
    const Points kept = points(nullptr);

    expect_same("design", kept.design, made.design);
    expect_same("prepared", kept.prepared, made.prepared);
    expect_same("part load", kept.part, made.part);
}

TEST_F(DesignKeys, EachListedKeyIsReadFromTheModelFile) {
    // Most of the values that SetPar_DS writes are the defaults too, so a key that the model file does not read would
    // go unseen above. Among the other values, each key set back to its listed value alone changes the engine.
    Settings others;
    for (const Fixed& input : fixed) others.emplace_back(input.key, input.other);
    others.emplace_back("XM64_ds", 0.0);
    set_inputs(others);
    const Points all_others = points(nullptr);
    ASSERT_EQ(all_others.design.status, 0);
    ASSERT_EQ(all_others.part.status, 0);

    for (const Fixed& input : fixed) {
        SCOPED_TRACE(input.key);
        restore_model();
        set_inputs(others);
        set_inputs({{input.key, input.value}});
        EXPECT_TRUE(differ(points(nullptr), all_others));
    }
}

}  // namespace
}  // namespace zuv::test
