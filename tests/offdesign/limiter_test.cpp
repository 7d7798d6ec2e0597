/*
 * Holds the sample engine at one limiter after another and checks which of them governs, by the
 * value reached and by the code in the output act_lim. Codes above 0 belong to maxima, those below
 * 0 to minima, and 0 means that no limiter is at work. Most tests write the limits into the input
 * sections and then call prepare, which solves a point with them; run_to then asks for a share of
 * the design HPC exit pressure. Two tests instead write cycle or composed values by hand and call
 * the limiter checks directly.
 */
#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

/// A limit that the sample engine reaches below its design point.
struct Case {
    // Names the switch in the Limiter section; with " setting" appended it names the limit itself.
    // For the composed limiters the last character must be the number of the composed value.
    std::string key;
    double setting;
    int code;
    // A lambda without captures converts to this pointer. It reads the global cycle when called,
    // so the tables can be built before a point exists.
    double (*value)();
    std::string index_key = {};
};

// In percent of the design value: a speed of 0.95 at 380 K with a design temperature of 406.7 K
// gives 95 * sqrt(1.0703) = 98.3.
double corrected(double speed, double T, double T_design) {
    return 100 * speed * std::sqrt(T_design / T);
}

class Limiters : public OffDesignTask {
protected:
    void limit(const Case& limiter, PowerSetting selection) {
        // Without a fresh model the limiter of the case before would stay on and could govern in
        // place of this one.
        restore_model();
        set("OD Composed Values", {{"cp_val1", "rise=T4-T3"}, {"cp_val2", "core=W25"}, {"cp_val3", "twice=2*cp_val2"}});
        set("Limiter", {{"PowerSelection", static_cast<double>(selection)},
                        {limiter.key, 1},
                        {limiter.key + " setting", limiter.setting}});
        // "Limiter2" yields "2", which ties the limiter to cp_val2, the core flow. The simple
        // limiters have no index key and skip this.
        if (!limiter.index_key.empty())
            set("Limiter", {{limiter.index_key, limiter.key.substr(limiter.key.size() - 1)}});
    }

    static void expect_governing(const Case& limiter) {
        // A relative tolerance serves flows, pressures and temperatures alike: a speed limit of 96
        // % accepts 95.81 to 96.19.
        EXPECT_NEAR(limiter.value() / limiter.setting, 1, 0.002);
        EXPECT_EQ(get_output_value(false, "act_lim "), limiter.code);
    }
};

/// A compressor's corrected speed is relative to the design point, where its inlet has these temperatures.
constexpr double T2_design = 288.15;
constexpr double T25_design = 406.7;

const Case NH{"NH", 96, 1, [] { return 100 * cycle.XN_HPC; }};
const Case T41{"T41", 1450, 5, [] { return cycle.T41; }};
// Settings are in the unit that the value function returns. Limiter3 reads twice the core flow, so
// its 115 holds W25 at 57.5.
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
    // The engine has to come down to the limit in both modes, whether it is run up to its maximum
    // or merely kept within limits.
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
    // Without a power selection the limiter is on but has no effect, so the prepared point stays
    // at the design temperature.
    EXPECT_NEAR(cycle.T41, design.T41, 0.1);

    // At the full design pressure the 1450 K are reached first; at half of it the pressure limit
    // is, long before the turbine gets that hot.
    ASSERT_TRUE(run_to(1));
    expect_governing(T41);
    ASSERT_TRUE(run_to(0.5));
    expect_governing({"P3", 0.5 * design.P3, 4, [] { return cycle.P3; }});
}

TEST_F(Limiters, WithinLimitsTheEngineMovesOnlyIfItMust) {
    limit(least_NH, PowerSetting::within_limits);
    set("Limiter", {{"NH", 1}, {"NH setting", 105}});
    ASSERT_TRUE(prepare());
    // Between 90 % and 105 % nothing calls for a change, so the speed must be the input's to the
    // last digit, not merely near it.
    EXPECT_EQ(cycle.XN_HPC, 1);
    EXPECT_EQ(get_output_value(false, "act_lim "), 0);

    set("Limiter", {{"NHmin setting", 101}});
    // The maximum of 105 % is still on, as the model was not restored. The minimum now lies above
    // the input speed and pushes it up to 101 %.
    ASSERT_TRUE(prepare());
    EXPECT_NEAR(cycle.XN_HPC, 1.01, 0.001);
}

TEST_F(Limiters, AMaximumOverrulesAMinimum) {
    for (const PowerSetting selection : {PowerSetting::within_limits, PowerSetting::to_minimum}) {
        // The two limits contradict each other, 96 % at most and 101 % at least. The maximum must
        // win even where the engine is run to its minimum.
        limit(NH, selection);
        set("Limiter", {{"NHmin", 1}, {"NHmin setting", 101}});
        ASSERT_TRUE(prepare());
        expect_governing(NH);
    }
}

