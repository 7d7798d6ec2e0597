/*
 * Checks the Reynolds, size, clearance and cooling corrections of compressors and turbines against
 * numbers worked by hand. The fixture clears the global model before each test; within a test,
 * settings stay in force from call to call, so the order of the checks matters.
 */
#include <cmath>

#include "cycle/plain_maps.h"

namespace zuv::test {
namespace {

using Turbomachines = PlainMaps;

TEST_F(Turbomachines, TheReynoldsFactorScalesTheEfficiencyOrTheLoss) {
    const ReynoldsLine rising{ReynoldsMode::rising, std::log(0.1), 0.9, 0, 1, 0.5};
    const ReynoldsLine falling{ReynoldsMode::falling, std::log(0.1), 1.2, 0, 1, 0.5};
    EXPECT_EQ(rising.f_eta(0.8, 0.1), 1) << "at level of detail 0";

    mode.LevelOfDetail = 1;
    // Linear in ln(RNI) and extended below the first point: 0.9 at 0.1 and 1 at 1 give 0.8 at
    // 0.01.
    EXPECT_NEAR(rising.f_eta(0.8, 0.01), 0.8, 1e-12);
    EXPECT_NEAR(rising.f_eta(0.8, 5), 1, 1e-12);
    // Here the factor multiplies the loss: 0.2 * 1.2 = 0.24 leaves 0.76.
    EXPECT_NEAR(falling.f_eta(0.8, 0.1), 0.76 / 0.8, 1e-12);
    // So low an efficiency is taken as 0.5: 1 - 0.5 * 1.2 = 0.4.
    EXPECT_NEAR(falling.f_eta(0.2, 0.1), 0.4 / 0.5, 1e-12);
    EXPECT_NEAR(falling.f_eta(0.8, 5), 1, 1e-12);
}

TEST_F(Turbomachines, TheEfficiencyCorrelationCountsEitherSizeOrClearance) {
    const auto isentropic = [](double e_pol) {
        return (std::pow(2.25, 1 / 3.5) - 1) / (std::pow(2.25, 1 / 3.5 / e_pol) - 1);
    };
    HPC.Stages = 2;  // each of ratio 1.5 and efficiency 0.90555
    HPC.LossFactor = 1;
    // 2 lb/s cost 0.02479.
    EXPECT_NEAR(HPC.CompressorEfficiency(T_ref, P_ref, 0, 2.25, 0.907184), isentropic(0.88076), 3e-4);

    // 10 kg/s leave at 372 K with 2.04 kg/m3 and 115 m/s: 0.0426 m2, and blades of 38.8 mm.
    HPC.XMex = 0.3;
    // The tip radius is sqrt(0.0426 / (pi * (1 - 0.8^2))) = 0.194 m, and the blade takes 0.2 of
    // it.
    HPC.RhqRt = 0.8;
    HPC.T_c = 0.0005;
    HPC.d_ec = 2;
    const double e_is = HPC.CompressorEfficiency(T_ref, P_ref, 0, 2.25, 10);
    EXPECT_NEAR(HPC.deClr, 2 * 0.5 / 38.8, 1e-4);
    // With a clearance given, the size loss of 0.02479 no longer counts.
    EXPECT_NEAR(e_is + HPC.deClr, isentropic(0.90555), 3e-4);
}

TEST_F(Turbomachines, CoolingAirCountsInTheIdealPowerOfATurbine) {
    const Stream gas{10, 1500, 1e6, {.far = 0.02}};
    const Stream cooling{1, 700, 1.05e6, {}};
    const double gas_power = gas.W * power_turbine(false, gas.T, gas.gas, 4, 1).dh;
    const double cooling_power = power_turbine(false, cooling.T, cooling.gas, 4.2, 1).dh;
    // The 0.5 m is a diameter, so u = 1256.6 rad/s * 0.25 m, and the power is W u^2.
    const double pumping = TTurbine::CoolingAirPumping(1, 12000, 0.5);  // at 314.16 m/s
    EXPECT_NEAR(pumping, 98696, 1);
    EXPECT_NEAR(TTurbine::CooledEfficiency(4e6, pumping, gas, 2.5e5, cooling, cooling),
                (4e6 + pumping) / (gas_power + 2 * cooling_power + pumping), 1e-5);
}

TEST_F(Turbomachines, CoolingAirBetweenStagesIsSharedBetweenVaneAndRotor) {
    HPT.WClN1 = 8;
    HPT.WClR1 = 4;
    HPT.WClN2 = 2;
    HPT.WClR2 = 3;
    const struct {
        int stages;
        double vane, rotor;
    } cases[] = {{0, 8, 4}, {1, 8, 4}, {2, 11, 6}, {3, 13, 4}};
    // With two stages the second stage's 5 splits 3 to 2; with three it all goes to the vane.
    for (const auto& expected : cases) {
        HPT.Stages = expected.stages;
        HPT.EquivalentCoolingAir();
        EXPECT_DOUBLE_EQ(HPT.WClNeq, expected.vane);
        EXPECT_DOUBLE_EQ(HPT.WClReq, expected.rotor);
    }
}

}  // namespace
}  // namespace zuv::test
