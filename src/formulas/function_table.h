#pragma once

// The form of the one table that holds all generic functions.

#include <span>
#include <string_view>

#include "formulas/ZUV_GenFunction.h"
#include "model/units.h"

namespace zuv {

/// How a value gets from the formulas' units to SI units.
struct Measure {
    Unit unit = Unit::none;
    double scale = 1;          ///< 1000 where the SI unit of formulas is kPa or kN
    bool temperature = false;  ///< has a zero of its own
};

/// In `text`, "$H" stands for the label of unit letter H, and so on.
struct Labelled {
    std::string_view text;
    Measure measure;
};

struct GenericFunction {
    int index;
    std::string_view name;
    int group;
    Labelled result;
    Array1<Labelled, maxGenFunctionParameters> parameters;
    double (*compute)(const FunctionArguments& P);  ///< in SI units
};

std::span<const GenericFunction> generic_functions();

}  // namespace zuv
