// The maps fitted to a design point and read at an operating point.

#include <cmath>
#include <limits>

#include "cycle/ZUV_EvalMaps.h"
#include "cycle/corrected_flow.h"
#include "cycle/plain_maps.h"

namespace zuv::test {
namespace {

// The plain maps are linear in speed and beta, so interpolation adds no error and this has to
// cover rounding only.
constexpr double close = 1e-9;

/// The design values of fan, HPC and HPT are those of the plain maps, which leaves these unscaled.
class MapSet : public PlainMaps {
protected:
    // With equal core and bypass pressures at the inlet, the corrected flow splits exactly as BPR
    // 4 says: 70 becomes 14 and 56.
    MapSet() {
        design_two_spool_engine(20);
        cycle.T2 = T_ref;
        cycle.P02 = cycle.P12 = P_ref;
        cycle.BPR = cycle.ZBPR = 4;
        LPC.beta = HPC.beta = 0.5;
        IPC.beta = 0.4;
    }

    static CompressorPoint hpc(double XN = 1) { return EvaluateHPCMap(T_ref, 0, XN, HPC.ds_spd); }
    static double turbine(TTurbine& machine, double beta, double XN = 1, double d_e = 0, double d_w = 0) {
        return machine.OffDesign({&machine == &HPT ? 1 : 3, XN, T_ref, {}, 0, 0, d_e, d_w, 1, 1}, beta);
    }
    static double coordinate(int n) { return catalogue.od_data[6].output[n].o_value; }
};

TEST_F(MapSet, TheScaledMapsReturnTheDesignPointInEveryLayout) {
    design(HPC, 12, 0.86, 9);
    LPC.ds_Mass = 70;
    cycle.LPC_ds_o_Press = 2.2;
    // At RNI equal to its design value the Reynolds correction must cancel out of the scaled maps,
    // although its factor is not 1.
    for (Turbomachine* machine : std::initializer_list<Turbomachine*>{&LPC, &IPC, &HPC, &LPT}) {
        machine->RNI = machine->RNI_ds = 0.4;
    }
    // The inner fan has to use the outer fan's Reynolds line.
    folder.edit("LPC02.MAP", "f=0.9", "f=0.5");

    for (const FanMaps layout : {FanMaps::one_map, FanMaps::fan_and_booster, FanMaps::split_fan}) {
        SCOPED_TRACE(static_cast<int>(layout));
        choose(layout);
        ASSERT_EQ(read_all_maps({}), Component::none);

        Fan_and_IPC_map();
        const bool booster = layout == FanMaps::fan_and_booster;
        EXPECT_NEAR(cycle.W2RSTD, booster ? 90 : 70, close);
        EXPECT_NEAR(cycle.W02RSTD, booster ? 20 : 14, close);
        EXPECT_NEAR(cycle.W12RSTD, booster ? 70 : 56, close);
        EXPECT_NEAR(cycle.P13q2, 2.2, close);
        EXPECT_NEAR(cycle.e213, 0.8, close);
        EXPECT_NEAR(cycle.P21q2, 1.5, close);
        EXPECT_NEAR(cycle.e221, 0.88, close);
        // Linear in the logarithm of RNI, from 0.9 at 0.1 to 1 at 1: about 0.960 at 0.4.
        EXPECT_NEAR(IPC.f_RN_e, 1 + 0.1 * std::log10(0.4), close);

        // At flow 95 the plain map surges at 3.88; the booster's design point is at flow 96, ratio 2.8.
        EXPECT_NEAR(LPC.S_M, 44, 1e-6);
        // Margins are relative to the pressure rise, which scaling leaves alone: (3.88 - 3) / 2 is
        // 44 %, and the booster's (3.9 - 2.8) / 1.8 is 61.1 %.
        EXPECT_NEAR(IPC.S_M, booster ? 110 / 1.8 : 44, 1e-6);

        const CompressorPoint point = hpc();
        EXPECT_NEAR(point.WRstd, 12, close);
        EXPECT_NEAR(point.eff, 0.86, close);
        EXPECT_NEAR(point.pqp, 9, close);
        EXPECT_NEAR(HPC.S_M, HPC.ds_surge_margin, 1e-6);

        EXPECT_NEAR(turbine(LPT, 0.5), 1, close);
        EXPECT_NEAR(LPT.wr, 30, close);
        EXPECT_NEAR(LPT.eff, 0.92, close);
        EXPECT_NEAR(LPT.pqp, 2, close);
    }
}

// The maps are checked in the order LPC, IPC, HPC, HPT, LPT. The faults pile up from the back of
// that order, so each new one must hide those already there.
TEST_F(MapSet, TheFirstUnusableMapIsNamed) {
    folder.edit("LPT01.MAP", "1.5 1 0.9", "2.05 1 0.9");
    EXPECT_EQ(read_all_maps({}), Component::LPT);

    folder.write("HPT01.MAP", replaced(plain_turbine, "1 9 10", "1 9 -10"));
    EXPECT_EQ(read_all_maps({}), Component::HPT);
    EXPECT_FALSE(HPT.map_available);

    // A design pressure ratio of 1 leaves no pressure rise to scale the map to.
    HPC.ds_Press = 1;
    EXPECT_EQ(read_all_maps({}), Component::HPC);

    choose(FanMaps::split_fan);
    folder.edit("LPC02.MAP", "0.9 1.8", "0.91 1.8");
    EXPECT_EQ(read_all_maps({}), Component::IPC);

    folder.remove("LPC01.MAP");
    EXPECT_EQ(read_all_maps({}), Component::LPC);
}

TEST_F(MapSet, AnUnscaledMapKeepsItsValuesAndFindsItsSpeedFromTheReferenceLine) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    folder.edit("HPC01.MAP", "f=1\n", "f=1\nReference speed = 9000 corrected = 10000\n");
    design(HPC, 12, 0.86, 9);
    HPC.ScaleMap = false;
    HPC.fUnit = 2;
    // Differs from the factor in the file, to show that ignoring the map's Reynolds line keeps the
    // value already set.
    HPC.reynolds.f_low = 0.7;
    ASSERT_EQ(read_all_maps({.standard = false, .IgnoreMapReynoldsCorrections = true}), Component::none);

