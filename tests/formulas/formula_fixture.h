#pragma once

#include <initializer_list>
#include <string>

#include "common/sample_model.h"
#include "support/text.h"

namespace zuv::test {

/// The sample catalogue with a few values to calculate with.
class Formulas : public SampleCatalogue {
protected:
    void SetUp() override {
        SampleCatalogue::SetUp();
        output("T1") = -2;
        output("T2") = 4;
        output("T3") = 0;
        output("FN") = 150;
    }

    static double& output(std::string_view key) { return *find_output_value(true, padded(key, short_name_length)); }

    /// Replaces a set by these formulas, from slot 1 on.
    static void define(FormulaSet& set, std::initializer_list<std::string> formulas) {
        set.fill({});
        int k = 0;
        for (const std::string& formula : formulas) set[++k] = {formula, "", formula != undefined_formula};
        composed.ComposedValuesAreChecked = false;
    }

    /// Evaluates slots 1 to `m` and gives the last.
    static double value(int m) {
        for (int k = 1; k <= m; ++k) calculate_composed_values(k);
        return catalogue.Basic_Data.composed_value(m).o_value;
    }

    /// The value of the last of these formulas in the present mode.
    static double value(std::initializer_list<std::string> formulas) {
        define(mode.Design ? composed.DS : composed.OD, formulas);
        return value(static_cast<int>(formulas.size()));
    }
};

}  // namespace zuv::test
