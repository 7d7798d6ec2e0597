// Reading a turbine map.

#include <algorithm>
#include <array>
#include <cmath>

#include "cycle/ZUV_turbines.h"
#include "cycle/maps/map_file.h"

namespace zuv {
namespace {

// Reads a turbine map from the lines of its file: the heading, the limiting lines for beta 0 and
// beta 1, mass flow, efficiency, and an exit angle table if there is one. Each step leaves off
// where the next one begins, so the calls must keep the order of the file. The speeds of the low
// limiting line are the measure for the high line and for the flow table. The first error ends the
// reading, and read_map_file then leaves the map without speed lines.
constexpr std::array<std::string_view, 4> keywords = {"MIN PRESSURE", "MAX PRESSURE", "MASS FLOW", "EFFICIENCY"};

bool has_all_keywords(const Lines& lines) {
    // Each keyword may stand in any line and in any case, so "Mass Flow" counts. Their order is
    // not checked here.
    return std::all_of(keywords.begin(), keywords.end(), [&](std::string_view keyword) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return contains(to_upper(line), keyword); });
    });
}

/// A turbine's factor must rise with the Reynolds number.
MapError read_reynolds_line(std::string_view line, ReynoldsLine& reynolds) {
    // Factors of 0.95 at an index of 0.1 and 1 at an index of 1 pass: the factor rises, and so
    // does the logarithm, from -2.3 to 0.
    if (!failed(read_rni_corr_data(line, reynolds)) && reynolds.S_RNC == ReynoldsMode::rising &&
        reynolds.ln_RNI_high > reynolds.ln_RNI_Low) {
        return MapError::none;
    }
    // A refused line with a comma gets its own error, whatever else was wrong with it.
    return contains(line, ",") ? MapError::bad_reynolds_line_with_comma : MapError::bad_reynolds_line;
}

MapError read_heading(const Lines& lines, TableText& text, TTurbine& map) {
    double map_type = 0;
    // The line must begin with a number, but its value is not used; the title is what follows the
    // first word.
    if (!text.begin_row(map_type)) return number_failure(text, "Turbine Map");
    map.MapTitle = split_first_line(text.line()).title;

    if (!text.read_filled_line()) return MapError::unreadable;
    if (const MapError error = read_reynolds_line(text.line(), map.reynolds); failed(error)) return error;
    // Only blanks, digits, points and commas belong to a number here, so a unit such as rpm ends
    // it.
    return read_Map_reference_data(lines, " 0123456789.,", text, map);
}

MapError read_limiting_line(TableText& text, std::string_view Title, Parameter_Values& speeds, Parameter_Values& ratios,
                            int& points) {
    if (!text.read_filled_line() || !text.has_more_lines()) return MapError::table_missing;

    TableSize size;
    if (const MapError error = read_table_key(text, Title, size); failed(error)) return error;
    // A limiting line is a table with a single row; its column count is the number of points.
    if (size.rows != 1) return MapError::bad_limiting_line_key;
    if (size.columns > max_map_points) return MapError::too_many_betas;
    if (size.columns < 2) return MapError::bad_key_number;

    // By now the number of points lies between 2 and max_map_points.
    points = size.columns;
    if (!read_line_points(text, speeds.first(points), ratios.first(points))) return number_failure(text, Title);
    return MapError::none;
}

MapError compare_with_low_line(const TTurbine& map, int points, const Parameter_Values& speeds) {
    if (points != map.LimitPoints) return MapError::line_counts_differ;
    // The tolerance goes with the last speed of the low line: 1.2 allows a difference of 0.00012.
    const double tolerance = 0.0001 * map.LowSpeed[points];
    for (int n = 1; n <= points; ++n) {
        if (std::abs(speeds[n] - map.LowSpeed[n]) > tolerance) return MapError::speeds_differ;
    }
    return MapError::none;
}

MapError read_limiting_lines(TableText& text, TTurbine& map) {
    int high_points = 0;
    MapError error = read_limiting_line(text, "Beta = 0 Line", map.LowSpeed, map.LowPress, map.LimitPoints);
    if (!failed(error)) error = read_limiting_line(text, "Beta = 1 Line", map.HighSpeed, map.HighPress, high_points);
    // The high line's count serves only this comparison; LimitPoints holds for both lines
    // afterwards.
    return failed(error) ? error : compare_with_low_line(map, high_points, map.HighSpeed);
}

MapError read_map_tables(TableText& text, TTurbine& map) {
    if (const MapError error = read_synthesis_table(text, map, map.MassFlow); failed(error)) return error;
    // Every speed line needs a limiting point at the same speed, so that one index means one speed
    // in both. This comes before the efficiency table, which overwrites Speed.
    if (const MapError error = compare_with_low_line(map, map.NumberofLines, map.Speed); failed(error)) return error;
    if (const MapError error = read_synthesis_table(text, map, map.Efficiency); failed(error)) return error;

    // Starts anew so that the maximum of an earlier map does not survive.
    map.e_map_max = 0;
    for (const auto& line : map.Efficiency.first(map.NumberofLines)) {
        for (const double eff : line.first(map.NumberofBetas)) map.e_map_max = std::max(map.e_map_max, eff);
    }
    return MapError::none;
}

/// Reads the first table behind `text` that has "Angle" in its title, if there is one.
MapError read_angle_table(const Lines& lines, TableText& text, TTurbine& map) {
    map.angle_available = false;
    while (text.read_one_line() && text.has_more_lines()) {
        // This match depends on case, unlike that of the keywords.
        if (!contains(text.line(), "Angle")) continue;
        // `text` has already passed the title, so the second reader starts one line earlier and
        // meets the title again, as read_synthesis_table expects.
        TableText table(lines, text.LineNumber() - 1);
        // A missing angle table is no error, but a faulty one fails the whole map.
        const MapError error = read_synthesis_table(table, map, map.ExitAngle);
        map.angle_available = !failed(error);
        return error;
    }
    return MapError::none;
}

MapError EvaluateFile(const Lines& lines, TTurbine& map) {
    if (!has_all_keywords(lines)) return MapError::keyword_missing;

    // -1 places the reader ahead of the first line.
    TableText text(lines, -1, {.tabs_are_blanks = false});
    if (const MapError error = read_heading(lines, text, map); failed(error)) return error;
    if (const MapError error = read_limiting_lines(text, map); failed(error)) return error;

    // The tables get a reader with the default treatment of tabs, which carries on behind the last
    // line that `text` has read.
    TableText tables(lines, text.LineNumber());
    if (const MapError error = read_map_tables(tables, map); failed(error)) return error;
    if (const MapError error = read_angle_table(lines, tables, map); failed(error)) return error;

    const int n = map.LimitPoints;
    // One count serves all three lists, because the steps above have shown that LimitPoints equals
    // the number of speed lines.
    const bool ordered = rises(map.LowSpeed.first(n)) && rises(map.HighSpeed.first(n)) && rises(map.Speed.first(n));
    return ordered ? MapError::none : MapError::unreadable;
}

}  // namespace

MapError TTurbine::ReadMapFromFile() {
    // read_map_file sets the line count to 0 before it calls back, which lets the first table set
    // the size of the map.
    return read_map_file(*this, [this](const Lines& lines) { return EvaluateFile(lines, *this); });
}

}  // namespace zuv