    // The point is the map's at speed 0.9 and beta 0.5: flow 90 - 5 = 85, divided by fUnit, and
    // ratio 1.8 + 1 = 2.8.
    const CompressorPoint point = hpc(root_theta(T_ref, {}));
    EXPECT_NEAR(point.WRstd, 85.0 / 2, close);
    EXPECT_NEAR(point.pqp, 2.8, close);
    EXPECT_NEAR(HPC.S_M, (3.68 - 2.8) / 1.8 * 100, 1e-6);
    EXPECT_EQ(HPC.reynolds.f_low, 0.7);
}

TEST_F(MapSet, TheHpcIsCorrectedForWearThenReynoldsNumberThenGeometry) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    mode.DeltaComprEffPqPconst = true;
    cycle.d_e_HPC = -2;
    cycle.d_W_HPC = -4;  // 3.8 kg/s less at the same pressure ratio
    HPC.RNI = 0.1;       // 0.9 on efficiency, 0.95 on flow
    // Flow and pressure rise change linearly, by 1 and 2 % per unit of delta_VG; efficiency falls
    // with its square, by 0.04 * 25 = 1 %.
    variable_geometry = {.Variable_geometry = VariableCompressor::hpc, .a_VG = 1, .b_VG = 2, .c_VG = 0.04};
    cycle.delta_VG = 5;  // 1.05 on flow, 1.1 on pressure rise, 0.99 on efficiency

    const CompressorPoint point = hpc();
    EXPECT_NEAR(point.WRstd, 91.2 * 0.95 * 1.05, close);
    EXPECT_NEAR(point.eff, 0.78 * 0.9 * 0.99, close);
    EXPECT_NEAR(point.pqp, 1 + 2 * 1.1, close);
    // Taken after wear but ahead of Reynolds number and geometry: the surge line at flow 91.2
    // stands at 3 + 40.2 * 0.02 = 3.804.
    EXPECT_NEAR(HPC.S_M, (3.804 - 3) / 2 * 100, 1e-6);
    // This margin follows the speed line instead, to its surge point at beta 0.9, with flow 91 and
    // ratio 3.8, and weighs the ratio of the flows as well.
    EXPECT_NEAR(HPC.S_M_N, ((1 + 2.8 * 1.1) / point.pqp * 91.2 / 91 - 1) * 100, 1e-6);
    EXPECT_NEAR(coordinate(13), 95 * 1.05, close);
    EXPECT_NEAR(coordinate(14), 3.2, close);

    // With the factors of an analysis the point moves down its beta line, whose slope is 0.02.
    mode.ApplyAnSynFactors = true;
    ansyn_factors.fAnSynWHPC = ansyn_factors.fAnSynEHPC = 1;
    EXPECT_NEAR(hpc().pqp, 1 + 1.924 * 1.1, close);
}

