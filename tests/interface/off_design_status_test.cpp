// The status of an off-design point is 0.0 for a solution of what was asked, and for nothing else.

#include <limits>
#include <vector>

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST_F(OffDesign, NoPointBeforeThePreparationOrAfterAFailedDesign) {
    ASSERT_EQ(init(), 0);
    ASSERT_EQ(design_point().status, 0);
    EXPECT_EQ(off_design_result().status, 1);
    EXPECT_EQ(run(part_load).status, 1);

    Engine cold = sample_engine;
    cold.parameters[par::T4] = 700;
    set_engine(cold);
    prepare_OD();
    EXPECT_EQ(off_design_result().status, 1);
    EXPECT_EQ(run(part_load).status, 1);

    // The maps have not been spent on the engine that failed.
    design = design_point(sample_engine);
    prepare_OD();
    ASSERT_EQ(off_design_result().status, 0);
    expect_same(off_design_result().values, measurements_of(design), 1e-4);
}

TEST_F(OffDesign, NoPointUntilEveryMapHasBeenRead) {
    for (const char* map : {"LPC01.MAP", "HPC01.MAP", "HPT01.MAP", "LPT01.MAP"}) {
        SCOPED_TRACE(map);
        folder.remove(map);
        prepare();
        EXPECT_EQ(off_design_result().status, 1);
        EXPECT_EQ(run(part_load).status, 1);

        folder.write(map, sample_file(map));
        Engine smaller = sample_engine;
        smaller.parameters[par::W2Rstd] = 100;
        set_test_data(smaller.parameters);
        prepare_OD();
        ASSERT_EQ(off_design_result().status, 0);
        EXPECT_NEAR(design_result()[ds::W2Rstd], 100, 0.01);
    }
}

TEST_F(OffDesign, ThePreparationStandsInForADesignPointNeverAskedFor) {
    ASSERT_EQ(init(), 0);
    prepare_OD();
    ASSERT_EQ(design_result().status, 0);
    EXPECT_NEAR(design_result()[ds::FN], off_design_result()[od::FN], 0.01);
}

TEST_F(OffDesign, AnImpossibleRequestFailsAndLeavesNoTrace) {
    const Request impossible[] = {
        {nan, 288, 100, 2000},  {100, infinity, 100, 2000}, {100, 288, nan, 2000},  {100, 288, 100, infinity},
        {0, 288, 100, 2000},    {100, -50, 100, 2000},      {100, 288, -100, 2000}, {100, 288, 100, 0},
        {100, 288, 100, 50},    {100, 288, 100, 20000},     {100, 288, 1000, 2000}, {100, 5000, 100, 2000},
        {1e300, 288, 1, 1e300}, {1e-300, 288, 100, 2000},   {100, 1e-9, 100, 2000},
    };
    const Settings engines[] = {
        {}, {{"B_Map", 1}, {"SReheat", 2}, slow_mixer}, {{"B_Map", 2}, {"SNozzle", 2}, {"SFog", 2}}};
    for (const Settings& engine : engines) {
        ASSERT_EQ(run_with(engine, part_load).status, 0);
        const Fifteen expected = off_design_result().values;
        for (const Request& request : impossible) {
            SCOPED_TRACE(&request - impossible);
            EXPECT_EQ(run(request).status, 1);
            ASSERT_EQ(run(part_load).status, 0);
            expect_same(off_design_result().values, expected, 0.001);
        }
    }
}

