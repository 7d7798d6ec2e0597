/*
 * Looks up inputs, switches and outputs of a sample catalogue by key, by descriptive text or by
 * formula, and checks which of them can be found. The answers depend on shared global state: the
 * design or off-design mode, the switch positions, the unit system and the composed values that
 * are defined. The tests therefore change that state step by step and repeat the same look-up, so
 * the order of the statements within a test matters. The last test uses the look-up to enter and
 * check iteration rows.
 */
#include "common/sample_model.h"
#include "cycle/ZUV_Compressors.h"
#include "model/ZUV_Engines.h"
#include "model/ZUV_Iterate.h"
#include "support/text.h"

namespace zuv::test {
namespace {

class LookUp : public SampleCatalogue {
protected:
    // Defines composed value `k` everywhere a look-up may search: the active formula, the output's
    // name and its value. The highest index is only ever raised, so the values can be defined in
    // any order.
    static void define(int k, const std::string& formula, double value) {
        composed.active[k] = {formula, "", true};
        composed.HighestDefinedCpvalIndex = std::max(composed.HighestDefinedCpvalIndex, k);
        name_composed_value(k, formula);
        catalogue.Basic_Data.composed_value(k).o_value = value;
    }

    // Cuts the completed name down to its key without padding, and gives "none" where nothing was
    // found.
    static std::string completed_key(std::string_view name, NamePart index) {
        return std::string(trim(key_of(FindFullOutputName(true, name, index).value_or("none"))));
    }
};

// A short key matches as a beginning, so "ZT4" fits ZT41, but its padded form of eight characters
// must agree in full and does not. A remark in brackets is dropped first, which leaves nothing of
// "[K]" to match.
TEST(EqualNames, MatchAtTheKeyOrTheTextAndIgnoreRemarks) {
    const std::string name = padded("ZT41    Rotor Inlet [K]", 39) + "B";
    for (const char* s : {"ZT41    ", "ZT4", "Rotor Inlet", "Rotor Inlet [R]", "  Rotor Inlet  "}) {
        EXPECT_TRUE(equal_names(s, name)) << s;
    }
    for (const char* s : {"", "ZT4     ", "T41", "Inlet", "zt41", "[K]"}) EXPECT_FALSE(equal_names(s, name)) << s;
}

TEST_F(LookUp, ModeAndSwitchPositionDecideWhatCanBeFound) {
    EXPECT_EQ(get_input_value("St25_Md "), 0.45);
    EXPECT_EQ(get_input_value("ZXN_HPC "), NotFound);
    // `input_value` finds the off-design input even in design mode, where `get_input_value` does
    // not.
    EXPECT_EQ(input_value("ZXN_HPC "), 1);
    EXPECT_EQ(TheResult("XN_HPC  "), NotFound);
    EXPECT_TRUE(FindFullInputName(true, " InPar3 [K]", NamePart::key));
    EXPECT_FALSE(FindFullInputName(false, "InPar3", NamePart::key));

    const NameScope before = name_scope();
    EXPECT_EQ(get_input_value("ZT7     "), NotFound);
    set_value("SReheat ", 2);
    EXPECT_EQ(get_input_value("ZT7     "), 1900);
    // A changed switch position changes which names can be found, so the scope must differ as
    // well.
    EXPECT_NE(name_scope(), before);

    mode.Design = false;
    EXPECT_EQ(get_input_value("St25_Md "), NotFound);
    EXPECT_EQ(get_input_value("ZXN_HPC "), 1);
}

TEST_F(LookUp, ASwitchOnlyTakesPositionsThatExist) {
    set_value("Reheat Selection Switch", 2.6);
    // 2.6 has ended as position 3. None of these values may move the switch from there, nor may
    // they overflow when turned into an integer.
    for (const double position : {4.0, -1.0, 1e300, not_a_number}) set_value("SReheat ", position);
    set_switch_value("SReheat ", 4);
    EXPECT_EQ(get_switch_value("SReheat "), 3);
    EXPECT_EQ(input_value("SReheat "), 3);
    EXPECT_EQ(get_switch_value("SExchr  "), 0);
}

TEST_F(LookUp, MapReferencePointsReachTheirComponents) {
    set_value("b_IPC_ds", 0.62);
    set_value("HPC Map Speed @ Design Pt", 0.97);
    EXPECT_EQ(get_input_value("b_IPC_ds"), 0.62);
    EXPECT_EQ(IPC.ds_beta, 0.62);
    EXPECT_EQ(HPC.ds_speed_map, 0.97);
    EXPECT_EQ(get_input_value("b_LPC_ds"), NotFound);
}

TEST_F(LookUp, ComposedValuesAreFoundByKeyFormulaAndUserName) {
    const std::string long_formula = "FN/W2+FN/W2+FN/W2+FN/W2+FN/W2+FN/W2+1";
    // "Ratio2" comes before "Ratio" on purpose: a search that accepted a mere beginning would stop
    // at the first and give cp_val1.
    define(1, "Ratio2=P3/P2*2", 11);
    define(2, "Ratio=P3/P2", 12);
    define(3, "1.5*Enthalpy[T3;0;0]", 13);
    define(120, long_formula, 14);

    EXPECT_EQ(get_output_value(true, "cp_val2 "), 12);
    EXPECT_EQ(get_output_value(true, "1,5*Enthalpy[T3;0;0]"), 13);
    EXPECT_EQ(get_output_value(true, long_formula), 14);
    EXPECT_EQ(get_output_value(true, "Undefined"), NotFound);
    EXPECT_EQ(TheResult("cp_val3 1,5*Enthalpy[T3;0;0]"), 13);

    EXPECT_EQ(completed_key("Ratio", NamePart::text), "cp_val2");
    EXPECT_EQ(completed_key("1.5*Enthalpy[T3;0;0]", NamePart::text), "cp_val3");
    // Keys have at most eight characters, so from 100 on the "l" gives way to the third digit.
    EXPECT_EQ(completed_key(long_formula, NamePart::text), "cp_va120");
    EXPECT_EQ(completed_key("cp_val3", NamePart::key), "cp_val3");
    // Composed value 9 is not defined, so the formula after the key decides.
    EXPECT_EQ(completed_key("cp_val9 Ratio=P3/P2", NamePart::key), "cp_val2");
    EXPECT_EQ(completed_key("Net Thrust [kN]", NamePart::text), "FN");
    for (const char* name : {"Rat", "Undefined", " "}) EXPECT_EQ(completed_key(name, NamePart::text), "none") << name;

    EXPECT_EQ(CP_ValIndex("CP_VAL12"), 12);
    EXPECT_EQ(CP_ValIndex("cp_va123FN"), 123);
    // An index of 200 is beyond the last composed value, and the last name's number does not fit
    // an int.
    for (const char* name : {"P3", "cp_val", "cp_va200", "cp_val99999999999"}) EXPECT_EQ(CP_ValIndex(name), 0) << name;
}

TEST_F(LookUp, FormulasFindKeysInAnyCaseWithTheirKindOfUnit) {
    EXPECT_EQ(getCycleInput("fhv     ").unitCode, 'v');
    // The codes B and b differ only in case: a temperature difference and a temperature convert
    // differently.
    EXPECT_EQ(getCycleInput("DTAMB   ").unitCode, 'B');
    EXPECT_EQ(getCycleInput("t4_des  ").unitCode, 'b');
    EXPECT_EQ(getCycleOutput("ST25_PS ").unitCode, 'H');
    EXPECT_EQ(getCycleInput("fh      ").value(), NotFound);
}

TEST_F(LookUp, StepsAndRangesComeInTheUsersUnits) {
    const std::string T4 = catalogue.Basic_Data.input[11].i_name;
    unit_system = {.SI = true, .Kelvin = false};
    EXPECT_DOUBLE_EQ(RangeLimit(T4, 1273.15), 1000);
    EXPECT_EQ(get_delta_value("dtamb   "), 5);  // a difference has no offset

    unit_system = {.SI = false, .Rankine = false};
    // 288.15 K is 518.67 °R, less 459.67 gives 59 °F. The undefined marker below must pass
    // unconverted, or it would look like a real limit.
    EXPECT_NEAR(RangeLimit(T4, 288.15), 59, 1e-9);
    EXPECT_EQ(RangeLimit(T4, UndefinedData), UndefinedData);
    EXPECT_NEAR(RangeLimit(catalogue.Basic_Data.input[14].i_name, 42.9), 18456, 1);
    // The step of 5 K becomes 9 °F by the factor 1.8 alone.
    EXPECT_DOUBLE_EQ(get_delta_value("dtamb   "), 9);
    EXPECT_NEAR(get_delta_value("alt     "), 1640.42, 0.01);
    EXPECT_EQ(get_delta_value("St3_Md  "), 0.1);
}

TEST_F(LookUp, FormulasCannotNameTheQuantitiesOfAnIdleSwitch) {
    const int mass_flow = 2;
    const int hpt_efficiency = 7;
    EXPECT_TRUE(selectable_for_output(hpt_efficiency));
    switches.STestAn = Feature::on;
    EXPECT_FALSE(selectable_for_output(hpt_efficiency));
    EXPECT_TRUE(selectable_for_output(mass_flow));

    mode.Design = false;
    EXPECT_FALSE(selectable_for_output(mass_flow));
    EXPECT_TRUE(selectable_for_output(hpt_efficiency));
    set_switch_value("SEffHT  ", 3);
    EXPECT_FALSE(selectable_for_output(hpt_efficiency));

    mode.LevelOfDetail = 0;
    catalogue.option_data[1].switch_visible = 0;
    EXPECT_FALSE(selectable_for_output(1));
}

TEST_F(LookUp, IterationRowsAreEnteredByTextAndChecked) {
    IterationRow& row = iterations.design.rows[1];
    iterations.N_it_err_d = 1;
    ASSERT_TRUE(set_variable(" Design Bypass Ratio ", 1));
    ASSERT_TRUE(set_target("Net Thrust", 1));
    EXPECT_EQ(key_of(row.variable_name), "BPR_des ");
    EXPECT_EQ(row.target_name, "FN      Net Thrust");
    EXPECT_EQ(CheckIterationVariables(), IterationFault::none);

    ASSERT_TRUE(set_target("Nothing Known", 1));
    EXPECT_EQ(CheckIterationVariables(), IterationFault::unknown_name);
    define(1, "Nothing", 0);
    // The check looks the names up anew, so the unchanged row passes once a composed value bears
    // the name.
    EXPECT_EQ(CheckIterationVariables(), IterationFault::none);
    catalogue.geometry[1].CompName = "BPR";
    EXPECT_EQ(CheckIterationVariables(), IterationFault::geometry_is_off);

    EXPECT_FALSE(set_variable("Altitude", max_iteration_variables + 1));
    mode.Design = false;
    EXPECT_FALSE(set_variable("Altitude", 1));
    // In off-design mode the design row no longer counts, although its geometry fault is still
    // there.
    EXPECT_EQ(CheckIterationVariables(), IterationFault::none);
    EXPECT_EQ(dialogs.debug_lines.size(), 1U);
}

}  // namespace
}  // namespace zuv::test
