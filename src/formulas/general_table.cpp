// The value of a general table, and its title.

#include <algorithm>
#include <cmath>

#include "formulas/ZUV_GenTable.h"
#include "formulas/operands.h"
#include "formulas/syntax.h"
#include "model/composed_values.h"
#include "thermo/interpolation.h"

namespace zuv {
namespace {

/// The text behind the first `mark`; empty without one.
std::string_view after(std::string_view text, char mark) {
    const std::size_t place = text.find(mark);
    return place == npos ? std::string_view() : text.substr(place + 1);
}

/// The text up to the first of `marks`; all of it without one.
std::string_view before(std::string_view text, std::string_view marks) {
    return text.substr(0, text.find_first_of(marks));
}

/// Two neighbours on an axis, and how far a value lies from the first towards the second.
struct Segment {
    int first;
    int second;
    double share;
};

/// Beyond the axis it is the segment at that end.
Segment place_on(const Parameter_Values& axis, int count, double value) {
    if (count == 1) return {1, 1, 0 * value};  // a NaN still gets through

    const bool falling = axis[count] < axis[1];
    const int k =
        falling ? segment_of(value, axis.first(count), std::greater<>()) : segment_of(value, axis.first(count));
    return {k, k + 1, fraction(value, axis[k], axis[k + 1])};
}

/// The number that a parameter of a call gives, or else the present value of the quantity `name`.
std::optional<double> argument(std::string_view parameter, std::string_view name) {
    const std::optional<double> given = parse_number(without_label(parameter));
    return given ? given : find_input_or_output(trim(name)).value();
}

}  // namespace

void TGenTable::Clear() {
    ++names_revision;
    TableEmpty = true;
    for (std::string* text : {&TableTitle, &TableXName, &TablePName, &TableYName}) text->clear();
    NumberofPValues = NumberofXvalues = 0;
    PValues.fill(0);
    XValues.fill(0);
    start_afresh(f_value);
}

void TGenTable::EvaluateTableTitle() {
    ++names_revision;
    for (std::string* name : {&TableXName, &TablePName, &TableYName}) name->clear();
    RemoveBlanks(TableTitle);

    const std::string_view head = before_call(TableTitle);
    if (contains(head, "=")) TableYName = before(head, "=");
    if (head.size() == TableTitle.size()) return;
    TableNo = !head.empty() && is_digit(head.back()) ? head.back() - '0' : 1;

    const std::string_view names = after(after(TableTitle, '['), '=');
    if (!contains(names, ";")) return;
    TableXName = before(names, ";");
    TablePName = after(after(names, ';'), '=');
    std::erase(TablePName, ']');
}

void TGenTable::SetTitle(std::string_view text) {
    ++names_revision;
    if (TableXName == "Undefined" && TablePName == "Undefined") {
        TableTitle.clear();
        TableEmpty = true;
    } else {
        TableTitle = text;
    }
}

double TGenTable::ReadFromTable(double x, double p) const {
    if (TableEmpty || NumberofXvalues < 1 || NumberofPValues < 1) return not_a_number;

    const Segment across = place_on(XValues, NumberofXvalues, x);
    const auto in_row = [&](int row) {
        const Parameter_Values& f = f_value[row];
        return between(f[across.first], f[across.second], across.share);
    };
    if (!has_parameter()) return in_row(1);

    const Segment down = place_on(PValues, NumberofPValues, p);
    return between(in_row(down.first), in_row(down.second), down.share);
}

double TGenTable::TableValue() const {
    return CpTableValue({});
}

double TGenTable::CpTableValue(std::string_view CallString) const {
    if (trim(TableXName).empty()) return UndefinedData;
    const TParaList parameters = FindParameters(CallString);
    const double x = argument(parameters[1], TableXName).value_or(not_a_number);
    const double p = has_parameter() ? argument(parameters[2], TablePName).value_or(not_a_number) : 0;
    const double y = ReadFromTable(x, p);
    return std::isfinite(y) ? y : NotFound;
}

TGenTable::Point TGenTable::GetXandY() const {
    return {.x = argument({}, TableXName).value_or(NotFound), .y = TableValue()};
}

void TGenTable::GetUnits() {
    const std::string_view behind_name = after(TableTitle, '=');
    const std::string_view call = contains(behind_name, "[") ? behind_name : std::string_view(TableTitle);
    ApplyCompValUnits = std::any_of(composed.active.begin(), composed.active.end(),
                                    [&](const ComposedValue& value) { return contains(value.formula, call); });
}

bool is_table_title(std::string_view name) {
    return std::any_of(GeneralTable.begin(), GeneralTable.end(),
                       [&](const TGenTable& table) { return equal_ignoring_case(table.TableTitle, name); });
}

}  // namespace zuv
