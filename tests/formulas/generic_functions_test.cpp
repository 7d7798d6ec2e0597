#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "formulas/ZUV_GenFunction.h"
#include "formulas/formula_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

/// A value in the SI units of formulas, and the same in US units with degrees F.
struct Quantity {
    double si;
    double us;

    Quantity(double ratio) : si(ratio), us(ratio) {}
    Quantity(double in_si, double in_us) : si(in_si), us(in_us) {}
};
// clang-format off
Quantity K(double x)     { return {x, 1.8 * x - 459.67}; }
Quantity dK(double x)    { return {x, 1.8 * x}; }
Quantity kPa(double x)   { return {x, x / 6.894757}; }
Quantity kN(double x)    { return {x, x / 0.00444822}; }
Quantity kg_s(double x)  { return {x, x / 0.453592}; }
Quantity m(double x)     { return {x, x / 0.3048}; }  // also m/s
Quantity m2(double x)    { return {x, x / 0.00064516}; }
Quantity J_kg(double x)  { return {x, x / 2324.444}; }
Quantity J_kgK(double x) { return {x, x / 4184}; }
// clang-format on

struct Case {
    std::string name;
    std::vector<Quantity> arguments;
    Quantity expected;
    double tolerance = 0.003;
};

// From air and steam tables, the standard atmosphere and the relations of a perfect gas with gamma = 1.4.
// clang-format off
const std::vector<Case> cases = {
    {"Enthalpy", {K(1000), 0, 0}, J_kg(747.9e3)},
    {"Entropy", {K(1000), kPa(1013.25), 0, 0}, J_kgK(0.6457)},
    {"Exergy", {K(288.15), kPa(101.325), 0, K(288.15), kPa(1013.25), 0, 0}, J_kg(190455)},
    {"EntrFunc", {K(1000), 0, 0}, 4.433},
    {"IsentrExp", {K(1000), 0, 0}, 1.336},
    {"SpecHeat", {K(1000), 0, 0}, J_kgK(1141)},
    {"Gasconst", {0, 0.03}, J_kgK(292.13)},
    {"TfEnthalpy", {J_kg(747.9e3), 0, 0}, K(1000)},
    {"TfEntropyF", {4.433, 0, 0}, K(1000)},
    {"Viscosity", {K(288.15), 0}, {1.789e-5, 3.7364e-7}, 0.03},
    {"RNI", {K(288.15), kPa(50.6625), 0}, 0.5},
    {"SonicVelocity", {K(288.15), 0.03, 0}, m(342.9)},
    {"SonicVelocity", {K(100), 0, 0}, m(245.6)},
    {"CpDrySteam", {K(573.15), kPa(1000)}, J_kgK(2140), 0.03},
    {"HDrySteam", {K(573.15), kPa(1000)}, J_kg(3051.6e3), 0.01},
    {"TfHDrySteam", {J_kg(3051.6e3), kPa(1000)}, K(573.15), 0.01},
    {"HSatSteam", {K(373.15)}, J_kg(2675.6e3), 0.01},
    {"HLiquH2O", {K(373.15)}, J_kg(419.1e3), 0.01},
    {"PartialP", {kPa(100), 0.02}, kPa(3.115)},
    {"SatH2OPress", {K(323.15), kPa(100)}, kPa(12.35), 0.01},
    {"TEvap", {kPa(101.325)}, K(373.12)},
    {"DTEvap", {K(300), kPa(100), K(300), kPa(100), 0, 0.002}, dK(4.85), 0.05},
    {"ComprExitTemp", {K(288.15), 2, 0.8, 0}, K(366.9)},
    {"ComprWork", {K(288.15), 2, 0.8, 0}, J_kg(79.3e3)},
    {"ComprEff", {K(288.15), kPa(100), K(366.9), kPa(200), 0}, 0.8},
    {"TurbExitTemp", {K(400), J_kg(50e3), 0.9, 0, 0}, K(350.5)},
    {"TurbPqP", {K(400), J_kg(50e3), 0.9, 0, 0}, 1.683},
    {"TurbWork", {K(400), 1.683, 0.9, 0, 0}, J_kg(50e3)},
    {"TurbEff", {K(400), kPa(168.3), K(350.5), kPa(100), 0, 0}, 0.9},
    {"NozzleFg", {kg_s(10), K(300), kPa(300), 3, 0.95, 0, 0}, kN(4.049)},
    {"NozzleArea", {kg_s(10), K(300), kPa(300), 3, 0.95, 0, 0}, m2(0.015038)},
    {"NozzleThrMach", {K(300), kPa(300), 1.5, 0, 0}, 0.7837},
    {"NozzleThrV", {K(300), kPa(300), 3, 0, 0}, m(316.97)},
    {"NozzleThrP", {K(300), kPa(300), 3, 0, 0}, kPa(158.48)},
    {"CDNozzleFg", {kg_s(10), K(400), kPa(1000), 10, 1.6875, 0.9, 0, 0}, kN(6.2347)},
    {"CDNozzleIdealFg", {kg_s(10), K(300), kPa(782.4), kPa(100), 0, 0}, kN(5.176)},
    {"CDNozzleIdealFg", {kg_s(10), K(300), kPa(100), kPa(100), 0, 0}, kN(0)},
    {"TqTs", {1.4, 2}, 1.8, 1e-12},
    {"PqPs", {1.4, 2}, 7.8244, 1e-4},
    {"WqA", {K(300), kPa(100), 1.4, J_kgK(287.05), 0.5}, {174.15, 174.15 / 4.88243}, 1e-4},
    {"AqAsonic", {1.4, 2}, 1.6875, 1e-12},
    {"FgIdCon", {3, 1.4}, 2.8036, 1e-4},
    {"FgIdCon", {1.5, 1.4}, 0.85977, 1e-4},
    {"FgIdConDi", {7.8244, 1.4}, 9.45, 1e-4},
    {"PqPshock", {1.4, 2}, 0.72087, 1e-4},
    {"ComprEffgam", {K(288.15), kPa(100), K(367.04), kPa(200), 1.4}, 0.8, 1e-4},
    {"TurbEffgam", {K(400), kPa(200), K(335.32), kPa(100), 1.4}, 0.9, 1e-4},
    {"Velocity", {kg_s(174.15), m2(1), K(300), kPa(100), 0, 0}, m(169.4)},
    {"StaticTemp", {kg_s(174.15), m2(1), K(300), kPa(100), 0, 0}, K(285.71)},
    {"StaticPress", {kg_s(174.15), m2(1), K(300), kPa(100), 0, 0}, kPa(84.30)},
    {"MachNo", {kg_s(172.5), m2(1), K(300), kPa(100), 0.03, 0}, 0.5},
    {"ReynoldsNo", {K(288.15), kPa(101.325), m(10), m(2), 0, 0}, 1.3695e6, 0.03},
    {"AmbPress", {m(11000)}, kPa(22.632)},
    {"AmbTemp", {m(11000)}, K(216.65)},
    {"WH2OqAir", {50, K(293.15), kPa(101.325)}, 0.00726, 0.01},
    {"IdealBurnerTemp", {K(700), kPa(1000), 0.02}, K(1405), 0.01},
    {"Min", {4, 3}, 3, 0},
    {"Max", {4, 3}, 4, 0},
    {"x1QuadEqu", {1, -3, 2}, 2, 0},
    {"x2QuadEqu", {1, -3, 2}, 1, 0},
    {"IFaGTbxELSEy", {2, 1, 7, 8}, 7, 0},
    {"IFaGTbxELSEy", {1, 1, 7, 8}, 8, 0},
};
// clang-format on

