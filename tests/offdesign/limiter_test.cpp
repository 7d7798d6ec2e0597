#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

/// A limit that the sample engine reaches below its design point.
struct Case {
    std::string key;
    double setting;
    int code;
    double (*value)();
    std::string index_key = {};
};

double corrected(double speed, double T, double T_design) {
    return 100 * speed * std::sqrt(T_design / T);
}

class Limiters : public OffDesignTask {
protected:
    void limit(const Case& limiter, PowerSetting selection) {
        restore_model();
        set("OD Composed Values", {{"cp_val1", "rise=T4-T3"}, {"cp_val2", "core=W25"}, {"cp_val3", "twice=2*cp_val2"}});
        set("Limiter", {{"PowerSelection", static_cast<double>(selection)},
                        {limiter.key, 1},
                        {limiter.key + " setting", limiter.setting}});
        if (!limiter.index_key.empty())
            set("Limiter", {{limiter.index_key, limiter.key.substr(limiter.key.size() - 1)}});
    }

    static void expect_governing(const Case& limiter) {
        EXPECT_NEAR(limiter.value() / limiter.setting, 1, 0.002);
        EXPECT_EQ(get_output_value(false, "act_lim "), limiter.code);
    }
};

/// A compressor's corrected speed is relative to the design point, where its inlet has these temperatures.
constexpr double T2_design = 288.15;
constexpr double T25_design = 406.7;

const Case NH{"NH", 96, 1, [] { return 100 * cycle.XN_HPC; }};
const Case T41{"T41", 1450, 5, [] { return cycle.T41; }};
const Case maxima[] = {
    NH,
    {"NHR", 97, 2, [] { return corrected(cycle.XN_HPC, cycle.T25, T25_design); }},
    {"T3", 720, 3, [] { return cycle.T3; }},
    {"P3", 2000, 4, [] { return cycle.P3; }},
    T41,
    {"T45", 1050, 6, [] { return cycle.T45; }},
    {"T5", 850, 7, [] { return cycle.T5; }},
    {"NL", 90, 8, [] { return 100 * cycle.XN_LPC; }},
    {"NLR", 92, 9, [] { return corrected(cycle.XN_LPC, cycle.T2, T2_design); }},
    {"Wf", 1.1, 11, [] { return cycle.WF; }},
    {"PW", 60, 12, [] { return cycle.FN; }},
    {"EPR", 2.4, 13, [] { return cycle.P5 / cycle.P2; }},
    {"Limiter1", 750, 14, [] { return cycle.T4 - cycle.T3; }, "LimiterIndex1"},
    {"Limiter2", 55, 15, [] { return cycle.W25; }, "LimiterIndex2"},
    {"Limiter3", 115, 16, [] { return 2 * cycle.W25; }, "LimiterIndex3"},
};

const Case least_NH{"NHmin", 90, -1, [] { return 100 * cycle.XN_HPC; }};
const Case minima[] = {
    least_NH,
    {"WFmin", 0.9, -2, [] { return cycle.WF; }},
    {"NHRmin", 95, -3, [] { return corrected(cycle.XN_HPC, cycle.T25, T25_design); }},
    {"P3min", 1200, -4, [] { return cycle.P3; }},
    {"MinLimiter1", 650, -5, [] { return cycle.T4 - cycle.T3; }, "MinLimiterIndex1"},
    {"MinLimiter2", 45, -6, [] { return cycle.W25; }, "MinLimiterIndex2"},
    {"MinLimiter3", 80, -7, [] { return 2 * cycle.W25; }, "MinLimiterIndex3"},
};

TEST_F(Limiters, EachMaximumHoldsTheEngine) {
    for (const PowerSetting selection : {PowerSetting::to_maximum, PowerSetting::within_limits}) {
        for (const Case& limiter : maxima) {
            SCOPED_TRACE(limiter.key);
            limit(limiter, selection);
            ASSERT_TRUE(prepare());
            expect_governing(limiter);
        }
    }
}

TEST_F(Limiters, EachMinimumHoldsTheEngine) {
    for (const Case& limiter : minima) {
        SCOPED_TRACE(limiter.key);
        limit(limiter, PowerSetting::to_minimum);
        ASSERT_TRUE(prepare());
        expect_governing(limiter);
    }
}

TEST_F(Limiters, TheLimitReachedFirstGoverns) {
    limit(T41, PowerSetting::none);
    ASSERT_TRUE(prepare());
    EXPECT_NEAR(cycle.T41, design.T41, 0.1);

    ASSERT_TRUE(run_to(1));
    expect_governing(T41);
    ASSERT_TRUE(run_to(0.5));
    expect_governing({"P3", 0.5 * design.P3, 4, [] { return cycle.P3; }});
}

TEST_F(Limiters, WithinLimitsTheEngineMovesOnlyIfItMust) {
    limit(least_NH, PowerSetting::within_limits);
    set("Limiter", {{"NH", 1}, {"NH setting", 105}});
    ASSERT_TRUE(prepare());
    EXPECT_EQ(cycle.XN_HPC, 1);
    EXPECT_EQ(get_output_value(false, "act_lim "), 0);

    set("Limiter", {{"NHmin setting", 101}});
    ASSERT_TRUE(prepare());
    EXPECT_NEAR(cycle.XN_HPC, 1.01, 0.001);
}

TEST_F(Limiters, AMaximumOverrulesAMinimum) {
    for (const PowerSetting selection : {PowerSetting::within_limits, PowerSetting::to_minimum}) {
        limit(NH, selection);
        set("Limiter", {{"NHmin", 1}, {"NHmin setting", 101}});
        ASSERT_TRUE(prepare());
        expect_governing(NH);
    }
}

TEST_F(Limiters, AMarkedFormulaIsTheFirstComposedLimiter) {
    for (const char* section : {"OD Composed Values", "Composed Values"}) {
        SCOPED_TRACE(section);
        restore_model();
        set(section, {{"cp_val1", "core=W25"}, {"cp_val2", "limiter=T4-T3"}});
        set("Limiter", {{"Limiter1", 1}, {"Limiter1 setting", 750}});
        ASSERT_TRUE(prepare());
        ASSERT_TRUE(run_to(1));
        expect_governing({"", 750, 14, [] { return cycle.T4 - cycle.T3; }});
    }
}

}  // namespace
}  // namespace zuv::test
