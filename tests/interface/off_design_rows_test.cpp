// Which inputs a row of the additional off-design iteration may vary.

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

constexpr std::string_view fan_ratio = "Outer Fan Pressure Ratio P13/P2";

/// A row, and for the power selections 0 to 3 whether a point with it is refused.
struct Row {
    const char* variable;
    double low;
    double high;
    const char* target;
    double value;
    std::array<bool, 4> refused;
};

TEST_F(OffDesign, ARowMayVaryNothingThatTheSolverVaries) {
    // The solver varies the map betas and T4 in every point, the booster's beta too although this engine has no
    // booster map. Run to its maximum or its minimum limiters it also varies the HP spool speed; free or within the
    // limits the speed is left to the user, whose row gives it up only while a limiter needs it. A refused point
    // calculates nothing.
    const Row rows[] = {
        {"Given Relative HP Spool Speed", 0.75, 1.1, "Net Thrust", 60, {false, true, false, true}},
        {"Given Burner Exit Temperature", 1000, 1800, "Net Thrust", 60, {true, true, true, true}},
        {"Fan Map Beta", 0, 1, "Net Thrust", 60, {true, true, true, true}},
        {"Inner Fan Map Beta", 0, 1, "Net Thrust", 60, {true, true, true, true}},
        {"Estimated Bypass Ratio", 0.5, 3, "Net Thrust", 60, {true, true, true, true}},
        {"Delta Nozzle Throat Area, %", -20, 30, fan_ratio.data(), 2.6, {false, false, false, false}},
    };
    const Request request{101.325, 288.15, 101.325, 0.85 * design_p3};
    for (const Row& row : rows) {
        for (int selection = 0; selection <= 3; ++selection) {
            SCOPED_TRACE(testing::Message() << row.variable << ", power selection " << selection);
            restore_model();
            set_row(row.variable, row.low, row.high, row.target, row.value);
            set("Limiter", {{"PowerSelection", static_cast<double>(selection)}});
            prepare();
            const DesignPoint before = design_result();
            const DesignPoint point = run(request);
            if (row.refused[selection]) {
                EXPECT_EQ(point.status, 1);
                EXPECT_EQ(point.values, before.values);
            } else {
                ASSERT_EQ(point.status, 0);
                EXPECT_NEAR(point[ds::P3] / request.p3, 1, 0.001);
                if (row.target == fan_ratio) {
                    EXPECT_NEAR(point[ds::P13] / point[ds::P2], 2.6, 0.003);
                }
            }
        }
    }
}

}  // namespace
}  // namespace zuv::test
