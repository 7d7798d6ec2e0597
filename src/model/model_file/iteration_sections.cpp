// The four iteration sets and [Optimization].

#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Tools1.h"
#include "model/iterations.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

/// The catalogue name for a descriptive text. A key is rewritten, in the row too, to its descriptive text.
std::string complete_variable(bool Design, std::string& variable) {
    if (auto full_name = FindFullInputName(Design, variable, NamePart::text)) return *full_name;
    if (const auto full_name = FindFullInputName(Design, variable, NamePart::key)) {
        variable = text_of(*full_name);
    }
    return variable;
}

/// The catalogue name for a descriptive text. "cp_val3=name" is rewritten, in the row too, to the name.
std::string complete_target(bool Design, std::string& target) {
    if (auto full_name = FindFullOutputName(Design, target, NamePart::text)) return *full_name;
    if (has_composed_key(target) && column(target, short_name_length) == '=') target = std::string(text_of(target));
    return target;
}

bool is_active(const RawIterationRow& raw) {
    // Rows that read_row has blanked fail here, since their "Checked" is "false".
    return raw.variable != undefined_text && raw.variable.size() > 1 && raw.checked == "true";
}

/// As `Optimisation::optimizeType`.
int direction(std::string_view target_value) {
    // "max" is tested first and wins if the text holds both words.
    if (contains(target_value, "max")) return -1;
    return contains(target_value, "min") ? 1 : 0;
}

/// Turns the active raw rows into `set.rows`, or into the optimisation of the mode. False at a row with a limit
/// or a target value that is not a number.
bool SetIteration(bool Design, IterationSet& set, int& n_err) {
    // All sets other than the design set share `OD_optimisation`, so a max or min row in a later
    // one replaces what the off-design set gave.
    Optimisation& optimisation = Design ? iterations.Ds_optimisation : iterations.OD_optimisation;
    start_afresh(set.rows);
    n_err = 0;
    for (RawIterationRow& raw : set.it_input) {
        // Inactive rows are skipped before their numbers are parsed, so an unreadable limit in one
        // of them does no harm.
        if (!is_active(raw)) continue;

        const int optimizeType = direction(raw.target_value);
        const bool equal_values = contains(raw.target_value, "equal") || contains(raw.target_value, "=");
        const auto low = parse_number(raw.low_limit);
        const auto high = parse_number(raw.high_limit);
        // A target given in words has no number to parse. The 0 in its place keeps the check below
        // from rejecting the row.
        const auto value = optimizeType != 0 || equal_values ? 0.0 : parse_number(raw.target_value);
        if (!low || !high || !value) return false;

        const std::string variable = complete_variable(Design, raw.variable);
        const std::string target = complete_target(Design, raw.target_name);
        if (optimizeType != 0) {
            // Such a row is not counted in `n_err`. If there are several, the last one stands.
            optimisation = {.optimizeType = optimizeType,
                            .optVariable = variable,
                            .optvar_low_limit = *low,
                            .optvar_high_limit = *high,
                            .optTarget = target};
        } else {
            // Active rows are packed from 1 without gaps: with raw rows 1 and 3 active, they
            // become rows 1 and 2 and `n_err` is 2. Each row keeps the completed names, not the
            // raw ones.
            set.rows[++n_err] = {.variable_name = variable,
                                 .variable_low_limit = *low,
                                 .variable_high_limit = *high,
                                 .target_name = target,
                                 .target_value = *value,
                                 .equal_values = equal_values};
        }
    }
    return true;
}

void read_row(const IniSection& section, bool Design, RawIterationRow& raw) {
    // An empty section answers each request with the default, which blanks all fields of an unused
    // row at once. It is static so that the one instance serves all calls.
    static const IniSection blank_row;
    const std::string_view variable = section.text("Variable");
    // A design row with an empty variable still keeps its other fields. It cannot become active,
    // as is_active wants more than one character.
    const bool unused = variable == undefined_text || (variable.empty() && !Design);
    const IniSection& source = unused ? blank_row : section;

    raw.variable = source.text("Variable");
    raw.low_limit = source.text("Low  Limit");
    raw.high_limit = source.text("High Limit");
    raw.target_name = source.text("Target Name");
    raw.target_value = source.text("Target Value");
    raw.checked = source.text("Checked", "false");
    // Done before SetIteration, whose parse_number gets these texts.
    for (std::string* number : {&raw.low_limit, &raw.high_limit, &raw.target_value}) {
        AdjustDecimalSeparatorAnsi(*number);
    }
}

