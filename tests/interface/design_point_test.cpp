// The design point as a host sees it: its numbers, their units, and the match to measured values.

#include <cmath>
#include <vector>

#include "host_fixture.h"

namespace zuv::test {
namespace {

using Design = Host;

// Three engines computed with NASA pyCycle: fuel flow with the gas in equilibrium, the rest with a fixed composition.
constexpr std::size_t compared[] = {ds::W2,  ds::WF,  ds::FN,  ds::T21, ds::P21, ds::T13, ds::P13,
                                    ds::T3,  ds::P3,  ds::T41, ds::P44, ds::T45, ds::T5,  ds::P5,
                                    ds::P16, ds::T64, ds::P64, ds::A8,  ds::XM8};
// `results` runs parallel to `compared`, which also sets its length; a new entry in one needs its
// value at the same place in the other.
struct Reference {
    Engine engine;
    std::array<double, std::size(compared)> results;
};
// The first engine has no cooling air, so its T41 equals its T4 of 1450. The second is cooled and
// falls from 1800 to 1733.236. The third, at a bypass ratio of 4.8, is the one whose nozzle does
// not choke: XM8 is 0.8368817.
constexpr Reference references[] = {
    {{{60, 1450, 1, 7, 0.86, 2.5, 3.01, 0.87, 0.88, 0.89, 0.9, 1, 0, 1, 0},
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0.25}},
     {41.04695, 0.4434381, 25.8458, 386.779, 173.25, 408.6155, 208.593, 707.6217, 1212.75, 1450, 451.8806, 1185.597,
      1005.159, 208.367, 208.593, 724.2737, 207.8824, 0.1341967, 1}},
    {{{110, 1800, 0.45, 6.8, 0.855, 3.9, 4.26, 0.85, 0.86, 0.885, 0.895, 0.965, 0, 1, 0},
      {0.99, 0.985, 1, 0.07, 0.05, 0.02, 0.012, 120, 0.992, 0.996, 0.955, 0.98, 0.99, 0.992, 0.98, 1, 0.3}},
     {75.25275, 1.358732, 60.86942, 448.0067, 270.27, 458.5608, 295.218, 807.1706, 1819.458, 1733.236, 623.7653,
      1377.885, 1181.364, 296.894, 284.8854, 977.515, 285.8777, 0.2151985, 1}},
    {{{320, 1500, 4.8, 14, 0.865, 1.9, 1.668, 0.89, 0.9, 0.895, 0.915, 0.98, 0, 1, 0},
      {0.992, 0.99, 1, 0.05, 0.03, 0.01, 0.005, 60, 0.995, 0.997, 0.96, 0.99, 0.995, 0.995, 0.992, 1, 0.42}},
     {218.9171, 0.7167939, 71.07853, 353.0382, 131.67, 338.3221, 115.5924, 790.0522, 1828.633, 1466.244, 400.3065,
      1069.545, 806.2379, 112.0884, 113.2806, 424.9521, 111.5109, 1.039318, 0.8368817}},
};

TEST_F(Design, AgreesWithAnIndependentCycleProgram) {
    ASSERT_EQ(init(), 0);
    for (const Reference& reference : references) {
        SCOPED_TRACE(reference.engine.parameters[par::W2Rstd]);
        const DesignPoint point = design_point(reference.engine);
        ASSERT_EQ(point.status, 0);
        for (std::size_t k = 0; k < std::size(compared); ++k) {
            // Dissociation changes the fuel needed for a given T4, so the fuel flow gets 0.7 %
            // where the other results get 0.25 %.
            const double tolerance = compared[k] == ds::WF ? 0.007 : 0.0025;
            EXPECT_NEAR(point[compared[k]] / reference.results[k], 1, tolerance) << "result " << compared[k];
        }
    }
}

/// Measures `engine`, spoils the parameters of `pairs` by `factor`, and asks for the measured values back.
void expect_round_trip(const Engine& engine, const std::vector<std::size_t>& pairs, double factor) {
    const DesignPoint original = design_point(engine);
    ASSERT_EQ(original.status, 0);

    Engine start = engine;
    // An entry left at zero counts as not measured, so the iteration is asked only for the pairs
    // that are filled in below.
    Fifteen measured{};
    for (const std::size_t k : pairs) {
        // A parameter that is zero stays zero whatever the factor, as the thirteenth one of the
        // reference engines does.
        start.parameters[k] *= factor;
        measured[k] = measurements_of(original)[k];
    }
    // The parameter of a measured pair is not taken, so the start goes in first.
    set_engine(start);
    const DesignPoint matched = design_point(start, measured);
    ASSERT_EQ(matched.status, 0);
    for (const std::size_t k : pairs) EXPECT_NEAR(measurements_of(matched)[k] / measured[k], 1, 5e-4) << "pair " << k;
    // Meeting the targets is not enough: T4 shows that the iteration came back to the same engine
    // and not to another one with the same readings.
    EXPECT_NEAR(matched[ds::T4] / original[ds::T4], 1, 2e-3);
}

TEST_F(Design, MeetsAllFifteenMeasuredValues) {
    const std::vector<std::size_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    ASSERT_EQ(init(), 0);
    for (const Engine& engine : {sample_engine, references[0].engine, references[1].engine, references[2].engine}) {
        for (const double factor : {0.98, 1.02}) {
            SCOPED_TRACE(testing::Message() << engine.parameters[par::W2Rstd] << " kg/s, factor " << factor);
            expect_round_trip(engine, all, factor);
        }
    }
}

// Only the parameters of the measured pairs are spoiled; the others keep their right values, so
// the original engine remains the answer. Each pair is tried alone before the two groups.
TEST_F(Design, MeetsAnyFewMeasuredValues) {
    ASSERT_EQ(init(), 0);
    for (std::size_t k = 0; k < Fifteen().size(); ++k) {
        SCOPED_TRACE(k);
        expect_round_trip(sample_engine, {k}, 1.02);
    }
    expect_round_trip(sample_engine, {od::W2, od::WF, od::T5}, 0.98);
    expect_round_trip(sample_engine, {od::P3, od::T3, od::P44, od::FN, od::A8}, 0.98);
}

/// One user's unit in SI units, and where the user's temperature scale begins.
struct UnitSystem {
    Settings keys;
    bool US;
    // 273.15 for Celsius, 0 for Rankine, and 459.67 / 1.8 = 255.37 for Fahrenheit.
    double zero;  ///< K

