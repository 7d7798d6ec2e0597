/*
 * Solves small dense linear systems by two kinds of elimination, and scales matrices. Both solvers
 * work on one shared copy, which leaves the caller's matrix as it is but means that two calls must
 * not overlap. On failure they return false with the solution all zero.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "thermo/ZUV_Mathemat.h"

namespace zuv {
namespace {

/// The copy that an elimination works on. It would not fit on every host's stack.
struct System {
    matrix a;
    vektor r;
};
System working_copy;

/// Copies the n by n block and clears the solution. False when there is nothing to solve.
bool set_up(int n, const matrix& a, const vektor& r, vektor& x) {
    bool usable = vektor::has(n);
    for (int i = 1; usable && i <= n; ++i) {
        working_copy.r[i] = r[i];
        for (int j = 1; j <= n; ++j) {
            working_copy.a[i][j] = a[i][j];
            usable = usable && std::isfinite(a[i][j]);
        }
    }
    // Cleared only after r has been copied, so x may be the same object as r.
    x.fill(0);
    return usable;
}

/// Sees to a usable element at [k][k], if any row from k on has one.
bool find_pivot(int n, int k, System& system) {
    const auto usable = [&](int row) { return std::abs(system.a[row][k]) > 1e-10; };
    if (usable(k)) return true;
    for (int i = k + 1; i <= n; ++i) {
        if (!usable(i)) continue;
        // Elements left of column k are not read again in these rows, so they stay behind; the
        // right-hand side must move along.
        for (int j = k; j <= n; ++j) std::swap(system.a[i][j], system.a[k][j]);
        std::swap(system.r[i], system.r[k]);
    }
    return usable(k);
}

}  // namespace

bool Gauss(int n, const matrix& a, const vektor& r, vektor& x) {
    if (!set_up(n, a, r, x)) return false;
    auto& [m, b] = working_copy;

    for (int k = 1; k <= n; ++k) {
        if (!find_pivot(n, k, working_copy)) return false;
        const double pivot = m[k][k];
        // Once the pivot row is divided through, its diagonal counts as 1 without being stored,
        // and the back substitution needs no division.
        for (int j = k + 1; j <= n; ++j) m[k][j] /= pivot;
        b[k] /= pivot;
        for (int i = k + 1; i <= n; ++i) {
            const double factor = m[i][k];
            for (int j = k + 1; j <= n; ++j) m[i][j] -= factor * m[k][j];
            b[i] -= factor * b[k];
        }
    }
    for (int i = n; i >= 1; --i) {
        x[i] = b[i];
        for (int j = i + 1; j <= n; ++j) x[i] -= m[i][j] * x[j];
    }
    return true;
}

// Pivots come from the diagonal only, through the permutation `order`, while the rows stay in
// place. The matrix with rows (0, 1) and (1, 0) therefore gives false here, though `Gauss` solves
// it by a swap.
bool Gauss2(int n, const matrix& a, const vektor& r, vektor& x) {
    if (!set_up(n, a, r, x)) return false;
    auto& [m, b] = working_copy;
    Array1<int, max_variables> order;
    std::iota(order.begin(), order.end(), 1);

    for (int k = n; k >= 2; --k) {
        int largest = 1;
        for (int j = 2; j <= k; ++j) {
            if (std::abs(m[order[j]][order[j]]) > std::abs(m[order[largest]][order[largest]])) largest = j;
        }
        std::swap(order[largest], order[k]);
        const int pivot = order[k];
        if (!(std::abs(m[pivot][pivot]) >= 1e-12)) return false;

        for (const int row : order.first(k - 1)) {
            if (m[row][pivot] == 0) continue;
            const double factor = m[row][pivot] / m[pivot][pivot];
            b[row] -= factor * b[pivot];
            for (const int column : order.first(k - 1)) m[row][column] -= factor * m[pivot][column];
        }
    }
    // Row order[i] now depends only on the unknowns order[1] to order[i], so solving runs
    // forwards. Each result lands in b under its own variable's number, hence the plain copy at
    // the end.
    for (int i = 1; i <= n; ++i) {
        const int row = order[i];
        for (const int column : order.first(i - 1)) b[row] -= b[column] * m[row][column];
        if (!(std::abs(m[row][row]) > 0)) return false;
        b[row] /= m[row][row];
    }
    std::copy_n(b.begin(), n, x.begin());
    return true;
}

void Relativize_Matrix(int n, const matrix& it_matrix, matrix& RelativizedMatrix) {
    double largest = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) largest = std::max(largest, std::abs(it_matrix[i][j]));
    }
    // A zero matrix leaves the output as it was. Otherwise the largest magnitude becomes 10000: 2
    // and -4 turn into 5000 and -10000.
    if (largest == 0) return;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) RelativizedMatrix[i][j] = it_matrix[i][j] / largest * 10000;
    }
}

}  // namespace zuv
