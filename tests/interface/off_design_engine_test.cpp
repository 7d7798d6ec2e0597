// What the engine does away from its design point.

#include <random>

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

struct Variant {
    std::string name;
    Settings inputs;
    bool reheat = false;
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

const Variant variants[] = {
    {"OneFanMap", {}},
    {"FanAndBooster", {{"B_Map", 1}}},
    {"SplitFan", {{"B_Map", 2}}},
    {"GivenDischarge", {{"SNzCalc", 2}}},
    {"ConDiWithFlaps", {{"SNozzle", 2}}},
    {"ConDiWithGivenDischarge", {{"SNozzle", 2}, {"SNzCalc", 2}}},
    {"PolytropicDesign", {{"SEffLC", 2}, {"SEffHC", 2}, {"SEffHT", 2}, {"SEffLT", 2}}},
    {"SimpleReheat", {{"SReheat", 2}, slow_mixer}, true},
    {"DetailedReheat", {{"SReheat", 3}, slow_mixer}, true},
    {"ReheatByFuelAirRatio", {{"SReheat", 3}, slow_mixer, {"Z_T7", 0}}, true},
    {"ReheatAndConDi", {{"SReheat", 2}, slow_mixer, {"SNozzle", 2}}, true},
    {"ReheatAndGivenDischarge", {{"SReheat", 3}, slow_mixer, {"SNozzle", 2}, {"SNzCalc", 2}}, true},
};

class OffDesignVariant : public OffDesign, public ::testing::WithParamInterface<Variant> {
    void SetUp() override {
        set_inputs(GetParam().inputs);
        prepare();
    }
};
INSTANTIATE_TEST_SUITE_P(Each, OffDesignVariant, ::testing::ValuesIn(variants), ::testing::PrintToStringParamName());

TEST_P(OffDesignVariant, DesignConditionsGiveTheDesignPoint) {
    const OffDesignPoint first = off_design_result();
    ASSERT_EQ(first.status, 0);
    expect_same(first.values, measurements_of(design), 1e-4);

    ASSERT_EQ(run(cruise).status, 0);
    ASSERT_EQ(run(design_conditions).status, 0);
    expect_same(off_design_result().values, measurements_of(design), 0.004);
}

TEST_P(OffDesignVariant, MeetsThePressureWithMatchedComponents) {
    for (const Request& request : {part_load, cruise}) {
        const DesignPoint point = run(request);
        expect_matched(point, design);
        EXPECT_NEAR(point[ds::P3] / request.p3, 1, 0.001);
        EXPECT_NEAR(point[ds::T2], request.t2, 0.01);
        EXPECT_NEAR(point[ds::P1], request.p2, 1e-9);
        EXPECT_NEAR(point[ds::Pamb], request.pamb, 1e-9);
        EXPECT_LT(point[ds::W2Rstd], design[ds::W2Rstd]);
        EXPECT_LT(point[ds::T4], design[ds::T4]);
        if (!GetParam().reheat) {
            EXPECT_NEAR(point[ds::A8] / design[ds::A8], 1, 1e-9);
        }
    }
}

TEST_F(OffDesign, AConDiNozzleNeverPassesMoreThanItsChokedThroat) {
    set_inputs({{"SNozzle", 2}});
    prepare();
    const auto throat_flow = [](const DesignPoint& point) { return point[ds::W8Rstd] / point[ds::CD8]; };
    // Coming from a high flow to where the exit is about to unchoke. Cooler gas passes up to 1 % more.
    for (double share = 0.3; share < 0.55; share += 0.02) {
        for (const Request& before : {design_conditions, cruise}) {
            ASSERT_EQ(run(before).status, 0);
            const DesignPoint point = run({114, 293, 101.325, share * design_p3});
            ASSERT_EQ(point.status, 0) << share;
            EXPECT_LT(throat_flow(point) / throat_flow(design), 1.015) << share;
        }
    }
}

/// The reheat's efficiency at a loading W/(P^1.8 e^(T/300)) of `r` times the design's, by the sample's part-load law
/// with its constant 1.6 from 0.9 at design: a power law down to 0.75, beyond that falling on as a line.
double reheat_efficiency(double r) {
    const double C = 1.6, design = 0.9;
    const double power_law = 1 - std::pow(r, C) * (1 - design);
    if (power_law >= 0.75) return power_law;
    const double x0 = std::pow(0.25 / (1 - design), 1 / C);
    const double fall = 0.75 - (1 - std::pow(2 * x0, C) * (1 - design));
    const double t = (r - x0) / x0;
    return t < 1 ? 0.75 - fall * t : 0.75 - fall - (1 - 1 / std::sqrt(t)) * fall;
}

TEST_F(OffDesign, TheTurbomachinesDoNotNoticeTheReheat) {
    // The same engine, dry: the mixer's design Mach number sets its areas, and with them how the engine matches.
    const DesignPoint dry = run_with({slow_mixer}, part_load);
    struct Case {
        Settings inputs;
        bool efficiency_given;
    };
    for (const auto& [reheat, efficiency_given] : {Case{{{"SReheat", 2}, slow_mixer, {"WclqW", 0}}, false},
                                                   Case{{{"SReheat", 3}, slow_mixer, {"Z_WclqW", 0}}, true}}) {
        const DesignPoint lit = run_with(reheat, part_load);
        ASSERT_EQ(lit.status, 0);
        EXPECT_NEAR(lit[ds::T7], 1900, 0.5);
        for (const auto k : {ds::W2, ds::WF, ds::T5, ds::P5}) EXPECT_NEAR(lit[k] / dry[k], 1, 1e-3) << k;

        // The simple reheat's efficiency follows its loading, which the jet pipe's loss hardly changes; here it is
        // about twice the design's, for an efficiency of 0.70.
        const double loading = lit[ds::W64] / design[ds::W64] * std::pow(design[ds::P64] / lit[ds::P64], 1.8) *
                               std::exp((design[ds::T64] - lit[ds::T64]) / 300);
        const double efficiency = efficiency_given ? 0.9 : reheat_efficiency(loading);
        // With a mean specific heat of 1.3 kJ/(kg K), the fuel that burns; some gas dissociates.
        const double ideal_fuel = lit[ds::W8] * 1.3 * (1900 - lit[ds::T64]) / 42900;
        EXPECT_GT(lit[ds::WFRH] * efficiency, 0.95 * ideal_fuel);
        EXPECT_LT(lit[ds::WFRH] * efficiency, 1.15 * ideal_fuel);
    }
}

TEST_F(OffDesign, ThrottlingBackLowersEverythingAndRaisesTheBypassRatio) {
    prepare();
    DesignPoint before = design;
    for (const double share : {0.9, 0.75, 0.6, 0.45, 0.3}) {
        const DesignPoint point = run({101.325, 288.15, 101.325, share * design_p3});
        expect_matched(point, design);
        for (const auto k : {ds::W2, ds::WF, ds::FG, ds::T3, ds::T4, ds::P13}) EXPECT_LT(point[k], before[k]) << k;
        EXPECT_GT(point[ds::W13] / point[ds::W21], before[ds::W13] / before[ds::W21]);
        before = point;
    }
}

TEST_F(OffDesign, AlmostEveryPointOfTheEnvelopeConvergesWhateverCameBefore) {
    prepare();
    std::mt19937 generator(1);
    const auto between = [&](double low, double high) { return low + (high - low) * (generator() / 4294967296.0); };
    std::vector<std::pair<Request, Fifteen>> solved;
    for (int n = 0; n < 1000; ++n) {
        const double p2 = between(25, 150);
        const Request request{p2, between(240, 320), p2 / between(1, 1.5),
                              p2 / 101.325 * design_p3 * between(0.35, 1.03)};
        if (run(request).status == 0) solved.emplace_back(request, off_design_result().values);
    }
    ASSERT_GE(solved.size(), 990U);

    // Net thrust is a small difference of large numbers at low power.
    for (std::size_t n = 0; n < solved.size(); n += 10) {
        const auto& [request, first] = solved[n];
        ASSERT_EQ(run(request).status, 0);
        Fifteen again = off_design_result().values;
        again[od::FN] = first[od::FN];
        expect_same(again, first, 0.006);
    }
}

TEST_F(OffDesign, AWornComponentCostsFuel) {
    for (const double layout : {0, 1, 2}) {
        const DesignPoint sound = run_with({{"B_Map", layout}}, part_load);
        const std::pair<const char*, std::size_t> losses[] = {
            {"d_e_LPCo", ds::e213is}, {layout == 1 ? "d_e_IPC" : "d_e_LPCi", ds::e221is},
            {"d_e_HPC", ds::e253is},  {"d_e_HPT", ds::e444is},
            {"d_e_LPT", ds::e455is},
        };
        for (const auto& [key, efficiency] : losses) {
            SCOPED_TRACE(key + (" in layout " + std::to_string(layout)));
            const DesignPoint worn = run_with({{"B_Map", layout}, {key, -2}}, part_load);
            expect_matched(worn, design);
            EXPECT_NEAR(worn[efficiency] - sound[efficiency], -0.02, 0.006);
            EXPECT_GT(worn[ds::WF] / worn[ds::FG], sound[ds::WF] / sound[ds::FG]);
        }
    }
}

TEST_F(OffDesign, AChangedCapacityShowsInItsOwnFlow) {
    const DesignPoint sound = run_with({}, part_load);
    const std::pair<const char*, std::size_t> capacities[] = {
        {"d_W41R", ds::W41Rstd}, {"d_W45R", ds::W45Rstd}, {"d_A8", ds::A8}};
    for (const auto& [key, flow] : capacities) {
        const DesignPoint opened = run_with({{key, 3}}, part_load);
        ASSERT_EQ(opened.status, 0) << key;
        EXPECT_NEAR(opened[flow] / sound[flow], 1.03, 0.005) << key;
    }
}

TEST_F(OffDesign, TheAutomaticBleedOpensAsTheSpeedFalls) {
    // Ahead of the HPC the bleed follows the fan's corrected speed, inside it the HPC's. The HPC's falls far less as
    // the power falls, so it enters the window between the switchpoints only at a lower P3.
    struct Case {
        double place;
        double opening_share;  ///< of the design P3, where the governing speed is inside the window
    };
    for (const auto& [place, opening_share] : {Case{0, 0.95}, Case{1, 0.8}}) {
        SCOPED_TRACE(place);
        restore_model();
        set_inputs({{"BldLoc", place}, {"WBLDq21", 0.02}, {"hr_hdbld", 0.5}});
        set("Auto Bleed",
            {{"Setting", 1}, {"Max Value 1", 0.1}, {"Lower Switchpoint 1", 0.93}, {"Upper Switchpoint 1", 0.99}});
        prepare();
        EXPECT_NEAR(design_result()[ds::WBHDq21], 0.02, 1e-9);

        const DesignPoint opening = run({101.325, 288.15, 101.325, opening_share * design_p3});
        expect_matched(opening, design);
        EXPECT_GT(opening[ds::WBHDq21], 0.021);
        EXPECT_LT(opening[ds::WBHDq21], 0.119);

        const DesignPoint open = run({101.325, 288.15, 101.325, 0.35 * design_p3});
        expect_matched(open, design);
        EXPECT_NEAR(open[ds::WBHDq21], 0.12, 1e-9);
        EXPECT_NEAR((open[ds::W16] - open[ds::W13]) / open[ds::W21], 0.12, 0.001);
    }
}

TEST_F(OffDesign, RecirculatedAirWarmsTheInlet) {
    const DesignPoint point = run_with({{"Wreciq25", 0.03}}, part_load);
    ASSERT_EQ(point.status, 0);
    // The mean specific heat between inlet and HPC exit is 1.03 times the inlet's.
    const double W_reci = 0.03 * point[ds::W25];
    const double warming = W_reci / point[ds::W2] * 1.03 * (point[ds::T3] - point[ds::T1]);
    EXPECT_NEAR(point[ds::T2] - point[ds::T1], warming, 0.3);
    EXPECT_NEAR(point[ds::W8] / (point[ds::W2] - W_reci + point[ds::WF]), 1, 0.002);
}

TEST_F(OffDesign, EveryUnitSystemGivesTheSamePoint) {
    struct System {
        Settings flags;
        bool US;
        double zero;  ///< of the temperature scale, in its own degrees
    };
    const System systems[] = {
        {{{"Kelvin", 0}}, false, 273.15}, {{{"SI", 0}}, true, 0}, {{{"SI", 0}, {"Rankine", 0}}, true, 459.67}};

    // Recirculation and reheat add temperatures that the solver carries in the user's unit.
    const Settings engine{{"Wreciq25", 0.02}, {"SReheat", 2}, slow_mixer};
    ASSERT_EQ(run_with(engine, cruise).status, 0);
    const Fifteen expected = off_design_result().values;

    for (const System& system : systems) {
        const double lb = system.US ? 0.45359237 : 1;
        const double psi = system.US ? 6.894757 : 1;
        const double degree = system.US ? 1 / 1.8 : 1;
        const auto T = [&](double kelvin) { return kelvin / degree - system.zero; };
        restore_model();
        set("Units", system.flags);
        set_inputs(engine);
        set_inputs({{"ZT1", T(288.15)},
                    {"T4_des", T(1620)},
                    {"ZT7", T(1900)},
                    {"ZP1", 101.325 / psi},
                    {"ZPamb", 101.325 / psi},
                    {"ZW2Rstd", 140 / lb},
                    {"PWX", system.US ? 60 / 0.7457 : 60},
                    {"FHV", system.US ? 42900 / 2.326 : 42.9}});
        prepare();
        ASSERT_EQ(run({cruise.p2 / psi, T(cruise.t2), cruise.pamb / psi, cruise.p3 / psi}).status, 0);

        Fifteen point = off_design_result().values;
        for (const auto k : {od::W2, od::WF}) point[k] *= lb;
        for (const auto k : {od::P3, od::P21, od::P13, od::P44, od::P5, od::P16}) point[k] *= psi;
        for (const auto k : {od::T5, od::T3, od::T21, od::T13, od::T16}) point[k] = (point[k] + system.zero) * degree;
        point[od::FN] *= system.US ? 0.00444822 : 1;
        point[od::A8] *= system.US ? 0.0254 * 0.0254 : 1;
        expect_same(point, expected, 0.003);
    }
}

}  // namespace
}  // namespace zuv::test
