// A status of 0.0 means that the numbers are a solution of what the host asked.

#include <limits>

#include "host_fixture.h"

namespace zuv::test {
namespace {

using DesignStatus = Host;

/// The place of the mixed flow's Mach number among the arguments of SetPar_DS.
constexpr std::size_t XM64_ds = 16;

Engine sample_with(std::size_t parameter, double value) {
    Engine engine = sample_engine;
    engine.parameters[parameter] = value;
    return engine;
}

Fifteen measuring(std::size_t pair, double value) {
    Fifteen measured{};
    measured[pair] = value;
    return measured;
}

void expect_no_case() {
    EXPECT_EQ(design_point(sample_engine).status, 1);
    prepare_OD();
    EXPECT_EQ(off_design_point(70, 288, 70, 1500).status, 1);
}

TEST_F(DesignStatus, InitFailsWithoutAnyOfItsFiles) {
    for (const std::string name : {"Fuels.fpx", "Standard.prp", "MTURBFAN.NMS", model_file}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(init(), 0);
        folder.remove(name);
        EXPECT_EQ(init(), 1);
        expect_no_case();

        folder.write(name, "This is not the file.\n");
        EXPECT_EQ(init(), 1);
        folder.write(name, sample_file(name));
    }
}

TEST_F(DesignStatus, InitFailsForANamesFileThatBreaksOff) {
    const std::string names = sample_file("MTURBFAN.NMS");
    for (const char* lost : {"SNozzle Nozzle", "St64 "}) {
        folder.write("MTURBFAN.NMS", names.substr(0, names.find(lost)));
        EXPECT_EQ(init(), 1) << lost;
    }
}

TEST_F(DesignStatus, InitFailsForAnEngineTypeWithoutACycle) {
    set("General", {{"Engine Type No", 4}});
    EXPECT_EQ(init(), 1);
}

TEST_F(DesignStatus, ASettingThatSelectsNothingSpoilsNoModel) {
    ASSERT_EQ(init(), 0);
    const DesignPoint sound = design_point(sample_engine);
    // A number held in 8 bits: 256 is no limiter.
    set("Limiter", {{"PowerSelection", 4}, {"LimiterIndex1", 256}, {"MinLimiterIndex2", 256}});
    set("Variable Geometry", {{"Compressor", 255}});
    ASSERT_EQ(init(), 0);
    EXPECT_EQ(design_point(sample_engine).values, sound.values);
    prepare_OD();
    EXPECT_EQ(off_design_result().status, 0);
}

TEST_F(DesignStatus, AFormulaThatFailsTheChecksOfItsSetCostsNoPointThatDoesNotAimAtIt) {
    ASSERT_EQ(init(), 0);
    const DesignPoint sound = design_point(sample_engine);
    // Formula 16 reads "FN" as a term, which is the name of the later formula 17.
    const Settings faulty{{"cp_va16", "dFN=FN-80"}, {"cp_va17", "FN=FN/2"}};
    set("DS Composed Values", faulty);
    set("OD Composed Values", faulty);
    ASSERT_EQ(init(), 0);
    testing::internal::CaptureStderr();
    const DesignPoint point = design_point(sample_engine);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Composed value definition error\n");
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(point.values, sound.values);
    const DesignPoint matched = design_point(sample_engine, measuring(od::W2, 100));
    EXPECT_EQ(matched.status, 0);
    EXPECT_NEAR(matched[ds::W2], 100, 1e-3);

    prepare_OD();
    EXPECT_EQ(off_design_result().status, 0);
    EXPECT_EQ(off_design_point(70, 288, 70, 1500).status, 0);
}

TEST_F(DesignStatus, ARowAimedAtAFormulaThatFailsTheChecksOfItsSetRefusesThePoint) {
    // Named as the key of a later formula, formula 1 fails the checks of its set, though it has a value.
    for (const auto& [formula, refused] : {std::pair{"W2ratio=W2/InPar23", false}, {"cp_va16=W2/InPar23", true}}) {
        SCOPED_TRACE(formula);
        restore_model();
        set("DS Composed Values", {{"cp_val1", formula}});
        set("Design Iteration1", {{"Target Name", formula}});
        ASSERT_EQ(init(), 0);
        EXPECT_EQ(design_point(sample_engine).status, 0);
        const DesignPoint matched = design_point(sample_engine, measuring(od::W2, 100));
        EXPECT_EQ(matched.status, refused ? 1 : 0);
        if (!refused) {
            EXPECT_NEAR(matched[ds::W2], 100, 1e-3);
        }
    }
}

TEST_F(DesignStatus, TheHostMayMendAModelThatHasNoDesignPoint) {
    set_inputs({{"T4_des", 700}});
    ASSERT_EQ(init(), 0);
    EXPECT_EQ(design_point().status, 1);
    EXPECT_EQ(design_point(sample_engine).status, 0);
}

TEST_F(DesignStatus, AnImpossibleEngineFailsAndLeavesNoTrace) {
    ASSERT_EQ(init(), 0);
    const DesignPoint sound = design_point(sample_engine);
    const std::pair<std::size_t, double> impossible[] = {
        {par::T4, 2900},     // more than the fuel can give
        {par::P13q2, 8},     // the cold stream chokes the mixer
        {par::P13q2, 0.01},  // no fan gives this P16/P6
        {par::e253, 0},
        {par::W2Rstd, std::numeric_limits<double>::infinity()},
        {par::CFG8, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& [parameter, value] : impossible) {
        SCOPED_TRACE(testing::Message() << "parameter " << parameter << " = " << value);
        EXPECT_EQ(design_point(sample_with(parameter, value)).status, 1);
        const DesignPoint again = design_point(sample_engine);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.values, sound.values);
    }
}

TEST_F(DesignStatus, AMixerPressureRatioThatNoFanGivesFails) {
    constexpr std::size_t P6q5 = 11;
    ASSERT_EQ(init(), 0);
    Engine engine = sample_engine;
    engine.parameters[par::BPR] = 4;
    // A fan ratio of 1 or less asks for the one that makes P16/P6 that large.
    engine.parameters[par::P13q2] = 0.8;
    const DesignPoint found = design_point(engine);
    ASSERT_EQ(found.status, 0);
    EXPECT_NEAR(found[ds::P16] / (engine.others[P6q5] * found[ds::P5]), 0.8, 1e-3);
    // Before the hot stream chokes the mixer, P16/P6 falls to 0.56 at most.
    engine.parameters[par::P13q2] = 0.5;
    EXPECT_EQ(design_point(engine).status, 1);
}

TEST_F(DesignStatus, AMixerMachNumberThatIsNotMetFails) {
    ASSERT_EQ(init(), 0);
    Engine engine = sample_engine;
    engine.others[XM64_ds] = 0.01;
    EXPECT_EQ(design_point(engine).status, 1);
    engine.others[XM64_ds] = 0.1;
    EXPECT_EQ(design_point(engine).status, 0);
}

TEST_F(DesignStatus, AFailedPointShowsOneWholePassInTheModelsUnits) {
    constexpr std::size_t power_offtake = 7;
    for (const UnitSizes& system : si_and_us) {
        SCOPED_TRACE(system.US ? "US" : "SI");
        const double reheat_exit = 1700 / system.degree;
        restore_model();
        set("Units", system.flags);
        set_inputs({{"SReheat", 2}, {"ZT7", reheat_exit}});
        ASSERT_EQ(init(), 0);
        Engine engine = sample_engine;
        engine.parameters[par::W2Rstd] /= system.lb;
        engine.parameters[par::T4] /= system.degree;
        if (system.US) engine.others[power_offtake] /= 0.7456999;
        engine.others[XM64_ds] = 0.2;
        const DesignPoint converged = design_point(engine);
        ASSERT_EQ(converged.status, 0);

        // A faster mixed flow chokes the reheat in every pass, so the call leaves the last complete pass as it was.
        engine.others[XM64_ds] = 0.5;
        const DesignPoint failed = design_point(engine);
        ASSERT_EQ(failed.status, 1);
        // SetPar_DS puts the test bed at 70 kPa, and the intake loses 1 %.
        EXPECT_NEAR(failed[ds::P1], 70 / system.psi, 1e-9);
        EXPECT_NEAR(failed[ds::P2], 0.99 * failed[ds::P1], 1e-9);
        EXPECT_NEAR(failed[ds::P3] / failed[ds::P2], failed[ds::P3q2], 1e-9 * failed[ds::P3q2]);
        EXPECT_NEAR(failed[ds::T7], reheat_exit, 1e-5 * reheat_exit);
        EXPECT_NEAR(failed[ds::W8] / (failed[ds::W2] + failed[ds::WF_total]), 1, 1e-6);
        // On top of the jet pipe's 1 %, heating at Mach 0.2 from T64 to T7 loses about 0.7 M² (T7/T64 - 1), 3.6 %.
        EXPECT_LT(failed[ds::P8], 0.99 * 0.98 * failed[ds::P64]);
        EXPECT_EQ(failed.values, converged.values);
    }
}

TEST_F(DesignStatus, APassThatFaultsLeavesTheLastCompletePass) {
    constexpr std::size_t hp_mechanical_efficiency = 8;
    ASSERT_EQ(init(), 0);
    const DesignPoint converged = design_point(sample_engine);
    ASSERT_EQ(converged.status, 0);

    // With no HP shaft efficiency the turbine would have to give infinite work: the pass runs to its end on numbers
    // that are no numbers.
    Engine engine = sample_engine;
    engine.others[hp_mechanical_efficiency] = 0;
    const DesignPoint failed = design_point(engine);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.values, converged.values);
}

TEST_F(DesignStatus, ANewCaseShowsNothingOfTheEngineBefore) {
    ASSERT_EQ(init(), 0);
    ASSERT_EQ(design_point(sample_engine).status, 0);
    FreeCreated();

    // A reheat that chokes behind so fast a mixer, from the case's first pass on.
    set_inputs({{"SReheat", 2}, {"ZT7", 1700}, {"XM64_ds", 0.5}});
    ASSERT_EQ(init(), 0);
    Engine engine = sample_engine;
    engine.others[XM64_ds] = 0.5;
    const DesignPoint failed = design_point(engine);
    ASSERT_EQ(failed.status, 1);
    // What a case holds before it has a pass: pressures and temperatures of 1, and 0 for the rest.
    for (const std::size_t one : {ds::P1, ds::P2, ds::P3, ds::T4, ds::T7}) EXPECT_EQ(failed[one], 1) << one;
    for (const std::size_t zero : {ds::FN, ds::W2, ds::WF, ds::P3q2, ds::st2A, ds::st8A}) EXPECT_EQ(failed[zero], 0);
}

TEST_F(DesignStatus, AMeasuredValueOutOfReachFails) {
    ASSERT_EQ(init(), 0);
    EXPECT_EQ(design_point(sample_engine, measuring(od::FN, 500)).status, 1);
    EXPECT_EQ(design_point(sample_engine).status, 0);
}

TEST_F(DesignStatus, AMeasuredValueWithoutAValidRowFails) {
    const std::pair<const char*, const char*> damages[] = {
        {"[Design Iteration1]", "[Something Else]"},
        {"Low  Limit=10\n", "Low  Limit=ten\n"},
        {"Low  Limit=10\n", "Low  Limit=900\n"},
        {"Variable=Design Engine Corrected Flow", "Variable=No Such Input"},
        {"Target Name=W2_ratio", "Target Name=No Such Result"},
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        restore_model();
        folder.edit(model_file, from, to);
        ASSERT_EQ(init(), 0);
        EXPECT_EQ(design_point(sample_engine, measuring(od::W2, 100)).status, 1);
        EXPECT_EQ(design_point(sample_engine, measuring(od::FN, 55)).status, 0);
        // A sound row behind the faulty one does not switch the iteration back on without it.
        Fifteen both = measuring(od::W2, 100);
        both[od::FN] = 55;
        EXPECT_EQ(design_point(sample_engine, both).status, 1);
    }
}

TEST_F(DesignStatus, ARowWithoutATargetValueIsLeftOutAndTheOthersStillMeetTheirs) {
    set("Design Iteration4", {{"Target Value", "one"}});
    ASSERT_EQ(init(), 0);
    const DesignPoint original = design_point(sample_engine);
    ASSERT_EQ(original.status, 0);

    Engine start = sample_engine;
    start.parameters[par::e253] *= 0.98;
    set_engine(start);
    Fifteen measured{};
    measured[od::P3] = 1.05 * original[ds::P3];
    measured[od::T3] = original[ds::T3];
    const DesignPoint matched = design_point(start, measured);
    // The measured P3 is not met, so the point is no solution of what was asked.
    EXPECT_EQ(matched.status, 1);
    EXPECT_NEAR(matched[ds::P3] / original[ds::P3], 1, 1e-9);
    EXPECT_NEAR(matched[ds::T3] / original[ds::T3], 1, 5e-4);
    EXPECT_NEAR(matched[ds::e253is], sample_engine.parameters[par::e253], 2e-3);
}

TEST_F(DesignStatus, AMeasuredValueGivenOffDesignFails) {
    ASSERT_EQ(init(), 0);
    set_engine(sample_engine);
    prepare_OD();
    ASSERT_EQ(off_design_result().status, 0);
    EXPECT_EQ(design_point(sample_engine, measuring(od::W2, 100)).status, 1);
}

TEST_F(DesignStatus, EachCaseStartsAfreshAndThereIsNoneBetween) {
    expect_no_case();
    ASSERT_EQ(init(), 0);
    const DesignPoint first = design_point();
    ASSERT_EQ(first.status, 0);

    for (const bool freed : {false, true}) {
        ASSERT_EQ(design_point(sample_with(par::BPR, 1.2), measuring(od::W2, 100)).status, 0);
        prepare_OD();
        if (freed) {
            FreeCreated();
            FreeCreated();
            expect_no_case();
        }
        ASSERT_EQ(init(), 0);
        const DesignPoint again = design_point();
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.values, first.values);
    }
}

}  // namespace
}  // namespace zuv::test
