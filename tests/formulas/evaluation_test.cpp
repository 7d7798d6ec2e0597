/*
 * Evaluates formulas and compares the results with numbers or with the markers NotFound and
 * UndefinedData. The fixture's value() writes the formulas into the set of the present mode,
 * calculates the slots in ascending order and returns the last. Slot values outlive a new
 * definition, and several tests build on that, so the order of their lines matters. The replaced
 * allocation operators count heap requests for the last test.
 */
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>

#include "formulas/ZUV_GenTable.h"
#include "formulas/formula_fixture.h"

namespace {
// Counts for the whole program, so only the difference between two readings means anything.
long allocations = 0;
}

// Array new ends up here too by default, so containers and strings are counted. This form must
// throw, as callers do not test for null.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Has to match the malloc above; the sized form below must release memory in the same way.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace zuv::test {
namespace {

struct Case {
    const char* formula;
    double expected;
};

// T1 = -2, T2 = 4, T3 = 0, FN = 150.
class Evaluation : public Formulas {
protected:
    // The markers are compared like any result, so they have to be ordinary numbers: a NaN would
    // never be equal.
    static void expect(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_DOUBLE_EQ(value({c.formula}), c.expected) << c.formula;
    }
};

TEST_F(Evaluation, Arithmetic) {
    // "<" and ">" at the end set an upper and a lower limit: FN<100 cuts 150 to 100, and T1>0
    // lifts -2 to 0. A limit that is no known name is ignored, as in FN<abc.
    expect({{"2+3*4", 14},
            {"2*3^2", 18},
            {"8/2/2", 2},
            {"1-3^2", -8},
            {"1+T1^3", -7},
            {"1-T1^3", 9},
            {"2*T1^3", -16},
            {"10+2*t1", 6},
            {"T2^-2", 0.0625},
            {"T2^-(T1)", 16},
            {"0^0", 1},
            {"-T1-T2", -2},
            {"-(T1)+T2-1", 5},
            {"6/(1-T2)", -2},
            {"1-(T1)", 3},
            {"((1+2)*(3+4))/7", 3},
            {"ab = 1,5 * 2", 3},
            {"2*(1.5E-3)", 0.003},
            {"1e-10*1e-10*1e20", 1},
            {"1e-10*1e-10", 1e-20},
            {"1999999*1+0", 1999999},
            {"(999999*1)+1", 1e6},
            {"ln(0)", 0},
            {"ln(T1)", 0},
            {"ln(abs(T1))", std::numbers::ln2},
            {"2*ARCSIN(1)+sin(0)", std::numbers::pi},
            {"arccos(cos(1))+arctan(tan(1))", 2},
            {"missionavg(T2)", 4},
            {"FN<100", 100},
            {"FN<200", 150},
            {"T1>0", 0},
            {"T1>-1", -1},
            {"FN<abc", 150}});
}

TEST_F(Evaluation, KeepsTheEstablishedOddities) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64. A leading sign belongs to the base, which
    // makes -3^2 equal 9. In 1-(-4)^0.5 the sign stays outside the power: 1+2 = 3.
    expect({{"2^3^2", 64},
            {"-3^2", 9},
            {"-T2^2", 16},
            {"1-(T1)^2", -3},
            {"2*(T1)^2", 8},
            {"2*(T1)^T2", 32},
            {"(T1)^3", -8},
            {"1-(T1)^3", 9},
            {"1+(T1)^3", NotFound},
            {"1-(-4)^0.5", 3},
            {"1+T1^3^2", -63},
            {"2^(-1)^2", 4},
            {"2*missionsum(T1)^2", -8},
            {"0^0.5", 0},
            {"T3^0.5", NotFound}});
}

