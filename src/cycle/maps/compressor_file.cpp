// Reading a compressor map, and placing its surge line on the speed lines.

#include <algorithm>
#include <cmath>

#include "cycle/ZUV_Compressors.h"
#include "cycle/maps/map_file.h"
#include "thermo/interpolation.h"

namespace zuv {
namespace {

constexpr int fewest_betas = 4;

struct Point {
    double flow;
    double pqp;
};

struct Segment {
    Point from;
    Point to;

    // Tested before `slope` is used, which would otherwise divide by a flow difference of almost
    // zero.
    bool vertical() const { return std::abs(to.flow - from.flow) < 1e-6; }
    double slope() const { return (to.pqp - from.pqp) / (to.flow - from.flow); }
    Point at(double flow) const { return {flow, from.pqp + (flow - from.flow) * slope()}; }
};

double squared_distance(Point a, Point b) {
    return square(a.flow - b.flow) + square(a.pqp - b.pqp);
}

/// Where the lines through two segments meet; nothing when they are parallel.
std::optional<Point> line_crossing(const Segment& surge, const Segment& map) {
    if (surge.vertical() && map.vertical()) return std::nullopt;
    if (surge.vertical()) return map.at(surge.from.flow);
    if (map.vertical()) return surge.at(map.from.flow);

    const double s1 = surge.slope();
    const double s2 = map.slope();
    if (s1 == s2) return std::nullopt;
    // Both lines are set equal and solved for flow. A surge line from (10, 2) with slope 0.1 and a
    // piece from (12, 3) with slope -0.4 give 6.8 / 0.5 = 13.6, where both have a pressure ratio
    // of 2.36.
    return surge.at((map.from.pqp - surge.from.pqp + surge.from.flow * s1 - map.from.flow * s2) / (s1 - s2));
}

/// Whether a point of a segment's line lies on the segment.
bool Between(Point point, const Segment& segment) {
    // The point is already on the line, so it lies on the segment if it is no farther from either
    // end than the ends are from each other. The ends themselves count as inside.
    const double length = squared_distance(segment.from, segment.to);
    return squared_distance(point, segment.from) <= length && squared_distance(point, segment.to) <= length;
}

// Chooses the surge segment by the flow at the start of the piece. If the piece runs to a flow
// below that segment, the next lower one is taken, except at the first segment, which is then
// extended.
Segment surge_segment_above(const TCompr& map, const Segment& piece) {
    int n = segment_of(piece.from.flow, map.SurgeMass.first(map.SurgePoints));
    if (n > 1 && piece.to.flow < map.SurgeMass[n]) --n;
    return {{map.SurgeMass[n], map.SurgePress[n]}, {map.SurgeMass[n + 1], map.SurgePress[n + 1]}};
}

/// The beta at which speed line `l` meets the surge line; if it ends short of it, its last piece is extended.
double FindSurgeLineBeta(const TCompr& map, int l) {
    const auto point = [&](int b) { return Point{map.MassFlow[l][b], map.PressureRatio[l][b]}; };

    Point crossing = point(map.NumberofBetas);  // for a line that runs parallel throughout
    for (int b = 1;; ++b) {
        const Segment piece{point(b), point(b + 1)};
        // A parallel piece has no crossing of its own and keeps the previous one. If that holds
        // throughout, the starting value puts the crossing at the last point, which gives the last
        // beta.
        crossing = line_crossing(surge_segment_above(map, piece), piece).value_or(crossing);
        if (Between(crossing, piece) || b + 1 == map.NumberofBetas) {
            // The fraction is the distance from the piece's start over its length. On an extended
            // last piece it exceeds 1: with betas 0.9 and 1.0 and a fraction of 1.5, the surge
            // beta is 1.05.
            const double r = std::sqrt(squared_distance(crossing, piece.from) / squared_distance(piece.to, piece.from));
            return between(map.MapBeta[b], map.MapBeta[b + 1], r);
        }
    }
}

MapError read_heading(const Lines& lines, TableText& text, TCompr& map) {
    if (!text.read_one_line()) return MapError::unreadable;
    const FirstLine first = split_first_line(text.line());
    // A missing number means type 0, while one that does not parse becomes -1 and fails the range
    // test below.
    const int map_type = first.number.empty() ? 0 : parse_integer(first.number).value_or(-1);
    if (map_type < 0 || map_type > 255) return MapError::bad_map_type;
    map.MapTitle = first.title;

    if (!text.read_filled_line()) return MapError::unreadable;
    if (const MapError error = read_rni_corr_data(text.line(), map.reynolds); failed(error)) return error;
    const std::string line = to_upper(text.line());
    // Comes after the Reynolds data are read, so that OFF at the end of the line overrides the
    // mode they set.
    if (line.find("OFF") == line.size() - 3) map.reynolds.S_RNC = ReynoldsMode::off;

    return read_Map_reference_data(lines, " 0123456789.", text, map);
}

MapError read_map_tables(TableText& text, TCompr& map) {
    if (const MapError error = read_synthesis_table(text, map, map.MassFlow); failed(error)) return error;
    // The number of betas is known only once the first table has been read.
    if (map.NumberofBetas < fewest_betas) return MapError::too_few_betas;
    if (const MapError error = read_synthesis_table(text, map, map.Efficiency); failed(error)) return error;
    if (const MapError error = read_synthesis_table(text, map, map.PressureRatio); failed(error)) return error;

    // The peak efficiency leaves out points without a pressure rise, so the pressure ratio table
    // must be in place first.
    map.e_map_max = 0;
    for (int l = 1; l <= map.NumberofLines; ++l) {
        for (int b = 1; b <= map.NumberofBetas; ++b) {
            if (map.PressureRatio[l][b] > 1) map.e_map_max = std::max(map.e_map_max, map.Efficiency[l][b]);
        }
    }
    return rises(map.Speed.first(map.NumberofLines)) ? MapError::none : MapError::unreadable;
}

// Skips lines until a title is found and consumes it, leaving the text at the table's key.
bool find_surge_title(TableText& text) {
    while (text.read_one_line()) {
        const std::string line = to_upper(text.line());
        if (contains(line, "SURGE") || contains(line, "STATIC")) return true;
    }
    return false;
}

MapError read_surge_line(TableText& text, TCompr& map) {
    if (!find_surge_title(text)) return MapError::table_missing;

    TableSize size;
    if (const MapError error = read_table_key(text, "Surge Line Table Key Number", size); failed(error)) return error;
    const int n = size.columns;
    // At least two points are needed to form a segment. The size is checked against the arrays'
    // capacity before `first(n)` is used on them.
    if (size.rows < 0 || size.rows > 1 || n < 2) return MapError::bad_key_number;
    if (n > max_map_points) return MapError::too_many_lines;

    if (!read_line_points(text, map.SurgeMass.first(n), map.SurgePress.first(n))) {
        return number_failure(text, "Surge Line Table", MapError::bad_surge_value);
    }
    // The line is extrapolated over flow from both ends.
    if (map.SurgeMass[1] == map.SurgeMass[2] || map.SurgeMass[n - 1] == map.SurgeMass[n]) return MapError::unreadable;
    map.SurgePoints = n;
    return MapError::none;
}

// The order is that of the file, and the surge betas come last because they need the flow and
// pressure ratio tables as well as the surge line.
MapError EvaluateFile(const Lines& lines, TCompr& map) {
    TableText text(lines);
    if (const MapError error = read_heading(lines, text, map); failed(error)) return error;
    if (const MapError error = read_map_tables(text, map); failed(error)) return error;
    if (const MapError error = read_surge_line(text, map); failed(error)) return error;

    for (int l = 1; l <= map.NumberofLines; ++l) {
        map.SurgeBeta[l] = FindSurgeLineBeta(map, l);
        // A last piece of zero length, for example, leads to a division by zero in the fraction;
        // the whole map is then refused.
        if (!std::isfinite(map.SurgeBeta[l])) return MapError::unreadable;
    }
    return MapError::none;
}

}  // namespace

MapError TCompr::read_compr_map_from_File() {
    return read_map_file(*this, [this](const Lines& lines) { return EvaluateFile(lines, *this); });
}

}  // namespace zuv
