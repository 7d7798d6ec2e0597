// Additional rows, trials, the optimisation and the way to a hard point.

#include <gmock/gmock.h>

#include "offdesign/point_input.h"
#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

using ::testing::HasSubstr;

// Rows refer to inputs and outputs by these full texts, not by the short keys; a text that matches
// nothing refuses the point.
constexpr const char* throat = "Delta Nozzle Throat Area, %";
constexpr const char* offtake = "HP Spool Power Offtake";
constexpr const char* fan_ratio = "Outer Fan Pressure Ratio P13/P2";

class OffDesignSolver : public OffDesignTask {
protected:
    // The target value is a text because it can be a number or a word: "equal" makes the variable
    // follow the target, "min" and "max" turn the row into an optimisation between the two limits.
    void set_row(int n, const char* variable, double low, double high, const char* target, const char* value) {
        set("Off Design Iteration" + std::to_string(n), {{"Variable", variable},
                                                         {"Low  Limit", low},
                                                         {"High Limit", high},
                                                         {"Target Name", target},
                                                         {"Target Value", value},
                                                         {"Checked", "true"}});
    }

    /// Opens the throat until the fan's pressure ratio is below `ratio`.
    void set_trials(double ratio, const Settings& trials) {
        set("ACondition", {{"Activated", 1}, {"Variable", "d_A8    "}, {"Target", "P13q2"}, {"TargetValue", ratio}});
        set("ACondition", trials);
    }
};

TEST_F(OffDesignSolver, AdditionalRowsMeetTheirTargets) {
    set("OD Composed Values", {{"cp_val1", "surplus=100*(T4/1500-1)"}});
    // Two rows are solved along with the pressure limit. The surplus is 0 exactly where T4 is 1500
    // K; at 1515 K it would be 1.
    set_row(1, throat, -20, 30, fan_ratio, "2.6");
    set_row(2, offtake, -3000, 3000, "surplus", "0");
    prepare();
    ASSERT_TRUE(run_to(0.85));
    EXPECT_NEAR(cycle.P3 / design.P3, 0.85, 0.001);
    EXPECT_NEAR(cycle.P13 / cycle.P2, 2.6, 0.003);
    EXPECT_NEAR(cycle.T4, 1500, 1.5);
    // The opening is in percent, so an input of 8 means an area ratio of 1.08. This ties the value
    // left in the input to the area the cycle used.
    EXPECT_NEAR(cycle.A8 / design.A8, 1 + input_value("d_A8    ") / 100, 1e-9);
}

TEST_F(OffDesignSolver, AnInputCanFollowAFormula) {
    set("OD Composed Values", {{"cp_val1", "load=5*W25"}});
    // With "equal" the offtake itself takes the value of the formula: a core flow of 55 asks for
    // 275.
    set_row(1, offtake, 0, 1000, "load", "equal");
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(run_to(0.7));
    EXPECT_NEAR(cycle.PWX, 5 * cycle.W25, 1);
}

TEST_F(OffDesignSolver, ARowHasTheSpoolSpeedOnlyUntilALimiterNeedsIt) {
    // The speed is free as long as no limiter is reached, and the row uses it to hold the thrust
    // at 60.
    set_row(1, "Given Relative HP Spool Speed", 0.7, 1.1, "Net Thrust", "60");
    ASSERT_TRUE(prepare());
    EXPECT_NEAR(cycle.FN, 60, 0.06);
    // The pressure limit now needs the spool speed, so the row has to give it up and the thrust is
    // no longer held.
    ASSERT_TRUE(run_to(0.5));
    EXPECT_NEAR(cycle.P3 / design.P3, 0.5, 0.001);
}

