// A set of formulas, one to a line: checked and evaluated at the design point, and then as the off-design set.

#include "formulas/ZUV_Cp_val.h"
#include "harness/engine.h"
#include "model/ZUV_global.h"
#include "support/text.h"

namespace zuv {
namespace {

/// The last line goes into the last slot, which has rules of its own and no room to move up.
FormulaSet set_of(const Lines& lines) {
    FormulaSet set;
    int m = 0;
    for (const std::string& line : lines) {
        const bool last = &line == &lines.back() && m > 3;
        m = last ? max_compvals : std::min(m + 1, max_compvals);
        set[m] = {.formula = line, .CPVComment = "", .formula_defined = true};
    }
    return set;
}

void check_and_evaluate() {
    SelectCPDefinition();
    composed.ComposedValuesAreChecked = false;
    CheckComposedValues();
    for (int m = 1; m <= max_compvals; ++m) {
        calculate_composed_values(m);
        fuzz::require(std::isfinite(catalogue.Basic_Data.composed_value(m).o_value), "a composed value is finite");
    }
}

}  // namespace

void fuzz::run(std::string_view input) {
    open_small_engine_once();
    static const Iterations sound_iterations = iterations;
    static const Limiters sound_limiters = limiters;
    iterations = sound_iterations;
    limiters = sound_limiters;
    composed.DS = composed.OD = set_of(split_lines(input));

    mode.Design = true;
    mode.IterateIt = false;
    check_and_evaluate();
    allow_passes();
    honest(test::design_point());

    mode.Design = false;
    check_and_evaluate();
}

}  // namespace zuv