// Before an exponent that is a name, a bracket acts as before that name's value: it loses its sign before an even
// one and leaves it outside the power before an odd one. A negative bracket has no power of a name that is not
// whole. Where the bracket is an exponent itself it keeps its sign, and powers group from the left; a bracket
// behind it counts as the number that it gives.
TEST_F(Evaluation, ABracketBeforeANamedExponent) {
    // 2^(T1)^T2 is (2^-2)^4 = 0.00390625. With the last exponent in brackets the sign of T1 is
    // lost, giving (2^2)^4 = 256.
    expect({{"2^(T1)^T2", 0.00390625},
            {"2^(T1)^(T2)", 256},
            {"2^(T1)^T1", 16},
            {"2^-(T1)^T2", 256},
            {"2*(T1)^T2", 32},
            {"1-(T1)^T2", -15},
            {"1+(T1)^T2", 17},
            {"2e-3*(-2)^T1", 0.0005},
            {"T2^-(T1)", 16}});
    // A name of odd value leaves the bracket its sign, as an odd number does, and after "+" the power is refused.
    output("T3") = 3;
    expect({{"1+(T1)^T3", NotFound}, {"1-(T1)^T3", 9}, {"2*(T1)^T3", -16}, {"2^(T1)^T3", 0.015625}});

    // With 4.5 as exponent, only bases that have become positive keep a value: (-T1) is 2, and
    // (T1)^T2 is 16 before T3 applies.
    output("T3") = 4.5;
    expect({{"2*(T1)^T3", NotFound},
            {"2/(T1)^T3", NotFound},
            {"2*-(T1)^T3", NotFound},
            {"2*(T1)^-T3", NotFound},
            {"2*sin(T1)^T3", NotFound},
            {"2*T1^T3", NotFound},
            {"2*(-T1)^T3", 2 * std::pow(2, 4.5)},
            {"2^(T1)^T3", std::pow(0.25, 4.5)},
            {"2*(T1)^T2^T3", 2 * std::pow(16, 4.5)}});
    // The number 0.5 in place of T3 gave 1-(-4)^0.5 = 3 above; the name is refused.
    output("T3") = 0.5;
    expect({{"1-(T1)^T3", NotFound}, {"1+(T1)^T3", NotFound}, {"(T1)^T3", NotFound}, {"1-(-4)^T3", NotFound}});
}

TEST_F(Evaluation, FailuresGiveMarkersThatNoLimitHides) {
    // A limit must not turn a failure into a plausible number: T2/0<1 stays NotFound instead of
    // becoming 1. A leading quote switches a formula off, which gives 0.
    expect({{"T1^0.5", NotFound},
            {"(T1)^0.5", NotFound},
            {"T2/T3", NotFound},
            {"1+5/0", NotFound},
            {"-5/0", NotFound},
            {"T2/0<1", NotFound},
            {"Min[nothing;1]<5", NotFound},
            {"5/0", UndefinedData},
            {"5/(T3)", UndefinedData},
            {"5/0<1", UndefinedData},
            {"arcsin(2)^0", UndefinedData},
            {"1/10^400", UndefinedData},
            {"1e308+1e308", UndefinedData},
            {"'2*3", 0},
            {"Undefined", 0}});

    output("T2") = not_a_number;
    // The C function pow gives 1 for NaN to the power 0, so T2^0 shows that a NaN operand is
    // caught and not calculated with.
    expect({{"T2^0", UndefinedData}, {"ln(T2)", UndefinedData}, {"Min[T2;1]", NotFound}});
    output("T2") = NotFound;
    expect({{"2*T2", NotFound}, {"T2+1", NotFound}});
}

TEST_F(Evaluation, WhatIsUnknownOrMalformedIsNotComputable) {
    // 1+P45q44_ref fails here although 2*P45q44_ref has a value in a later test: terms and factors
    // are looked up differently.
    for (const char* formula :
         {"1+nothing",  "2*nothing",  "2*FN_",       "1+P45q44_ref", "nothing[1]",  "sqrt(4)", "ab=",     "2*",
          "*2",         "2**3",       "2++3",        "(2",           "2)",          ")2(",     "()",      "2(3)",
          "2(-3)",      "(2)3",       "(2)(3)",      "2ln(3)",       "T2>1<2",      "Min[3]",  "Min[3;4", "Min[3;4]*2",
          "2*Min[3;4]", "Min[1+1;4]", "Min[NONE;4]", "f1[A=1;B=2]",  "f21[A=1;B=2]"}) {
        EXPECT_EQ(value({formula}), NotFound) << formula;
    }
    // These 10001 characters evaluate, although check_formula refuses 81, and the nesting depth is
    // no obstacle either.
    EXPECT_EQ(value({std::string(5000, '(') + "7" + std::string(5000, ')')}), 7);
}

