#pragma once

// What is remembered of the formulas, so that neither a cycle pass nor an off-design point reads them again.
// All of it is good for one epoch: the time during which no formula of the present mode's set changes and every
// name keeps its meaning.

#include <cstdint>
#include <string>
#include <vector>

#include "formulas/ZUV_Cp_val.h"
#include "formulas/prepared_formula.h"
#include "model/composed_values.h"

namespace zuv {

using Epoch = std::uint64_t;

/// What the checks of the whole set ask about one formula.
struct FormulaSurvey {
    bool is_limiter = false;
    std::vector<int> user_parameters;
    std::optional<int> first_key;  ///< the number in the first "cp_va" key that it holds
    bool refers_ahead = false;
};

struct FormulaSlot {
    // The formula as its set has it, and what follows from the text alone.
    std::string text{undefined_formula};
    bool defined = false;
    std::string compact_text{undefined_formula};  ///< without blanks
    bool switched_on = false;                     ///< defined, and not commented out
    std::string user_name;                        ///< without blanks, and with points for commas

    Epoch prepared_in = 0;
    PreparedFormula prepared;
    bool failed = false;  ///< the output holds a marker, not a result

    Epoch checked_in = 0;
    std::string checked_text;
    FormulaCheck verdict;

    Epoch surveyed_in = 0;
    FormulaSurvey survey;
};

struct RecentOperand {
    std::string name;  ///< in upper case
    operand meaning;
};

struct FormulaCache {
    Epoch epoch = 1;
    NameScope scope;
    Array1<FormulaSlot, max_compvals> slots;
    std::vector<RecentOperand> Recent_operands;  ///< newest first
    // The last check of a whole set.
    FormulaSetError set_verdict = FormulaSetError::none;
    Array1<bool, max_compvals> faulty{};
};
inline FormulaCache formula_cache;

/// The set of the present mode.
const FormulaSet& mode_set();

/// False until a names file has been read.
inline bool has_composed_outputs() {
    return catalogue.Basic_Data.no >= max_compvals;
}

// Each of these begins a new epoch if it finds a change.
void notice_scope();
void notice_formula(int m, const ComposedValue& source);
/// The scope and every formula of the present mode: due before any name is resolved.
void notice_changes();

}  // namespace zuv