class GenericFunctions : public Formulas {
protected:
    void SetUp() override {
        Formulas::SetUp();
        const FuelReading reading = ReadGasProperties(1);
        ASSERT_EQ(reading.error, Error::none);
        fuel = {reading.FHVNom, reading.FHVNom, reading.StandardFuel};
    }

    static double call(const Case& c, bool SI) {
        composed.units = {.SI = SI, .Kelvin = true, .Rankine = false};
        std::string formula = c.name + "[";
        for (const Quantity& argument : c.arguments)
            formula += format_general(SI ? argument.si : argument.us, 15) + ";";
        formula.back() = ']';
        return value({formula});
    }
};

TEST_F(GenericFunctions, AllGiveTheirValuesInTheFormulasOwnUnits) {
    const UnitSystem model_units{.SI = true, .Kelvin = false, .Rankine = true};
    unit_system = model_units;
    std::set<int> called;
    for (const Case& c : cases) {
        called.insert(FindFunctionIndex(c.name + "["));
        const double si = call(c, true);
        EXPECT_NEAR(si, c.expected.si, c.tolerance * c.expected.si) << c.name;

        // What is left of the deviation in SI units is the same in US units, on the absolute scale.
        const double zero = c.expected.us == K(c.expected.si).us ? -459.67 : 0;
        const double us = si == 0 ? 0 : (c.expected.us - zero) * si / c.expected.si;
        EXPECT_NEAR(call(c, false) - zero, us, 1e-4 * us) << c.name << " in US units";
    }
    EXPECT_EQ(called.size(), 58U);
    EXPECT_EQ(unit_system, model_units);
}

