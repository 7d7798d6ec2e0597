/*
 * Solves n equations in n unknowns by Newton's method, one step per call, so that the caller
 * evaluates the errors between calls. iterate_it picks the phase from the state: calls 1 and 2
 * reset it and open a Jacobian, then each call closes one column through take_column, and the last
 * column leads straight into newton_step. A matrix serves at most n + 1 steps before a new one is
 * measured. The progress lives in NewtonState, and It_error must belong to the It_Variable that
 * the previous call left.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/platform.h"
#include "support/random.h"
#include "thermo/ZUV_Mathemat.h"

namespace zuv {
namespace {

void start_iteration(NewtonState& state) {
    random_numbers.seed(platform().clock_ticks());
    state.Jacobi = false;
    state.n_Jacobi = state.n_try = state.n_of_Jacobi = 0;
    for (vektor& row : state.It_Matrix) row.fill(1);
}

/// Alternates in sign and shrinks from one Jacobian to the next, so that no two meet the same kink of a table.
double random_perturbation(int n_of_Jacobi) {
    // With a draw of 0.5 the first Jacobian gets 0.0006 and the second -0.0003.
    const double size = (0.0001 + 0.001 * random_numbers.next()) / n_of_Jacobi;
    return n_of_Jacobi % 2 == 1 ? size : -size;
}

void newton_step(int n, const vektor& It_error, NewtonState& state) {
    ++state.n_try;
    vektor right_side;
    for (int i = 1; i <= n; ++i) right_side[i] = -It_error[i];

    vektor dx;
    if (Gauss(n, state.It_Matrix, right_side, dx) || Gauss2(n, state.It_Matrix, right_side, dx)) {
        for (int i = 1; i <= n; ++i) state.It_Variable[i] += dx[i];
        return;
    }
    // A larger perturbation may show an influence that the small one missed.
    ++state.counter;
    state.begin_jacobian(n, It_error, state.delta > 0 ? 0.01 : -0.01);
}

}  // namespace

void NewtonState::begin_jacobian(int n, const vektor& It_error, double perturbation) {
    std::copy_n(It_Variable.begin(), n, b_It_variable.begin());
    std::copy_n(It_error.begin(), n, b_It_error.begin());
    ++n_of_Jacobi;
    delta = column_delta = perturbation;
    column_retries = 0;
    Jacobi = true;
    n_Jacobi = 1;
    n_try = 0;
    It_Variable[1] *= 1 + delta;
}

bool NewtonState::take_column(int n, const vektor& It_error) {
    const double change = b_It_variable[n_Jacobi] - It_Variable[n_Jacobi];
    // A finite difference against the base point: when 100 was moved to 100.1 and an error went
    // from 2 to 2.05, the entry is -0.05 / -0.1 = 0.5.
    for (int i = 1; i <= n; ++i) It_Matrix[i][n_Jacobi] = (b_It_error[i] - It_error[i]) / change;

    if (n_Jacobi >= n) {
        std::copy_n(b_It_variable.begin(), n, It_Variable.begin());
        return true;
    }
    // Undone with column_delta, not delta, since perturb_column_again may have changed the factor
    // of this column.
    It_Variable[n_Jacobi] /= 1 + column_delta;
    column_delta = delta;
    column_retries = 0;
    It_Variable[++n_Jacobi] *= 1 + delta;
    return false;
}

bool NewtonState::perturb_column_again() {
    static constexpr std::array alternatives{-1.0, 0.1, -0.1};
    if (column_retries >= static_cast<int>(alternatives.size())) return false;
    column_delta = delta * alternatives[column_retries++];
    It_Variable[n_Jacobi] = b_It_variable[n_Jacobi] * (1 + column_delta);
    return true;
}

void iterate_it(int n, const vektor& It_error, double delta_factor, NewtonState& state) {
    state.JacobiIsComplete = false;
    const int call = state.counter++;
    if (call == 1) {
        start_iteration(state);
    } else if (call == 2 || state.n_try == n + 1) {
        state.begin_jacobian(n, It_error, random_perturbation(state.n_of_Jacobi + 1) * delta_factor);
    } else if (!state.Jacobi) {
        newton_step(n, It_error, state);
    } else {
        // A variable that is zero cannot be perturbed by a factor; the iteration then stands still.
        const bool perturbed =
            !(std::abs(state.b_It_variable[state.n_Jacobi] - state.It_Variable[state.n_Jacobi]) < 1e-10);
        if (!perturbed || !state.take_column(n, It_error)) return;
        // Cleared before the step, because newton_step sets it again when both solvers fail and a
        // new Jacobian begins. The step takes b_It_error, as take_column has just restored the
        // base point that it belongs to.
        state.Jacobi = false;
        state.JacobiIsComplete = true;
        newton_step(n, state.b_It_error, state);
    }
}

}  // namespace zuv
