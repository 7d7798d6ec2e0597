// The snapshots of what an operating point asks for, and the way part of the way from the last converged point.

#include "offdesign/point_input.h"

#include <functional>

#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

/// What a step from the converged towards the requested point does to an input.
enum class Step { moves, keeps_the_converged_value, leaves_it };

/// An input that can differ between two points, and the values it has in each.
struct Moved {
    const char* what;
    // Returns a reference, so the same entry serves to write the value into the model and to read
    // it back after the step.
    std::function<double&()> value;
    double converged;
    double requested;
    Step step;
};

Input& by_key(std::span<Input> inputs, std::string_view key) {
    for (Input& input : inputs) {
        if (key_of(input.i_name) == key) return input;
    }
    // A function that returns a reference cannot use ASSERT. The failure is recorded and the first
    // input returned, which needs a span that is not empty.
    ADD_FAILURE() << key;
    return inputs[0];
}

TEST_F(OffDesignTask, AStepTowardsAPointMovesWhatThePointAsksForAndNothingElse) {
    ASSERT_TRUE(prepare());
    Input* const design_only = first_design_only_input();
    ASSERT_NE(design_only, nullptr);
    ASSERT_EQ(catalogue.option_data[1].switch_value, 2);  // the test bed, whose inlet the host gives
    const double T41 = limiters[Limiter::T41_max].setting;
    const std::span<Input> test_bed = catalogue.option_inputs(1);
    const int reheat_switch = get_switch_data("SReheat ").i;
    option& reheat = catalogue.option_data[reheat_switch];
    ASSERT_EQ(reheat.switch_value, 1);
    // Belongs to position 2 of the reheat switch, while the switch still stands at 1. The point
    // asked for will move the switch.
    Input& reheat_temperature = by_key(catalogue.i_data[reheat_switch][2].inputs(), "ZT7     ");
    const auto limiter = [](Limiter which) {
        // The enumerator is captured by value because the parameter is gone when the function
        // runs. The input below is captured by reference, which binds to the catalogue's own
        // entry.
        return std::function<double&()>{[which]() -> double& { return limiters[which].setting; }};
    };
    const auto input = [](Input& each) {
        return std::function<double&()>{[&each]() -> double& { return each.i_value; }};
    };
    const auto target = [](int row) {
        return std::function<double&()>{[row]() -> double& { return iterations.design.rows[row].target_value; }};
    };
    // A quarter of the way, the pressure limit goes from 2000 to 1750 and the throat input from 0
    // to 2. The inputs that keep the converged value cover three reasons: the solver varies them,
    // only the design reads them, or their limiter is off in the point asked for.
    const Moved inputs[] = {
        {"test bed inlet temperature", input(by_key(test_bed, "ZT1     ")), 288.15, 250, Step::moves},
        {"test bed inlet pressure", input(by_key(test_bed, "ZP1     ")), 101.325, 45, Step::moves},
        {"test bed ambient pressure", input(by_key(test_bed, "ZPamb   ")), 101.325, 30, Step::moves},
        {"test bed humidity", input(by_key(test_bed, "ZhumidTB")), 0, 60, Step::moves},
        {"a basic input", input(by_key(catalogue.Basic_Data.inputs(), "PWX     ")), 60, 100, Step::moves},
        {"a point input", input(by_key(catalogue.od_data[od_group::operating_point].inputs(), "d_A8    ")), 0, 8,
         Step::moves},
        {"a point input that the solver varies", input(point_input(PointInput::ZXN_LPC)), 0.9, 0.7,
         Step::keeps_the_converged_value},
        {"an input that only the design point reads", input(*design_only), 1, 2, Step::keeps_the_converged_value},
        {"the HPC exit pressure limit", limiter(Limiter::P3_max), 2000, 1000, Step::moves},
        {"a limit that the point switches off", limiter(Limiter::T41_max), T41, T41 + 100,
         Step::keeps_the_converged_value},
        {"the target of the first row of the design iteration", target(1), 1, 3, Step::moves},
        {"the target of the second row", target(2), 5, 7, Step::moves},
        {"an input of a switch that the point moves", input(reheat_temperature), 1700, 1800, Step::leaves_it},
    };
    // Both limiters are on in the converged point. T41 goes off before the second snapshot, so its
    // new setting must not count.
    limiters[Limiter::P3_max].on = true;
    limiters[Limiter::T41_max].on = true;
    for (const Moved& each : inputs) each.value() = each.converged;
    TPointInput converged;
    // The snapshot takes the state of the model at this moment, so values, limiters and switches
    // must all be in place before it.
    savePointInput(converged);

    for (const Moved& each : inputs) each.value() = each.requested;
    limiters[Limiter::T41_max].on = false;
    reheat.switch_value = 2;
    TPointInput requested;
    savePointInput(requested);

    // What stands in the model now counts for nothing.
    for (const Moved& each : inputs) each.value() = -77;
    constexpr double rel = 0.25;
    // The point asked for comes first, then the converged one. A share of 0 would give the
    // converged point and 1 the one asked for.
    CreatePointInput(requested, converged, rel);
    for (const Moved& each : inputs) {
        const double expected = each.step == Step::moves ? each.converged + rel * (each.requested - each.converged)
                                : each.step == Step::leaves_it ? -77
                                                               : each.converged;
        EXPECT_DOUBLE_EQ(each.value(), expected) << each.what;
    }
}

}  // namespace
}  // namespace zuv::test
