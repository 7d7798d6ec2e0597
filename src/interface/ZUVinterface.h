#pragma once

// What stands behind ZUVlib's exports: one open engine case, and the order in which its tasks run.

#include <array>
#include <optional>

#include "offdesign/ZUV_Offdinpt.h"

namespace zuv {

/// A measured value, or 0 and the design parameter that is to be taken instead.
struct TestPair {
    double measured;
    double parameter;
};
using TestData = std::array<TestPair, 15>;
using DesignParameters = std::array<double, 17>;

/// Stores the pairs and makes the design iteration meet the measured values. False when a row cannot be used.
[[nodiscard]] bool store_test_data(const TestData& pairs);
/// Stores the host's parameters and the values that the interface fixes.
void store_design_parameters(const DesignParameters& parameters);

using DesignResults = std::array<double, 92>;
using OffDesignResults = std::array<double, 15>;

/// Of the last pass that reached its end, in the user's units.
DesignResults design_results(double FN);
OffDesignResults off_design_results();

class EngineCase {
public:
    /// Reads the data files; false when they give no engine to calculate.
    [[nodiscard]] static bool open();

    void set_test_data(const TestData& pairs);
    void calculate_design_point();
    void prepare_off_design();
    void calculate_off_design_point(double p2, double t2, double pamb, double p3_target);

    /// Whether the results are a solution of the last request. Those of an off-design point can also be read
    /// as design results, which show more of it.
    bool solved() const;
    bool off_design_point_solved() const;
    double design_thrust() const { return fn1.value_or(0); }

private:
    void run_design_task();

    TOffDesInput OffDesInput;
    std::optional<double> fn1;  ///< net thrust of the design point
    bool test_data_accepted_ = true;
    bool design_solved_ = false;
    bool prepared_ = false;
};

}  // namespace zuv