TEST_F(OffDesign, AFailedPointShowsItsLastAttemptAndLeavesNoTrace) {
    ASSERT_EQ(ReadGasProperties(1).error, Error::none);
    // Too low and too high an HPC exit pressure, and an inlet too hot for the burner.
    const Request failing[] = {{100, 288, 100, 50}, {100, 288, 100, 20000}, {100, 5000, 100, 2000}};
    // The dry engine, and one whose overspray reaches the HPC as liquid water that takes power to compress.
    const Settings engines[] = {
        {}, {{"SFog", 2}, {"FogHum", 100}, {"dwarl2", 0.01}, {"dwarlqt", 0.00001}, {"cPWlHPC", 200}}};
    for (const Settings& engine : engines) {
        restore_model();
        set_inputs(engine);
        prepare();
        // The power of the liquid water is that of the pass before, so only a point that follows itself repeats it.
        ASSERT_EQ(run(part_load).status, 0);
        for (const Request& request : failing) {
            SCOPED_TRACE(testing::Message() << "engine " << &engine - engines << ", request " << &request - failing);
            const DesignPoint before = run(part_load);
            ASSERT_EQ(before.status, 0);
            const DesignPoint failed = run(request);
            ASSERT_EQ(failed.status, 1);
            EXPECT_EQ(off_design_result()[od::T3], failed[ds::T3]);
            // The HPC takes in the inner fan's air, and its efficiency is the one that its exit temperature gives.
            if (engine.empty()) {
                EXPECT_NEAR(
                    CompressorAnalysis(failed[ds::T21], failed[ds::T3], failed[ds::P25], failed[ds::P3], 0).e_is,
                    failed[ds::e253is], 1e-4);
            }
            // The convergent flaps' coefficient is 1 - 0.002 per degree once the nozzle expands by 2 or more.
            if (failed[ds::P8qamb] >= 2) {
                EXPECT_NEAR(failed[ds::CD8], 1 - 0.002 * failed[ds::ang8], 1e-6);
            }

            // From the same converged point the same request gives the same digits.
            const DesignPoint after = run(part_load);
            for (std::size_t k = 0; k < after.values.size(); ++k) EXPECT_EQ(after[k], before[k]) << "result " << k;
        }
    }
}

TEST_F(OffDesign, AFailedPointShowsOneWholePassInTheModelsUnits) {
    for (const UnitSizes& system : si_and_us) {
        SCOPED_TRACE(system.US ? "US" : "SI");
        const double reheat_exit = 1800 / system.degree;
        const Request inlet{101.325 / system.psi, 288.15 / system.degree, 101.325 / system.psi, 0};
        restore_model();
        set("Units", system.flags);
        // Below about 0.62 of the design HPC exit pressure this reheat chokes, and every attempt of a point there ends
        // in a pass that stops in the reheat.
        set_inputs({{"SReheat", 3},
                    {"Z_T7", reheat_exit},
                    {"ZT1", inlet.t2},
                    {"T4_des", 1620 / system.degree},
                    {"ZP1", inlet.p2},
                    {"ZPamb", inlet.pamb},
                    {"ZW2Rstd", 140 / system.lb},
                    {"PWX", system.US ? 60 / 0.7457 : 60},
                    {"FHV", system.US ? 42900 / 2.326 : 42.9}});
        prepare();
        Request request = inlet;
        request.p3 = 0.7 * design_p3 / system.psi;
        ASSERT_EQ(run(request).status, 0);
        request.p3 = 0.3 * design_p3 / system.psi;
        const DesignPoint failed = run(request);
        ASSERT_EQ(failed.status, 1);
        const OffDesignPoint shown = off_design_result();

        // In the model's units, and all of one pass that got to its end, where the reheat reached its temperature.
        // The pass need not be matched, so the flows need not balance.
        EXPECT_NEAR(failed[ds::P1], inlet.p2, 1e-9 * inlet.p2);
        EXPECT_NEAR(failed[ds::T1], inlet.t2, 1e-5);
        EXPECT_NEAR(shown[od::P3] / failed[ds::P2], failed[ds::P3q2], 1e-9 * failed[ds::P3q2]);
        EXPECT_NEAR(failed[ds::P45] / failed[ds::P5], failed[ds::P45q5], 1e-9 * failed[ds::P45q5]);
        EXPECT_NEAR(failed[ds::T7], reheat_exit, 1e-5 * reheat_exit);
        EXPECT_EQ(shown[od::W2], failed[ds::W2]);
        EXPECT_EQ(shown[od::T5], failed[ds::T5]);
    }
}

