// The options of the design pass from the intake to the turbines.

#include <cmath>
#include <numbers>

#include "cycle/ZUV_Compressors.h"
#include "sample_cycle.h"

namespace zuv::test {
namespace {

using DesignOptions = SampleCycle;
using std::numbers::pi;
constexpr const CycleState& c = cycle;

TEST_F(DesignOptions, FlightSetsTheInletStateAndCostsTheRamDrag) {
    ASSERT_TRUE(design({{"SAmbient", 1}, {"alt", 11000}, {"XM", 0.8}, {"ZP2q1", 0.98}, {"ZP13q2", 1}}).sound());
    EXPECT_NEAR(c.Tamb, 216.65, 0.01);
    EXPECT_NEAR(c.Pamb, 22.632, 0.01);
    EXPECT_NEAR(c.V0, 0.8 * 295.07, 0.3);
    EXPECT_NEAR(c.T2, 216.65 * 1.128, 0.2);
    EXPECT_NEAR(c.P2, 0.98 * 22.632 * std::pow(1.128, 3.5), 0.03);
    EXPECT_NEAR(c.W2, 140 * c.P2 / 101.325 / std::sqrt(c.T2 / 288.15), 0.01);
    EXPECT_NEAR(c.FG - c.FN, c.W2 * c.V0 / 1000, 1e-9);
    // In knots. The library's factor, 0.1043062 kn s/m over the root of Pa/K, stands for a sea-level density of
    // 1.210 kg/m3 rather than 1.225, which makes 0.6 % more.
    EXPECT_NEAR(c.EAS, c.V0 * std::sqrt(0.36392 / 1.225) * 3.6 / 1.852, 2);
}

TEST_F(DesignOptions, OnlyANegativeIntakeRatioBringsTheSupersonicRecovery) {
    for (const auto& [P2q1, expected] : {std::pair{-0.99, 0.99 * 0.925}, {0.99, 0.99}}) {
        ASSERT_TRUE(design({{"SAmbient", 1}, {"alt", 11000}, {"XM", 2}, {"ZP2q1", P2q1}, {"ZP13q2", 2}, {"ZP21q2", 2}})
                        .sound());
        EXPECT_NEAR(c.P1 / c.Pamb, 7.824, 0.02);
        EXPECT_NEAR(c.P2 / c.P1, expected, 1e-9);
    }
}

TEST_F(DesignOptions, TheVapourOfHumidAirReachesTheNozzle) {
    ASSERT_TRUE(design({{"ZT1", 303.15}, {"ZhumidTB", 80}, {"WLkBq25", 0.02}}).sound());
    EXPECT_NEAR(c.war2, 0.622 * 0.8 * 4.246 / (101.325 - 0.8 * 4.246), 2e-4);
    EXPECT_NEAR(c.gas8.war, c.war2, 1e-9);
    EXPECT_NEAR(c.gas8.far, c.WF * (1 + c.war2) / c.W2, 1e-9);
}

TEST_F(DesignOptions, TheFlowMayBeGivenAtEitherCompressor) {
    for (const double inside_hpc : {0, 1}) {
        ASSERT_TRUE(design({{"WBLDq21", 0.04}, {"BldLoc", inside_hpc}}).sound());
        EXPECT_NEAR(c.W25 / c.W21, inside_hpc != 0 ? 1 : 0.96, 1e-12);
        sample = cycle;
        ASSERT_TRUE(
            design({{"WBLDq21", 0.04}, {"BldLoc", inside_hpc}, {"SMassF", 2}, {"ZW25Rstd", c.W25RSTD}}).sound());
        expect_the_sample_engine(1e-9);
        EXPECT_NEAR(c.W2RSTD, 140, 1e-9);
    }
}

TEST_F(DesignOptions, TheHpcMapMayGiveTheFlow) {
    EXPECT_EQ(design({{"SMassF", 3}, {"XNHRstd", 0.98}, {"Zbeta_HC", 0.6}}).error, Error::hpc_map_missing);
    HPC.map_name = "HPC01.MAP";
    ASSERT_EQ(HPC.read_compr_map_from_File(), MapError::none);
    HPC.map_available = HPC.ScaleMap = true;
    const CompressorPoint on_map = HPC.read_operating_point(0.98, 0.6);

    ASSERT_TRUE(CalculateCycle(0).sound());
    EXPECT_NEAR(c.W25RSTD / on_map.WRstd, 1, 0.005);
    EXPECT_NEAR(c.P3 / c.P25, on_map.pqp, 1e-6);
    EXPECT_NEAR(c.e253is, on_map.eff, 0.005);
    EXPECT_NEAR(c.W2, 2.1 * c.W25, 1e-9);
}

TEST_F(DesignOptions, PolytropicEfficienciesDescribeTheSameEngine) {
    // For a perfect gas, with the exponent of air at 340 K.
    const double k = 0.399 / 1.399;
    EXPECT_NEAR(sample.e213pol, k * std::log(3) / std::log(1 + (std::pow(3, k) - 1) / 0.87), 5e-4);
    EXPECT_LT(sample.e444pol, sample.e444is);

    ASSERT_TRUE(design({{"SEffLC", 2},
                        {"Ze221pol", sample.e221pol},
                        {"Ze213pol", sample.e213pol},
                        {"SEffHC", 2},
                        {"Ze253pol", sample.e253pol},
                        {"SEffHT", 2},
                        {"Ze444pol", sample.e444pol},
                        {"SEffLT", 2},
                        {"Ze455pol", sample.e455pol}})
                    .sound());
    expect_the_sample_engine(2e-4);
}

TEST_F(DesignOptions, CorrelatedEfficienciesFollowTheStageLoadingAndTheClearance) {
    const auto stage_efficiency = [](double pqp, int stages) {
        const double q = std::pow(pqp, 1.0 / stages);
        return 1.1241 - 0.21668 * q + 0.047322 * q * q;
    };
    const Inputs correlated{{"SEffLC", 3}, {"stg_LPC", 3}, {"SEffHC", 3}, {"stg_HPC", 8}, {"d_ec_LPC", 0}};
    Inputs tight = correlated;
    tight.emplace_back("d_ec_HPC", 0);
    ASSERT_TRUE(design(tight).sound());
    EXPECT_NEAR(c.e213pol, stage_efficiency(3, 3), 5e-4);
    EXPECT_NEAR(c.e253pol, stage_efficiency(8.5, 8), 5e-4);
    const double without_clearance = c.e253is;

    // Twice the clearance of 0.3 mm over the height of the last blade, whose radius ratio is 0.9.
    ASSERT_TRUE(design(correlated).sound());
    const double blade = 0.1 * std::sqrt(station(Plane::St3).Area * c.W25 / c.W3 / (pi * (1 - 0.81)));
    EXPECT_NEAR(without_clearance - c.e253is, 2 * 0.0003 / blade, 5e-4);
}

TEST_F(DesignOptions, TheAnnulusPassesTheFlowAndTheTipSpeedSetsTheSpool) {
    ASSERT_TRUE(design({{"SLPCD", 2}, {"SHPCD", 2}, {"Zd_h_HPC", 0.6}}).sound());
    expect_the_sample_engine(1e-9);

    // At Mach 0.55 a square metre passes 192.2 kg/s of corrected flow.
    const double area = 140 / 192.2;
    EXPECT_NEAR(station(Plane::St2).Area, area, 0.002);
    EXPECT_NEAR(station(Plane::St2).XM, 0.55, 1e-4);
    EXPECT_NEAR(LPC.d_t, std::sqrt(4 * area / pi / (1 - 0.38 * 0.38)), 0.002);
    EXPECT_NEAR(c.NLrpmDes, 450 / (pi * LPC.d_t) * 60, 1e-6);
    EXPECT_NEAR(c.TRQ_LP * 450 / (LPC.d_t / 2), 1000 * c.PW_LT, 1e-3);
    // Ahead of the spinner the flow has the whole circle, and Mach 0.443.
    EXPECT_NEAR(c.Ps2 / c.P2, 0.874, 0.001);

    // The radius ratio alone would give a smaller hub.
    EXPECT_DOUBLE_EQ(HPC.d_h, 0.6);
    EXPECT_NEAR(pi / 4 * (HPC.d_t * HPC.d_t - 0.36), station(Plane::St25).Area, 1e-9);
    EXPECT_NEAR(c.Ps25 / c.P25, std::pow(1 + 0.2 * 0.48 * 0.48, -3.5), 0.001);
    EXPECT_NEAR(c.NHrpmDes, 420 / (pi * HPC.d_t) * 60, 1e-6);
}

TEST_F(DesignOptions, TestAnalysisFindsTheEngineThatWasMeasured) {
    const CycleState& s = sample;
    ASSERT_TRUE(design({{"STestAn", 2},
                        {"P13_m", s.P13},
                        {"T13_m", s.T13},
                        {"P21_m", s.P21},
                        {"T21_m", s.T21},
                        {"P3_m", s.P3},
                        {"T3_m", s.T3},
                        {"WF_m", s.WF},
                        {"P44_m", s.P44},
                        {"P5_m", s.P5},
                        {"T4_des", 1400},
                        {"ZP3q25", 5},
                        {"ZP13q2", 2},
                        {"ZP21q2", 2},
                        {"Ze253is", 0.7},
                        {"Ze444is", 0.7},
                        {"Ze455is", 0.7}})
                    .sound());
    expect_the_sample_engine(2e-4);
    EXPECT_NEAR(c.T4, 1620, 0.1);
    for (const auto& [found, given] :
         {std::pair{c.e221is, 0.86}, {c.e213is, 0.87}, {c.e253is, 0.86}, {c.e444is, 0.89}, {c.e455is, 0.905}}) {
        EXPECT_NEAR(found, given, 3e-4);
    }
}

TEST_F(DesignOptions, HeatExchangersWarmTheBypassByWhatTheyTakeFromTheCore) {
    ASSERT_TRUE(design({{"ZWBLq25", 0.03}}).sound());
    const CycleState plain = cycle;
    ASSERT_TRUE(design({{"ZWBLq25", 0.03}, {"ECoreByp", 0.1}, {"ECoolAir", 0.5}, {"EBldAir", 0.7}}).sound());

    // Each hot stream is the weaker one, so it goes the share of the way that the effectiveness says.
    EXPECT_NEAR(c.T31, c.T3 - 0.1 * (c.T3 - c.T13), 1e-9);
    EXPECT_NEAR(c.dTCoolAir, -0.5 * (c.T31 - c.T13), 1e-9);
    EXPECT_NEAR(c.Tbld, plain.Tbld - 0.7 * (plain.Tbld - c.T13), 1e-9);

    const auto heat = [](double W, double T_in, double T_out) { return W * (hg(T_in, {}) - hg(T_out, {})); };
    // The HPT's cooling air, 0.06 and 0.04 of W25, leaves the core's exchanger at T31 as well.
    const double taken = heat(c.W31 + 0.1 * c.W25, c.T3, c.T31) + heat(0.06 * c.W25, c.T31, c.T31 + c.dTCoolAir) +
                         heat(c.WBLD, plain.Tbld, c.Tbld);
    EXPECT_NEAR(heat(c.W16, c.T16, c.T13) / taken, 1, 0.025);  // They work with the specific heats of their inlets.
    EXPECT_GT(c.WF, plain.WF);
    EXPECT_LT(c.T41, plain.T41);
}

TEST_F(DesignOptions, AFanRatioOfOneOrLessAsksForThatMixerPressureRatio) {
    for (const double BPR : {0.3, 1.1, 2.5, 5.0}) {
        for (const double request : {1.0, 0.96, -1.05}) {
            SCOPED_TRACE(testing::Message() << "bypass ratio " << BPR << ", request " << request);
            set_value("BPR_des ", BPR);
            set_value("ZP13q2  ", request);
            EXPECT_TRUE(CalculateCycle(0).sound());
            EXPECT_NEAR(c.P16 / c.P6, std::abs(request), 2e-4);
            EXPECT_EQ(get_input_value("ZP13q2  "), request);
        }
    }
}

}  // namespace
}  // namespace zuv::test
