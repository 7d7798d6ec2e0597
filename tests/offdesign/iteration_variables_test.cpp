// Which quantities the off-design solver counts as its own.

#include "offdesign/ZUV_Odutils.h"
#include "offdesign/task_fixture.h"

namespace zuv::test {
namespace {

TEST_F(OffDesignTask, TheDistortedSectorsQuantitiesCountOnlyWithTheDistortion) {
    // With a booster map the distorted sector's bypass ratio is no place of the vector, and counts even so.
    for (const int layout : {0, 1}) {
        restore_model();
        set("Input", {{"B_Map", static_cast<double>(layout)}});
        ASSERT_TRUE(prepare());
        for (const bool distorted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "fan maps " << layout << ", distorted " << distorted);
            mode.sector_distortion = distorted;
            InitializeIteration();
            for (const char* key : {"b_d_LPC ", "b_d_IPC ", "b_d_HPA ", "b_d_HPC ", "ZBPR_d  "}) {
                EXPECT_EQ(IsIterationVariable(key), distorted) << key;
            }
            for (const char* key : {"beta_LPC", "beta_IPC", "beta_HPA", "beta_HPC", "ZT4     ", "ZBPR    "}) {
                EXPECT_TRUE(IsIterationVariable(key)) << key;
            }
            EXPECT_FALSE(IsIterationVariable("d_A8    "));
            EXPECT_FALSE(IsIterationVariable(""));
        }
        mode.sector_distortion = false;
    }
}

TEST_F(OffDesignTask, TheHpSpoolsSpeedCountsWhereThePointRunsToALimiter) {
    // Run to its maximum or its minimum limiters, the solver varies the HP spool's speed itself; within the limits
    // the speed is the input's, as in a free run.
    for (const auto& [selection, counts] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(testing::Message() << "power selection " << selection);
        set("Limiter", {{"PowerSelection", static_cast<double>(selection)}});
        prepare();
        InitializeIteration();
        EXPECT_EQ(IsIterationVariable("ZXN_HPC "), counts);
    }
}

}  // namespace
}  // namespace zuv::test
