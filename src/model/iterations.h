#pragma once

// What the user wants iterated or optimised, and the state that the solvers share with the cycle.

#include <string>

#include "support/array1.h"
#include "support/numbers.h"
#include "thermo/ZUV_Mathemat.h"

namespace zuv {

inline constexpr int max_iteration_variables = 99;
inline constexpr int NumberOfTrials = 5;

/// A row as the model file has it.
struct RawIterationRow {
    std::string variable;
    std::string low_limit;
    std::string high_limit;
    std::string target_name;
    std::string target_value;
    std::string checked;  ///< "true" for an active row
};

/// An input that is varied until an output reaches a value.
struct IterationRow {
    std::string variable_name;
    double variable_low_limit = 0;
    double variable_high_limit = 0;
    std::string target_name;
    double target_value = 0;
    bool equal_values = false;  ///< the target is to equal the variable itself

    double range() const { return variable_high_limit - variable_low_limit; }
};

struct IterationSet {
    Array1<RawIterationRow, max_iteration_variables> it_input;
    Array1<IterationRow, max_iteration_variables> rows;  ///< the active ones, without gaps
};

/// One input that is varied to make an output smallest or largest.
struct Optimisation {
    int optimizeType = 0;  ///< 1 minimise, -1 maximise, 0 none
    std::string optVariable;
    double optvar_low_limit = 0;
    double optvar_high_limit = 0;
    std::string optTarget;
};

inline constexpr int max_study_entries = 12;

/// An optimisation over several inputs, under constraints. It is read and kept, not carried out.
struct OptimisationStudy {
    struct Range {
        std::string name;
        double low_limit = 0;
        double high_limit = 0;
    };
    Array1<Range, max_study_entries> variables;
    Array1<Range, max_study_entries> constraints;
    Array1<int, max_study_entries> OffDesCon;  ///< above 0: the constraint holds at an off-design point
    bool WithOffDesignConstraints = false;
    std::string merit_name;
    std::string off_design_merit_name;
    bool maximize_fom = true;
};

/// An input that takes trial values in turn until an output passes a threshold.
struct Tcondition {
    bool Activated = false;
    bool GreaterThan = false;
    int Counter = 1;
    std::string variableName;
    std::string targetname;
    Array1<double, NumberOfTrials> TrialValues{
        {UndefinedData, UndefinedData, UndefinedData, UndefinedData, UndefinedData}};
    double targetvalue = 0;
    double actualvalue = 0;
};

struct Iterations {
    IterationSet design;
    IterationSet od;  ///< additional to the engine's own off-design variables
    IterationSet AnSyn;
    IterationSet Tr;

    // Their active rows.
    int N_it_err_d = 0;
    int N_it_add_od = 0;
    int N_it_AnSyn = 0;
    int N_it_add_Tr = 0;

    // Whether they are selected.
    bool DesignIteration = false;
    bool OffDesignIteration = false;
    bool AnSynIteration = false;
    bool TransientIteration = false;
    int AnalysisMethod = 0;

    Optimisation Ds_optimisation;
    Optimisation OD_optimisation;
    OptimisationStudy study;
    Tcondition ACondition;
};
inline Iterations iterations;

/// One Newton iteration runs at a time: the design point's or an off-design point's.
struct Solver {
    double converged_err_limit = 1e-9;
    double converged_err_tol = 100;  ///< widens the limit once a Jacobian is used up
    double delta_factor = 1;
    int Specified_max_loops = 0;
    int MaxReStarts = 0;

    NewtonState newton;
    vektor It_error;

    /// The engine's own off-design variables, with the power-setting variable while there is one.
    int N_it_err_od = 0;
    int max_power_index = 0;
    Array1<std::string, max_variables> ITVariableNames;
    Array1<std::string, max_variables> ItErrorNames;
    vektor ItVariableValues;  ///< unscaled
    vektor ItVarLowLimit;
    vektor ItVarHighLimit;
};
inline Solver solver;

}  // namespace zuv
