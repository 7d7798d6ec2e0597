#include "entholib/fixture.h"

namespace zuv::test {
namespace {

using Components = TrappingHost;

struct Process {
    double t2 = 0, pqp = 0, dh = 0, e_is = 0, e_pol = 0;
};

TEST_F(Components, CompressionOfColdAirFollowsThePerfectGasAndItsAnalysis) {
    Process p;
    compression(0, 220, 0, 0, 2, 0.85, &p.t2, &p.dh, &p.e_is, &p.e_pol);
    EXPECT_NEAR(p.t2, 220 * (1 + (std::pow(2, 1 / 3.5) - 1) / 0.85), 0.5);

    for (const EntholibFlag polytropic : {0, 1}) {
        compression(polytropic, 300, 0, 0.01, 20, 0.88, &p.t2, &p.dh, &p.e_is, &p.e_pol);
        Process found;
        CompressorAnalysis(300, p.t2, 1e5, 20e5, 0.01, &found.pqp, &found.dh, &found.e_is, &found.e_pol);
        EXPECT_NEAR(polytropic ? found.e_pol : found.e_is, 0.88, 1e-5);
        EXPECT_NEAR(found.e_is - found.e_pol, p.e_is - p.e_pol, 1e-5);
        EXPECT_NEAR(found.dh, p.dh, 1);
    }
}

TEST_F(Components, TurbinesAgreeForGivenRatioGivenWorkAndMeasurement) {
    for (const EntholibFlag polytropic : {0, 1}) {
        Process by_ratio, by_work, measured;
        power_turbine(polytropic, 1600, 0.025, 0.01, 4, 0.9, &by_ratio.t2, &by_ratio.dh, &by_ratio.e_is,
                      &by_ratio.e_pol);
        expansion(polytropic, 1600, 0.025, 0.01, by_ratio.dh, 0.9, &by_work.t2, &by_work.pqp, &by_work.e_is,
                  &by_work.e_pol);
        TurbineAnalysis(1600, by_ratio.t2, 4e5, 1e5, 0.025, 0.01, &measured.pqp, &measured.dh, &measured.e_is,
                        &measured.e_pol);
        EXPECT_GT(by_ratio.e_is, by_ratio.e_pol);
        for (const Process& other : {by_work, measured}) {
            EXPECT_NEAR(other.pqp, 4, 1e-4);
            EXPECT_NEAR(other.e_is, by_ratio.e_is, 1e-5);
            EXPECT_NEAR(other.e_pol, by_ratio.e_pol, 1e-5);
        }
    }
}

TEST_F(Components, MachinesThatDoNoWorkKeepFiniteEfficiencies) {
    for (const EntholibFlag polytropic : {0, 1}) {
        for (double t1 = 250; t1 < 1500; t1 += 7) {
            Process c, t, e;
            compression(polytropic, t1, 0, 0, 1.0000011, 0.9, &c.t2, &c.dh, &c.e_is, &c.e_pol);
            power_turbine(polytropic, t1, 0, 0, 1, 0.9, &t.t2, &t.dh, &t.e_is, &t.e_pol);
            expansion(polytropic, t1, 0, 0, 0, 0.9, &e.t2, &e.pqp, &e.e_is, &e.e_pol);
            for (const Process& p : {c, t, e})
                ASSERT_TRUE(std::isfinite(p.e_is + p.e_pol) && std::abs(p.t2 - t1) < 0.01);
        }
    }
}

TEST_F(Components, BleedsAndEfficiencyChangesKeepTheWork) {
    Process p;
    compression(0, 300, 0, 0, 8, 0.85, &p.t2, &p.dh, nullptr, nullptr);
    double TBld = 0, PBld = 0;
    BleedTandP(300, 1e5, 0, p.dh, 0.85, &TBld, &PBld);
    EXPECT_NEAR(TBld, p.t2, 0.002);
    EXPECT_NEAR(PBld, 8e5, 10);

    double eta = 0.85, pqp = 8, dh = 0;
    DeltaComprEffHqTconst(300, 0, 0, 2, &eta, &pqp);
    compression(0, 300, 0, 0, pqp, 0.87, nullptr, &dh, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(eta, 0.87);
    EXPECT_NEAR(dh, p.dh, 3);

    // 1 kg/s, heated by 100 kJ/kg, returns to the 99 kg/s that enter the fan at 288 K.
    const double H2 = hg(288, 0, 0) + 100000.0 / 99;
    EXPECT_NEAR(BleedRecirculationError(1, 2, 291, 100, H2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 100000), 0.1, 1e-4);

    double W2 = 0, far2 = 0, war2 = 0;
    MixCoolingAir(10.2, 0.02, 0, 10.4, 0, 0.04, &W2, &far2, &war2);
    EXPECT_DOUBLE_EQ(W2, 20.6);
    EXPECT_DOUBLE_EQ(far2, 0.01);
    EXPECT_DOUBLE_EQ(war2, 0.02);
}

TEST_F(Components, FoggingReachesTheWetBulbTemperature) {
    // Psychrometric chart: air of 35 C and 0.010 kg/kg has a wet bulb of 21.1 C, where it holds 0.0158 kg/kg.
    double T2 = 0, war2 = 0;
    Fogging(308.15, 101325, 0.010, 100, 294.25, &T2, &war2);
    EXPECT_NEAR(T2, 294.25, 0.3);
    EXPECT_NEAR(war2, 0.0158, 0.0003);
    EXPECT_EQ(PartialP(101325, 0.622), 50662.5);
    EXPECT_EQ(PartialP(101325, 0), 0);
}

TEST_F(Components, WaterThatTheAirCannotTakeUpGivesNoNumber) {
    // 5 % of water takes about 0.05 * 2.45 MJ/kg / 1005 J/(kg K) = 122 K from the air: air of 320 K can give it,
    // air of 250 to 290 K only by ending below 200 K, where the search stops.
    const auto drop = [](double TAir, double dwar) { return dtEvaporation(TAir, 1e5, TAir, 1000, 0, dwar); };
    for (const double TAir : {250.0, 270.0, 290.0}) {
        EXPECT_TRUE(std::isnan(drop(TAir, 0.05))) << TAir;
        EXPECT_NEAR(drop(TAir, 0.005), 12.2, 0.6) << TAir;
    }
    EXPECT_NEAR(drop(320, 0.05), 122, 15);
    // 0.6 % of water takes some 15 K, which air of 205 K cannot give.
    EXPECT_TRUE(std::isnan(drop(205, 0.006)));
    EXPECT_NEAR(drop(230, 0.006), 15, 0.5);
    // 20 % of water would take 450 K air far below 200 K, not leave it as warm as it was.
    EXPECT_TRUE(std::isnan(dtEvaporation(450, 1e5, 300, 5000, 0.005, 0.2)));

    // Above the boiling point at 1 bar, 150 % is more vapour than there is pressure for.
    double T2 = 0, war2 = 0;
    Fogging(380, 1e5, 0.005, 150, 380, &T2, &war2);
    EXPECT_TRUE(std::isnan(T2) && std::isnan(war2));
    Fogging(380, 1e5, 0.005, 100, 300, &T2, &war2);
    EXPECT_GT(T2, 300);
    EXPECT_LT(T2, 320);

    // Air of 215 K holds 3e-5 kg of vapour at 0.5 bar; the search's trials of more water, which would take it below
    // 200 K, do not make the answer NaN. The vapour ratio is that of saturation at the temperature reached.
    Fogging(215, 5e4, 0, 100, 300, &T2, &war2);
    const double psat = SaturatedWaterPressure(5e4, T2);
    EXPECT_NEAR(war2 / (0.622 * psat / (5e4 - psat)), 1, 1e-3);
    EXPECT_NEAR(T2, 215, 0.2);
    EXPECT_LT(T2, 215);

    // Air of 300 K with 0.005 kg of vapour has 22 % humidity; fogged to 10 % it takes up no water and stays as warm.
    Fogging(300, 1e5, 0.005, 10, 300, &T2, &war2);
    const double psat_dry = SaturatedWaterPressure(1e5, 300);
    EXPECT_EQ(T2, 300);
    EXPECT_NEAR(war2 / (0.622 * 0.1 * psat_dry / (1e5 - 0.1 * psat_dry)), 1, 1e-9);

    // Hot air: at 1000 K and 90 % the air ends at 345 K with 0.28 kg of vapour, saturated to 90 %. At 1500 K the
    // search ends on the jump where the vapour pressure meets its cap, or the air its coldest, with no root there:
    // 5.5 kg of vapour per kg, or 4e-5 kg at 230 K, which no balance gives.
    Fogging(1000, 1e5, 0, 90, 300, &T2, &war2);
    const double psat_hot = SaturatedWaterPressure(1e5, T2);
    EXPECT_NEAR(war2 / (0.622 * 0.9 * psat_hot / (1e5 - 0.9 * psat_hot)), 1, 1e-3);
    for (const double humid : {50.0, 90.0}) {
        Fogging(1500, 1e5, 0, humid, 300, &T2, &war2);
        EXPECT_TRUE(std::isnan(T2) && std::isnan(war2)) << humid << ": " << T2 << " K, " << war2;
    }
}

TEST_F(Components, WetCompressionCarriesItsWaterOnlyUntilThatRunsOut) {
    struct Wet {
        double T2, dh, warg2, warl2, PWqH2ol;
    };
    const auto wet = [](double warl1, double dwarlqt) {
        Wet w{};
        WetCompression(300, 1e5, 0.01, warl1, 10e5, 0.9, dwarlqt, &w.T2, &w.dh, &w.warg2, &w.warl2, &w.PWqH2ol);
        return w;
    };
    double T2_dry = 0;
    compression(1, 300, 0, 0.01, 10, 0.9, &T2_dry, nullptr, nullptr, nullptr);
    EXPECT_NEAR(wet(0, 0).T2, T2_dry, 0.01);
    EXPECT_EQ(wet(0, 0).PWqH2ol, 0);
    EXPECT_EQ(wet(0.01, 0).PWqH2ol, 1);

    // The water lasts for 50 K of a rise of about 310 K, and dwindles on the way.
    const Wet evaporated = wet(0.005, 0.0001);
    EXPECT_NEAR(evaporated.warg2, 0.015, 1e-12);
    EXPECT_EQ(evaporated.warl2, 0);
    EXPECT_LT(evaporated.T2, T2_dry - 12);
    EXPECT_NEAR(evaporated.PWqH2ol, 0.5 * 50 / 310, 0.005);
}

TEST_F(Components, ExergyOfCompressedAirIsItsIsothermalWork) {
    EXPECT_NEAR(exergy(288.15, 1e5, 0, 288.15, 5e5, 0, 0), 287.05 * 288.15 * std::log(5), 5);
    EXPECT_EQ(entropy(288.15, 101325, 0.02, 0.01), 0);
}

struct Inlet {
    double alt = 0, XM = 0, dtamb = 0, war = 0, humid = 0, tamb = 0, pamb = 0, V0 = 0, T1 = 0, P1 = 0, P2 = 0;
};

TEST_F(Components, TheTestBedIntakeInvertsTheFlightIntake) {
    for (const Inlet& given : {Inlet{.alt = 500, .XM = -0.2, .dtamb = 10}, {.alt = 15000, .XM = 1.5, .dtamb = -5}}) {
        Inlet f;
        intake(given.alt, given.XM, given.dtamb, 0, 0, 0, &f.war, &f.tamb, &f.pamb, &f.V0, &f.T1, &f.P1);
        if (given.XM > 0) {
            EXPECT_NEAR(f.P1 / f.pamb, pressure_ratio(given.XM), 0.01);
        }
        Inlet b;
        TestbedIntake(f.T1, f.P1, f.pamb, 0, &b.alt, &b.XM, &b.dtamb, &b.war, &b.humid, &b.tamb, &b.pamb, &b.V0, &b.T1,
                      &b.P1, &b.P2);
        EXPECT_NEAR(b.alt, given.alt, 0.5);
        EXPECT_NEAR(b.XM, given.XM, 1e-4);
        EXPECT_NEAR(b.dtamb, given.dtamb, 0.01);
    }
}

TEST_F(Components, ColdAndHotDaysReplaceTheOffsetAndHaveNoLargeSteps) {
    const auto tamb = [](double alt, EntholibFlag cold, EntholibFlag hot) {
        double t = 0;
        intake(alt, 0, 99, 0, cold, hot, nullptr, &t, nullptr, nullptr, nullptr, nullptr);
        return t;
    };
    EXPECT_NEAR(tamb(0, 1, 0), 273.15 - 51.1, 1e-9);  // MIL-STD-210A: -60 F and 103 F
    EXPECT_NEAR(tamb(0, 1, 1), 273.15 + 39.4, 1e-9);
    for (double alt = 0; alt < 30000; alt += 10) {
        ASSERT_NEAR(tamb(alt + 10, 1, 0), tamb(alt, 1, 0), 1) << alt;
        ASSERT_NEAR(tamb(alt + 10, 0, 1), tamb(alt, 0, 1), 1) << alt;
    }
}

TEST_F(Components, ColdAndHotDaysTakeTheOffsetOfEachBandUpToItsLimits) {
    const auto offset = [](double alt, EntholibFlag cold, EntholibFlag hot) {
        double t = 0, standard = 0;
        intake(alt, 0, 99, 0, cold, hot, nullptr, &t, nullptr, nullptr, nullptr, nullptr);
        intake(alt, 0, 0, 0, 0, 0, nullptr, &standard, nullptr, nullptr, nullptr, nullptr);
        return t - standard;
    };
    // By hand from the two profiles, 10 m to either side of every limit of a band of either.
    const struct {
        double alt, cold, hot;
    } levels[] = {
        {1070.2, -34.3151, 23.9719}, {1090.2, -33.9381, 23.9639}, {3366.9, -19.1070, 23.0532},
        {3386.9, -19.7226, 23.0452}, {9474.1, -18.5052, 20.6104}, {9494.1, -18.4388, 20.6024},
        {10990, -8.7654, 20.0040},   {11010, -8.7000, 19.9430},   {12037, -8.7000, 14.0891},
        {12057, -8.7000, 13.7456},   {12881, -8.7000, 14.4048},   {12901, -8.7942, 14.4208},
        {15296, -30.7084, 16.3368},  {15316, -30.8000, 16.3502},  {18553, -30.8000, 17.5608},
        {18573, -30.7496, 17.5683},  {19990, -23.9480, 18.0983},  {20010, -23.8520, 18.1122},
        {22160, -13.5320, 20.7352},  {22180, -13.4946, 20.7596},  {24990, -14.9932, 24.1878},
        {25010, -15.0372, 24.1848},
    };
    for (const auto& level : levels) {
        EXPECT_NEAR(offset(level.alt, 1, 0), level.cold, 1e-4) << level.alt;
        EXPECT_NEAR(offset(level.alt, 0, 1), level.hot, 1e-4) << level.alt;
    }
}

TEST_F(Components, InletLossesFallWhereTheyBelong) {
    Inlet p;
    PowerGenIntake(1e5, 303.15, 60, 0.02, &p.alt, &p.XM, &p.dtamb, &p.war, &p.humid, &p.tamb, &p.pamb, &p.V0, &p.T1,
                   &p.P1, &p.P2);
    EXPECT_EQ(p.P2, 98000);
    EXPECT_NEAR(p.alt, 110.9, 0.1);
    EXPECT_NEAR(p.dtamb, 15.72, 0.01);
    EXPECT_NEAR(p.war, 0.622 * 2548 / (98000 - 2548), 1e-4);  // 60 % of 4246.7 Pa

    double P02 = 0, P12 = 0;
    CoreAndBypassInletPressure(1e5, 98000, 4, 0.5, &P02, &P12, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(P02, 99000, 1e-6);
    EXPECT_NEAR((P02 + 4 * P12) / 5, 98000, 1e-6);
}

}  // namespace
}  // namespace zuv::test