/// Where one set stands in the file and in the model.
struct SetPlace {
    std::string_view section;
    IterationSet& set;
    int& active_rows;
    bool& selected;
};

/// A target may name a formula, so the formulas of the set's mode must be the active ones.
bool read_set(const ModelFile& file, const SetPlace& place) {
    // The mode is told from the address of the set, so `place.set` must be the member of
    // `iterations` itself and not a copy.
    const bool Design = &place.set == &iterations.design;
    // A set counts as selected if the file says nothing. read_sets then switches most empty ones
    // off.
    place.selected = file.section(place.section).flag("Selected", true);
    for (int n = 1; n <= max_iteration_variables; ++n) {
        read_row(file.section(numbered(place.section, n)), Design, place.set.it_input[n]);
    }
    SelectCPDefinition(Design, &place.set == &iterations.Tr, &place.set == &iterations.AnSyn);
    return SetIteration(Design, place.set, place.active_rows);
}

bool read_sets(const ModelFile& file) {
    Iterations& all = iterations;
    // Cleared once here and not in SetIteration, where the analysis and transient sets would wipe
    // the off-design optimisation they share.
    all.Ds_optimisation = {};
    all.OD_optimisation = {};

    // A set that fails ends the reading, and the sets after it keep what they had before.
    if (!read_set(file, {"Design Iteration", all.design, all.N_it_err_d, all.DesignIteration})) return false;
    // A selected set with neither rows nor an optimisation has nothing to iterate. An optimisation
    // alone keeps it on.
    if (all.N_it_err_d == 0 && all.Ds_optimisation.optimizeType == 0) all.DesignIteration = false;

    if (!read_set(file, {"Off Design Iteration", all.od, all.N_it_add_od, all.OffDesignIteration})) return false;
    if (all.N_it_add_od == 0 && all.OD_optimisation.optimizeType == 0) all.OffDesignIteration = false;

    all.AnalysisMethod = file.section("AnSyn Iteration").integer("Analysis Method", 0);
    if (!read_set(file, {"AnSyn Iteration", all.AnSyn, all.N_it_AnSyn, all.AnSynIteration})) return false;
    // Here only rows count, as an optimisation does not keep this set on.
    if (all.N_it_AnSyn == 0) all.AnSynIteration = false;

    // The transient flag stays as the file gives it, even without active rows.
    return read_set(file, {"Transient Iteration", all.Tr, all.N_it_add_Tr, all.TransientIteration});
}

void read_study(const IniSection& section) {
    OptimisationStudy& study = iterations.study;
    // Reset first, because the loop only ever sets it: one positive `OffDesCon` entry is enough.
    study.WithOffDesignConstraints = false;
    for (int n = 1; n <= max_study_entries; ++n) {
        // Each entry has numbered keys, such as "Variable1" with "Var_low_limit1" and
        // "Var_high_limit1".
        const auto read_range = [&](std::string_view name, std::string_view low, std::string_view high) {
            return OptimisationStudy::Range{.name = std::string(section.text(numbered(name, n), undefined_text)),
                                            .low_limit = section.number(numbered(low, n), 0),
                                            .high_limit = section.number(numbered(high, n), 0)};
        };
        study.variables[n] = read_range("Variable", "Var_low_limit", "Var_high_limit");
        study.constraints[n] = read_range("Constraint", "Con_low_limit", "Con_high_limit");
        study.OffDesCon[n] = section.integer(numbered("OffDesCon", n), 0);
        if (study.OffDesCon[n] > 0) study.WithOffDesignConstraints = true;
    }
    study.merit_name = section.text("FigureOfMerit", undefined_text);
    study.off_design_merit_name = section.text("OffDesignFigureOfMerit", undefined_text);
    study.maximize_fom = section.flag("MaximizeFom", true);
}

}  // namespace

bool read_iterations(const ModelFile& file) {
    const bool converted = read_sets(file);
    // Each read_set leaves the formulas of its own mode active, so the selection is made anew,
    // also after a failure.
    SelectCPDefinition();
    // After a failure the study keeps its former contents.
    if (converted) read_study(file.section("Optimization"));
    return converted;
}

}  // namespace zuv