TEST_F(MapSet, AtConstantWorkAWornCompressorLosesPressureRatio) {
    choose(FanMaps::fan_and_booster);
    ASSERT_EQ(read_all_maps({}), Component::none);
    cycle.d_e_IPC = -2;
    Fan_and_IPC_map();
    EXPECT_NEAR(cycle.e221, 0.86, close);
    // The ideal temperature rise shrinks with the efficiency, 0.86 / 0.88 of 0.1228, which brings
    // the ratio from 1.5 down to about 1.487. The exponent 3.5 is g / (g - 1) for g = 1.4.
    EXPECT_NEAR(cycle.P21q2, std::pow(1 + (std::pow(1.5, 1 / 3.5) - 1) * 0.86 / 0.88, 3.5), 1e-4);
    EXPECT_NEAR(coordinate(6), 1.5, close);
}

TEST_F(MapSet, WearOfTheOuterFanLeavesTheInnerEfficiencyAlone) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    cycle.d_e_LPCo = -3;
    cycle.d_e_LPCi = -1;
    cycle.d_W_LPC = -4;
    Fan_and_IPC_map();
    EXPECT_NEAR(cycle.e213, 0.77, close);
    EXPECT_NEAR(cycle.e221, 0.87, close);
    EXPECT_NEAR(cycle.W2RSTD, 91.2, close);
    EXPECT_NEAR(cycle.P13q2, 3 * (1 - 0.04 * 0.02), close);
}

TEST_F(MapSet, ATurbineReportsItsMapPointAheadOfTheCorrections) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    HPT.ds_cp = 1200;
    HPT.ds_gam = 4.0 / 3;
    HPT.RNI = 0.1;
    turbine(HPT, 0.25, 0.8, -1, 2);

    EXPECT_NEAR(HPT.pqp, 2.05, close);
    EXPECT_NEAR(HPT.wr, 9.5 * 0.98 * 1.02, close);
    // Order matters: the Reynolds factor multiplies the map's efficiency first, then wear takes
    // off a whole point.
    EXPECT_NEAR(HPT.eff, 0.81 * 0.96 - 0.01, close);
    EXPECT_NEAR(coordinate(17), 9.5, close);
    EXPECT_NEAR(coordinate(20), 0.8 * 9.5, close);
    // The specific work over the inlet temperature, at the map's own efficiency; for g = 4/3 the
    // exponent (g - 1) / g is 0.25.
    EXPECT_NEAR(coordinate(21), 0.81 * 1200 * (1 - std::pow(2.05, -0.25)), 1e-6);
}

TEST_F(MapSet, BelowPressureRatioOneATurbineActsAsACompressor) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    // The works are extrapolated from pressure ratios 1.001 and 2.268, where the efficiencies are 0.905 and 0.839.
    turbine(HPT, -0.1);
    // Beta runs from ratio 1.1 at 0 to 4.9 at 1, so -0.1 gives 1.1 - 0.1 * 3.8 = 0.72.
    EXPECT_NEAR(HPT.pqp, 0.72, close);
    // A compressor takes in more than the ideal work, so the efficiency, as actual over ideal
    // work, rises above 1.
    EXPECT_NEAR(HPT.eff, 1 / 0.838, 1e-3);
    EXPECT_TRUE(HPT.extrapolated);
}

TEST_F(MapSet, PointsFarOffTheMapAreFlaggedAndAFaultStaysAFault) {
    ASSERT_EQ(read_all_maps({}), Component::none);
    // Wear on flow brings its corrections into play at these extreme points too.
    cycle.d_W_HPC = cycle.d_W_LPC = -1;

    EXPECT_TRUE(std::isfinite(hpc(1e300).pqp));
    EXPECT_EQ(HPC.Map_Error, MapBand::speed_too_high);
    turbine(HPT, 1e300);
    EXPECT_EQ(HPT.Map_Error, MapBand::beta_outside);

    // Ordered comparisons with NaN are false, so limiting a coordinate to the map could turn it
    // into a believable number; the fault has to reach the result instead.
    cycle.XN_LPC = not_a_number;
    Fan_and_IPC_map();
    EXPECT_TRUE(std::isnan(cycle.W2RSTD));
    turbine(LPT, not_a_number, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(LPT.wr));
}

}  // namespace
}  // namespace zuv::test
