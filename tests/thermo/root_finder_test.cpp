/*
 * Tests the path find_root takes to a root and what it reports when it finds none. The searches
 * run through trace, which keeps the returned Root beside the points in the order they were
 * evaluated, so a test can check the route as well as the answer. Most start from unit_range or a
 * changed copy. The last test calls parabel_coeff directly.
 */
#include "thermo/root_finder.h"

#include <gmock/gmock.h>

#include <vector>

#include "thermo/interpolation.h"

namespace zuv {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr Search unit_range{.name = "test", .lower = 0, .upper = 1, .start = 0.5, .step = 0.01, .eps = 1e-6};

struct Trace {
    Root root;
    std::vector<double> points;
};

template <typename Rules = ZUVlibRules>
Trace trace(const Search& search, double (*f)(double)) {
    Trace result{};
    result.root = find_root<Rules>(search, [&](double x) {
        result.points.push_back(x);
        return f(x);
    });
    return result;
}

TEST(RootFinder, StepsOvershootsEnclosesAndEvaluatesTheAnswerLast) {
    const Trace line = trace(unit_range, [](double x) { return x - 0.3; });
    // The root is 0.21 away from 0.51, yet the next point is only 0.2 away. The one after lands a
    // step of 0.01 beyond the root, so 0.31 and 0.29 enclose it.
    EXPECT_THAT(line.points, Pointwise(DoubleNear(1e-12), {0.5, 0.51, 0.31, 0.29, 0.30, 0.30}));
    EXPECT_TRUE(line.root.found());

    Search narrow = unit_range;
    narrow.step = 0.1;
    EXPECT_DOUBLE_EQ(trace(narrow, [](double x) { return x - 0.3; }).points[1], 0.525);
}

TEST(RootFinder, WorksBelowZero) {
    const Search search{.name = "test", .lower = -5, .upper = 5, .start = 1, .step = 0.2, .eps = 1e-9};
    EXPECT_NEAR(trace(search, [](double x) { return std::exp(x) - 0.1; }).root.x, std::log(0.1), 1e-7);
}

TEST(RootFinder, TellsARootBeyondALimitFromOneJustInside) {
    const Root below = trace(unit_range, [](double x) { return x + 1; }).root;
    EXPECT_EQ(below.end, SearchEnd::at_limit);
    EXPECT_EQ(below.x, 0);
    const Root above = trace(unit_range, [](double x) { return x - 2; }).root;
    EXPECT_EQ(above.end, SearchEnd::at_limit);
    EXPECT_EQ(above.x, 1);

    Search from_limit = unit_range;
    // The root lies 0.003 from this start, less than one step of 0.01.
    from_limit.start = 1;
    const Root inside = trace(from_limit, [](double x) { return x - 0.997; }).root;
    EXPECT_TRUE(inside.found());
    EXPECT_NEAR(inside.x, 0.997, 1e-6);
}

TEST(RootFinder, GivesUpWithTheBestPointAfterThirtyCalls) {
    const auto no_root = [](double x) { return 1 + std::abs(x - 0.4); };
    Search search = unit_range;
    search.step = 0.0001;
    const Trace run = trace(search, no_root);
    EXPECT_EQ(run.root.end, SearchEnd::exhausted);
    ASSERT_EQ(run.points.size(), 30U);
    for (const double x : run.points) EXPECT_LE(no_root(run.root.x), no_root(x));
}

TEST(RootFinder, CarriesAFaultIntoTheLastEvaluation) {
    const Trace run = trace(unit_range, [](double x) { return std::sqrt(0.505 - x); });
    EXPECT_EQ(run.root.end, SearchEnd::fault);
    // The root argument turns negative at the second point, 0.51, so the third call is the closing
    // evaluation.
    ASSERT_EQ(run.points.size(), 3U);
    EXPECT_TRUE(std::isnan(run.points.back()));
}

TEST(RootFinder, EntholibFitsCrowdedPointsAndRemembersInSinglePrecision) {
    // The first three points are 1, 1.02 and 1.42. Their parabola is exact, but the guard draws a secant.
    const Search search{.name = "test", .lower = 0, .upper = 2, .start = 1, .step = 0.02, .eps = 1e-6};
    const auto parabola = [](double x) { return x * x - 1.96; };
    EXPECT_NEAR(trace<EntholibRules>(search, parabola).points[3], 1.4, 1e-5);
    // The secant through 1.02 and 1.42 meets zero near 1.3969, about 0.003 from the root 1.4.
    EXPECT_GT(std::abs(trace<ZUVlibRules>(search, parabola).points[3] - 1.4), 1e-3);

    Search limited_search = unit_range;
    limited_search.upper = 0.7;
    // Exact equality matters here: 0.7F widened to double differs from 0.7.
    EXPECT_EQ(trace<EntholibRules>(limited_search, [](double x) { return x - 2; }).root.x, double{0.7F});
}

TEST(Parabola, DegeneratesToALineAndAConstant) {
    EXPECT_DOUBLE_EQ(parabel_coeff(0, 1, 1, 2, 2, 5).at(3), 10);
    // In each case two points share an x, and the earlier one counts: the line through (1, 1) and
    // (2, 3) gives 5 at 3.
    for (const Parabola& line :
         {parabel_coeff(1, 1, 1, 2, 2, 3), parabel_coeff(1, 1, 2, 3, 1, 9), parabel_coeff(1, 1, 2, 3, 2, 9)}) {
        EXPECT_EQ(line.ErrorCode, 1);
        EXPECT_DOUBLE_EQ(line.at(3), 5);
    }
    EXPECT_EQ(parabel_coeff(1, 4, 1, 5, 1, 6).at(3), 4);
}

}  // namespace
}  // namespace zuv