TEST_F(Evaluation, Calls) {
    // Labels such as "x=" are optional and a surplus NONE is accepted. A sum as a parameter needs
    // its own brackets: (1+T2) works here, while Min[1+1;4] fails above.
    expect({{"min[3;4]", 3},
            {"Max[x=T1;y=T2]", 4},
            {"ab=Max[x=1,5;y=T1]", 1.5},
            {"2*(Min[T1;4])", -4},
            {"Max[(1+T2);abs(T1)]", 5},
            {"Max[3;4;NONE]", 4},
            {"Max[FN;4]<10", 10}});
}

TEST_F(Evaluation, FormulasBuildOnEarlierOnes) {
    // 5*3+3*3 = 24. Names match whole and without regard to case, so BB is not found inside BBX.
    EXPECT_EQ(value({"BB=3", "BBX=5", "AA=bbx*BB+bb*cp_val1"}), 24);
    EXPECT_EQ(value({"long_user_name=3", "Max[x=long_user_name;y=1]"}), 3);
    EXPECT_EQ(value({"ab=1", "cd=FN", "ef=2", "ab+cd+ef"}), 153);
    EXPECT_EQ(value({"FN=5", "2+FN"}), 7);
    // Slot 2 already holds 5 when slot 1 is calculated again, yet a later formula is not read.
    define(composed.DS, {"2+FN", "FN=5"});
    value(2);
    EXPECT_EQ(value(1), NotFound) << "a later formula";
    EXPECT_EQ(value({"FN=2", "FN*FN+FN"}), 6);
    EXPECT_EQ(value({"ab=999999", "ab+1"}), 1e6);
    EXPECT_EQ(value({"'ab=2", "cd=3", "2*cp_val1+cd"}), 3);

    EXPECT_EQ(value({"ab=T2/0", "ab*2"}), NotFound);
    EXPECT_EQ(value({"ab=5/0", "Max[ab;1]"}), NotFound);
    EXPECT_EQ(value({"Undefined", "cp_val1+1"}), NotFound);
    EXPECT_EQ(value({"ab=2*ab"}), NotFound);

    define(composed.DS, {"2*cp_val2", "1+ef", "ef=1"});
    value(3);
    EXPECT_EQ(value(1), NotFound);
    EXPECT_EQ(value(2), NotFound);

    // Written directly because define fills slots from 1 on. With three digits the key drops its
    // "l" to stay at eight characters: cp_va150. The result is 7*7.
    composed.DS[150] = {"far_up=7", "", true};
    composed.DS[151] = {"far_up*cp_va150", "", true};
    EXPECT_EQ(value(151), 49);
}

TEST_F(Evaluation, AFormulaReadsItsOwnLastValue) {
    // Each line depends on the value that the one before left in slot 1. NotFound does not stick:
    // the next pass gives 100, which then outlasts FN = 50. The redefined formula still starts
    // from it: 100+1.
    EXPECT_EQ(value({"Max[cp_val1;FN]"}), 150);
    output("FN") = NotFound;
    EXPECT_EQ(value(1), NotFound);
    output("FN") = 100;
    EXPECT_EQ(value(1), 100);
    output("FN") = 50;
    EXPECT_EQ(value(1), 100);
    EXPECT_EQ(value({"ab=ab+1"}), 101);
}

TEST_F(Evaluation, AFormulaNamedAsAKeyReadsItselfAsATermAndTheKeyAsAFactor) {
    define(composed.DS, {"FN=FN+1"});
    for (const double count : {1, 2, 3}) EXPECT_EQ(value(1), count);
    // As a factor it is the key, 150, in every pass: next to "^", "*" or "/", and as a parameter of a call.
    for (const auto& [formula, expected] : {std::pair{"FN=2*FN", 300.0},
                                            {"FN=FN/2", 75.0},
                                            {"FN=300/FN", 2.0},
                                            {"FN=FN^1", 150.0},
                                            {"FN=0-FN*1", -150.0},
                                            {"FN=Max[FN;1]", 150.0}}) {
        define(composed.DS, {formula});
        // The second pass tells the two readings apart: if FN=2*FN read itself, 300 would become
        // 600.
        for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(value(1), expected) << formula << ", pass " << pass;
    }
}