TEST_F(OffDesignSolver, ARowThatCannotBeUsedRefusesThePoint) {
    const std::pair<const char*, const char*> rows[] = {
        {"No Such Input", fan_ratio}, {throat, "No Such Output"}, {"Design Bypass Ratio", fan_ratio},
        {"HPC Map Beta", fan_ratio},  {throat, "ratio=P13/P2"},
    };
    for (const auto& [variable, target] : rows) {
        restore_model();
        set("OD Composed Values", {{"cp_val1", "ratio=P13/P2"}});
        set("Limiter", {{"Limiter1", 1}, {"Limiter1 setting", 5}, {"LimiterIndex1", 1}});
        set_row(1, variable, -20, 30, target, "2.6");
        // The result is not checked, as the row may already spoil this point. What counts is the
        // refusal of the next one.
        prepare();
        // Messages of the preparation must not count: the refusal itself has to be silent.
        dialogs.messages.clear();
        EXPECT_FALSE(run_to(0.85)) << variable << ", " << target;
        EXPECT_TRUE(dialogs.messages.empty());

        set("Off Design Iteration", {{"Selected", 0}});
        // With the rows deselected the same model solves, so the refusal came from the row and
        // left no damage behind.
        prepare();
        EXPECT_TRUE(run_to(0.85));
    }
}

TEST_F(OffDesignSolver, AFormulaThatFailsItsCheckCostsThePointNothingWhereNoRowAimsAtIt) {
    // The first formula lacks its closing parenthesis, the second uses a name that does not exist.
    for (const char* broken : {"open=(P13/P2", "unknown=2*no_such_name"}) {
        SCOPED_TRACE(broken);
        restore_model();
        set("OD Composed Values", {{"cp_val1", broken}, {"cp_val2", "ratio=P13/P2"}});
        ASSERT_TRUE(prepare());
        ASSERT_TRUE(run_to(0.85));
        EXPECT_NEAR(cycle.P3 / design.P3, 0.85, 0.001);
        // The broken formula yields NotFound, while the one after it is still evaluated.
        EXPECT_EQ(catalogue.Basic_Data.composed_value(1).o_value, NotFound);
        EXPECT_NEAR(catalogue.Basic_Data.composed_value(2).o_value, cycle.P13 / cycle.P2, 1e-9);
    }
}

TEST_F(OffDesignSolver, ARowWithoutInfluenceIsExplainedOnce) {
    const struct {
        double low;
        double high;
        MessageKind kind;
        const char* text;
    } cases[] = {
        {-10, 10, MessageKind::error, "\rhas no influence on\rPamb "},
        {-20, -10, MessageKind::information, "Area, % is at the upper limit.\rIncreasing the max value may help."},
    };
    for (const auto& [low, high, kind, text] : cases) {
        dialogs.messages.clear();
        set_row(1, throat, low, high, "Ambient Pressure", "90");
        EXPECT_FALSE(prepare());
        // Stops the round if there is no message, because the next lines read the first one. A
        // size of exactly 1 also catches a message repeated during the iteration.
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].kind, kind);
        EXPECT_THAT(dialogs.messages[0].text, HasSubstr(text));
    }
}

TEST_F(OffDesignSolver, ATargetBeyondTheRowsLimitsIsNoSolution) {
    set_row(1, throat, -1, 1, fan_ratio, "3");
    ASSERT_TRUE(prepare());
    // One percent of throat is too little to hold a ratio of 3 at 60 % pressure. At the design
    // pressure the ratio is within reach, and the failed point must not stand in the way of that
    // solution.
    EXPECT_FALSE(run_to(0.6));
    ASSERT_TRUE(run_to(1));
    EXPECT_NEAR(cycle.A8 / design.A8, 1, 0.003);
}

TEST_F(OffDesignSolver, TheFirstTrialThatFulfilsTheConditionStands) {
    const Settings trials{{"Trial1", 0}, {"Trial2", 8}, {"Trial3", 16}};
    // The throat opens until the ratio falls below the target: 3.1 is met at once, 2.97 needs the
    // second trial, and 1.0 is met by none, so the last trial stands.
    for (const auto& [ratio, opening] : {std::pair{3.1, 1.0}, {2.97, 1.08}, {1.0, 1.16}}) {
        set_trials(ratio, trials);
        ASSERT_TRUE(prepare());
        ASSERT_TRUE(run_to(1));
        EXPECT_NEAR(cycle.A8 / design.A8, opening, 1e-9);
        // A trial that kept the solution of the one before would not fill its throat.
        EXPECT_NEAR(cycle.W8RSTD / cycle.CD8 / (design.W8RSTD / design.CD8), opening, 0.005);
    }
}

