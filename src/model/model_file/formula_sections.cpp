// The sections of the composed values, and [General Tables].

#include <algorithm>

#include "formulas/ZUV_Cp_val.h"
#include "formulas/ZUV_GenTable.h"
#include "model/ZUV_Tools1.h"
#include "model/composed_values.h"
#include "model/configuration.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

constexpr int max_table_lines = 1000;

/// A table's fault reaches the reading's report under its own number.
constexpr bool same_number(TableError table, ModelError model) {
    return static_cast<int>(table) == static_cast<int>(model);
}
// read_general_tables casts a TableError straight to a ModelError. A renumbering of either enum
// stops the build here instead of reporting the wrong fault.
static_assert(same_number(TableError::none, ModelError::none) &&
              same_number(TableError::too_many_parameters, ModelError::table_has_too_many_parameters) &&
              same_number(TableError::too_many_x_values, ModelError::table_has_too_many_x_values) &&
              same_number(TableError::x_not_rising, ModelError::table_x_not_rising) &&
              same_number(TableError::no_title, ModelError::table_has_no_title) &&
              same_number(TableError::unreadable_key, ModelError::table_key_unreadable) &&
              same_number(TableError::unreadable_values, ModelError::table_values_unreadable));

/// "cp_val7", "cp_va42", "cp_v123": always seven characters, unlike the catalogue's key.
std::string formula_key(int k) {
    return numbered(k < 10 ? "cp_val" : k < 100 ? "cp_va" : "cp_v", k);
}

// A unit flag that the section lacks is taken from the model's own unit system. A formula it lacks
// becomes `undefined_formula`, so each call overwrites the whole set.
void ReadComposedValues(const IniSection& section, FormulaSet& set, UnitSystem& set_units) {
    set_units = {.SI = section.flag("CPSI", unit_system.SI),
                 .Kelvin = section.flag("CPKelvin", unit_system.Kelvin),
                 .Rankine = section.flag("CPRankine", unit_system.Rankine)};
    for (int k = 1; k <= max_compvals; ++k) {
        constexpr std::string_view comment_mark = "//";
        const std::string_view text = section.text(formula_key(k), undefined_formula);
        const std::size_t mark = text.find(comment_mark);
        // Without a mark `find` gives npos, and `substr(0, npos)` is the whole text. "a+b//note"
        // splits into "a+b" and "note".
        set[k].formula = text.substr(0, mark);
        set[k].CPVComment = mark == std::string_view::npos ? "" : text.substr(mark + comment_mark.size());
        set[k].formula_defined = !contains(set[k].formula, undefined_formula);
    }
}

/// False when the file has no formula that is meant for every mode.
bool read_generic_set(const ModelFile& file) {
    ReadComposedValues(file.section("Composed Values"), composed.DS, composed.DS_units);
    const auto defined = [](const ComposedValue& value) { return value.formula_defined; };
    // The undefined formulas just read stay in `composed.DS`, and read_mode_sets overwrites them.
    if (std::none_of(composed.DS.begin(), composed.DS.end(), defined)) return false;

    composed.OD = composed.AS = composed.TR = composed.DS;
    composed.OD_units = composed.TR_units = composed.DS_units;
    return true;
}

void read_mode_sets(const ModelFile& file) {
    ReadComposedValues(file.section("DS Composed Values"), composed.DS, composed.DS_units);
    ReadComposedValues(file.section("OD Composed Values"), composed.OD, composed.OD_units);

    // The analysis section counts as present when it has a CPSI entry that reads as something
    // other than 99.
    constexpr int absent = 99;
    const IniSection& analysis = file.section("AS Composed Values");
    if (analysis.integer("CPSI", absent) != absent) {
        // Analysis has no units of its own: read_composed_values uses `OD_units` for it too, so
        // they are stored there.
        ReadComposedValues(analysis, composed.AS, composed.OD_units);
    } else {
        // Without an analysis section the off-design formulas serve, and `OD_units` already fits
        // them.
        for (int k = 1; k <= max_compvals; ++k) {
            composed.AS[k].formula = composed.OD[k].formula;
            composed.AS[k].formula_defined = composed.OD[k].formula_defined;
        }
    }
    ReadComposedValues(file.section("TR Composed Values"), composed.TR, composed.TR_units);
}

Lines table_lines(ModelFile& file) {
    const IniSection& section = file.section("General Tables");
    Lines lines;
    // Reads up to two lines more than allowed, ln0 to ln1001, so that the check below can tell a
    // full list from one that is too long. The first absent number ends the list, even if higher
    // ones exist.
    for (int n = 0; n <= max_table_lines + 1; ++n) {
        const std::string_view line = section.text(numbered("ln", n), undefined_text);
        if (line == undefined_text) break;
        AdjustDecimalSeparatorAnsi(lines.emplace_back(line));
    }
    if (std::ssize(lines) > max_table_lines) file.report(ModelError::too_many_table_lines);
    return lines;
}

/// A table's result takes the name of the first formula that quotes the table's title past its ninth column.
void name_result(TGenTable& table) {
    for (const ComposedValue& value : composed.active) {
        if (Pos(table.TableTitle, value.formula) <= 9) continue;
        table.TableYName = FindUserCPName(value.formula);
        return;
    }
}

}  // namespace

// Has to run before read_general_tables, because name_result searches `composed.active`, which is
// filled here.
void read_composed_values(const ModelFile& file) {
    if (!read_generic_set(file)) read_mode_sets(file);

    // Design goes before analysis when both flags are set. The active set is a copy, so a later
    // change to DS, AS or OD does not reach it.
    composed.active = mode.Design ? composed.DS : mode.An_Syn ? composed.AS : composed.OD;
    composed.units = mode.Design ? composed.DS_units : composed.OD_units;
    for (int k = 1; k <= max_compvals; ++k) name_composed_value(k, composed.active[k].formula);
}

void read_general_tables(ModelFile& file) {
    const Lines lines = table_lines(file);
    for (int t = 1; t <= max_general_tables; ++t) {
        TGenTable& table = GeneralTable[t];
        // Cleared before the search, so that a table the file lacks does not keep the contents of
        // the model read before.
        table.Clear();

        // The bracket keeps table 1 from matching table 11: "f1[" is not part of "f11[".
        const std::string mark = numbered("f", t) + '[';
        const auto title =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return contains(line, mark); });
        if (title == lines.end()) continue;

        // Index of the line above the title, -1 when the title is the first line.
        int line_before = static_cast<int>(title - lines.begin()) - 1;
        file.report(static_cast<ModelError>(table.Read(lines, line_before)));
        name_result(table);
    }
}

}  // namespace zuv
