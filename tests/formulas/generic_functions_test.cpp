#include <cmath>
#include <set>
#include <vector>

#include "formulas/ZUV_GenFunction.h"
#include "formulas/formula_fixture.h"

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
