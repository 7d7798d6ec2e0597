/*
 * Checks how selecting a set of composed-value formulas makes it the active one. Each test fills a
 * set and whatever refers to it by slot number, calls SelectCPDefinition directly or through
 * go_off_design(), and reads back the active formulas, names and indices. The sets, limiters and
 * iteration rows are shared state, so they have to be filled before the selection.
 */
#include "formulas/formula_fixture.h"

namespace zuv::test {
namespace {

class Selection : public Formulas {
protected:
    static void go_off_design() {
        mode.Design = false;
        SelectCPDefinition();
    }
};

TEST_F(Selection, ActivatesTheSetOfAModeAndNamesTheOutputs) {
    const std::string long_formula = "ab=1,5*FN+T1+T2+T3+T1+T2+T3+T1+T2+T3";
    define(composed.AS, {"Undefined", "Undefined", long_formula});
    composed.OD_units.SI = false;
    SelectCPDefinition(false, false, true);

    EXPECT_EQ(composed.HighestDefinedCpvalIndex, 3);
    EXPECT_FALSE(composed.units.SI);
    // The 36 characters of the formula are cut to 32 behind the eight of "cp_val3 ", which makes
    // 40.
    EXPECT_EQ(catalogue.Basic_Data.composed_value(3).o_name, "cp_val3 " + long_formula.substr(0, 32));
    for (const char* name : {"cp_val3", "ab=1.5*FN", "ab=1,5*FN"}) EXPECT_EQ(CPValIndex(name), 3) << name;
    EXPECT_EQ(CPValIndex("FN"), 0);

    SelectCPDefinition(false, true, true);
    EXPECT_EQ(composed.HighestDefinedCpvalIndex, 0);
}

// Two design values come in at the front and "&old=1" drops out, so the net move is one slot: FN*2
// goes from 2 to 3, and slot 101 to 102.
TEST_F(Selection, ADesignValueMovesFormulasUpWithAllThatPointsAtThem) {
    define(composed.OD, {"&old=1", "FN*2", "CP_VAL2+&ab", "FN"});
    composed.OD[2].CPVComment = "doubled";
    composed.OD[99] = {"7", "", true};
    composed.OD[100] = {"8", "", true};
    composed.OD[101] = {"cp_val99*cp_va100+cp_val3+T1+T2+T3", "", true};
    composed.DsCPinOD[5] = "&ab=3";
    composed.DsCPinOD[9] = "&cd=4";
    iterations.od.rows[1].target_name = "cp_val2 FN*2";
    // The slot name fills eight characters, so a three-digit number costs it the "l" and leaves no
    // space before the formula.
    iterations.od.rows[2].target_name = "cp_va101cp_val99*cp_va100+cp_val3+T1+T2+";
    iterations.od.rows[3].target_name = "FN      FN of the engine";
    limiters[Limiter::cp_valx2_min].index = 3;

    // The second selection must give the same result, not move the references once more.
    for (int selection = 1; selection <= 2; ++selection) {
        go_off_design();
        EXPECT_EQ(composed.active[1].formula, "&ab=3");
        EXPECT_EQ(composed.active[2].formula, "&cd=4");
        EXPECT_EQ(composed.active[3].CPVComment, "doubled");
        // 7 * 8 comes out only if cp_val99 and cp_va100 in the formula follow their values to
        // slots 100 and 101.
        EXPECT_EQ(value(102), 7 * 8 + 303 + 2);
        EXPECT_EQ(iterations.od.rows[1].target_name, "cp_val3 FN*2");
        EXPECT_EQ(CPValIndex(iterations.od.rows[2].target_name), 102);
        EXPECT_EQ(iterations.od.rows[3].target_name, "FN      FN of the engine");
        EXPECT_EQ(limiters[Limiter::cp_valx2_min].index, 4);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Selection, TellsOfAFormulaPushedOutOfTheLastSlot) {
    composed.OD.fill({"1", "", true});
    composed.DsCPinOD[1] = "&ab=3";
    go_off_design();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, "Insertion of &ab=3 leads to deletion of Composed Value #199");
}

TEST_F(Selection, TheLimiterMarkOfTheOffDesignSetCountsUnlessANumberWasGiven) {
    define(composed.OD, {"1", "limiter=FN"});
    int& index = limiters[Limiter::cp_valx1_max].index;
    go_off_design();
    EXPECT_EQ(index, 2);
    // A number that is already set wins over the mark, which stands in slot 2.
    index = 1;
    go_off_design();
    EXPECT_EQ(index, 1);
}

}  // namespace
}  // namespace zuv::test
