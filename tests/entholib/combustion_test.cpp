#include "entholib/fixture.h"

namespace zuv::test {
namespace {

class Combustion : public TrappingHost {
protected:
    struct Burner {
        double Tin = 700;
        double war = 0;
        double SFR = 0;
        double WFR = 0;
        EntholibFlag Design = 1;
        double TSteamB = 600;
    };
    struct Result {
        double Tout;
        double far;
        int32_t error = -1;
    };

    static Result burn(const Burner& b, EntholibFlag far_given, Result r) {
        CombustionChamber(FHV, FHV, b.Tin, 2e6, b.war, b.SFR, b.WFR, b.TSteamB, b.Design, 0, far_given, &r.Tout, &r.far,
                          &r.error);
        return r;
    }
    static Result to_temperature(const Burner& burner, double Tout) { return burn(burner, 0, {Tout, 0}); }
    static Result with_fuel(const Burner& burner, double far) { return burn(burner, 255, {0, far}); }
};

TEST_F(Combustion, TheFuelFoundGivesTheTemperatureAskedFor) {
    EXPECT_NEAR(to_temperature({}, 1696.046).far, 0.03, 5e-5);  // NASA CEA
    for (const Burner& burner :
         {Burner{}, {.war = 0.02}, {.SFR = 1.5}, {.WFR = 0.8}, {.war = 0.02, .SFR = 1, .WFR = 0.5}}) {
        for (const double Tout : {700.2, 700.5, 900.0, 1700.0, 2100.0}) {
            const Result found = to_temperature(burner, Tout);
            EXPECT_EQ(found.error, 0);
            EXPECT_NEAR(with_fuel(burner, found.far).Tout, Tout, Tout < 700.3 ? 0.05 : 0.01);
        }
    }
}

TEST_F(Combustion, WaterCoolsMoreThanSteamAndABetterFuelHeatsMore) {
    EXPECT_LT(with_fuel({.SFR = 1}, 0.02).Tout, with_fuel({}, 0.02).Tout - 10);
    EXPECT_LT(with_fuel({.WFR = 1}, 0.02).Tout, with_fuel({.SFR = 1}, 0.02).Tout - 10);

    const auto rise = [](EntholibFlag StandardFuel, double heating_value) {
        return IdealTemperature(StandardFuel, heating_value, FHV, 700, 0, 0, 0, 0.01, 2e6) - 700;
    };
    EXPECT_NEAR(rise(1, FHV) / rise(0, FHV), 1.003, 1e-12);
    EXPECT_NEAR(rise(0, 1.05 * FHV) / rise(0, FHV), 1.05, 0.001);
}

TEST_F(Combustion, SteamAndGasMixAsTheirEnthalpiesSay) {
    // What the steam gives up the gas of 1 + far + war kg takes: IAPWS-IF97 for the steam, and the NASA Glenn
    // coefficients of NASA CEA for air and the products of complete combustion. The steam stays superheated.
    const struct {
        double T1, far, war, p, TSteam, sar, change;
    } mixes[] = {
        {700, 0.03, 0.02, 2e6, 900, 0.1, 31.276},    {800, 0, 0, 4e6, 600, 0.3, -79.820},
        {1000, 0.02, 0.05, 2e6, 700, 0.15, -61.055}, {500, 0, 0.01, 1e6, 1000, 0.05, 46.986},
        {1200, 0.03, 0.03, 3e6, 650, 0.2, -140.635},
    };
    for (const auto& m : mixes) {
        // 1 % is what the steam fit's 6 kJ/kg allows.
        EXPECT_NEAR(TempIncrSteamInjection(m.T1, m.far, m.war, m.p, m.TSteam, m.sar), m.change,
                    0.01 * std::abs(m.change))
            << m.T1;
    }
    EXPECT_EQ(TempIncrSteamInjection(700, 0.03, 0.02, 2e6, 900, 0), 0);
}

TEST_F(Combustion, SteamHotterThanTheTablesWarmsTheAirBeforeTheFlame) {
    // The tables' steam comes at the inlet temperature. Steam at 900 K, 1.5 kg for each of 0.02 kg of fuel, warms
    // dry air at 700 K and 20 bar by 11.663 K; humid air, whose ratios count per kg of humid air, by 11.465 K
    // (IAPWS-IF97 and NASA CEA, as above). The flame then starts from the warmer air.
    const struct { double war, warming; } airs[] = {{0, 11.663}, {0.02, 11.465}};
    for (const auto& a : airs) {
        const Burner steam_of_tables{.war = a.war, .SFR = 1.5, .TSteamB = 0};
        const double flame = IdealTemperature(0, FHV, FHV, 700, a.war, 1.5, 0, 0.02, 2e6);
        EXPECT_EQ(with_fuel(steam_of_tables, 0.02).Tout, flame);

        Burner hot_steam = steam_of_tables;
        hot_steam.TSteamB = 900;
        const double warmer = IdealTemperature(0, FHV, FHV, 700 + a.warming, a.war, 1.5, 0, 0.02, 2e6);
        EXPECT_NEAR(with_fuel(hot_steam, 0.02).Tout, warmer, 0.15) << a.war;
    }

    // Steam colder than its saturation temperature at the burner's pressure is saturated steam.
    const auto with_steam_at = [&](double TSteamB) { return with_fuel({.SFR = 1.5, .TSteamB = TSteamB}, 0.02).Tout; };
    EXPECT_EQ(with_steam_at(400), with_steam_at(TEvaporation(2e6)));
    EXPECT_LT(with_steam_at(400), with_fuel({.SFR = 1.5, .TSteamB = 0}, 0.02).Tout - 3);
}

TEST_F(Combustion, ATemperatureOutOfReachIsAnError) {
    const Result too_hot = to_temperature({}, 3000);
    EXPECT_EQ(too_hot.error, 29);
    EXPECT_NEAR(too_hot.far, 0.07, 0.003);  // a little richer than stoichiometric
    const double Tmax = with_fuel({}, too_hot.far).Tout;
    EXPECT_NEAR(too_hot.Tout, Tmax + 0.1 * (3000 - Tmax), 1e-6);
    EXPECT_NEAR(with_fuel({}, to_temperature({}, Tmax - 5).far).Tout, Tmax - 5, 2);

    EXPECT_EQ(to_temperature({.Design = 0}, 3000).error, 0);
    EXPECT_EQ(to_temperature({.Tin = 300, .war = 0.1, .SFR = 2, .WFR = 1}, 1990).error, 966);
    EXPECT_EQ(to_temperature({.Tin = 300, .war = 0.1, .WFR = 1}, 1990).error, 967);
    EXPECT_EQ(to_temperature({}, 600).far, 1e-20);
}

TEST_F(Combustion, TwoBurnersInARowTakeTheFuelOfOne) {
    const Result first = with_fuel({}, 0.015);
    Result second{.Tout = 1900, .far = 0};
    const auto reheat = [&] {
        AfterBurner(FHV, FHV, first.Tout, first.far, 0, 2e6, 0, 0, 0, 1, 0, 0, &second.far, &second.Tout,
                    &second.error);
    };
    reheat();
    EXPECT_NEAR(second.far, to_temperature({}, 1900).far, 1e-6);
    second.Tout = 3000;
    reheat();
    EXPECT_EQ(second.error, 30);
}

TEST_F(Combustion, AReheatBehindATurbineBurnsWhatTheEnergyBalanceAsks) {
    // Behind a turbine the gas holds so much burnt fuel that air of the tables' coldest would already be hotter
    // once that fuel burnt, except in the last inlet. The total ratio f meets the energy balance
    // (1 + f) h(Tout, f) - (1 + far) h(Tin, far) = (f - far) FHV within 1 %; a clean inlet of 300 to 1050 K meets it
    // within 0.6 to 1.6 % at 3 bar, where the tables' equilibrium dissociates more than complete combustion.
    const struct { double Tin, far; } inlets[] = {{1050, 0.028}, {900, 0.025}, {700, 0.02}, {600, 0.01}};
    constexpr double Tout = 1800, P = 3e5;
    for (const auto& inlet : inlets) {
        SCOPED_TRACE(testing::Message() << inlet.Tin << " K, far " << inlet.far);
        const auto unbalanced = [&](double f) {
            return (1 + f) * hg(Tout, f, 0) - (1 + inlet.far) * hg(inlet.Tin, inlet.far, 0) - (f - inlet.far) * FHV;
        };
        double low = inlet.far, high = 0.1;
        for (int halving = 0; halving < 60; ++halving)
            (unbalanced((low + high) / 2) > 0 ? low : high) = (low + high) / 2;

        double far = 0, T = Tout;
        int32_t error = -1;
        AfterBurner(FHV, FHV, inlet.Tin, inlet.far, 0, P, 0, 0, 0, 1, 0, 0, &far, &T, &error);
        EXPECT_EQ(error, 0);
        EXPECT_NEAR(far / low, 1, 0.01);
        // The enthalpy is one of the state, so two reheats in a row, through 1300 K, take the fuel of one.
        double far_between = 0, T_between = 1300, far_after = 0, T_after = Tout;
        AfterBurner(FHV, FHV, inlet.Tin, inlet.far, 0, P, 0, 0, 0, 1, 0, 0, &far_between, &T_between, &error);
        AfterBurner(FHV, FHV, T_between, far_between, 0, P, 0, 0, 0, 1, 0, 0, &far_after, &T_after, &error);
        EXPECT_NEAR(far_after / far, 1, 1e-4);
        // And the way back, from the fuel to the temperature.
        AfterBurner(FHV, FHV, inlet.Tin, inlet.far, 0, P, 0, 0, 0, 1, 0, 1, &far, &T, &error);
        EXPECT_NEAR(T, Tout, 0.05);
    }
}

TEST_F(Combustion, LinearInterpolationCanBeSwitchedOnAndOff) {
    const auto at = [](double far) { return with_fuel({}, far).Tout; };
    const double chord = (at(0.02) + at(0.028)) / 2;  // two columns of the table
    EXPECT_EQ(SetDTInterpolation(2), 1);
    EXPECT_NEAR(at(0.024), chord, 1e-6);
    SetDTInterpolation(0);
    EXPECT_GT(at(0.024), chord + 1);
}

TEST_F(Combustion, EfficiencyFallsWithLoadingWithoutAJump) {
    double Omegads = 0, Omega = 0, e34ds = 0.99, e34 = 0;
    const auto at_flow = [&](EntholibFlag Design, double W3) {
        BurnerEfficiency(Design, W3, 2e6, 700, 2, &Omegads, &Omega, &e34ds, &e34);
        return e34;
    };
    EXPECT_DOUBLE_EQ(at_flow(1, 10), 0.99);
    // The power law 1 - 0.01 x^2 reaches 0.75 at five times the loading, and 0 at ten times.
    EXPECT_NEAR(at_flow(0, 20), 0.96, 1e-12);
    EXPECT_NEAR(Omega, 2, 1e-12);
    EXPECT_NEAR(at_flow(0, 75), 0.375, 1e-9);
    EXPECT_NEAR(at_flow(0, 100.001), at_flow(0, 99.999), 1e-4);
}

}  // namespace
}  // namespace zuv::test
