#include "thermo/root_finder.h"

#include <algorithm>
#include <type_traits>

#include "support/random.h"
#include "thermo/interpolation.h"

namespace zuv {
namespace {

constexpr double step_size_factor = 20;
constexpr double crowded_spacing = 0.05;  // smallest over largest distance of three points

template <typename Stored>
double rounded_to(double value) {
    if constexpr (std::is_same_v<Stored, double>) {
        return value;
    } else {
        // Without volatile, the vectoriser of g++ 12 drops the way there and back.
        const volatile auto stored = static_cast<Stored>(value);
        return stored;
    }
}

bool opposite_signs(const auto& a, const auto& b) {
    return a.error * b.error < 0;
}

/// Where the line through two points crosses zero; `otherwise` when it is level.
double secant_root(const auto& a, const auto& b, double otherwise) {
    const double rise = b.error - a.error;
    return std::abs(rise) > 1e-30 ? a.x - a.error * (b.x - a.x) / rise : otherwise;
}

/// The root nearer to `x` of the parabola through two neighbours and a third point; `x` when it has none.
template <bool spacing_guard, typename Point>
double parabola_root(const Point& left, const Point& right, const Point& third, double x) {
    if (left.x == right.x || left.x == third.x || right.x == third.x) return x;

    if constexpr (spacing_guard) {
        const bool third_is_lowest = third.x < left.x;
        const Point& low = third_is_lowest ? third : left;
        const Point& middle = third_is_lowest ? left : right;
        const Point& high = third_is_lowest ? right : third;
        const double width = high.x - low.x;
        if (std::min(middle.x - low.x, high.x - middle.x) < crowded_spacing * width) return secant_root(low, high, x);
    }

    const Parabola fit = parabel_coeff(left.x, left.error, right.x, right.error, third.x, third.error);
    if (fit.a == 0) return x;
    const double vertex = fit.vertex();
    const double discriminant = square(vertex) - fit.c / fit.a;
    if (!(discriminant > 0)) return x;
    const double above = vertex + std::sqrt(discriminant);
    const double below = vertex - std::sqrt(discriminant);
    return std::abs(above - x) < std::abs(below - x) ? above : below;
}

}  // namespace

template <typename Rules>
bool RootFinder<Rules>::regula_falsi(double error) {
    const double x = x_ + shift_;
    if (std::abs(error) < eps_) return finish(x, SearchEnd::converged);
    if (!std::isfinite(error)) return finish(not_a_number, SearchEnd::fault);

    remember(x, error);
    if (count_ == 1) {
        x_ = first_step(x) - shift_;
        return true;
    }
    if (stops_at_limit(lowest(), points_[1], lower_, 1)) return false;
    if (stops_at_limit(highest(), points_[count_ - 2], upper_, -1)) return false;

    const Point* left = bracket();
    if (left != nullptr && (left[1].x - left->x) / upper_ < eps_) return finish(x, SearchEnd::converged);
    if (count_ == max_points) return finish(best_.x, SearchEnd::exhausted);

    x_ = (left != nullptr ? step_inside(left, x) : step_outside(x)) - shift_;
    return true;
}

template <typename Rules>
inline void RootFinder<Rules>::remember(double x, double error) {
    using Stored = typename Rules::Stored;
    const Point point{.x = rounded_to<Stored>(x), .error = rounded_to<Stored>(error)};
    if (std::abs(point.error) < best_.error) best_ = {.x = point.x, .error = std::abs(point.error)};

    std::size_t place = count_++;
    for (; place > 0 && points_[place - 1].x > point.x; --place) points_[place] = points_[place - 1];
    points_[place] = point;
}

template <typename Rules>
inline double RootFinder<Rules>::first_step(double x) const {
    const double range = upper_ - lower_;
    const double step = range < step_size_factor * delta_x_ ? range / 40 : delta_x_;
    return x + step > upper_ ? lowest().x - step : x + step;
}

/// Ends the search at a point on a limit once it and the point a step further `inward` (1 or -1) show that the root
/// lies beyond the limit, or within the tolerance of it.
template <typename Rules>
inline bool RootFinder<Rules>::stops_at_limit(const Point& outer, const Point& inner, double limit, double inward) {
    const bool both_tried =
        std::abs(outer.x - limit) < tolerance() && std::abs(inner.x - limit - inward * delta_x_) < tolerance();
    if (!both_tried || std::abs(outer.error) >= std::abs(inner.error)) return false;

    const double depth_of_root = inward * (secant_root(outer, inner, limit) - limit);
    if (depth_of_root >= tolerance()) return false;
    finish(outer.x, depth_of_root > 0 ? SearchEnd::converged : SearchEnd::at_limit);
    return true;
}

/// The left one of the first two neighbours that enclose a root.
template <typename Rules>
inline auto RootFinder<Rules>::bracket() const -> const Point* {
    for (const Point* left = &lowest(); left != &highest(); ++left) {
        if (opposite_signs(left[0], left[1])) return left;
    }
    return nullptr;
}

/// Of the two points next to a bracket, the one with the smaller error.
template <typename Rules>
inline auto RootFinder<Rules>::third_point(const Point* left) const -> const Point& {
    if (left == &lowest()) return left[2];
    if (left + 1 == &highest()) return left[-1];
    return std::abs(left[-1].error) <= std::abs(left[2].error) ? left[-1] : left[2];
}

template <typename Rules>
inline double RootFinder<Rules>::step_inside(const Point* left, double x) const {
    const Point& right = left[1];
    const bool three_points = count_ > 2;

    double next = secant_root(*left, right, x);
    if (three_points) next = parabola_root<Rules::spacing_guard>(*left, right, third_point(left), next);
    next = within_reach(next, x);

    // A point strictly between two neighbours cannot have been tried.
    if (next > left->x && next < right.x) return next;
    return three_points || tried(next) ? (left->x + right.x) / 2 : next;
}

template <typename Rules>
inline double RootFinder<Rules>::step_outside(double x) const {
    // Overshooting by a step makes it likely that the next point encloses the root.
    double next = secant_root(lowest(), highest(), x);
    if (next <= lowest().x) next -= delta_x_;
    if (next >= highest().x) next += delta_x_;
    next = within_reach(next, x);
    return tried(next) ? between(lower_, upper_, random_numbers.next()) : next;
}

/// Holds a step to its largest size and to the limits. A limit is tried once, then the point a step inside it.
template <typename Rules>
inline double RootFinder<Rules>::within_reach(double x, double previous) const {
    const double reach = step_size_factor * delta_x_;
    x = limited(x, previous - reach, previous + reach);
    if (x > upper_ - tolerance()) x = std::abs(highest().x - upper_) < tolerance() ? upper_ - delta_x_ : upper_;
    if (x < lower_ + tolerance()) x = std::abs(lowest().x - lower_) < tolerance() ? lower_ + delta_x_ : lower_;
    return x;
}

template <typename Rules>
inline bool RootFinder<Rules>::tried(double x) const {
    for (std::size_t k = 0; k < count_; ++k) {
        if (points_[k].x == x) return true;
    }
    return false;
}

template <typename Rules>
inline bool RootFinder<Rules>::finish(double x, SearchEnd end) {
    x_ = x - shift_;
    end_ = end;
    return false;
}

template class RootFinder<ZUVlibRules>;
template class RootFinder<EntholibRules>;

}  // namespace zuv
