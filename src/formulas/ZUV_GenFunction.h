#pragma once

// The built-in functions that formulas call as name[parameter;parameter].

#include <string>
#include <string_view>

#include "support/array1.h"

namespace zuv {

inline constexpr int NumberOfGenFunctions = 100;
inline constexpr int maxGenFunctionParameters = 10;

/// What a function slot says about itself.
struct TGenFunction {
    std::string Name;  ///< "Enthalpy[t;far;war]"; one blank for a free slot
    std::string Description;
    Array1<std::string, maxGenFunctionParameters> ParaName;
    int NoOfParameters = 0;
    int GroupIndex = 0;
};
inline Array1<TGenFunction, NumberOfGenFunctions> AGenFunction;

/// Describes slot `Index`, with the labels of the formulas' units.
void InitializeGenFunction(int Index);

/// The slot of the function named before the first "[", in any case; 0 when there is none.
int FindFunctionIndex(std::string_view OneLine);
/// 0 for a free slot.
int parameter_count(int Index);

using FunctionArguments = Array1<double, maxGenFunctionParameters>;

/// The value of function `Index`. Arguments and result are in the formulas' units, `composed.units`.
/// NaN for a free slot and after an arithmetic fault.
double EvaluateFunction(int Index, const FunctionArguments& P);

}  // namespace zuv