TEST_F(OffDesign, AMinimumLimiterCanSolveWhatTheFreeRunCannot) {
    // The row cannot slow the HP spool enough for so little thrust; the engine must not run below 80 % anyway.
    set_row("Given Relative HP Spool Speed", 0.75, 1.1, "Net Thrust", 10);
    set("Limiter", {{"NHmin", 1}, {"NHmin setting", 80}});
    prepare();
    EXPECT_EQ(off_design_result().status, 1);

    // Run to its minimum limiters, the engine leaves the spool speed to them.
    set("Limiter", {{"PowerSelection", 3}});
    prepare();
    ASSERT_EQ(off_design_result().status, 0);
    const Fifteen held = off_design_result().values;
    EXPECT_GT(held[od::FN], 10);

    // Within its limits, the failed free run still shows the spool too slow, and held at the minimum it converges.
    set("Limiter", {{"PowerSelection", 2}});
    prepare();
    ASSERT_EQ(off_design_result().status, 0);
    expect_same(off_design_result().values, held, 0.003);
}

TEST_F(OffDesign, ARowAimedAtAFormulaThatFailsItsCheckRefusesThePoint) {
    const Request request{101.325, 288.15, 101.325, 0.85 * design_p3};
    set_row("Delta Nozzle Throat Area, %", -20, 30, "ratio", 2.6);
    set("OD Composed Values", {{"cp_val1", "ratio=P13/P2"}});
    prepare();
    const DesignPoint met = run(request);
    ASSERT_EQ(met.status, 0);
    EXPECT_NEAR(met[ds::P13] / met[ds::P2], 2.6, 0.003);

    // With a bracket left open the row has nothing to aim at. The first point still tries, and tells why it fails.
    set("OD Composed Values", {{"cp_val1", "ratio=(P13/P2"}});
    prepare();
    const DesignPoint before = design_result();
    testing::internal::CaptureStderr();
    const DesignPoint refused = run(request);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.values, before.values);
}

TEST_F(OffDesign, ARowOrALimiterAimedAtAFormulaThatFailsTheChecksOfItsSetRefusesThePoint) {
    const Request request{101.325, 288.15, 101.325, 0.85 * design_p3};
    const Settings limiter{{"Limiter1", 1}, {"Limiter1 setting", 5}, {"LimiterIndex1", 1}};
    // Named as the key of a later formula, formula 1 fails the checks of its set, though it has a value.
    for (const auto& [formula, refused] : {std::pair{"ratio=P13/P2", false}, {"cp_va16=P13/P2", true}}) {
        SCOPED_TRACE(formula);
        restore_model();
        set("OD Composed Values", {{"cp_val1", formula}});
        set_row("Delta Nozzle Throat Area, %", -20, 30, formula, 2.6);
        prepare();
        EXPECT_EQ(off_design_result().status, refused ? 1 : 0);
        EXPECT_EQ(run(request).status, refused ? 1 : 0);

        // The point of the preparation heeds the limiters only where its power selection asks for them.
        set("Off Design Iteration", {{"Selected", 0}});
        set("Limiter", limiter);
        prepare();
        EXPECT_EQ(off_design_result().status, 0);
        EXPECT_EQ(run(request).status, refused ? 1 : 0);
        set("Limiter", {{"PowerSelection", 2}});
        prepare();
        EXPECT_EQ(off_design_result().status, refused ? 1 : 0);
        set("Limiter", {{"Limiter1", 0}});
        prepare();
        EXPECT_EQ(run(request).status, 0);
    }

    // A formula that an apostrophe switches off is no fault: it reads 0, which stays below the maximum of 5 and
    // above the minimum of -5.
    restore_model();
    set("OD Composed Values", {{"cp_val1", "'ratio=P13/P2"}});
    set("Limiter", limiter);
    set("Limiter", {{"MinLimiter2", 1}, {"MinLimiter2 setting", -5}, {"MinLimiterIndex2", 1}});
    prepare();
    EXPECT_EQ(run(request).status, 0);
}