/// The minimum limiters compare relative shortfalls, the fuel flow's with a tenth of the weight of the others.
TEST_F(Limiters, TheLargestWeightedShortfallOfTheMinimaGoverns) {
    TTitleMenu::FormCreate();
    ASSERT_TRUE(TTitleMenu::FormActivate());
    const auto on = [](Limiter limiter, double setting, int index = 0) {
        // The setting and its scheduled value are made equal, so the result does not depend on a
        // schedule.
        limiters[limiter] = {.on = true, .setting = setting, .scheduled = setting, .index = index};
    };
    // The expected error is the relative shortfall times 10, for the fuel flow times 1. A speed of
    // 99.7 % against 100 % gives 0.03; 2 % of missing fuel give 0.02 and lose to it, 5 % give 0.05
    // and win.
    const struct {
        const char* what;
        double XN_HPC, WF, P3, XN_STD, composed_value;
        std::initializer_list<Limiter> active;
        int code;
        double error;
    } cases[] = {
        {"speed alone", 0.997, 1, 1000, 1, 50, {Limiter::NH_min}, -1, 0.03},
        {"speed above its limit", 1.02, 1, 1000, 1, 50, {Limiter::NH_min}, -1, -0.2},
        {"2 % of fuel weigh less", 0.997, 0.98, 1000, 1, 50, {Limiter::NH_min, Limiter::WF_min}, -1, 0.03},
        {"5 % of fuel weigh more", 0.997, 0.95, 1000, 1, 50, {Limiter::NH_min, Limiter::WF_min}, -2, 0.05},
        {"pressure", 0.997, 1, 996, 1, 50, {Limiter::NH_min, Limiter::P3_min}, -4, 0.04},
        {"corrected speed", 0.997, 1, 1000, 0.99, 50, {Limiter::NH_min, Limiter::NHR_min}, -3, 0.1},
        {"composed value", 0.997, 1, 1000, 1, 49.8, {Limiter::NH_min, Limiter::cp_valx1_min}, -5, 0.04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Limiters switched on by the case before would otherwise take part in this one.
        limiters = {};
        cycle.XN_HPC = c.XN_HPC;
        cycle.WF = c.WF;
        cycle.P3 = c.P3;
        cycle.war2 = 0;
        HPC.XN_STD = c.XN_STD;
        catalogue.Basic_Data.composed_value(1).o_value = c.composed_value;
        for (const Limiter limiter : c.active) {
            const double settings[] = {100, 1, 100, 1000, 50};  // NH %, WF, NHR %, P3, composed value 1
            // The settings must stand in the order of the enumerators from NH_min on, since the
            // distance from NH_min is the index.
            on(limiter, settings[static_cast<int>(limiter) - static_cast<int>(Limiter::NH_min)],
               limiter == Limiter::cp_valx1_min ? 1 : 0);
        }
        // Dry air's gas constant is the corrected speeds' reference within 0.02 %.
        EXPECT_NEAR(CheckMinimumLimiters(), c.error, 1e-3);
        EXPECT_EQ(limiters.limiter_code, c.code);
        EXPECT_EQ(get_output_value(false, "act_lim "), c.code);
    }

    limiters = {};
    limiters.limiter_code = 7;
    // With no minimum limiter on, the check returns a value below any real shortfall and leaves
    // the code alone, so a limiter found earlier is not lost.
    EXPECT_EQ(CheckMinimumLimiters(), -1e31);
    EXPECT_EQ(limiters.limiter_code, 7);
}

TEST_F(Limiters, OfComposedMaximaEquallyExceededTheFirstGoverns) {
    TTitleMenu::FormCreate();
    ASSERT_TRUE(TTitleMenu::FormActivate());
    // Settings in force 100, 50 and 25; the third is switched on later.
    const double values[] = {110, 55, 30};
    const double scheduled[] = {100, 50, 25};
    for (int j = 1; j <= composed_limiters; ++j) {
        catalogue.Basic_Data.composed_value(j).o_value = values[j - 1];
        // The enumerators of the composed maxima must follow one another for this sum to hit them.
        // A setting of 0 proves that the scheduled value is the one compared.
        limiters[static_cast<Limiter>(static_cast<int>(Limiter::cp_valx1_max) + j - 1)] = {
            .on = j < 3, .setting = 0, .scheduled = scheduled[j - 1], .index = j};
    }
    EXPECT_NEAR(CheckCPValMaxLimiters(-1e30), 0.1, 1e-12);
    EXPECT_EQ(limiters.limiter_code, 14);

    limiters.limiter_code = 0;
    // The argument is the largest excess found so far. None of the composed values beats 0.5, so
    // it comes back unchanged and no code is set.
    EXPECT_EQ(CheckCPValMaxLimiters(0.5), 0.5);
    EXPECT_EQ(limiters.limiter_code, 0);

    limiters[Limiter::cp_valx3_max].on = true;
    EXPECT_NEAR(CheckCPValMaxLimiters(-1e30), 0.2, 1e-12);
    EXPECT_EQ(limiters.limiter_code, 16);
}

TEST_F(Limiters, AMarkedFormulaIsTheFirstComposedLimiter) {
    for (const char* section : {"OD Composed Values", "Composed Values"}) {
        SCOPED_TRACE(section);
        restore_model();
        set(section, {{"cp_val1", "core=W25"}, {"cp_val2", "limiter=T4-T3"}});
        set("Limiter", {{"Limiter1", 1}, {"Limiter1 setting", 750}});
        ASSERT_TRUE(prepare());
        ASSERT_TRUE(run_to(1));
        // The formula named "limiter" stands second and no index is set here, yet the first
        // composed limiter must read it. The key may be empty because expect_governing does not
        // use it.
        expect_governing({"", 750, 14, [] { return cycle.T4 - cycle.T3; }});
    }
}

}  // namespace
}  // namespace zuv::test
