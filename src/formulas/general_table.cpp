// The value of a general table, and its title.

#include <algorithm>
#include <cmath>

#include "formulas/ZUV_GenTable.h"
#include "model/ZUV_Tools1.h"
#include "model/composed_values.h"

namespace zuv {
namespace {

/// The text behind the first `mark`; empty without one.
std::string_view after(std::string_view text, char mark) {
    const std::size_t place = text.find(mark);
    return place == std::string_view::npos ? std::string_view() : text.substr(place + 1);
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
Segment segment_of(const Parameter_Values& axis, int count, double value) {
    if (count == 1) return {1, 1, 0 * value};  // a NaN still gets through

    const bool falling = axis[count] < axis[1];
    int k = 2;
    while (k < count && (falling ? axis[k] >= value : axis[k] <= value)) ++k;
    return {k - 1, k, (value - axis[k - 1]) / (axis[k] - axis[k - 1])};
}

double quantity_value(std::string_view name) {
    if (trim(name).empty()) return NotFound;
    const std::string key = padded(trim(name), short_name_length);
    const double input = getCycleInput(key).value();
    return input != NotFound ? input : getCycleOutput(key).value();
}

/// The number that a call gives, or else the present value of the quantity; NaN when there is no such quantity.
double argument(std::optional<double> given, std::string_view name) {
    if (given) return *given;
    const double value = quantity_value(name);
    return value != NotFound ? value : not_a_number;
}

double value_for(const TGenTable& table, const TableCall& call) {
    if (trim(table.TableXName).empty()) return UndefinedData;
    const double x = argument(call.x, table.TableXName);
    const double p = table.has_parameter() ? argument(call.p, table.TablePName) : 0;
    const double y = table.ReadFromTable(x, p);
    return std::isfinite(y) ? y : NotFound;
}

}  // namespace

TableCall split_table_call(std::string_view CallString) {
    const std::string_view arguments = before(after(CallString, '['), "]");
    return {.x = parse_number(after(before(arguments, ";"), '=')),
            .p = parse_number(after(after(arguments, ';'), '='))};
}

void TGenTable::Clear() {
    TableEmpty = true;
    for (std::string* text : {&TableTitle, &TableXName, &TablePName, &TableYName}) text->clear();
    NumberofPValues = NumberofXvalues = 0;
    PValues.fill(0);
    XValues.fill(0);
    start_afresh(f_value);
}

void TGenTable::EvaluateTableTitle() {
    for (std::string* name : {&TableXName, &TablePName, &TableYName}) name->clear();
    RemoveBlanks(TableTitle);

    const std::string_view head = before(TableTitle, "[");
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
    if (TableXName == "Undefined" && TablePName == "Undefined") {
        TableTitle.clear();
        TableEmpty = true;
    } else {
        TableTitle = text;
    }
}

double TGenTable::ReadFromTable(double x, double p) const {
    if (TableEmpty || NumberofXvalues < 1 || NumberofPValues < 1) return not_a_number;

    const Segment across = segment_of(XValues, NumberofXvalues, x);
    const auto in_row = [&](int row) {
        const Parameter_Values& f = f_value[row];
        return f[across.first] + across.share * (f[across.second] - f[across.first]);
    };
    if (!has_parameter()) return in_row(1);

    const Segment down = segment_of(PValues, NumberofPValues, p);
    const double h1 = in_row(down.first);
    return h1 + down.share * (in_row(down.second) - h1);
}

double TGenTable::TableValue() const {
    return value_for(*this, {});
}

double TGenTable::CpTableValue(std::string_view CallString) const {
    return value_for(*this, split_table_call(CallString));
}

TGenTable::Point TGenTable::GetXandY() const {
    return {.x = quantity_value(TableXName), .y = TableValue()};
}

void TGenTable::GetUnits() {
    const std::string_view behind_name = after(TableTitle, '=');
    const std::string_view call = contains(behind_name, "[") ? behind_name : std::string_view(TableTitle);
    ApplyCompValUnits = std::any_of(composed.active.begin(), composed.active.end(),
                                    [&](const ComposedValue& value) { return contains(value.formula, call); });
}

}  // namespace zuv