TEST_F(Evaluation, ATermFindsAnOutputFirstAndAFactorAnInput) {
    catalogue.Basic_Data.input[1].i_name.replace(0, short_name_length, "FN      ");
    catalogue.Basic_Data.input[1].i_value = 3;
    // Announces the name that was just written straight into the catalogue.
    ++names_revision;
    // The term FN is the output 150 and the factor the input 3: 150+2*3 = 156. A bracket makes FN
    // a term again, a call parameter does not.
    expect({{"FN+2*FN", 156}, {"2*(FN)", 300}, {"Min[FN;1000]", 3}, {"2*P45q44_ref", 1.96}});
}

TEST_F(Evaluation, FollowsChangesOfScopeAndOfUserNames) {
    set_value("XM      ", 0.8);
    set_value("ZXN_HPC ", 0.9);
    for (TStation& station : Station) station.P = station.ShortName == "St25" ? 250 : 1;
    EXPECT_EQ(value({"ST25_P+st25_p/2"}), 375);

    EXPECT_EQ(value({"0+XM"}), 0.8);
    // The formula stays as it is, but with this switch at 2 its XM comes from the outputs instead
    // of the inputs.
    set_switch_value("SAmbient", 2);
    output("XM") = 0.3;
    EXPECT_EQ(value(1), 0.3);

    // Both sets are filled while the mode is design, so the switch below moves slot 1 from the one
    // to the other.
    define(composed.OD, {"ZXN_HPC"});
    EXPECT_EQ(value({"ZXN_HPC"}), NotFound);
    mode.Design = false;
    EXPECT_EQ(value(1), 0.9);

    // Slot 3 has the same text both times while ab moves from slot 1 to slot 2, so a remembered
    // operand must not be used again.
    EXPECT_EQ(value({"ab=1", "cd=2", "10*ab"}), 10);
    EXPECT_EQ(value({"cd=1", "ab=2", "10*ab"}), 20);
}

TEST_F(Evaluation, CallsEveryGeneralTable) {
    for (int t = 1; t <= max_general_tables; ++t) {
        const std::string name = "f" + std::to_string(t);
        // y = t + x + 10 p
        const Lines block = {"", "yy=" + name + "[A=T2;B=T1]", "3.003 0 1",
                             "0 " + std::to_string(t) + " " + std::to_string(t + 1),
                             "1 " + std::to_string(t + 10) + " " + std::to_string(t + 11)};
        EXPECT_EQ(value({"yy=" + name + "[A=T2;B=T1]"}), NotFound);
        int line = 0;
        ASSERT_EQ(GeneralTable[static_cast<std::size_t>(t)].Read(block, line), TableError::none);

        // x = T2 = 4 and p = T1 = -2, so y = t+4-20.
        EXPECT_DOUBLE_EQ(value(1), t - 16);
        // The name FN in the call is not used: the parameter still comes from the title's T1,
        // giving t+0.5-20.
        EXPECT_DOUBLE_EQ(value({name + "[A=0.5;B=FN]"}), t - 19.5);
        EXPECT_EQ(value(1), GeneralTable[static_cast<std::size_t>(t)].CpTableValue(name + "[A=0.5;B=FN]"));
    }
    expect({{"2*(F3[A=(T2/4);B=1])", 28}, {"f3[A=nothing;B=1]", NotFound}});
}

TEST_F(Evaluation, AnUnchangedSetIsCheckedAndEvaluatedWithoutAllocating) {
    define(composed.DS, {"a_rather_long_user_name=FN / (T2 + 1)", "ln(a_rather_long_user_name)*InPar3<5",
                         "PqPs[g=1.4;Mn=cp_val2]", "'switched off", "no_such_name"});
    // Forgets the recent operands and the checked flag, so that each run repeats the full work and
    // not just a lookup of finished results.
    const auto point = [] {
        ClearRecentOperands();
        composed.ComposedValuesAreChecked = false;
        CheckComposedValues();
        value(max_compvals);
    };
    // The first run may allocate; only the second is measured, after a changed FN has given it
    // something new to calculate: 50/(4+1) = 10.
    point();
    output("FN") = 50;
    const long before = allocations;
    point();
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(value(1), 10);
}

}  // namespace
}  // namespace zuv::test
