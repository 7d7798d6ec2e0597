// ZUVlib as a guest in someone else's process.

#include <gtest/gtest.h>
#include <malloc.h>
#include <pthread.h>

#include <cfenv>
#include <limits>

#include "interface/host_fixture.h"

// The weak symbol is null unless a sanitizer's runtime is linked in, so `heap_in_use` can test its
// address before it calls it.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace zuv::test {
namespace {

using Robustness = Host;

std::size_t heap_in_use() {
    // A sanitizer brings its own malloc, whose blocks glibc's figures would not show. Without one,
    // `uordblks` counts the bytes in use within the arenas and `hblkhd` those in separately mapped
    // blocks; the sum covers large blocks too.
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

OffDesignPoint point_at(double p3) {
    return off_design_point(70, 288, 70, p3);
}

struct Session {
    DesignPoint design;
    DesignPoint matched;
    OffDesignPoint part_load;

    bool solved() const { return design.status == 0 && matched.status == 0 && part_load.status == 0; }
};

template <std::size_t N>
double largest_difference(const Results<N>& a, const Results<N>& b) {
    double largest = 0;
    for (std::size_t k = 0; k < N; ++k) {
        // Equal values are skipped, so two zeros never lead to 0 / 0. Otherwise the difference is
        // relative to the larger magnitude: 2 against 1 gives 0.5.
        if (a[k] != b[k]) largest = std::max(largest, std::abs(a[k] - b[k]) / std::max(std::abs(a[k]), std::abs(b[k])));
    }
    return largest;
}

/// The same digits, but for the design iteration: it perturbs its Jacobian by amounts drawn from a generator that
/// starts from the clock, so the matched point's last digits vary.
void expect_same(const Session& actual, const Session& expected, int round = 0) {
    EXPECT_EQ(actual.design.values, expected.design.values) << "round " << round;
    EXPECT_LT(largest_difference(actual.matched, expected.matched), 1e-12) << "round " << round;
    EXPECT_EQ(actual.part_load.values, expected.part_load.values) << "round " << round;
}

/// All that a host does, from `init_Interface` to `FreeCreated`. It does no arithmetic of its own.
Session session() {
    init();
    Session results;
    results.design = design_point(sample_engine);
    Fifteen measured{};
    measured[od::FN] = 50;
    measured[od::W2] = 90;
    results.matched = design_point(sample_engine, measured);
    // The plain design is solved again, so that `prepare_OD` starts from it and not from the point
    // matched to `measured`.
    design_point(sample_engine);
    prepare_OD();
    results.part_load = point_at(1400);
    FreeCreated();
    return results;
}

/// Arguments that divide by zero, overflow or are no numbers. Gives how many of the calls report a solution.
int successes_with_faulty_arguments() {
    using Limits = std::numeric_limits<double>;
    int successes = 0;
    init();
    for (const double wild : {0.0, -1.0, Limits::max(), Limits::infinity(), Limits::signaling_NaN()}) {
        Engine engine = sample_engine;
        engine.parameters.fill(wild);
        successes += design_point(engine).status == 0;
        // A sound design before `prepare_OD` makes sure that the off-design call fails by its own
        // wild arguments and not by the faulty design just tried.
        design_point(sample_engine);
        prepare_OD();
        successes += off_design_point(wild, wild, wild, wild).status == 0;
    }
    return successes;
}

TEST_F(Robustness, AHostWithTrapsAndOddRoundingGetsTheSameDigitsAndItsStateBack) {
    const Session usual = session();
    ASSERT_TRUE(usual.solved());

    constexpr int traps = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    // From here an unmasked exception raises SIGFPE and ends the process, so getting past the
    // calls is already part of the result. The flags are cleared first, so that what `flags_after`
    // shows comes from the calls below.
    feenableexcept(traps);
    const int successes = successes_with_faulty_arguments();
    const Session trapping = session();
    const int traps_after = fegetexcept();
    const int rounding_after = std::fegetround();
    const int flags_after = std::fetestexcept(FE_ALL_EXCEPT);
    // The three readings above must come first, because this resets traps, rounding and flags. The
    // expectations then run in the default environment.
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(successes, 0);
    expect_same(trapping, usual);
    EXPECT_EQ(traps_after, traps);
    EXPECT_EQ(rounding_after, FE_UPWARD);
    EXPECT_EQ(flags_after, 0);
}

TEST_F(Robustness, SessionsRepeatAndLeakNothing) {
    const Session first = session();
    ASSERT_TRUE(first.solved());
    // A second session before the measurement lets allocations that are made once and kept settle,
    // so they do not count as leaks.
    session();
    const std::size_t heap = heap_in_use();
    for (int round = 0; round < 5; ++round) expect_same(session(), first, round);
    EXPECT_LE(heap_in_use(), heap);
}

TEST_F(Robustness, OperatingPointsNeitherDriftNorFillTheHeap) {
    init();
    design_point(sample_engine);
    prepare_OD();
    const auto down_and_up = [] {
        for (const double p3 : {1500, 1200, 900, 1300}) point_at(p3);
        return point_at(1600);
    };
    // `first` also ends a full lap, so `first` and `last` are both reached from 1300 and differ by
    // accumulated drift alone. The 60 laps make 300 points on a single preparation.
    const OffDesignPoint first = down_and_up();
    const std::size_t heap = heap_in_use();
    OffDesignPoint last;
    for (int lap = 0; lap < 60; ++lap) last = down_and_up();

    EXPECT_LE(heap_in_use(), heap);
    ASSERT_EQ(last.status, 0);
    for (std::size_t k = 0; k < last.values.size(); ++k) EXPECT_NEAR(last[k], first[k], 5e-4 * first[k]) << k;
}

// The nested brackets make the formula's evaluation deep, and the thread has 256 KiB of stack for
// the whole session.
TEST_F(Robustness, ASmallStackIsEnough) {
    // Brackets as deep as a line of the model file allows.
    set("OD Composed Values", {{"cp_val1", std::string(120, '(') + "FN" + std::string(120, ')')}});

    Session results;
    const auto work = [](void* destination) -> void* {
        *static_cast<Session*>(destination) = session();
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread{};
    ASSERT_EQ(pthread_create(&thread, &attributes, work, &results), 0);
    // `results` belongs to this function and the thread writes to it through the pointer, so it
    // may be read only after the join.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_TRUE(results.solved());
}

}  // namespace
}  // namespace zuv::test
