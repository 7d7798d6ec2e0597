// Mixer, reheat and nozzle.

#include <cmath>

#include "cycle/mixer.h"
#include "sample_cycle.h"

namespace zuv::test {
namespace {

using Exhaust = SampleCycle;
constexpr const CycleState& c = cycle;

constexpr Stream hot{60, 1000, 300e3, {.far = 0.02}};
constexpr Stream cold{70, 420, 290e3, {}};

double impulse(double W, double A, const StaticState& state) {
    return W * state.V + A * state.Ps;
}

/// The total pressure ratio of a perfect gas heated in a duct of constant area, from the Mach number `M1` on, while
/// its flow times the root of its total temperature grows by `growth`. Flow and impulse keep
/// M sqrt(1 + (g-1)/2 M^2) / (1 + g M^2) in proportion to that growth; the subsonic root of the quadratic in M^2.
double rayleigh_line(double M1, double growth, double g) {
    const auto stretch = [g](double MM) { return 1 + (g - 1) / 2 * MM; };
    const double MM1 = M1 * M1;
    const double K = growth * M1 * std::sqrt(stretch(MM1)) / (1 + g * MM1);
    const double a = K * K * g * g - (g - 1) / 2;
    const double b = 2 * g * K * K - 1;
    const double MM2 = 2 * K * K / (-b + std::sqrt(b * b - 4 * a * K * K));
    return (1 + g * MM1) / (1 + g * MM2) * std::pow(stretch(MM2) / stretch(MM1), g / (g - 1));
}

TEST_F(Exhaust, TheMixerKeepsImpulseAndEnergyAndLosesPressure) {
    const MixedFlow mixed = mix_streams(0, 0.35, hot, cold);
    ASSERT_EQ(mixed.error, Error::none);
    EXPECT_NEAR(mixed.exit_static.XM, 0.35, 2e-4);
    EXPECT_DOUBLE_EQ(mixed.hot.Ps, mixed.cold.Ps);
    EXPECT_NEAR(flow_area(130, mixed.exit_static, mixed.exit.gas) / (mixed.A63 + mixed.A163), 1, 1e-4);
    EXPECT_NEAR(impulse(130, mixed.A64, mixed.exit_static) /
                    (impulse(60, mixed.A63, mixed.hot) + impulse(70, mixed.A163, mixed.cold)),
                1, 1e-4);
    EXPECT_NEAR(130 * hg(mixed.exit.T, mixed.exit.gas) / (60 * hg(1000, hot.gas) + 70 * hg(420, cold.gas)), 1, 1e-4);
    EXPECT_LT(mixed.exit.P, (60 * hot.P + 70 * cold.P) / 130);

    EXPECT_NEAR(mix_streams(0, 0.35, hot, hot).exit.P / hot.P, 1, 1e-4);
}

TEST_F(Exhaust, TheMixerIsTheSameByMachNumberByAreaAndOffDesign) {
    const MixedFlow by_mach = mix_streams(0, 0.35, hot, cold);
    const MixedFlow by_area = mix_streams(by_mach.A64, 0, hot, cold);
    const MixedFlow off_design = mix_off_design(by_mach.A63, by_mach.A163, hot, cold);
    for (const MixedFlow& other : {by_area, off_design}) {
        EXPECT_EQ(other.error, Error::none);
        EXPECT_NEAR(other.mix_error, 0, 1e-4);
        EXPECT_NEAR(other.exit.P / by_mach.exit.P, 1, 1e-4);
        EXPECT_NEAR(other.hot.XM, by_mach.hot.XM, 5e-4);
        EXPECT_NEAR(other.cold.XM, by_mach.cold.XM, 5e-4);
    }

    Stream stronger = cold;
    stronger.P *= 1.02;
    EXPECT_NEAR(mix_off_design(by_mach.A63, by_mach.A163, hot, stronger).mix_error, 1 / 1.02 - 1, 1e-4);

    ASSERT_TRUE(design({{"XM64_ds", 0}, {"A64_ds", sample.A64}}).sound());
    expect_the_sample_engine(1e-4);
}

TEST_F(Exhaust, MixingGainsThrustAsTheRootOfTheTemperaturesSays) {
    ASSERT_TRUE(design({{"e_mix", 0}, {"P8q64", 1}, {"ZP13q2", 1}}).sound());
    const double unmixed = c.FG;
    ASSERT_TRUE(design({{"e_mix", 1}, {"P8q64", 1}, {"ZP13q2", 1}}).sound());
    const double gain = c.W8 * std::sqrt(c.T8) / (c.W6 * std::sqrt(c.T6) + c.W16 * std::sqrt(c.T16));
    EXPECT_NEAR(c.FG / unmixed, gain, 0.01);
    EXPECT_NEAR(c.d_FN_mix, 100 * (1 - unmixed / c.FG), 1e-6);
}

TEST_F(Exhaust, ReheatOpensTheNozzleAndLeavesTheEngineAlone) {
    const Inputs dry{{"XM64_ds", 0.2}, {"P8q64", 1}, {"e_mix", 1}, {"WclqW", 0}, {"Z_WclqW", 0}, {"EBAqA64", 1}};
    const auto lit = [&](const Inputs& more) {
        Inputs inputs = dry;
        inputs.insert(inputs.end(), more.begin(), more.end());
        return design(inputs).sound();
    };
    ASSERT_TRUE(lit({}));
    const CycleState unlit = cycle;

    ASSERT_TRUE(lit({{"SReheat", 2}, {"ZT7", 1900}}));
    EXPECT_EQ(c.P64, unlit.P64);
    // The dry throat is sized on the jet pipe's enthalpy, the unlit nozzle on that of T8, which stands for it to
    // 1 J/kg; at a sonic throat of 600 K that moves the flow per area by 4e-6 at most.
    EXPECT_NEAR(c.A8_ds / unlit.A8, 1, 5e-6);
    // Mach 0.2 becomes about 0.385, too fast for the loss g/2 M^2 (growth^2 - 1) of a slow flow. The hot gas's
    // smaller exponent loses 0.001 more. The choked throat grows a little more than the flow, for the same reason.
    const double growth = c.W8 / unlit.W8 * std::sqrt(1900 / unlit.T8);
    EXPECT_NEAR(c.P8 / c.P64, rayleigh_line(0.2, growth, 1.35), 0.002);
    EXPECT_NEAR(c.A8 * c.CD8 * c.P8 / (unlit.A8 * unlit.CD8 * unlit.P8) / growth, 1.025, 0.01);
    EXPECT_NEAR(c.FN / unlit.FN / growth, 0.98, 0.02);
    EXPECT_LT(c.ang8, 10);

    sample = cycle;
    ASSERT_TRUE(lit({{"SReheat", 3}, {"Z_T7", 1900}}));
    expect_the_sample_engine(1e-4);
    ASSERT_TRUE(lit({{"SReheat", 3}, {"Z_T7", 0}, {"Z_far7", sample.gas7.far}}));
    expect_the_sample_engine(1e-3);
    EXPECT_NEAR(c.WFRH, sample.WFRH, 1e-6);
}

TEST_F(Exhaust, AConDiNozzleIsBestWhereItExpandsToAmbient) {
    const auto thrust_with = [&](double nozzle, double area_ratio) {
        EXPECT_TRUE(
            design({{"SNozzle", nozzle}, {"A9qA8_a", area_ratio}, {"e_mix", 1}, {"CFG8", 1}, {"ang8ds", 0}}).sound());
        return c.FG;
    };
    const double convergent = thrust_with(1, 1);
    EXPECT_NEAR(thrust_with(2, 1.0001) / convergent, 1, 5e-4);

    // The area ratio of full expansion, for a perfect gas.
    const double g = gamg(0.8 * c.T8, c.gas8);
    const double TqTs = std::pow(c.P8qamb, (g - 1) / g);
    const double XM9 = std::sqrt(2 / (g - 1) * (TqTs - 1));
    const double ideal = std::pow(2 * TqTs / (g + 1), (g + 1) / (2 * g - 2)) / XM9;

    const double best = thrust_with(2, ideal);
    EXPECT_NEAR(c.XM9, XM9, 0.005);
    EXPECT_NEAR(c.Ps9 / c.Pamb, 1, 0.01);
    EXPECT_NEAR(c.CFgid, 1, 2e-4);
    EXPECT_GT(best, convergent);
    EXPECT_GT(best, thrust_with(2, 1.15 * ideal));
}

TEST_F(Exhaust, AGivenDischargeCoefficientReplacesThatOfTheFlaps) {
    EXPECT_NEAR(sample.CD8, 1 - 0.002 * 10, 1e-12);
    ASSERT_TRUE(design({{"SNzCalc", 2}, {"ZCFG8", 0.99}, {"ZCD8", 0.9}}).sound());
    EXPECT_NEAR(c.A8 * 0.9, sample.A8 * sample.CD8, 1e-9);
}

}  // namespace
}  // namespace zuv::test
