// The core-to-bypass heat exchanger of an engine with cooled turbines, as a host sees it.

#include "host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

// An engine computed with NASA pyCycle, whose HPT cooling air is taken behind the exchanger.
constexpr Engine cooled_engine{
    {110, 1800, 0.45, 6.8, 0.855, 3.9, 4.26, 0.85, 0.86, 0.885, 0.895, 0.965, 0.2, 1, 0},
    {0.99, 0.985, 1, 0.07, 0.05, 0.02, 0.012, 120, 0.992, 0.996, 0.955, 0.98, 0.99, 0.992, 0.98, 1, 0.3}};
constexpr double rotor_air = 0.05;  // of W25

class CoreExchanger : public Host {
protected:
    void SetUp() override { ASSERT_EQ(ReadGasProperties(1).error, Error::none); }
};

/// The enthalpy of what joins a stream of flow W at enthalpy h, that then has W_mixed at h_mixed.
double enthalpy_added(double W, double h, double W_mixed, double h_mixed) {
    return (W_mixed * h_mixed - W * h) / (W_mixed - W);
}

TEST_F(CoreExchanger, TheBypassReceivesWhatTheCoreAndItsCoolingAirGive) {
    ASSERT_EQ(init(), 0);
    const DesignPoint p = design_point(cooled_engine);
    ASSERT_EQ(p.status, 0);
    const double WF = p[ds::WF];
    const auto h = [WF](double W, double T) { return hg(T, {.far = WF / (W - WF)}); };

    // The HPT vanes' air has left the exchanger at T31 and the rest of the bypass at T16.
    const double h31 = enthalpy_added(p[ds::W4], h(p[ds::W4], p[ds::T4]), p[ds::W41], h(p[ds::W41], p[ds::T41]));
    const double h16 = enthalpy_added(p[ds::W6], h(p[ds::W6], p[ds::T5]), p[ds::W64], h(p[ds::W64], p[ds::T64]));
    const double T31 = t_from_h(h31, {});
    const double T16 = t_from_h(h16, {});
    ASSERT_NEAR(p[ds::W16], p[ds::W13], 1e-12);

    // Each stream's heat is its inlet's specific heat times its flow and its change of temperature.
    const double W_cooled = p[ds::W41] - WF + rotor_air * p[ds::W25];
    const double given = cpg(p[ds::T3], {}) * W_cooled * (p[ds::T3] - T31);
    const double received = cpg(p[ds::T13], {}) * p[ds::W13] * (T16 - p[ds::T13]);
    EXPECT_NEAR(received / given, 1, 1e-3);
    // The bypass is the weaker stream.
    EXPECT_NEAR(T16 - p[ds::T13], 0.2 * (p[ds::T3] - p[ds::T13]), 0.01);
}

TEST_F(CoreExchanger, AgreesWithAnIndependentCycleProgram) {
    // NASA pyCycle: the fuel flow with the gas in equilibrium, the rest with a fixed composition.
    constexpr std::pair<std::size_t, double> results[] = {
        {ds::W2, 75.25273},  {ds::WF, 1.396607},  {ds::FN, 61.45295},  {ds::T21, 448.0067}, {ds::P21, 270.27},
        {ds::T13, 458.5608}, {ds::P13, 295.218},  {ds::T3, 807.1706},  {ds::P3, 1819.458},  {ds::T41, 1731.5},
        {ds::P44, 623.702},  {ds::T45, 1375.646}, {ds::T5, 1179.478},  {ds::P5, 296.6692},  {ds::P16, 284.8854},
        {ds::T64, 994.9388}, {ds::P64, 285.8474}, {ds::A8, 0.2173393}, {ds::XM8, 1}};
    ASSERT_EQ(init(), 0);
    const DesignPoint point = design_point(cooled_engine);
    ASSERT_EQ(point.status, 0);
    for (const auto& [place, expected] : results) {
        // The standard fuel's factor lowers the fuel flow by 0.3 %; beyond 0.5 % it is a fault.
        const double tolerance = place == ds::WF ? 0.005 : 0.0025;
        EXPECT_NEAR(point[place] / expected, 1, tolerance) << "result " << place;
    }
}

}  // namespace
}  // namespace zuv::test