/// The root of a function that changes its sign once between `lower` and `upper`.
double root(double lower, double upper, const std::function<double(double)>& f) {
    const bool rising = f(upper) > f(lower);
    for (int halving = 0; halving < 200; ++halving) {
        const double middle = 0.5 * (lower + upper);
        ((f(middle) > 0) == rising ? upper : lower) = middle;
    }
    return 0.5 * (lower + upper);
}

/// The static state of a real gas that has expanded without loss from rest at T, P (K, Pa) to Ts: the entropy
/// function falls by the logarithm of the pressure ratio, and the enthalpy goes into the velocity.
struct Expanded {
    double Ts, Ps, V, flux, a;
    double XM() const { return V / a; }
};
Expanded expanded(double T, double P, double Ts, Gas gas) {
    const double R = GasConstant(gas);
    const double Ps = P * std::exp(phig(Ts, gas) - phig(T, gas));
    const double V = std::sqrt(2 * (hg(T, gas) - hg(Ts, gas)));
    return {Ts, Ps, V, Ps / (R * Ts) * V, std::sqrt(gamg(Ts, gas) * R * Ts)};
}
Expanded sonic(double T, double P, Gas gas) {
    return expanded(T, P, root(0.6 * T, 0.999 * T, [&](double Ts) { return expanded(T, P, Ts, gas).XM() - 1; }), gas);
}
Expanded at_pressure(double T, double P, double Ps, Gas gas) {
    return expanded(T, P, root(0.2 * T, T, [&](double Ts) { return expanded(T, P, Ts, gas).Ps - Ps; }), gas);
}
/// Where the flow passes `flux` (kg/(s m2)), on the subsonic or the supersonic side.
Expanded with_flux(double T, double P, double flux, bool subsonic, Gas gas) {
    const double Ts_sonic = sonic(T, P, gas).Ts;
    const auto excess = [&](double Ts) { return expanded(T, P, Ts, gas).flux - flux; };
    return expanded(T, P, subsonic ? root(Ts_sonic, 0.9999 * T, excess) : root(0.3 * T, Ts_sonic, excess), gas);
}

/// Total over static temperature of a perfect gas.
double perfect_TqTs(double gamma, double mach) {
    return 1 + (gamma - 1) / 2 * mach * mach;
}

