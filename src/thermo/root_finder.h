#pragma once

// The one-dimensional search: secant and parabola steps, with bisection and a random restart to fall back on.

#include <array>
#include <cmath>
#include <string_view>

#include "support/numbers.h"

namespace zuv {

/// A search for the x between two limits at which a residual vanishes.
struct Search {
    std::string_view name;  ///< for the reader and the debugger
    double lower;
    double upper;
    double start;
    double step;  ///< the first step; no later one exceeds 20 of them
    double eps;   ///< tolerance of the residual, and of the bracket's width relative to `upper`
};

enum class SearchEnd {
    converged,
    at_limit,   ///< the root lies beyond a limit, and the answer is that limit
    exhausted,  ///< 30 calls did not suffice; the answer is the best point tried
    fault,      ///< a residual was not finite; the answer is NaN
};

struct Root {
    double x;
    SearchEnd end;

    bool found() const { return end == SearchEnd::converged; }
};

// The two libraries' root finders differ in the precision of the points they remember, and in whether three
// crowded points get a secant in place of their parabola.
struct ZUVlibRules {
    using Stored = double;
    static constexpr bool spacing_guard = true;
};
struct EntholibRules {
    using Stored = float;
    static constexpr bool spacing_guard = false;
};
#ifdef ZUV_ENTHOLIB_RULES
using LibraryRules = EntholibRules;
#else
using LibraryRules = ZUVlibRules;
#endif

/// A search between two evaluations of its residual. Negative limits are shifted so that the lower one is zero.
template <typename Rules>
class RootFinder {
public:
    explicit RootFinder(const Search& search)
        : shift_(search.lower < 0 ? -search.lower : 0),
          lower_(search.lower + shift_),
          upper_(search.upper + shift_),
          delta_x_(search.step),
          eps_(search.eps),
          x_(search.start) {}

    /// The point to evaluate next, or the answer.
    double x() const { return x_; }
    SearchEnd end() const { return end_; }

    /// Takes the residual at `x()` and moves on. False when the search has ended.
    bool regula_falsi(double error);

private:
    static constexpr int max_points = 29;  ///< 30 calls, of which the first only hands out the start

    struct Point {
        double x;
        double error;
    };

    void remember(double x, double error);
    double first_step(double x) const;
    bool stops_at_limit(const Point& outer, const Point& inner, double limit, double inward);
    const Point* bracket() const;
    const Point& third_point(const Point* left) const;
    double step_inside(const Point* left, double x) const;
    double step_outside(double x) const;
    double within_reach(double x, double previous) const;
    bool tried(double x) const;
    bool finish(double x, SearchEnd end);

    double tolerance() const { return 0.0001 * (upper_ - lower_); }
    const Point& lowest() const { return points_[0]; }
    const Point& highest() const { return points_[count_ - 1]; }

    double shift_;
    double lower_;
    double upper_;
    double delta_x_;
    double eps_;
    double x_;
    SearchEnd end_ = SearchEnd::exhausted;
    Point best_{.x = 0, .error = 1e30};  ///< with the magnitude of its error
    std::size_t count_ = 0;
    std::array<Point, max_points> points_;  ///< the first `count_` are set, in the order of their x
};

extern template class RootFinder<ZUVlibRules>;
extern template class RootFinder<EntholibRules>;

/// Runs a search with `regula_falsi`. The last call of `residual(x)` is the one for the x returned, so whatever
/// it leaves in the caller's variables belongs to the answer; after a fault that is a call with NaN, which
/// carries the fault into the caller's results. An answer that is the point just evaluated is evaluated again,
/// because some residuals build on their previous call.
template <typename Rules = LibraryRules, typename Residual>
Root find_root(const Search& search, Residual&& residual) {
    RootFinder<Rules> finder(search);
    for (bool searching = true;;) {
        const double error = residual(finder.x());
        if (!searching) return {finder.x(), finder.end()};
        searching = finder.regula_falsi(error);
    }
}

}  // namespace zuv
