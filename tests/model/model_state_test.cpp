/*
 * Each test puts values straight into the shared model state, calls model functions, and reads the
 * outcome from their return values and from that same state. What a test sets before a call is
 * therefore part of its case. Input dialogs take prepared answers and record their prompts.
 */
#include <gmock/gmock.h>

#include "common/sample_model.h"
#include "model/ZUV_Engines.h"
#include "model/ZUV_Errmess.h"
#include "model/missing_data.h"
#include "support/text.h"

namespace zuv::test {
namespace {

using ModelState = SampleCatalogue;

TEST_F(ModelState, UnitLabelsFollowTheUnitSystem) {
    // The unit code sits in column 40: T3 is padded to 39 characters and B follows. Without the
    // first character B moves to column 39, and units returns an empty text.
    const std::string temperature = padded("T3", 39) + "B";
    // The flags are SI, Kelvin, Rankine. Kelvin counts just with SI and Rankine just without it,
    // so {true, false, true} gives C and {false, true, false} gives F.
    const std::pair<UnitSystem, std::string_view> cases[] = {{{true, true, false}, "K"},
                                                             {{true, false, true}, "C"},
                                                             {{false, false, true}, "R"},
                                                             {{false, true, false}, "F"}};
    for (const auto& [system, label] : cases) {
        unit_system = system;
        EXPECT_EQ(units(temperature), label);
        EXPECT_EQ(units("H"), system.SI ? "kPa" : "psia");
        EXPECT_EQ(units(temperature.substr(1)), "");
        EXPECT_EQ(unit_con(Unit::none), 1);
    }
}

TEST_F(ModelState, EngineTypeResetForgetsTheLastModel) {
    composed.active[3] = {"FN*2", "", true};
    name_composed_value(3, "FN*2");
    iterations.ACondition.Activated = true;
    schedules.ContrStatus[5] = true;
    const NameScope before = name_scope();

    ASSERT_TRUE(InitializeEngineType());
    EXPECT_FALSE(composed.active[3].formula_defined);
    EXPECT_EQ(TheResult("FN*2"), NotFound);
    EXPECT_FALSE(iterations.ACondition.Activated);
    EXPECT_EQ(ActiveLimiters().NumberofMaxLimiters, 0);
    EXPECT_EQ(catalogue.od_data[od_group::analysis].output[1].o_value, 1);
    EXPECT_NE(name_scope(), before);
}

TEST_F(ModelState, ConfigurationChangesOnlyWithANamesFileThatCouldBeRead) {
    EXPECT_TRUE(IsMixedTurbofan());
    engine.EngineType = 2;
    // The folder has no names file for this engine type yet, so the call fails and the old turbine
    // name has to survive.
    EXPECT_FALSE(InitializeEngineType());
    EXPECT_EQ(engine.ThirdTurbName, "LPT");

    // The mixed turbofan's text serves under the new file name, so the name Turboshaft must come
    // from EngineType, not from the file's contents.
    folder.write("TURBOSHT.NMS", sample_file("MTURBFAN.NMS"));
    ASSERT_TRUE(InitializeEngineType());
    EXPECT_EQ(EngineName(), "Turboshaft");
    EXPECT_FALSE(engine.WithLPCMap);
    EXPECT_EQ(catalogue.MapReferencePt[3].MapBetaName, "b_LPT_ds PT Map Beta @ Design Pt");
    EXPECT_EQ(catalogue.MapReferencePt[4].MapIndex, Component::none);
}

TEST_F(ModelState, LimitsAreComparedInTheUsersUnits) {
    EXPECT_FALSE(max_limiter_violated());
    EXPECT_THAT(limiters.max_pow_err.items, testing::Each(-1));

    unit_system.SI = false;
    cycle.T3 = 1500;
    cycle.TRQ = 1355.818;  // N m: 1000 lb ft
    limiters[Limiter::T3_max] = {.on = true, .setting = 1500};
    limiters[Limiter::Trq_max] = {.on = true, .setting = 1250};
    limiters[Limiter::cp_valx2_max] = {.on = true, .setting = 4, .index = 7};
    EXPECT_FALSE(max_limiter_violated());
    // The error is relative to the setting: (1000 - 1250) / 1250 = -0.2. Negative means below the
    // limit.
    EXPECT_NEAR(limiters.max_pow_err[10], -0.2, 1e-9);

    catalogue.Basic_Data.composed_value(7).o_value = 5;
    EXPECT_TRUE(max_limiter_violated());
    EXPECT_EQ(limiters.max_pow_err[15], 0.25);
    // An ordered comparison with NaN is false, so a plain test for value above setting would miss
    // it; NaN has to count as a violation.
    catalogue.Basic_Data.composed_value(7).o_value = not_a_number;
    EXPECT_TRUE(max_limiter_violated());
}

TEST_F(ModelState, AScheduleThatIsOnKeepsItsLimiterFromTheSetting) {
    limiters[Limiter::NL_max] = {.on = true, .setting = 101};
    limiters[Limiter::T3_max] = {.setting = 900, .scheduled = 850};
    limiters[Limiter::WF_min].on = true;
    schedules.ContrStatus[5] = true;
    ReadSchedules();
    EXPECT_EQ(limiters[Limiter::NL_max].scheduled, 101);
    EXPECT_EQ(limiters[Limiter::T3_max].scheduled, 850);
    // T3_max is counted because its schedule is on, although the test leaves its own on flag
    // unset.
    EXPECT_EQ(ActiveLimiters().NumberofMaxLimiters, 2);
    EXPECT_EQ(ActiveLimiters().NumberofMinLimiters, 1);

    schedules.ContrParName[9] = "T2 [F]";
    schedules.ContrParName[17] = "T2 [C]";
    EXPECT_EQ(FindScheduleUnits().n_max, 22);
    EXPECT_EQ(schedules.units, (UnitSystem{.SI = true, .Kelvin = false, .Rankine = false}));
}

TEST_F(ModelState, UndefinedInputsAreAskedForUntilTheUserGivesUp) {
    for (const char* key : {"T4_des  ", "ZT4     ", "alt     ", "XM      "}) set_value(key, UndefinedData);
    // T4_des is asked for twice, since hot is not a number, and takes 1500. The third answer
    // cancels, but modified stays true because 1500 was already stored.
    dialogs.answers = {"hot", "1500", "UndefinedData"};
    const PromptOutcome outcome = CheckForDummyData(false, false);
    EXPECT_TRUE(outcome.canceled);
    EXPECT_TRUE(outcome.modified);
    ASSERT_EQ(dialogs.prompts.size(), 3U);
    EXPECT_EQ(dialogs.prompts[1].text, padded("Design Burner Exit Temperature", 31) + " [K]");
    EXPECT_EQ(input_value("T4_des  "), 1500);
    EXPECT_EQ(input_value("alt     "), UndefinedData);

    mode.Design = false;
    // T4_des is defined by now, so the three answers go to the remaining gaps ZT4, alt and XM.
    dialogs.answers = {"1400", "11000", "0.8"};
    EXPECT_FALSE(CheckForDummyData(false, false).canceled);
    EXPECT_EQ(input_value("ZT4     "), 1400);
    EXPECT_EQ(input_value("XM      "), 0.8);
}

TEST_F(ModelState, OffDesignCalculatesNoTurbineEfficiency) {
    set_switch_value("SEffHT  ", 2);
    set_switch_value("SEffLT  ", 3);
    // The design settings must be saved before the next call overwrites SEffLT: 3 becomes 1 for
    // off-design, while the saved copy still holds 3.
    SaveDesignSwitchvalues();
    SetTurbineEffSwitchesForOffDesign();
    EXPECT_EQ(get_switch_value("SEffHT  "), 2);
    EXPECT_EQ(get_switch_value("SEffLT  "), 1);
    EXPECT_EQ(catalogue.DesignSwitchSetting[get_switch_data("SEffLT").i], 3);
}

TEST_F(ModelState, ErrorTextsGetTheirOpeningWords) {
    engine.TurbineName = "HPT";
    EXPECT_EQ(ErrorText(0), "");
    EXPECT_EQ(ErrorText(24), "HPT Turbine Design:\r Your turbine has too many stages.");
    EXPECT_EQ(ErrorText(775), " This operating point is outside of the\r speed range of the LPC map!");
    EXPECT_THAT(ErrorText(-1), testing::StartsWith(" Your input data do not lead"));
}

}  // namespace
}  // namespace zuv::test