// Every argument has a value of its own, so that a function that reads the wrong one gives the wrong value. Where a
// function only passes its arguments on, the routine that it calls is the reference; otherwise the physics is.
TEST_F(GenericFunctions, EachReadsEveryArgumentInItsPlace) {
    composed.units = {.SI = true, .Kelvin = true, .Rankine = false};
    const Gas gas{.far = 0.03, .war = 0.005};
    constexpr double exact = 1e-9;
    constexpr double searched = 1e-5;

    // A nozzle at 900 K and 350 kPa that passes 12 kg/s with a discharge coefficient of 0.97, and a duct.
    const double W = 12;
    const double T = 900;
    const double P = 350e3;
    const double cd = 0.97;
    const Expanded throat = sonic(T, P, gas);
    const double A8 = W / throat.flux;
    const Expanded unchoked = at_pressure(T, P, P / 1.5, gas);
    const Expanded exit = with_flux(T, P, W / (1.5 * A8), false, gas);
    const Expanded ideal = at_pressure(T, P, 60e3, gas);
    const Expanded duct = with_flux(500, 300e3, 60 / 0.25, true, {.far = 0.03, .war = 0.005});
    ASSERT_GT(exit.Ps, P / 10) << "the divergent nozzle is to be underexpanded";

    const double g = 1.35;
    const double M = 0.6;
    const double Ts41 = 500 / perfect_TqTs(g, M);
    const double Ps41 = 300e3 * std::pow(perfect_TqTs(g, M), -g / (g - 1));
    const double M45 = 2.2;
    const double g45 = 1.3;
    const double ps_55 = SaturatedWaterPressure(95e3, 300);
    // Air at 500 K and 300 kPa gives up what heats water from 290 K to its boiling point at that pressure and
    // evaporates it at the temperature of the mixture and the water's pressure of 150 kPa.
    const double evaporative_cooling = root(0, 100, [](double dt) {
        const double mixture = 500 - dt;
        const double heating = HLiquidWater(std::min(mixture, TEvaporation(300e3))) - HLiquidWater(290);
        return hg(500, air(0.004)) - hg(mixture, air(0.004)) -
               0.01 * (static_cast<double>(heating) + HeatOfEvaporation(mixture, 150e3));
    });

    const struct {
        const char* formula;
        double expected;
        double tolerance;
    } table[] = {
        {"Enthalpy[1100;0.03;0.005]", hg(1100, gas), exact},
        {"Entropy[1100;900;0.03;0.005]", entropy(1100, 900e3, gas), exact},
        {"Exergy[290;95;0.004;1100;900;0.03;0.005]", exergy(290, 95e3, 0.004, 1100, 900e3, gas), exact},
        {"EntrFunc[1100;0.03;0.005]", phig(1100, gas), exact},
        {"IsentrExp[1100;0.03;0.005]", gamg(1100, gas), exact},
        {"SpecHeat[1100;0.03;0.005]", cpg(1100, gas), exact},
        {"Gasconst[0.03;0.005]", GasConstant(gas), exact},
        {"TfEnthalpy[800000;0.03;0.005]", t_from_h(800000, gas), exact},
        {"TfEntropyF[4.2;0.03;0.005]", t_from_phi(4.2, gas), exact},
        {"Viscosity[1100;0.03]", viscosity(1100, 0.03), exact},
        {"RNI[400;250;0.03]", rni(400, 250e3, 0.03), exact},
        {"SonicVelocity[400;0.005;0.03]", std::sqrt(gamg(400, gas) * GasConstant(gas) * 400), exact},
        {"CpDrySteam[600;1500]", CPDrySteam(600, 1.5e6), exact},
        {"HDrySteam[600;1500]", static_cast<double>(HDrySteam(600, 1.5e6)), exact},
        {"TfHDrySteam[3100000;1500]", t_from_h_DrySteam(3.1e6, 1.5e6), exact},
        {"HSatSteam[400]", HSatSteam(400), exact},
        {"HLiquH2O[350]", static_cast<double>(HLiquidWater(350)), exact},
        {"PartialP[250;0.02]", PartialP(250e3, 0.02) / 1000, exact},
        {"SatH2OPress[330;250]", SaturatedWaterPressure(250e3, 330) / 1000, exact},
        // Above 1 bar, where the saturation temperature depends on the pressure.
        {"TEvap[500]", TEvaporation(500e3), exact},
        {"DTEvap[500;300;290;150;0.004;0.01]", evaporative_cooling, searched},
        {"ComprExitTemp[290;4;0.85;0.006]", compression(false, 290, air(0.006), 4, 0.85).t2, exact},
        {"ComprWork[290;4;0.85;0.006]", compression(false, 290, air(0.006), 4, 0.85).dh, exact},
        {"ComprEff[290;100;480;400;0.006]", CompressorAnalysis(290, 480, 100e3, 400e3, 0.006).e_is, exact},
        {"TurbExitTemp[1300;300000;0.88;0.03;0.005]", expansion(false, 1300, gas, 300000, 0.88).t2, exact},
        {"TurbPqP[1300;300000;0.88;0.03;0.005]", expansion(false, 1300, gas, 300000, 0.88).pqp, exact},
        {"TurbWork[1300;3.5;0.88;0.03;0.005]", power_turbine(false, 1300, gas, 3.5, 0.88).dh, exact},
        {"TurbEff[1300;1400;1000;400;0.03;0.005]", TurbineAnalysis(1300, 1000, 1400e3, 400e3, gas).e_is, exact},
        // Gross thrust is momentum plus the pressure excess over the geometric area; kN.
        {"NozzleFg[12;900;350;3;0.97;0.03;0.005]", (W * throat.V + A8 / cd * (throat.Ps - P / 3)) / 1000, searched},
        {"NozzleArea[12;900;350;1.5;0.97;0.03;0.005]", W / unchoked.flux / cd, searched},
        {"NozzleThrMach[900;350;1.5;0.03;0.005]", unchoked.XM(), searched},
        {"NozzleThrV[900;350;1.5;0.03;0.005]", unchoked.V, searched},
        {"NozzleThrP[900;350;3;0.03;0.005]", throat.Ps / 1000, searched},
        {"CDNozzleFg[12;900;350;10;1.5;0.97;0.03;0.005]", (W * exit.V + 1.5 * A8 / 0.97 * (exit.Ps - P / 10)) / 1000,
         searched},
        {"CDNozzleIdealFg[12;900;350;60;0.03;0.005]", W * ideal.V / 1000, searched},
        {"TqTs[1.35;0.7]", 1 + 0.175 * 0.49, exact},
        {"PqPs[1.35;0.7]", std::pow(1 + 0.175 * 0.49, 1.35 / 0.35), exact},
        // Density times velocity, from the static state of a perfect gas of R = 290 J/(kg K).
        {"WqA[500;300;1.35;290;0.6]", Ps41 / (290 * Ts41) * M * std::sqrt(g * 290 * Ts41), exact},
        {"AqAsonic[1.35;0.6]", std::pow(2 / (g + 1) * perfect_TqTs(g, M), (g + 1) / (2 * (g - 1))) / M, exact},
        // Choked, the throat is at the critical pressure and moves at the speed of sound: rho V^2 = g Ps.
        {"FgIdCon[3;1.3]", 3 * std::pow(2 / 2.3, 1.3 / 0.3) * 2.3 - 1, exact},
        // The critical mass flux times the velocity of the full expansion, over the ambient pressure.
        {"FgIdConDi[4;1.3]",
         4 * std::sqrt(1.3) * std::pow(2 / 2.3, 2.3 / 0.6) * std::sqrt(2 * 1.3 / 0.3 * (1 - std::pow(0.25, 0.3 / 1.3))),
         exact},
        // Rankine-Hugoniot.
        {"PqPshock[1.3;2.2]",
         std::pow((g45 + 1) / 2 * M45 * M45 / perfect_TqTs(g45, M45), g45 / (g45 - 1)) *
             std::pow(2 * g45 / (g45 + 1) * M45 * M45 - (g45 - 1) / (g45 + 1), -1 / (g45 - 1)),
         exact},
        {"ComprEffgam[290;100;480;400;1.38]", (std::pow(4.0, 0.38 / 1.38) - 1) / (480 / 290.0 - 1), exact},
        {"TurbEffgam[1300;1400;1000;400;1.31]", (1 - 1000 / 1300.0) / (1 - std::pow(400 / 1400.0, 0.31 / 1.31)), exact},
        {"Velocity[60;0.25;500;300;0.005;0.03]", duct.V, searched},
        {"StaticTemp[60;0.25;500;300;0.005;0.03]", duct.Ts, searched},
        {"StaticPress[60;0.25;500;300;0.005;0.03]", duct.Ps / 1000, searched},
        {"MachNo[60;0.25;500;300;0.005;0.03]", duct.XM(), searched},
        {"ReynoldsNo[400;250;120;0.3;0.03;0.005]", 250e3 / (GasConstant(gas) * 400) * 0.3 * 120 / viscosity(400, 0.03),
         exact},
        // The standard atmosphere: 6.5 K/km from 288.15 K and 101.325 kPa.
        {"AmbPress[5000]", 101.325 * std::pow(1 - 0.0065 * 5000 / 288.15, 9.80665 / (287.05287 * 0.0065)), searched},
        {"AmbTemp[5000]", 288.15 - 32.5, searched},
        // Moles of vapour over moles of dry air, times the ratio of their molar masses.
        {"WH2OqAir[60;300;95]", 0.622 * 0.6 * ps_55 / (95e3 - 0.6 * ps_55), exact},
        {"IdealBurnerTemp[700;1500;0.025]", IdealTemperature(fuel, 700, 0, 0, 0, 0.025, 1500e3), exact},
        {"Min[5;3]", 3, 0},
        {"Min[3;5]", 3, 0},
        {"Max[5;3]", 5, 0},
        {"Max[3;5]", 5, 0},
        // 2 x^2 - 7 x + 3 = (2 x - 1)(x - 3)
        {"x1QuadEqu[2;-7;3]", 3, exact},
        {"x2QuadEqu[2;-7;3]", 0.5, exact},
        {"IFaGTbxELSEy[2;1;7;8]", 7, 0},
        {"IFaGTbxELSEy[1;2;7;8]", 8, 0},
    };
    std::set<int> called;
    for (const auto& c : table) {
        called.insert(FindFunctionIndex(c.formula));
        EXPECT_NEAR(value({c.formula}), c.expected, c.tolerance * std::abs(c.expected)) << c.formula;
    }
    EXPECT_EQ(called.size(), 58U);
}