    double degree() const { return US ? 1 / 1.8 : 1; }
    double flow() const { return US ? 0.45359237 : 1; }
    double force() const { return US ? 0.00444822162 : 1; }

    // Turns one design result into SI by its place in the list. The range tests lean on the order
    // of the ds constants, and the order of the tests matters too: areas have to be picked out
    // before the open range from W2 upwards, which would take them for flows.
    double in_SI(std::size_t result, double value) const {
        // Temperatures come before the return for SI, since a user with SI units may still count
        // in Celsius.
        for (const std::size_t T :
             {ds::T1, ds::T2, ds::T21, ds::T13, ds::T3, ds::T4, ds::T41, ds::T45, ds::T5, ds::T64, ds::T7, ds::T8}) {
            if (result == T) return zero + value * degree();
        }
        if (!US) return value;
        if (result <= ds::FG) return value * force();
        // From lb/(lbf h) to g/(kN s): a value of 1 becomes 0.45359237 * 1000 / 3600 /
        // 0.00444822162 = 28.33.
        if (result == ds::SFC) return value * flow() * 1000 / 3600 / force();
        if (result == ds::FNqW2) return value * 0.3048;
        if (result >= ds::st2A || result == ds::A8) return value * 0.0254 * 0.0254;
        if (result >= ds::W2 || (result >= ds::WF && result <= ds::WF_total)) return value * flow();
        // Pressures go from psi to kPa; what is left, such as ratios and Mach numbers, has no unit
        // to change.
        return result >= ds::Pamb && result <= ds::P8 ? value * 6.894757 : value;
    }
};

TEST_F(Design, IsTheSameEngineInEveryUnitSystem) {
    ASSERT_EQ(init(), 0);
    const DesignPoint expected = design_point(sample_engine);
    ASSERT_EQ(expected.status, 0);
    EXPECT_DOUBLE_EQ(expected[ds::T1], 288);
    EXPECT_DOUBLE_EQ(expected[ds::P1], 70);
    EXPECT_DOUBLE_EQ(expected[ds::Pamb], 70);

    const UnitSystem systems[] = {{{{"SI", 1}, {"Kelvin", 0.0}}, false, 273.15},
                                  {{{"SI", 0.0}, {"Rankine", 1}}, true, 0},
                                  {{{"SI", 0.0}, {"Rankine", 0.0}}, true, 459.67 / 1.8}};
    for (const UnitSystem& units : systems) {
        SCOPED_TRACE(testing::Message() << "US " << units.US << ", zero " << units.zero);
        set("Units", units.keys);
        // The units are changed in the model file, so the model has to be initialised again before
        // a point is computed.
        ASSERT_EQ(init(), 0);

        // The place of the shaft power among the other arguments, the one of them that has a unit;
        // it goes in as horsepower with US units.
        constexpr std::size_t power_offtake = 7;
        Engine engine = sample_engine;
        engine.parameters[par::W2Rstd] /= units.flow();
        // The offset comes off before the scaling: 1450 K goes in as (1450 - 255.37) * 1.8 =
        // 2150.33 degrees Fahrenheit.
        engine.parameters[par::T4] = (engine.parameters[par::T4] - units.zero) / units.degree();
        if (units.US) engine.others[power_offtake] /= 0.7456999;

        const DesignPoint point = design_point(engine);
        ASSERT_EQ(point.status, 0);
        for (std::size_t k = 0; k < point.values.size(); ++k) {
            // The tolerance is relative, so a result that is zero in SI has to be exactly zero in
            // the other systems.
            EXPECT_NEAR(units.in_SI(k, point[k]), expected[k], 1e-5 * std::abs(expected[k])) << "result " << k;
        }
        // The round trip compares ratios of values in the user's own units, so nothing is
        // converted here.
        expect_round_trip(engine, {od::P3, od::T3, od::FN, od::A8}, 1.02);
    }
}

// A refused point must leave no trace in the station areas. The test uses US units, where an area
// left behind in another unit would show as a ratio far from 1.
TEST_F(Design, APassThatEndsEarlyLeavesTheAreasAlone) {
    set("Units", {{"SI", 0.0}, {"Rankine", 1}});
    set("Station 4", {{"XMds", 0.0}, {"Areads", 40}});
    ASSERT_EQ(init(), 0);
    Engine engine = sample_engine;
    engine.parameters[par::T4] *= 1.8;
    const DesignPoint before = design_point(engine);
    ASSERT_EQ(before.status, 0);
    // The area is prescribed as 40 square inches, so it is an input that a refused pass could
    // spoil for the next one.
    EXPECT_NEAR(before[ds::st3A], 40, 1e-9);

    Engine without_bypass = engine;
    without_bypass.parameters[par::BPR] = 0;
    Engine cold_burner = engine;
    // In degrees Rankine, so about 556 K, which is cold for a burner exit.
    cold_burner.parameters[par::T4] = 1000;
    for (const Engine& refused : {without_bypass, cold_burner}) {
        EXPECT_EQ(design_point(refused).status, 1);
        // The good engine is computed again after each refusal, so a failure points to the refused
        // engine just before it.
        const DesignPoint after = design_point(engine);
        ASSERT_EQ(after.status, 0);
        for (std::size_t k = ds::st2A; k <= ds::st8A; ++k) EXPECT_NEAR(after[k] / before[k], 1, 1e-9) << "area " << k;
    }
}

}  // namespace
}  // namespace zuv::test
