/*
 * Runs formulas through two checks and compares what they report. Single formulas go to
 * check_formula, whose error is compared as a number; whole sets go through define and
 * CheckComposedValues. The sets, the mode, the tables and the schedules are shared state, so a
 * change to one of them holds for the lines below it.
 */
#include "formulas/ZUV_GenTable.h"
#include "formulas/formula_fixture.h"

namespace zuv::test {
namespace {

class Checks : public Formulas {
protected:
    // Takes the formula by value because check_formula may rewrite it. The length limit depends on
    // the slot `m`.
    static int error_of(std::string formula, int m = 1) { return static_cast<int>(check_formula(m, formula).error); }

    /// The error of a design set, and which of its formulas stay defined.
    static std::string verdict(std::initializer_list<std::string> formulas) {
        // define also withdraws the checked flag, without which the check would repeat its answer
        // for the previous set.
        define(composed.DS, formulas);
        std::string text = std::to_string(static_cast<int>(CheckComposedValues())) + " ";
        for (const ComposedValue& value : composed.active.first(composed.HighestDefinedCpvalIndex)) {
            text += value.formula_defined ? '+' : '-';
        }
        return text;
    }
};

TEST_F(Checks, NumbersTheFirstFaultOfAFormula) {
    const std::pair<const char*, int> cases[] = {{"ab=2*FN", 0},
                                                 {"&a_b.1=-fn^-2<5", 0},
                                                 {"2*(1e-3)", 0},
                                                 {"sin(T1)+arcsin(T2)", 0},
                                                 {"ln(abs(2*(-T1)))", 0},
                                                 {"Enthalpy[t=T3;far=0,02;war=NONE]", 0},
                                                 {"2*(Min[x;y])", 0},
                                                 {"a=2*FN", 66},
                                                 {"a b=1", 66},
                                                 {"FN<", 68},
                                                 {"FN<abc", 67},
                                                 {"FN>1<2", 2},
                                                 {"Min[1;2]+Max[1;2]", 97},
                                                 {"2*Min[1;2]", 96},
                                                 {"Min[1;-2]", 2},
                                                 {"Min[1;x]", 2},
                                                 {"missionsum(FN)", 40},
                                                 {"2ln(FN)", 94},
                                                 {"ln(FN", 92},
                                                 {"ln(abs(x))", 2},
                                                 {"ln()", 72},
                                                 {"ab=", 72},
                                                 {"()(1)", 87},
                                                 {"(1)()", 88},
                                                 {"*2", 90},
                                                 {"2+", 89},
                                                 {"FN*-2", 91},
                                                 {"(2", 92},
                                                 {"F", 2},
                                                 {"ZXN_HPC", 2},
                                                 {"STX_P", 2}};
    for (const auto& [formula, error] : cases) EXPECT_EQ(error_of(formula), error) << formula;

    // Slot 1 takes 80 characters and refuses 81 with 70; the last slot takes 20 and refuses 21
    // with 71.
    EXPECT_EQ(error_of(std::string(80, '1')), 0);
    EXPECT_EQ(error_of(std::string(81, '1')), 70);
    EXPECT_EQ(error_of(std::string(20, '1'), max_compvals), 0);
    EXPECT_EQ(error_of(std::string(21, '1'), max_compvals), 71);

    // The decimal comma becomes a point even though the name behind it fails the check.
    std::string formula = "1,5*wrong";
    EXPECT_EQ(check_formula(1, formula).ErroneousName, "wrong");
    EXPECT_EQ(formula, "1.5*wrong");

    EXPECT_EQ(error_of("ZXN_HPC"), 2);
    // Everything below runs under the off-design rules, so it has to follow the design cases.
    mode.Design = false;
    EXPECT_EQ(error_of("ZXN_HPC"), 0);
    EXPECT_EQ(error_of("d_VG"), 2);
    EXPECT_EQ(error_of("missionsum(FN)"), 0);
    EXPECT_EQ(error_of("2*missionavg(FN)"), 41);
}

TEST_F(Checks, AppliesTheRulesOfASet) {
    EXPECT_EQ(verdict({}), "0 ");
    // Slot 2 has an unknown name and slot 3 is undefined, so slots 5 and 6, which read them, fall
    // too; slot 7 reads only itself. Slot 4 stands on slot 1 alone. Dropping formulas in this way
    // is no error of the set, hence 0.
    EXPECT_EQ(verdict({"ab=FN", "wrong", "Undefined", "ab+cp_val1", "cp_val2", "cp_val3", "cp_val7"}), "0 +--+---");
    EXPECT_EQ(verdict({"1", "cp_val1+cp_val3", "2"}), "60 +-+");
    EXPECT_EQ(verdict({"ab=2*cd", "cd=1"}), "60 -+");
    // FN is both an output key and the user name of slot 2. As a factor it means the key and
    // passes; as a term or in a bracket it means the later formula, which gives 60.
    EXPECT_EQ(verdict({"ab=2*FN", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"ab=2+FN", "FN=1"}), "60 -+");
    EXPECT_EQ(verdict({"ab=(FN)*2", "FN=1"}), "60 -+");
    // A factor, a signed one and a parameter of a call read the key.
    EXPECT_EQ(verdict({"ab=FN/2-1", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"ab=2^-FN", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"ab=Max[2;FN]", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"ab=Max[FN;2]", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"ab=Gasconst[far=FN;war=0]", "FN=1"}), "0 ++");
    EXPECT_EQ(verdict({"FN=FN+1", "ab=2+FN"}), "0 ++");
    EXPECT_EQ(verdict({"1", "cp_val9=2"}), "60 +-");
    EXPECT_EQ(verdict({"1", "cp_val1=2"}), "0 ++");
    // Its own key as a name is no later one, but the first key of a formula has to be an earlier one.
    EXPECT_EQ(verdict({"cp_val1=2", "3"}), "0 -+");
    // The label "far=" inside a call is not taken for the later formula of that name.
    EXPECT_EQ(verdict({"ab=Gasconst[far=0;war=0]", "far=1"}), "0 ++");
    // User names are compared without regard to case, and the second of two equal ones is dropped.
    EXPECT_EQ(verdict({"limiter=FN", "Limiter=T2"}), "50 +-");
    EXPECT_EQ(verdict({"limiter=Min[FN;2]"}), "51 -");

    // Table 3 yields NH, which the active schedule 14 names as well, so calling f3 is refused. The
    // call of f13 shows that the whole table number counts.
    GeneralTable[3].TableTitle = "NH=f3[A=FN;B=none]";
    schedules.ContrParName[2 * 14 - 1] = "NH=";
    schedules.ContrStatus[14] = true;
    EXPECT_EQ(verdict({"ab=f13[A=FN]", "cd=f3[A=FN]"}), "52 +-");
    // A mark set by hand survives only if the second call returns the remembered error without
    // checking again.
    composed.active[2].formula_defined = true;
    EXPECT_EQ(CheckComposedValues(), FormulaSetError::calls_schedule_table) << "a set is checked once";
    EXPECT_TRUE(composed.active[2].formula_defined);
}

TEST_F(Checks, MarksTheUserParametersInUse) {
    const auto code = [](int p) { return catalogue.Basic_Data.user_parameter(p).design; };
    // Code 2 marks a parameter in use and 3 an unused one. InPar12 must not count as InPar1, and
    // the second set has to release parameter 2 again.
    verdict({"InPar12+inpar2+InPar21"});
    EXPECT_EQ(std::vector({code(1), code(2), code(12), code(21)}), std::vector({3, 2, 2, 2}));
    verdict({"InPar12+InPar1"});
    EXPECT_EQ(std::vector({code(1), code(2), code(12)}), std::vector({2, 3, 2}));
}

}  // namespace
}  // namespace zuv::test
