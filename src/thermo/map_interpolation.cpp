/*
 * Reads three quantities at one point of a map tabulated over speed and beta lines. Unless the
 * reading is transient, the point is first held in a band around the table; then its cell is found
 * once and serves all three tables. Straight lines are used on request, outside the speed range
 * and on small maps, parabolas elsewhere.
 */
#include <algorithm>

#include "thermo/ZUV_Mathemat.h"

namespace zuv {
namespace {

/// A point of a map, with the first speed line and the first beta line of the cell that serves it.
struct MapPoint {
    int nl;
    int nb;
    const map_parameter& sp;
    double s;
    double b;
    int line = 1;
    int beta_line = 1;
};

MapBand hold_in_band(MapPoint& point) {
    // With speed lines from 0.4 to 1.0 the band is 0.2 to 1.2. When speed and beta both leave it,
    // beta is what gets reported.
    const double slowest = point.sp[1] - 0.2 * point.sp[point.nl];
    const double fastest = 1.2 * point.sp[point.nl];
    MapBand violation = MapBand::inside;
    if (point.s < slowest) {
        point.s = slowest;
        violation = MapBand::speed_too_low;
    }
    if (point.s > fastest) {
        point.s = fastest;
        violation = MapBand::speed_too_high;
    }
    if (point.b < -0.2 || point.b > 1.2) {
        point.b = limited(point.b, -0.2, 1.2);
        violation = MapBand::beta_outside;
    }
    return violation;
}

void find_cell(MapPoint& point) {
    point.beta_line = std::clamp(truncated((point.nb - 1) * point.b) + 1, 1, point.nb - 1);
    // A speed exactly on an inner line falls to the cell below it, with weight 1.
    point.line = point.nl - 1;
    while (point.line > 1 && !(point.sp[point.line] < point.s)) --point.line;
}

double bilinear(const MapPoint& point, const map_values& f) {
    const int i = point.line;
    const int k = point.beta_line;
    const double rb = (point.nb - 1) * point.b - k + 1;
    const double rs = fraction(point.s, point.sp[i], point.sp[i + 1]);
    return between(between(f[i][k], f[i][k + 1], rb), between(f[i + 1][k], f[i + 1][k + 1], rb), rs);
}

/// Parabolas in speed over the three lines from `first_line`, then one in beta.
double NonlinearInterpolation(const MapPoint& point, const map_values& f, int first_line) {
    const auto speed = [&](int i) { return point.sp[i]; };
    const auto beta = [&](int k) { return (k - 1.0) / (point.nb - 1); };
    const auto at_speed = [&](int k) {
        return parabola_through(first_line, speed, [&](int i) { return f[i][k]; }).at(point.s);
    };
    return parabola_through(std::min(point.beta_line, point.nb - 2), beta, at_speed).at(point.b);
}

/// Between two speed lines the result slides from the parabola centred on the lower to that centred on the upper.
double quadratic(const MapPoint& point, const map_values& f) {
    const int first = std::min(point.line, point.nl - 2);
    const double y = NonlinearInterpolation(point, f, first);
    if (first == 1) return y;
    const double rs = fraction(point.s, point.sp[first], point.sp[first + 1]);
    // In the top cell `first` is one line lower and rs exceeds 1, so the last parabola holds
    // alone.
    return rs > 0 && rs < 1 ? between(y, NonlinearInterpolation(point, f, first - 1), 1 - rs) : y;
}

}  // namespace

MapReading readFromMap(int nl, int nb, double s, double b, const map_parameter& sp, const map_values& f1,
                       const map_values& f2, const map_values& f3, MapScheme scheme) {
    // Fewer than two lines either way make no cell to interpolate in.
    if (std::min(nl, nb) < 2 || std::max(nl, nb) > max_map_points) {
        return {.y1 = not_a_number, .y2 = not_a_number, .y3 = not_a_number};
    }
    MapPoint point{.nl = nl, .nb = nb, .sp = sp, .s = s, .b = b};
    const MapBand violation = scheme.transient ? MapBand::inside : hold_in_band(point);
    find_cell(point);

    const bool speed_outside = point.s < sp[1] || point.s > sp[nl];
    // A parabola takes three lines, so with two its first index would be 0. Beta outside 0 to 1
    // does not by itself force straight lines.
    const auto interpolate = scheme.linear || speed_outside || std::min(nl, nb) < 3 ? bilinear : quadratic;
    return {.y1 = interpolate(point, f1),
            .y2 = interpolate(point, f2),
            .y3 = interpolate(point, f3),
            .extrapolated = speed_outside || point.b < 0 || point.b > 1,
            .error = violation};
}

}  // namespace zuv
