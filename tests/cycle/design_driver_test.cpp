// The errors of a design pass, and the design iteration.

#include "sample_cycle.h"

namespace zuv::test {
namespace {

using DesignErrors = SampleCycle;

TEST_F(DesignErrors, EachHasItsNumber) {
    const std::pair<Error, Inputs> cases[] = {
        {Error::inlet_chokes, {{"SLPCD", 2}, {"XM_i_LPC", 1}}},
        {Error::mixer_area_too_small, {{"XM64_ds", 0}, {"A64_ds", 0.1}}},
        {Error::bypass_ratio_too_small, {{"BPR_des", 0.0005}}},
        {Error::burner_rise_too_small, {{"T4_des", sample.T3 + 99}}},
        {Error::core_jet_too_slow, {{"ZP21q2", 1.01}, {"ZP13q2", 1.1}, {"ZP3q25", 1.1}}},
        {Error::mixer_size_missing, {{"XM64_ds", 0}}},
        {Error::fan_ratio_search_missed, {{"ZP13q2", 0.5}, {"BPR_des", 3}}},  // P16/P6 falls to 0.56 at most
        {Error::mixer_size_given_twice, {{"A64_ds", 1}}},
        {Error::fan_geometry_incomplete, {{"SLPCD", 2}, {"u_t_LPC", 0}}},
        {Error::compressor_geometry_incomplete, {{"SHPCD", 2}, {"XM_i_HPC", 0}}},
        {Error::t4_not_achievable, {{"T4_des", 2900}}},
        {Error::t7_not_achievable, {{"SReheat", 2}, {"ZT7", 2900}}},
        {Error::reheat_temperature_too_low, {{"SReheat", 2}, {"ZT7", 600}}},
        {Error::reheat_chokes, {{"SReheat", 2}, {"XM64_ds", 0.5}}},
        {Error::nozzle_pressure_ratio_too_low, {{"P8q64", 0.3}}},
        {Error::hot_mixer_inlet_sonic, {{"ZP13q2", 1.3}}},
        {Error::cold_mixer_inlet_sonic, {{"ZP13q2", 5}}},
        {Error::shock_in_nozzle, {{"SNozzle", 2}, {"A9qA8_a", 5}}},
        {Error::turbine_design_failed, {{"SEffHT", 3}}},
        {Error::turbine_design_failed, {{"SEffLT", 3}}},
        {Error::measured_fuel_flow_missed, {{"STestAn", 2}, {"WF_m", 9}}},
        {Error::measured_p44_missed, {{"STestAn", 2}, {"P44_m", 2200}}},
        {Error::measured_p5_missed, {{"STestAn", 2}, {"P5_m", 800}}},
        {Error::test_analysis_with_turbine_design, {{"STestAn", 2}, {"SEffLT", 3}}},
        {Error::fault, {{"e_mech_H", 0}}},
    };
    for (const auto& [error, inputs] : cases) {
        EXPECT_EQ(static_cast<int>(design(inputs).error), static_cast<int>(error));
    }
}

TEST_F(DesignErrors, TheMixerMeetsItsMachNumberWithinOnePercentOrSaysItMissed) {
    for (const double XM64_ds : {0.01, 0.02, 0.05, 0.1, 0.3, 0.6}) {
        SCOPED_TRACE(XM64_ds);
        const PassOutcome pass = design({{"XM64_ds", XM64_ds}});
        if (pass.error != Error::mixer_size_missed) {
            EXPECT_NEAR(cycle.XM64 / XM64_ds, 1, 0.01);
        }
    }
    // The common inlet pressure is searched to a relative 1e-5: at Mach 0.01 that is 15 % of the dynamic head.
    EXPECT_EQ(design({{"XM64_ds", 0.01}}).error, Error::mixer_size_missed);
    EXPECT_EQ(design({{"XM64_ds", 0.3}}).error, Error::none);
}

TEST_F(DesignErrors, AFaultInTheOutputSpoilsThePass) {
    station(Plane::St4).XMds = not_a_number;
    const PassOutcome pass = CalculateCycle(0);
    EXPECT_EQ(pass.error, Error::fault);
    EXPECT_FALSE(pass.valid);
}

TEST_F(DesignErrors, APassThatStopsLeavesTheLastCompletePassToBeRead) {
    std::string text = with_setting(sample_file("cycle design.CYM"), "DS Composed Values", {"cp_va16", "hpc=St3_T"});
    for (const Setting& setting : Settings{{"SReheat", 2}, {"ZT7", 1500}, {"XM64_ds", 0.2}}) {
        text = with_setting(text, "Input", setting);
    }
    open(text);
    ASSERT_TRUE(CalculateCycle(16).complete);
    const CycleState complete = cycle;
    const TStation hpc_exit = station(Plane::St3);
    const double formula = TheResult("hpc");
    ASSERT_NEAR(formula, cycle.T3, 1e-9);

    // The reheat cannot reach 2900 K, so the pass stops there.
    set_value("ZT7", 2900);
    const PassOutcome stopped = CalculateCycle(16);
    ASSERT_FALSE(stopped.complete);
    for (const double CycleState::*result : std::initializer_list<double CycleState::*>{
             &CycleState::P2, &CycleState::P3, &CycleState::P3q2, &CycleState::P64, &CycleState::T7, &CycleState::P8,
             &CycleState::W8, &CycleState::WFRH, &CycleState::WF_total, &CycleState::FN, &CycleState::SFC}) {
        EXPECT_EQ(cycle.*result, complete.*result);
    }
    EXPECT_EQ(station(Plane::St3).P, hpc_exit.P);
    EXPECT_EQ(station(Plane::St3).rho, hpc_exit.rho);
    EXPECT_EQ(TheResult("hpc"), formula);
}

TEST_F(DesignErrors, APassThatFaultsLeavesTheLastCompletePassToBeRead) {
    const double thrust = TheResult("FN");
    const double turbine_exit_area = station(Plane::St44).Area;
    ASSERT_EQ(thrust, sample.FN);

    // No HP shaft efficiency: the turbine's work is infinite, and its exit has no area.
    set_value("e_mech_H", 0);
    ASSERT_EQ(CalculateCycle(0).error, Error::fault);
    EXPECT_EQ(TheResult("FN"), thrust);
    EXPECT_EQ(station(Plane::St44).Area, turbine_exit_area);
}

class DesignIteration : public SampleCycle {
protected:
    /// Iterates the sample engine with one row of its own.
    DesignOutcome iterate(const Settings& row, const Settings& inputs = {}) const {
        std::string text = with_setting(sample_file("cycle design.CYM"), "Design Iteration1", {"Checked", "true"});
        text = with_setting(text, "DS Composed Values", {"cp_va16", "matched=ZP13q2*P5/P13"});
        for (const Setting& setting : row) text = with_setting(text, "Design Iteration1", setting);
        for (const Setting& setting : inputs) text = with_setting(text, "Input", setting);
        open(text);
        return calculate_Design_Point();
    }
};

TEST_F(DesignIteration, AnEqualValueRowFeedsAResultBack) {
    ASSERT_TRUE(iterate({{"Variable", "Outer Fan Pressure Ratio"},
                         {"Low  Limit", 2},
                         {"High Limit", 4},
                         {"Target Name", "matched"},
                         {"Target Value", "equal"}})
                    .solved());
    EXPECT_NEAR(cycle.P13 / cycle.P5, 1, 1e-4);
}

TEST_F(DesignIteration, LooksForAValidStartAndSaysWhenThereIsNone) {
    const auto thrust_by_T4 = [&](double low, double high) {
        return iterate({{"Variable", "Design Burner Exit Temperature"},
                        {"Low  Limit", low},
                        {"High Limit", high},
                        {"Target Name", "Net Thrust"},
                        {"Target Value", sample.FN}},
                       {{"T4_des", 700}});
    };
    ASSERT_TRUE(thrust_by_T4(1500, 1800).solved());
    EXPECT_NEAR(cycle.T4, 1620, 0.5);

    const DesignOutcome too_hot = thrust_by_T4(1700, 1800);
    EXPECT_TRUE(too_hot.pass.sound());
    EXPECT_FALSE(too_hot.converged);

    EXPECT_EQ(thrust_by_T4(600, 800).pass.error, Error::no_valid_start_point);
    EXPECT_EQ(get_input_value("T4_des"), 700);
}

TEST_F(DesignIteration, OneInWhichNoPassEndsLeavesTheInputsAsItFoundThem) {
    const Inputs reheated{{"T4_des", 1650}, {"SReheat", 2}, {"ZT7", 1500}};
    ASSERT_TRUE(design(reheated).sound());
    const CycleState fresh = cycle;

    // The reheat cannot reach 2900 K, so every pass stops there. The input lies within a twentieth of the range of
    // the low limit, so the iteration starts above it: what is restored is the input, not the start.
    const DesignOutcome unreachable = iterate({{"Variable", "Design Burner Exit Temperature"},
                                               {"Low  Limit", 1640},
                                               {"High Limit", 2050},
                                               {"Target Name", "Net Thrust"},
                                               {"Target Value", sample.FN}},
                                              {{"T4_des", 1650}, {"SReheat", 2}, {"ZT7", 2900}});
    EXPECT_EQ(unreachable.pass.error, Error::t7_not_achievable);
    EXPECT_FALSE(unreachable.converged);
    EXPECT_EQ(get_input_value("T4_des"), 1650);

    set_value("ZT7", 1500);
    mode.IterateIt = false;
    ASSERT_TRUE(calculate_Design_Point().solved());
    EXPECT_EQ(cycle.T4, fresh.T4);
    EXPECT_EQ(cycle.WF, fresh.WF);
    EXPECT_EQ(cycle.WFRH, fresh.WFRH);
    EXPECT_EQ(cycle.FN, fresh.FN);
}

}  // namespace
}  // namespace zuv::test
