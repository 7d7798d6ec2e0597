// What an operating point takes from the point before it, and what it leaves to the next.

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

void expect_inlet(const DesignPoint& point, const Request& request) {
    EXPECT_NEAR(point[ds::T1], request.t2, 1e-9 * request.t2);
    EXPECT_NEAR(point[ds::P1], request.p2, 1e-9 * request.p2);
    EXPECT_NEAR(point[ds::Pamb], request.pamb, 1e-9 * request.pamb);
}

TEST_F(OffDesign, EveryPointAndTheDesignPointAfterItHaveTheInletThatWasAskedFor) {
    // On the test bed the inlet arguments are inputs of the model's first switch, which a point moves part of the
    // way from the last converged one where it must. Whatever it tried, the point stands at the inlet asked for, and
    // so, solved or not, does the design point after it.
    struct Step {
        Request request;
        double status;
    };
    const Step steps[] = {
        {part_load, 0},
        {cruise, 0},
        {{80, 270, 80, 20000}, 1},  // more than the HPC can give
        {{60, 300, 50, 0.5 * design_p3}, 0},
        {{90, 250, 90, 50}, 1},  // less than the HPC gives at idle
    };
    prepare();
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        const DesignPoint point = run(step.request);
        EXPECT_EQ(point.status, step.status);
        expect_inlet(point, step.request);

        const DesignPoint design_after = design_point();
        EXPECT_EQ(design_after.status, 0);
        expect_inlet(design_after, step.request);
        prepare_OD();
    }
}

}  // namespace
}  // namespace zuv::test
