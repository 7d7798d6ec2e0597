#pragma once

// Straight lines, parabolas and polynomials.

#include <functional>
#include <initializer_list>
#include <span>

namespace zuv {

/// The straight line from `from` at weight 0 to `to` at weight 1.
constexpr double between(double from, double to, double weight) {
    return from + weight * (to - from);
}

/// The weight of `x` on the way from `from` to `to`.
constexpr double fraction(double x, double from, double to) {
    return (x - from) / (to - from);
}

/// The place, from 1, of the first of the two values of `axis` that `x` lies between or nearest to.
/// With `std::greater` the axis may fall.
template <typename Order = std::less<>>
constexpr int segment_of(double x, std::span<const double> axis, Order before = {}) {
    std::size_t next = 0;
    while (next + 1 < axis.size() && !before(x, axis[next])) ++next;
    return next > 0 ? static_cast<int>(next) : 1;
}

/// The highest power comes first.
constexpr double polynomial(double x, std::initializer_list<double> coefficients) {
    double sum = 0;
    for (const double coefficient : coefficients) sum = sum * x + coefficient;
    return sum;
}

/// y = a x^2 + b x + c.
struct Parabola {
    static constexpr int line = 1;      ///< two abscissae coincide
    static constexpr int constant = 2;  ///< all three coincide

    double a = 0;
    double b = 0;
    double c = 0;
    int ErrorCode = 0;  ///< `line` or `constant` where the points make no parabola

    constexpr double at(double x) const { return (a * x + b) * x + c; }
    /// The x of the extremum.
    constexpr double vertex() const { return -b / (2 * a); }
};

constexpr Parabola parabel_coeff(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (x1 == x2 && x1 == x3) return {.c = y1, .ErrorCode = Parabola::constant};

    const double slope = x1 == x2 ? (y3 - y1) / (x3 - x1) : (y2 - y1) / (x2 - x1);
    if (x1 == x2 || x1 == x3) return {.b = slope, .c = y1 - slope * x1, .ErrorCode = Parabola::line};
    if (x2 == x3) return {.b = slope, .c = y2 - slope * x2, .ErrorCode = Parabola::line};

    const double a = (slope - (y3 - y1) / (x3 - x1)) / (x2 - x3);
    const double b = slope - a * (x1 + x2);
    return {.a = a, .b = b, .c = y1 - (a * x1 + b) * x1};
}

/// The parabola through the points `first` to `first + 2` of a table with abscissae `x_of(k)` and values `y_of(k)`.
template <typename X, typename Y>
constexpr Parabola parabola_through(int first, X&& x_of, Y&& y_of) {
    return parabel_coeff(x_of(first), y_of(first), x_of(first + 1), y_of(first + 1), x_of(first + 2), y_of(first + 2));
}

}  // namespace zuv