TEST_F(OffDesign, AnotherPreparationFindsItsPointWhereverTheLastOneWas) {
    // The test bed of SetPar_DS, and a point at 8 % of the design HPC exit pressure.
    const Request test_bed_part_load{70, 288, 70, 1400};
    const Request far_below{70, 288, 70, 131.25};
    prepare();
    ASSERT_EQ(run(test_bed_part_load).status, 0);
    const Fifteen fresh = off_design_result().values;

    ASSERT_EQ(run(far_below).status, 0);
    ASSERT_EQ(design_point().status, 0);
    prepare_OD();
    EXPECT_EQ(off_design_result().status, 0);
    ASSERT_EQ(run(test_bed_part_load).status, 0);
    expect_same(off_design_result().values, fresh, 0.002);
}

TEST_F(OffDesign, ANegativePressureIsNotLeftToAnotherLimiter) {
    set("Limiter", {{"T41", 1}, {"T41 setting", 1500}});
    prepare();
    EXPECT_EQ(run({101.325, 288.15, 101.325, -design_p3}).status, 1);
}

TEST_F(OffDesign, ARefusedPointDoesNotInheritTheStatusOfTheOneBefore) {
    set("Limiter", {{"Wf", 1}, {"Wf setting", 1}, {"WFmin", 1}, {"WFmin setting", 1.2}});
    prepare();
    ASSERT_EQ(off_design_result().status, 0);
    EXPECT_EQ(run(part_load).status, 1);
}

TEST_F(OffDesign, APassThatEndsInTheReheatNeverConverges) {
    // The mixed flow of a hot day is hotter than the reheat's exit is to be.
    const double T64 = run_with({}, design_conditions)[ds::T64];
    ASSERT_EQ(run_with({{"SReheat", 2}, {"WclqW", 0}, {"ZT7", T64 + 20}}, design_conditions).status, 0);
    EXPECT_EQ(run({101.325, 330, 101.325, design_p3}).status, 1);
    expect_matched(run(part_load), design);
}

TEST_F(OffDesign, InletDistortionIsRefused) {
    EXPECT_EQ(run_with({{"dist_P", 0.2}, {"sect_Ang", 60}}, part_load).status, 1);
    EXPECT_EQ(run_with({{"dist_P", 0.2}}, part_load).status, 0);
}

TEST_F(OffDesign, InFlightTheInletArgumentsHaveNoEffect) {
    const DesignPoint point = run_with({{"SAmbient", 1}}, {50, 250, 40, part_load.p3});
    expect_matched(point, design);
    EXPECT_NEAR(point[ds::P1], 101.325, 0.01);
    EXPECT_NEAR(point[ds::T1], 288.15, 0.01);
}

TEST_F(OffDesign, TheDesignPointIsUntouchedByOffDesignPoints) {
    const Settings worn{{"d_e_HPT", -2}, {"d_W41R", 2}, {"d_A8", 3}, {"d_P4q3", 5}, {"d_A63", 3}, {"SFog", 2}};
    ASSERT_EQ(run_with(worn, part_load).status, 0);
    EXPECT_EQ(design_result()[ds::FN], design[ds::FN]);

    const DesignPoint again = design_point();
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(off_design_result().status, 1);
    for (std::size_t k = 0; k < again.values.size(); ++k) EXPECT_NEAR(again[k], design[k], 1e-6 * design[k]) << k;
}

