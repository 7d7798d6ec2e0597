// The library against published figures.

#include "entholib/fixture.h"

namespace zuv::test {
namespace {

using Reference = TrappingHost;

// The range runs from cold air to fuel-rich gas beyond the grid, dry and humid, so that an error
// in the fuel or the water share shows apart from one in the air.
TEST_F(Reference, GasPropertiesAgreeWithNasaCea) {
    // NASA CEA 3.0.0, frozen products of complete combustion.
    const struct {
        // SI units, with far and war as mass ratios to dry air. h and phi count from 298.15 K,
        // where the row for that temperature has zeros; air at 288.15 K is 10 K lower, hence about
        // -10 * 1004 J/kg. phi is the integral of cp / (R T), without a unit. gamma is cp / (cp -
        // R): 1002.39 / (1002.39 - 287.05) = 1.4013 at 200 K.
        double T, far, war, cp, h, phi, gamma, R;
    } states[] = {
        {200, 0, 0, 1002.3932, -98466.88, -1.3953511, 1.4012809, 287.05254},
        {288.15, 0, 0, 1004.2797, -10044.98, -0.1193821, 1.4002254, 287.05254},
        {733, 0, 0, 1082.8794, 450685.82, 3.2296049, 1.3606972, 287.05254},
        {1475, 0, 0, 1208.4285, 1307538.69, 6.0247392, 1.3115477, 287.05254},
        {2200, 0, 0, 1261.7376, 2205139.89, 7.7466336, 1.2945080, 287.05254},
        {303.15, 0, 0.02, 1021.8507, 5108.58, 0.0584981, 1.3971598, 290.47357},
        {320, 0, 0.1, 1084.5238, 23678.11, 0.2530121, 1.3875509, 302.91371},
        {640, 0, 0.065, 1120.3351, 370129.66, 2.7679869, 1.3618877, 297.70112},
        {298.15, 0.02, 0.03, 1045.4909, 0.00, 0.0000000, 1.3875527, 292.01259},
        {1130, 0.02, 0, 1203.6034, 922856.52, 5.0525771, 1.3131511, 287.02692},
        {1390, 0.025, 0.01, 1267.0188, 1261083.25, 5.9906136, 1.2951069, 288.70670},
        {1845, 0.035, 0.04, 1381.6339, 1925638.01, 7.4133287, 1.2697302, 293.50201},
        {2050, 0.05, 0, 1379.2919, 2182016.83, 7.9849367, 1.2627391, 286.99031},
        {2200, 0.05, 0.1, 1525.5095, 2585131.79, 8.5151717, 1.2470014, 302.16728},
        {410, 0.045, 0.015, 1075.4138, 118982.41, 1.1700369, 1.3683018, 289.46602},
        // The top of the grid, 2500 and 2800 K, and beyond it.
        {2650, 0, 0, 1282.1957, 2777750.98, 8.5713971, 1.2884535, 287.05254},
        {2800, 0, 0, 1287.8512, 2970510.42, 8.8178810, 1.2868235, 287.05254},
        {3000, 0, 0, 1294.7190, 3228779.20, 9.1282451, 1.2848686, 287.05254},
        {2650, 0.042, 0, 1394.6563, 2983842.61, 9.1334347, 1.2591055, 286.99987},
        {2800, 0.042, 0, 1401.0782, 3193531.17, 9.4016151, 1.2576119, 286.99987},
        {2650, 0.03, 0.02, 1396.1439, 2985112.40, 9.0377907, 1.2625584, 290.33850},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.T);
        EXPECT_NEAR(cpg(s.T, s.far, s.war), s.cp, 0.0015 * s.cp);
        // h and phi pass through zero, where a relative tolerance would shrink to nothing, so
        // theirs are absolute. 2500 J/kg is about 2 K of air.
        EXPECT_NEAR(hg(s.T, s.far, s.war), s.h, 2500);
        EXPECT_NEAR(phig(s.T, s.far, s.war), s.phi, 0.007);
        EXPECT_NEAR(gamg(s.T, s.far, s.war), s.gamma, 0.0016);
        EXPECT_NEAR(GasConstant(s.far, s.war), s.R, 0.0008 * s.R);
        // The inverses start from the library's own h and phi, not from the table, so the error of
        // the fit cancels and 0.001 K can be asked.
        EXPECT_NEAR(t_from_h(hg(s.T, s.far, s.war), s.far, s.war), s.T, 0.001);
        EXPECT_NEAR(t_from_phi(phig(s.T, s.far, s.war), s.far, s.war), s.T, 0.001);
    }
}

// Equilibrium includes dissociation, which takes up heat and grows as pressure falls. That is why
// two rows differ only in P: 1000 K and far 0.06 give 2605.6 K at 40 bar but 2478.6 K at 1 bar.
TEST_F(Reference, FlameTemperaturesAgreeWithNasaCea) {
    // NASA CEA 3.0.0, adiabatic equilibrium with the fuel at 298.15 K.
    const struct {
        double Tin, P, far, war, Tout;
    } flames[] = {
        {300, 100000, 0.005, 0, 510.120},      {330, 150000, 0.058, 0, 2144.799},
        {420, 300000, 0.012, 0, 889.583},      {655, 1500000, 0.025, 0, 1513.860},
        {745, 2400000, 0.008, 0, 1039.741},    {870, 3600000, 0.034, 0, 1939.110},
        {930, 180000, 0.047, 0, 2277.222},     {1000, 4000000, 0.06, 0, 2605.572},
        {1000, 100000, 0.06, 0, 2478.628},     {450, 400000, 0.052, 0.01, 2066.009},
        {680, 1700000, 0.024, 0.03, 1462.017}, {850, 3300000, 0.014, 0.05, 1294.692},
        {990, 4000000, 0.06, 0.05, 2490.034},
    };
    for (const auto& f : flames) {
        // The tolerance is 0.2 % of the temperature rise, not of Tout: 0.42 K for the first flame,
        // which rises by 210 K, and 3.2 K for the hottest.
        EXPECT_NEAR(IdealTemperature(0, FHV, FHV, f.Tin, f.war, 0, 0, f.far, f.P), f.Tout, 0.002 * (f.Tout - f.Tin));
    }
}

TEST_F(Reference, SteamAgreesWithIapwsIf97) {
    // What value holds changes from table to table: a pressure, an enthalpy or a specific heat.
    struct State {
        double T, P, value;
    };
    // T is the expected result here, and value is not used.
    const State saturation[] = {{373.1243, 101325, 0}, {461.1146, 12e5, 0}, {523.5075, 40e5, 0}, {615.3079, 150e5, 0}};
    for (const State& s : saturation) EXPECT_NEAR(TEvaporation(s.P), s.T, 0.6);
    // P is the saturation pressure at T itself, so it equals value.
    const State vapour_pressure[] = {
        {275, 698.45, 698.45},
        {288.15, 1705.74, 1705.74},
        {303.15, 4246.69, 4246.69},
        {320, 10545.34, 10545.34},
    };
    for (const State& s : vapour_pressure) EXPECT_NEAR(SaturatedWaterPressure(s.P, s.T), s.value, 0.0035 * s.value);
    // These enthalpies count from the triple point near 273 K, not from 298.15 K as those of the
    // gas do: 25 K * 4.19 kJ/(kg K) is the 104.8 kJ/kg of the first row. HLiquidWater takes the
    // temperature alone; P only records the state.
    const State liquid[] = {
        {298.15, 3169.75, 104838.39},
        {350, 41681.80, 321731.94},
        {450, 932041.08, 749293.34},
        {560, 7106122.38, 1272877.81},
    };
    for (const State& s : liquid) EXPECT_NEAR(static_cast<double>(HLiquidWater(s.T)), s.value, 3300);
    const State saturated[] = {
        {300, 3536.59, 2549893.01},
        {373.15, 101417.98, 2675572.03},
        {470, 1454836.26, 2790086.76},
        {580, 9447699.39, 2735293.11},
    };
    for (const State& s : saturated) EXPECT_NEAR(HSatSteam(s.T), s.value, 25000);
    const State superheated[] = {
        {400, 100000, 2730397.85},
        {550, 1500000, 2986217.12},
        {700, 4000000, 3277333.30},
        {900, 10000000, 3691724.06},
        // 7 to 16 K above saturation, where the terms for a real gas make up 9 to 75 kJ/kg.
        {500, 2000000, 2841381.56},
        {550, 5000000, 2846459.01},
        {575, 8000000, 2796000.60},
        {600, 10000000, 2819826.63},
    };
    for (const State& s : superheated) {
        const double h = static_cast<double>(HDrySteam(s.T, s.P));
        // 5.9 kJ/kg is less than the smallest real-gas share of 9 kJ/kg in the rows near
        // saturation, so a fit that lost those terms would fail there.
        EXPECT_NEAR(h, s.value, 5900);
        // Starts from the computed h, so it tests the inverse at the same pressure and not the
        // fit.
        EXPECT_NEAR(t_from_h_DrySteam(h, s.P), s.T, 0.001);
    }
    const State specific_heat[] = {
        {450, 100000, 1975.89},
        {600, 2000000, 2261.02},
        {750, 4000000, 2295.21},
        {950, 8000000, 2399.90},
    };
    for (const State& s : specific_heat) EXPECT_NEAR(CPDrySteam(s.T, s.P), s.value, 0.017 * s.value);
}

TEST_F(Reference, SteamFitsHaveNoJumps) {
    // IAPWS-IF97: 494.95 K at 24 bar; 3260 kJ/kg at 250 bar and 800 K.
    EXPECT_NEAR(TEvaporation(24e5), 494.95, 0.6);
    // The two pressures are 200 Pa apart, over which the saturation temperature moves by less than
    // 0.01 K. Nearly all of the 0.6 K is thus left for a step at 20 bar.
    EXPECT_NEAR(TEvaporation(19.999e5), TEvaporation(20.001e5), 0.6);
    EXPECT_NEAR(static_cast<double>(HDrySteam(800, 250e5)), 3260e3, 30e3);
}

TEST_F(Reference, AtmosphereIsTheUsStandardOf1976) {
    const struct {
        // Altitudes are geopotential metres. The temperature falls by 6.5 K/km up to 11 km and
        // then stays: 288.15 - 0.0065 * 10668 = 218.808 K.
        double alt, T, P;
    } levels[] = {
        {-500, 291.4000, 107477.507}, {0, 288.1500, 101325.000},    {5000, 255.6500, 54019.912},
        {10668, 218.8080, 23842.297}, {11000, 216.6500, 22632.064}, {15000, 216.6500, 12044.571},
        {20000, 216.6500, 5474.889},
    };
    for (const auto& level : levels) {
        double tamb = 0;
        double pamb = 0;
        intake(level.alt, 0, 0, 0, 0, 0, nullptr, &tamb, &pamb, nullptr, nullptr, nullptr);
        // A straight line in altitude can be met to rounding, while the tabulated pressures are
        // rounded and get a relative tolerance.
        EXPECT_NEAR(tamb, level.T, 1e-9);
        EXPECT_NEAR(pamb, level.P, 3e-6 * level.P);
    }
    // The same standard: 1.7894e-5 Pa s at sea level.
    EXPECT_NEAR(viscosity(288.15, 0), 1.7894e-5, 0.01 * 1.7894e-5);
    // The index is relative to sea level of the standard day, so it is 1 there.
    EXPECT_NEAR(rni(288.15, 101325, 0), 1, 1e-5);
}

TEST_F(Reference, AtmosphereAbove20KmStaysNearTheUsStandardOf1976) {
    // The model keeps 216.65 K up to 25 km and warms by 3 K/km above, where the standard warms by 1 K/km from 20 km
    // and by 2.8 K/km from 32 km: its pressure falls up to 4 % below the standard's.
    const auto pressure_at = [](double alt) {
        // Starts at 0, so a pressure that was never written fails the lower bound below.
        double pamb = 0;
        intake(alt, 0, 0, 0, 0, 0, nullptr, nullptr, &pamb, nullptr, nullptr, nullptr);
        return pamb;
    };
    const struct {
        double alt, P;
    } levels[] = {{22000, 3999.791}, {24000, 2930.493}, {30000, 1171.867}, {35000, 558.924}, {40000, 277.522}};
    // The bounds are one-sided on purpose: at 22 km the result must lie between 3839.8 and
    // 3999.791 Pa. The colder air of the model makes the pressure fall faster with height, so a
    // value above the standard's means that the layers have changed.
    for (const auto& level : levels) {
        EXPECT_LT(pressure_at(level.alt), level.P) << level.alt;
        EXPECT_GT(pressure_at(level.alt), 0.96 * level.P) << level.alt;
    }
    // Where the two layers of the model meet the pressure has no step.
    EXPECT_NEAR(pressure_at(25000.0001), pressure_at(25000), 0.05);
}

}  // namespace
}  // namespace zuv::test
