// The catalogue names of the composed values.

#include "model/ZUV_Tools1.h"
#include "model/composed_values.h"
#include "support/text.h"

namespace zuv {

std::string composed_value_key(int k) {
    return (k < 100 ? "cp_val" : "cp_va") + std::to_string(k);
}

bool has_composed_key(std::string_view name) {
    return equal_ignoring_case(columns(name, 1, 5), "CP_VA");
}

int CP_ValIndex(std::string_view name) {
    if (!has_composed_key(name)) return 0;
    name.remove_prefix(to_upper(column(name, 6)) == 'L' ? 6 : 5);
    const int number = parse_integer(name.substr(0, name.find_first_not_of("0123456789"))).value_or(0);
    return number <= max_compvals ? number : 0;
}

void name_composed_value(int k, std::string_view formula) {
    if (catalogue.Basic_Data.no < max_compvals) return;  // no names file yet

    std::string name = padded(composed_value_key(k), short_name_length);
    name += formula.substr(0, formula_columns);
    // The blanks keep the word from being completed as if it were a formula.
    if (formula == undefined_formula) FillString(name_length, name);

    std::string& o_name = catalogue.Basic_Data.composed_value(k).o_name;
    if (name == o_name) return;
    o_name = std::move(name);
    ++names_revision;
}

}  // namespace zuv