TEST_F(OffDesignSolver, AFailedTrialDoesNotCount) {
    // Any solution has a fan ratio below 100, so the first trial would stand if it converged. With
    // 90 % of the throat closed it does not, and the second one gives 1.05.
    set_trials(100, {{"Trial1", -90}, {"Trial2", 5}});
    ASSERT_TRUE(prepare());
    EXPECT_NEAR(cycle.A8 / design.A8, 1.05, 1e-9);
}

TEST_F(OffDesignSolver, TheOptimumIsBetterThanItsNeighbours) {
    set_row(1, throat, -10, 25, "Specific Fuel Consumption", "min");
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(run_to(0.8));
    // Copied now, because the runs below overwrite the cycle.
    const double best = cycle.SFC;
    const double opening = cycle.d_A8;

    // With the row still active the solver would move the throat back to the optimum, and the
    // openings set below would have no effect.
    iterations.OffDesignIteration = false;
    for (const double change : {-4, 4}) {
        set_value("d_A8    ", opening + change);
        ASSERT_TRUE(run_to(0.8));
        EXPECT_GT(cycle.SFC, best) << opening << change;
    }
}

TEST_F(OffDesignSolver, AnOptimumAtTheEndOfTheRangeIsRemarkedOn) {
    for (const auto& [direction, PWX, remark] :
         {std::tuple{"max", 500, Error::optimum_at_high_limit}, {"min", 0, Error::optimum_at_low_limit}}) {
        set("OD Composed Values", {{"cp_val1", "useful=FN+PWX"}});
        set_row(1, offtake, 0, 500, "useful", direction);
        ASSERT_TRUE(prepare());
        // The point is calculated directly because its error code carries the remark, although the
        // point itself is solved.
        EXPECT_EQ(calculate_off_design_point().error, remark);
        EXPECT_NEAR(cycle.PWX, PWX, 0.25);
    }
}

TEST_F(OffDesignSolver, AnOptimisationOfUnknownNamesIsNoSolution) {
    for (const auto& [variable, target] : {std::pair{throat, "No Such Output"}, {"No Such Input", "Net Thrust"}}) {
        set_row(1, variable, -5, 5, target, "max");
        EXPECT_FALSE(prepare());
        EXPECT_FALSE(run_to(0.8));
    }
}

TEST_F(OffDesignSolver, ContinuationReachesWhatOneIterationCannot) {
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(run_to(1));
    TPointInput start;
    savePointInput(start);

    // Too few passes for more than one Jacobian.
    solver.Specified_max_loops = 20;
    solver.MaxReStarts = 10;
    limiters[Limiter::P3_max].setting = 0.3 * design.P3;
    // One iteration straight to 30 % pressure must fail here; otherwise the test would prove
    // nothing about the continuation.
    ASSERT_FALSE(calculatePoint(1).solved());

    // With the same snapshot at both ends the step has no length, so this simply puts the starting
    // inputs back after the failed attempt.
    CreatePointInput(start, start, 1);
    ASSERT_TRUE(run_to(0.3));
    EXPECT_NEAR(cycle.P3 / design.P3, 0.3, 0.0003);
    // The way to the point may change how the maps are read, but the setting must be off again at
    // its end.
    EXPECT_FALSE(mode.LinearMapInterpolation);
}

TEST_F(OffDesignSolver, AFailedPointLeavesTheLastSolutionToStartFrom) {
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(run_to(0.7));
    const double speed = cycle.XN_HPC;
    ASSERT_FALSE(run_to(50));
    // Exactly the speed of the last solution, not the last guess of the failed iteration.
    EXPECT_EQ(point_input(PointInput::ZXN_HPC).i_value, speed);
}

