// The composed values of a design point: those that the iteration aims at and those that it does not.

#include "sample_cycle.h"

namespace zuv::test {
namespace {

class DesignFormulas : public SampleCycle {
protected:
    static double value(int m) { return catalogue.Basic_Data.composed_value(m).o_value; }

    /// The sample engine whose flow the design iteration varies for the thrust of composed value 5.
    void open_with_thrust_target(double FN) const {
        std::string text = sample_file("cycle design.CYM");
        const Settings row{{"Variable", "Design Engine Corrected Flow"},
                           {"Target Name", "thrust"},
                           {"Target Value", FN},
                           {"Checked", "true"}};
        for (const Setting& setting : row) text = with_setting(text, "Design Iteration1", setting);
        const Settings formulas{{"cp_val1", "first=W2"},
                                {"cp_val3", "before=FN/W2"},
                                {"cp_val5", "thrust=FN"},
                                {"cp_val6", "after=W2"},
                                {"cp_v199", "last=FN/W2"}};
        for (const Setting& setting : formulas) text = with_setting(text, "DS Composed Values", setting);
        open(text);
    }
};

TEST_F(DesignFormulas, EachSeesThePassThatTheIterationEndsOn) {
    // The model's design point already iterates to 95 % of the thrust; from there to 90 %, and then without the
    // iteration to another flow. Formulas up to the target are evaluated with each pass, those behind it once after
    // the last, and all of them after a design point without an iteration.
    open_with_thrust_target(0.95 * sample.FN);
    ASSERT_NEAR(cycle.FN / sample.FN, 0.95, 1e-4);
    for (const bool iterating : {true, false}) {
        SCOPED_TRACE(iterating);
        if (iterating) {
            iterations.design.rows[1].target_value = 0.9 * sample.FN;
        } else {
            mode.IterateIt = false;
            set_value("ZW2Rstd", 120);
        }
        ASSERT_TRUE(calculate_Design_Point().solved());
        if (iterating) {
            EXPECT_NEAR(cycle.FN / sample.FN, 0.9, 1e-4);
        } else {
            EXPECT_NEAR(cycle.W2 / sample.W2, 120.0 / 140, 2e-3);
        }

        EXPECT_DOUBLE_EQ(value(1), cycle.W2);
        EXPECT_DOUBLE_EQ(value(3), cycle.FN / cycle.W2);
        EXPECT_DOUBLE_EQ(value(5), cycle.FN);
        EXPECT_DOUBLE_EQ(value(6), cycle.W2);
        EXPECT_DOUBLE_EQ(value(199), cycle.FN / cycle.W2);
    }
}

}  // namespace
}  // namespace zuv::test
