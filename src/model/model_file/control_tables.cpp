// [Control Tables]: each schedule is a line of parameter values above a line of scheduled values.

#include <algorithm>

#include "model/limiters.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

constexpr int first_field_column = 37;
constexpr int field_width = 10;

std::string_view field_at(std::string_view line, int first) {
    return trim_right(columns(line, first, first + field_width - 1));
}

/// A long name pushes the numbers to the right: they begin where a field first holds one.
int first_number_column(std::string_view line) {
    const int last_start = static_cast<int>(line.size()) - field_width;
    int first = first_field_column;
    while (first < last_start && ValueOf(field_at(line, first)).bad_position != 0) ++first;
    return first;
}

/// An empty field is 0. The row ends at a field that is not a number.
void OneSchedule(ModelFile& file, std::string_view line, int row) {
    int first = first_number_column(line);
    for (double& value : schedules.ContrSched[row]) {
        const std::string_view field = field_at(line, first);
        const ScannedNumber number = ValueOf(field);
        value = number.value;
        if (!field.empty() && number.bad_position != 0) {
            file.report(ModelError::control_table_unreadable);
            return;
        }
        first += field_width;
    }
}

/// A row is found by the name that `ContrParName` already has for it, below the row found before.
void EvaluateControlTempList(ModelFile& file, std::span<const std::string_view> lines) {
    auto start = lines.begin();
    for (int row = 1; row <= schedule_rows; ++row) {
        const std::string_view name = trim(schedules.ContrParName[row]);
        if (name.empty() || contains(to_upper(name), "UNDEFINED")) continue;
        const auto line = std::find_if(start, lines.end(), [&](std::string_view text) { return contains(text, name); });
        if (line == lines.end()) continue;

        if (line != lines.begin() && row > 1) {
            const std::string_view above = *(line - 1);
            schedules.ContrParName[row - 1] = ' ' + std::string(trim(columns(above, 4, 33)));
            OneSchedule(file, above, row - 1);
        }
        if (row % 2 == 0) schedules.ContrStatus[row / 2] = begins_with(*line, "on ");
        OneSchedule(file, *line, row);
        start = line + 1;
    }
}

}  // namespace

void read_control_tables(ModelFile& file) {
    const IniSection& section = file.section("Control Tables");
    std::vector<std::string_view> lines;
    lines.reserve(schedule_rows);
    for (int n = 0; n < schedule_rows; ++n) lines.push_back(section.text(numbered("ln", n)));
    EvaluateControlTempList(file, lines);
}

}  // namespace zuv