TEST_F(OffDesignSolver, AnotherPreparationAfterAFailedPointStartsFromTheLastSolution) {
    // Once with a point at 50 times the design P3 between the solution at 70 % and the next preparation: from the
    // same converged point at the same inputs, the preparation's point has the same digits.
    CycleState expected;
    // The round without the failure comes first, as it supplies the values that the second one is
    // compared with.
    for (const bool with_failure : {false, true}) {
        SCOPED_TRACE(with_failure);
        ASSERT_TRUE(prepare());
        // As after a first point that did not converge: there is no solution at the design conditions to go back to.
        point_history.ScaledDesignPoint.reset();
        ASSERT_TRUE(run_to(0.7));
        if (with_failure) {
            ASSERT_FALSE(run_to(50));
            // The failed run left the limit at 50 times the design pressure. Both rounds must ask
            // for the same point, or their digits could not agree.
            limiters[Limiter::P3_max].setting = 0.7 * design.P3;
        }
        TTitleMenu::StandardBtnClick();
        task.FormActivate();
        ASSERT_TRUE(mode.Converged);
        if (!with_failure) expected = cycle;
    }
    // Equality to the last digit is intended: any trace of the failed point in the starting values
    // would change the path of the iteration and with it the final digits.
    EXPECT_EQ(cycle.T3, expected.T3);
    EXPECT_EQ(cycle.CD8, expected.CD8);
    EXPECT_EQ(cycle.FN, expected.FN);
}

TEST_F(OffDesignSolver, AnotherPreparationLeavesTheInputsOfTheDesignAlone) {
    ASSERT_TRUE(prepare());
    Input* design_only = first_design_only_input();
    ASSERT_NE(design_only, nullptr);

    // Moves the last solution far from the design, so that the next preparation has something to
    // go back from.
    ASSERT_TRUE(run_to(0.3));
    // The added 0.01 changes the input even where it is 0. Going back to a stored solution must
    // not bring the old value with it.
    const double changed = design_only->i_value * 1.01 + 0.01;
    design_only->i_value = changed;
    ASSERT_TRUE(TManualInput::OkBtnClick());
    task.FormActivate();
    EXPECT_EQ(design_only->i_value, changed);
}

TEST_F(OffDesignSolver, AJacobianColumnBeyondTheReheatsReachIsMeasuredTheOtherWay) {
    // With its exit at 1800 K the reheat chokes below about 0.62 of the design HPC exit pressure.
    set("Input", {{"SReheat", 3}, {"Z_T7", 1800}});
    ASSERT_TRUE(prepare());
    // Each point starts from the last converged one, so the order of the shares matters. Single
    // failures on the way are allowed; the checks below ask only for a converged end close to
    // choking.
    for (const double share : {0.668, 0.619, 0.937, 0.792, 0.843, 0.622}) run_to(share);
    ASSERT_TRUE(mode.Converged);
    ASSERT_GT(cycle.XM7, 0.9);

    // From a jet pipe this close to choking, a perturbation of a Jacobian chokes it, though the point aimed at is
    // well within reach.
    limiters[Limiter::P3_max].setting = design.P3;
    // A single iteration without intermediate points, so success here cannot come from the
    // continuation.
    EXPECT_TRUE(calculatePoint(1).solved());
}

TEST_F(OffDesignSolver, ThePointSoughtAgainFromTheDesignConditionsLeavesTheInputsOfTheDesignAlone) {
    // Just below where 97 % HP spool speed would govern, the way from the point before leads astray.
    set("Limiter", {{"NH", 1}, {"NH setting", 97}});
    ASSERT_TRUE(prepare());
    Input* design_only = first_design_only_input();
    ASSERT_NE(design_only, nullptr);
    const double changed = design_only->i_value * 1.01 + 0.01;
    design_only->i_value = changed;
    ASSERT_TRUE(TManualInput::OkBtnClick());
    task.FormActivate();

    // The order matters: the solution at 75 % is the starting point from which the way to 80 %
    // fails, and that forces the new search from the design conditions.
    ASSERT_TRUE(run_to(0.75));
    ASSERT_TRUE(run_to(0.8));
    // The search puts stored inputs back into the model; the changed design input must not be
    // among them.
    EXPECT_EQ(design_only->i_value, changed);
}

}  // namespace
}  // namespace zuv::test
