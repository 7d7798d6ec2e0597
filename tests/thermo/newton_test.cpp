/*
 * Tests the two linear equation solvers and the Newton iteration that needs such solutions. The
 * solvers get systems whose answer is known. The iteration is driven from outside: each call hands
 * over the errors at the current variables and leaves the next point to evaluate in the state,
 * whether that is a shifted variable for the Jacobian or a Newton step. The last test works on the
 * state directly, to measure single columns again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/recorded_platform.h"
#include "thermo/ZUV_Mathemat.h"

namespace zuv {
namespace {

using Rows = std::vector<std::vector<double>>;
using Solver = bool (*)(int, const matrix&, const vektor&, vektor&);

/// Whether `solver` finds x = 1, 2, 3, ... again. A refusal must leave x = 0.
bool solves(Solver solver, const Rows& rows) {
    // The right-hand side is built from the wanted answer, x[j] = j. It is summed up in place and
    // so relies on a new vektor being zero.
    const auto a = std::make_unique<matrix>();
    vektor r;
    int n = 0;
    for (const auto& row : rows) {
        ++n;
        std::copy(row.begin(), row.end(), (*a)[n].begin());
        for (int j = 1; j <= static_cast<int>(row.size()); ++j) r[n] += (*a)[n][j] * j;
    }
    vektor x;
    // A value that is neither the answer nor zero shows up a solver that returns without writing
    // x.
    x.fill(7);
    const bool solved = solver(n, *a, r, x);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(x[i], solved ? i : 0, 1e-12);
    return solved;
}

TEST(LinearSolvers, GaussNeedsOnlyOneUsableRowForAZeroPivot) {
    // The first column has one usable row, which must be found in the last place as well as in the
    // middle.
    EXPECT_TRUE(solves(Gauss, {{0, 2, 1}, {0, 1, 3}, {4, 1, 1}}));
    EXPECT_TRUE(solves(Gauss, {{0, 2, 1}, {4, 1, 1}, {0, 1, 3}}));
    EXPECT_FALSE(solves(Gauss, {{0, 2}, {0, 1}}));
}

TEST(LinearSolvers, Gauss2PivotsOnTheDiagonal) {
    EXPECT_TRUE(solves(Gauss2, {{0, 2, 1}, {1, 5, 3}, {4, 1, 2}}));
    // This system is regular, but its diagonal holds only zeros, so there is no pivot to start
    // from.
    EXPECT_FALSE(solves(Gauss2, {{0, 1}, {1, 0}}));
}

TEST(LinearSolvers, RefuseDependentRowsAndNaN) {
    for (const Solver solver : {Gauss, Gauss2}) {
        EXPECT_FALSE(solves(solver, {{1, 2}, {2, 4}}));
        EXPECT_FALSE(solves(solver, {{1, not_a_number}, {0, 1}}));
    }
}

class Newton : public testing::Test {
protected:
    void SetUp() override {
        x[1] = 2;
        x[2] = 5;
        // This first call prepares the state; the errors of the starting point follow with the
        // first step().
        iterate_it(2, {}, 1, *state);
    }
    void step(double error1, double error2) {
        vektor errors;
        errors[1] = error1;
        errors[2] = error2;
        iterate_it(2, errors, 1, *state);
    }

    test::RecordedPlatform platform;
    std::unique_ptr<NewtonState> state = std::make_unique<NewtonState>();
    // Refers into the state, so that a test evaluates its errors at the point the solver has just
    // set. It must be declared after the state.
    vektor& x = state->It_Variable;
};

// The equations are a circle of radius 5 and a product of 12, which meet at 3 and 4.
TEST_F(Newton, ConvergesWithAFreshJacobianEveryThreeSteps) {
    std::vector<int> completed;
    std::vector<double> deltas;
    for (int call = 1; call <= 15; ++call) {
        step(x[1] * x[1] + x[2] * x[2] - 25, x[1] * x[2] - 12);
        if (!state->JacobiIsComplete) continue;
        completed.push_back(call);
        deltas.push_back(state->delta);
    }
    EXPECT_NEAR(x[1], 3, 1e-8);
    EXPECT_NEAR(x[2], 4, 1e-8);
    // Call 1 gives the base errors and calls 2 and 3 the two columns. Calls 3, 4 and 5 each make a
    // step, then call 6 starts the next Jacobian, which is complete at call 8.
    ASSERT_EQ(completed, (std::vector{3, 8, 13}));
    EXPECT_GT(deltas[0], 0);
    // The second Jacobian shifts its variables the other way.
    EXPECT_LT(deltas[1], 0);
}

TEST_F(Newton, MeasuresASingularJacobianAgainWithALargerStep) {
    // The second error never changes, so its row of the Jacobian is zero. No step is taken; x[1]
    // is shifted by 1 % from its old value for a second Jacobian.
    for (int call = 1; call <= 3; ++call) step(x[1] - 1, 1);
    EXPECT_EQ(state->n_of_Jacobi, 2);
    EXPECT_DOUBLE_EQ(x[1], 2.02);
    EXPECT_DOUBLE_EQ(x[2], 5);
}

TEST(NewtonColumn, IsMeasuredAgainTheOtherWayThenByATenthWithoutMovingTheOthers) {
    const auto state = std::make_unique<NewtonState>();
    vektor& x = state->It_Variable;
    x[1] = 2;
    x[2] = 5;
    x[3] = 8;
    // The errors are linear, so a column has the same slopes whatever the size and direction of
    // its shift.
    const auto errors = [&x] {
        vektor e;
        e[1] = 3 * x[1] + x[2];
        e[2] = x[2] - x[3];
        e[3] = 2 * x[3];
        return e;
    };
    state->begin_jacobian(3, errors(), 0.001);
    EXPECT_DOUBLE_EQ(x[1], 2.002);
    // Each of these passes is taken to have ended early.
    for (const double factor : {0.999, 1.0001, 0.9999}) {
        ASSERT_TRUE(state->perturb_column_again());
        EXPECT_DOUBLE_EQ(x[1], 2 * factor);
    }
    EXPECT_FALSE(state->perturb_column_again());

    // The column can still be taken from its last shift after further attempts are refused. Taking
    // it restores x[1] and shifts x[2] by the original 0.001, not by the tenth.
    EXPECT_FALSE(state->take_column(3, errors()));
    EXPECT_DOUBLE_EQ(x[1], 2);
    EXPECT_DOUBLE_EQ(x[2], 5.005);
    EXPECT_FALSE(state->take_column(3, errors()));
    EXPECT_DOUBLE_EQ(x[2], 5);
    EXPECT_DOUBLE_EQ(x[3], 8.008);
    // A new column may be measured again as often as the first.
    ASSERT_TRUE(state->perturb_column_again());
    EXPECT_DOUBLE_EQ(x[3], 7.992);
    EXPECT_TRUE(state->take_column(3, errors()));

    // Rows are errors and columns are variables; row and column 0 are padding.
    const double slopes[4][4] = {{}, {0, 3, 1, 0}, {0, 0, 1, -1}, {0, 0, 0, 2}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(x[i], 3 * i - 1);
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(state->It_Matrix[i][j], slopes[i][j], 1e-9) << i << ", " << j;
    }

    // The last column was measured again; the first of the next Jacobian may be as often.
    state->begin_jacobian(3, errors(), 0.001);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(state->perturb_column_again()) << k;
    EXPECT_FALSE(state->perturb_column_again());
}

}  // namespace
}  // namespace zuv