TEST_F(GenericFunctions, AFaultOnTheWayIsNotComputable) {
    for (const char* formula :
         {"x1QuadEqu[1;0;1]", "x2QuadEqu[0;1;1]", "PqPs[1;0.5]", "PqPshock[1.4;0]", "ComprEffgam[0;100;400;200;1.4]",
          "NozzleThrP[300;300;0;0;0]", "NozzleArea[10;300;300;3;0;0;0]", "CDNozzleIdealFg[10;300;100;0;0;0]"}) {
        EXPECT_EQ(value({formula}), NotFound) << formula;
    }
}

TEST_F(GenericFunctions, AreDescribedInTheFormulasOwnUnits) {
    composed.units = {.SI = false, .Kelvin = true, .Rankine = false};
    for (int n = 1; n <= NumberOfGenFunctions; ++n) InitializeGenFunction(n);
    EXPECT_TRUE(unit_system.SI);

    EXPECT_EQ(AGenFunction[1].Description, "Enthalpy [BTU/lb]");
    EXPECT_EQ(AGenFunction[1].ParaName[1], "Temperature [F]");
    EXPECT_EQ(AGenFunction[25].Name, " ");
    for (const TGenFunction& slot : AGenFunction) {
        for (int i = 1; i <= maxGenFunctionParameters; ++i) {
            const bool labelled = !slot.ParaName[i].empty() && slot.ParaName[i] != "Undefined";
            EXPECT_EQ(labelled, i <= slot.NoOfParameters) << slot.Name;
        }
    }
}

}  // namespace
}  // namespace zuv::test
