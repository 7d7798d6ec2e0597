#include <algorithm>
#include <cmath>
#include <span>

#include "cycle/ZUV_Cycle.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "platform/platform.h"
#include "support/random.h"
#include "support/text.h"

namespace zuv {
namespace {

/// Keeps away from the limits and from 0, where a relative perturbation would not move the variable.
double start_value(const IterationRow& row) {
    double x = get_input_value(row.variable_name);
    if (std::abs(x) < 1e-6) x = std::abs(get_delta_value(row.variable_name));
    x = limited(x, row.variable_low_limit + 0.05 * row.range(), row.variable_high_limit - 0.05 * row.range());
    return x == 0 ? 0.1 * row.range() : x;
}

double target_error(const IterationRow& row) {
    const double result = TheResult(row.target_name);
    if (row.equal_values) return (result - input_value(row.variable_name)) / row.range();
    return row.target_value != 0 ? (result - row.target_value) / row.target_value : result;
}

/// Newton's method on the rows of the design iteration; with no rows, simply the pass.
class DesignIteration {
public:
    DesignIteration() {
        for (int k = 1; k <= n_; ++k) {
            entry_[k] = get_input_value(rows_[k].variable_name);
            x_[k] = start_value(rows_[k]);
            InLoopIndex_ = std::max(InLoopIndex_, CPValIndex(rows_[k].target_name));
        }
    }

    /// The highest composed value that each pass evaluates.
    int InLoopIndex() const { return InLoopIndex_; }

    /// Tries the model's own values, then random ones between the limits.
    bool ValidStartingPoint() {
        if (CalculateCycle(InLoopIndex_).valid) return true;
        random_numbers.seed(platform().clock_ticks());
        for (int attempt = 0; attempt <= 20 * n_; ++attempt) {
            for (int k = 1; k <= n_; ++k) {
                x_[k] = rows_[k].variable_low_limit + random_numbers.next() * rows_[k].range();
                set_value(rows_[k].variable_name, x_[k]);
            }
            if (CalculateCycle(InLoopIndex_).valid) return true;
        }
        return false;
    }

    DesignOutcome run() {
        if (n_ == 0) return {CalculateCycle(0), true};

        const int auto_max_loops = solver.Specified_max_loops > 0 ? solver.Specified_max_loops - 1 : 20 * n_;
        newton_.counter = 1;
        DesignOutcome outcome;
        do {
            outcome = turn(false);
            if (outcome.converged || !outcome.pass.valid) return outcome;
        } while (newton_.counter < auto_max_loops);
        if (!found_a_point()) return outcome;

        // One more step from the best point, judged more leniently.
        x_ = best_var_;
        error_ = best_err_;
        newton_.Jacobi = false;
        return turn(true);
    }

    /// Whether a pass reached its end with errors that could be judged.
    bool found_a_point() const { return min_errsum_ < 1e30; }

    /// Without a point to stand on, the iteration has nothing to hand on: the next one starts where this did.
    void restore_variables_at_entry() const {
        for (int k = 1; k <= n_; ++k) set_value(rows_[k].variable_name, entry_[k]);
    }

private:
    DesignOutcome turn(bool last_pass) {
        step();
        const PassOutcome pass = CalculateCycle(InLoopIndex_);
        for (int k = 1; k <= n_; ++k) error_[k] = target_error(rows_[k]);
        return {pass, pass.complete && check_errors(last_pass)};
    }

    /// No variable moves by more than a tenth of its range.
    void step() {
        const vektor before = x_;
        iterate_it(n_, error_, solver.delta_factor, newton_);
        for (int k = 1; k <= n_; ++k) {
            const IterationRow& row = rows_[k];
            x_[k] = limited(x_[k], before[k] - 0.1 * row.range(), before[k] + 0.1 * row.range());
            x_[k] = limited(x_[k], row.variable_low_limit, row.variable_high_limit);
            set_value(row.variable_name, x_[k]);
        }
    }

    bool check_errors(bool last_pass) {
        double errsum = 0;
        for (const double error : error_.first(n_)) errsum += square(error);
        if (errsum < min_errsum_) {
            min_errsum_ = errsum;
            best_var_ = x_;
            best_err_ = error_;
        }
        const bool lenient = last_pass || newton_.n_try == n_;
        return errsum < solver.converged_err_limit * (lenient ? solver.converged_err_tol : 1);
    }

    const int n_ = mode.IterateIt ? iterations.N_it_err_d : 0;
    const Array1<IterationRow, max_iteration_variables>& rows_ = iterations.design.rows;
    NewtonState& newton_ = solver.newton;
    vektor& x_ = solver.newton.It_Variable;
    vektor& error_ = solver.It_error;
    int InLoopIndex_ = 0;
    vektor entry_;  ///< the variables' inputs as the iteration found them

    double min_errsum_ = 1e30;
    vektor best_var_;
    vektor best_err_;
};

/// A formula whose name begins with "&" hands its design value on to the off-design set.
void CPDefinitionsForOffDesign() {
    for (int m = 1; m <= max_compvals; ++m) {
        const std::string_view formula = trim_left(composed.active[m].formula);
        std::string& carried = composed.DsCPinOD[m];
        carried.clear();
        if (!formula.starts_with('&')) continue;
        carried = FindUserCPName(formula);
        carried += '=' + format_general(catalogue.Basic_Data.composed_value(m).o_value, 6);
    }
}

}  // namespace

DesignOutcome calculate_Design_Point() {
    if (mode.Design && mode.Single) {
        cycle.AIP = 0;
        mode.sector_distortion = false;
    }

    DesignIteration iteration;
    if (!iteration.ValidStartingPoint()) {
        iteration.restore_variables_at_entry();
        return {.pass = {.error = Error::no_valid_start_point, .valid = false}};
    }
    const DesignOutcome outcome = iteration.run();
    if (!iteration.found_a_point()) iteration.restore_variables_at_entry();

    for (int m = iteration.InLoopIndex() + 1; m <= max_compvals; ++m) calculate_composed_values(m);
    if (mode.Design) CPDefinitionsForOffDesign();
    return outcome;
}

}  // namespace zuv
