#pragma once

// The numerical kit: one-dimensional search, linear solvers, Newton iteration and map interpolation.

#include "support/array1.h"
#include "support/numbers.h"
#include "thermo/interpolation.h"
#include "thermo/root_finder.h"

namespace zuv {

inline constexpr int max_variables = 113;
using vektor = Array1<double, max_variables>;
using matrix = Array1<vektor, max_variables>;  ///< [error][variable]

// Solve a x = r for the first n unknowns. A singular matrix, or one that is not finite, gives false and x = 0.
[[nodiscard]] bool Gauss(int n, const matrix& a, const vektor& r, vektor& x);   ///< exchanges rows
[[nodiscard]] bool Gauss2(int n, const matrix& a, const vektor& r, vektor& x);  ///< pivots on the diagonal

/// Scales the leading n by n block so that its largest element is 10000 in magnitude.
void Relativize_Matrix(int n, const matrix& it_matrix, matrix& RelativizedMatrix);

/// A Newton iteration between two calls of its driver. The Jacobian is measured by finite differences, one column
/// a call, and then serves n + 1 steps. Too large for the stack.
struct NewtonState {
    int counter = 1;  ///< 1 starts an iteration; every call counts on
    vektor It_Variable;
    vektor b_It_variable;  ///< the base point of the Jacobian
    vektor b_It_error;
    matrix It_Matrix;
    double delta = 0;         ///< relative perturbation
    double column_delta = 0;  ///< the perturbation of the column under way: `delta` unless it had to be perturbed again
    int column_retries = 0;   ///< how often the column under way has been perturbed again
    int n_Jacobi = 0;         ///< the column under way
    int n_try = 0;            ///< Newton steps since the last Jacobian
    int n_of_Jacobi = 0;      ///< Jacobians begun
    bool Jacobi = false;      ///< one is under way
    bool JacobiIsComplete = false;

    /// Makes the present point the base and perturbs the first variable by `perturbation`.
    void begin_jacobian(int n, const vektor& It_error, double perturbation);
    /// Takes the column under way from the errors at the perturbed point and perturbs the next variable.
    /// After the last column it is back at the base point and gives true; `Jacobi` is the caller's to clear.
    bool take_column(int n, const vektor& It_error);
    /// Perturbs the variable of the column under way once more, where the point it was perturbed to gave no errors:
    /// the other way, then by a tenth either way. False once all of these have been tried.
    bool perturb_column_again();
};

/// Takes the errors at `state.It_Variable` and leaves there the next point to evaluate. The caller judges
/// convergence. `delta_factor` scales the perturbation.
void iterate_it(int n, const vektor& It_error, double delta_factor, NewtonState& state);

inline constexpr int max_map_points = 50;
using map_parameter = Array1<double, max_map_points>;         ///< the speed values, rising
using map_argument = Array1<double, max_map_points>;          ///< the beta values, equidistant from 0 to 1
using Parameter_Values = Array1<double, max_map_points>;      ///< values along one line
using map_values = Array1<Parameter_Values, max_map_points>;  ///< [speed line][beta line]

/// How far a point may leave a map before it is moved back: 20 % of the top speed, 0.2 in beta.
enum class MapBand { inside = 0, speed_too_low = 1, speed_too_high = 2, beta_outside = 3 };

struct MapScheme {
    bool linear = false;     ///< bilinear instead of quadratic
    bool transient = false;  ///< no band
};

struct MapReading {
    double y1 = 0;
    double y2 = 0;
    double y3 = 0;
    bool extrapolated = false;
    MapBand error = MapBand::inside;
};

/// Three tables of a map of `nl` speed lines and `nb` beta lines at speed `s` and beta `b`.
MapReading readFromMap(int nl, int nb, double s, double b, const map_parameter& sp, const map_values& f1,
                       const map_values& f2, const map_values& f3, MapScheme scheme);

}  // namespace zuv