TEST_F(OffDesign, ALimiterKeepsItsFormulaAfterAnotherDesignPoint) {
    set("OD Composed Values", {{"cp_val1", "heating=T4-T3"}});
    set("Limiter", {{"Limiter1", 1}, {"Limiter1 setting", 700}, {"LimiterIndex1", 1}});
    prepare();
    ASSERT_EQ(design_point().status, 0);
    const DesignPoint point = run(design_conditions);
    expect_matched(point, design);
    EXPECT_NEAR(point[ds::T4] - point[ds::T3], 700, 0.7);
}

/// The sample engine on the test bed of SetPar_DS, 70 kPa and 288 K, where the design HPC exit pressure is 1691 kPa.
class OnTheTestBed : public OffDesign {
protected:
    void prepare_on_test_bed() {
        ASSERT_EQ(init(), 0);
        design = design_point(sample_engine);
        ASSERT_EQ(design.status, 0);
        prepare_OD();
        ASSERT_EQ(off_design_result().status, 0);
    }
    Request pressure(double share) const { return {70, 288, 70, share * design[ds::P3]}; }
};

TEST_F(OnTheTestBed, ASpeedLimiterRefusesNoPointBelowIt) {
    // The pressure governs at each of these points, some just below where 97 % HP spool speed would.
    set("Limiter", {{"NH", 1}, {"NH setting", 97}});
    const double shares[] = {0.6, 0.7, 0.8, 0.85};
    prepare_on_test_bed();
    std::vector<DesignPoint> in_turn;
    for (const double share : shares) in_turn.push_back(run(pressure(share)));

    for (std::size_t k = 0; k < std::size(shares); ++k) {
        SCOPED_TRACE(shares[k]);
        ASSERT_EQ(in_turn[k].status, 0);
        EXPECT_NEAR(in_turn[k][ds::P3] / pressure(shares[k]).p3, 1, 0.001);
        prepare_on_test_bed();
        const DesignPoint alone = run(pressure(shares[k]));
        ASSERT_EQ(alone.status, 0);
        // Where the pressure governs, a point depends on the one before by the pressure's tolerance only.
        expect_same(measurements_of(in_turn[k]), measurements_of(alone), 0.003);
    }
}

TEST_F(OnTheTestBed, TheWayFromThePreparedPointStartsAtThePressureItReached) {
    // The prepared point is asked for no pressure. Steps towards the request from 0 kPa would aim at a half, a third
    // and a quarter of it, further from it than the prepared point is.
    set("Limiter", {{"T41", 1}, {"T41 setting", 1590}});
    prepare_on_test_bed();
    const DesignPoint point = run(pressure(1.02));
    ASSERT_EQ(point.status, 0);
    EXPECT_NEAR(point[ds::P3] / pressure(1.02).p3, 1, 0.001);
    EXPECT_LT(point[ds::T41], 1590 * 1.001);
}

TEST_F(OffDesign, AReheatAtTheEdgeOfItsReachHarmsNoPointAfterIt) {
    // With its exit at 1800 K the reheat chokes below about 0.62 of the design HPC exit pressure.
    set_inputs({{"SReheat", 3}, {"Z_T7", 1800}});
    const auto at = [this](double share) { return Request{design[ds::P2], 288.15, 101.325, share * design_p3}; };

    // Just within its reach the jet pipe is nearly choked, and a perturbation of a Jacobian may choke it.
    prepare();
    EXPECT_EQ(run(at(0.619)).status, 0);

    const double later[] = {0.937, 0.792, 0.843, 0.622, 1, 0.7};
    for (const double share : later) {
        prepare();
        ASSERT_EQ(run(at(share)).status, 0) << "alone at " << share;
    }
    prepare();
    ASSERT_EQ(run(at(0.668)).status, 0);
    ASSERT_EQ(run(at(0.619)).status, 0);
    for (const double share : later) EXPECT_EQ(run(at(share)).status, 0) << share;
}

}  // namespace
}  // namespace zuv::test
