#pragma once

// The texts of the user's formulas. The folder formulas/ checks and evaluates them.

#include <string>
#include <string_view>

#include "model/catalogue.h"
#include "model/units.h"

namespace zuv {

inline constexpr std::string_view undefined_formula = "Undefined";

struct ComposedValue {
    std::string formula{undefined_formula};
    std::string CPVComment;
    bool formula_defined = false;

    bool operator==(const ComposedValue&) const = default;
};
using FormulaSet = Array1<ComposedValue, max_compvals>;

struct ComposedValues {
    // One set for each mode. Analysis by synthesis uses the off-design units.
    FormulaSet DS, OD, AS, TR;
    UnitSystem DS_units, OD_units, TR_units;

    /// The set that is checked and evaluated, and the units that its generic functions work in.
    FormulaSet active;
    UnitSystem units;
    int HighestDefinedCpvalIndex = 0;
    bool ComposedValuesAreChecked = false;

    Array1<std::string, max_compvals> DsCPinOD;  ///< "&name=value": design values for the off-design set
};
inline ComposedValues composed;

}  // namespace zuv
