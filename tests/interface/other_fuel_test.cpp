// A fuel other than the standard one: its heating value comes from its own tables, and it burns by that.

#include <cstdio>
#include <sstream>

#include "interface/host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

constexpr double burner_efficiency = 0.9995;

/// The standard gas file with every rise of its combustion tables 10 % lower: a weaker fuel.
std::string weaker_fuel() {
    std::istringstream standard(sample_file("Standard.prp"));
    std::string text;
    std::string line;
    double inlet = 0;
    // The three property sections of 52 rows each follow the header.
    for (int number = 1; std::getline(standard, line); ++number) {
        if (number > 1 + 3 * 52) {
            const double far = std::stod(line.substr(15, 10));
            const double T = std::stod(line.substr(27, 10));
            if (far == 0) inlet = T;
            char cell[16];
            std::snprintf(cell, sizeof cell, "%10.2f", inlet + 0.9 * (T - inlet));
            line = line.substr(0, 27) + cell;
        }
        text += line + '\n';
    }
    return text;
}

class OtherFuel : public Host {
protected:
    void SetUp() override { folder.write("Weak.prp", weaker_fuel()); }

    /// The sample engine's design point with the first fuel of `fuel_list`, given the heating value `FHV` in MJ/kg.
    DesignPoint design_with(const char* fuel_list, double FHV) const {
        folder.write("Fuels.fpx", fuel_list);
        restore_model();
        set_inputs({{"FHV", FHV}});
        EXPECT_EQ(init(), 0);
        return design_point();
    }
};

/// The burner's rise of enthalpy over the heat that its fuel releases. The air is dry.
double burner_balance(const DesignPoint& p, double FHV) {
    const double W31 = p[ds::W4] - p[ds::WF];
    const double rise = p[ds::W4] * hg(p[ds::T4], {.far = p[ds::WF] / W31}) - W31 * hg(p[ds::T3], air(0));
    return rise / (p[ds::WF] * FHV * 1e6 * burner_efficiency);
}

TEST_F(OtherFuel, BurnsByTheHeatingValueThatItsTablesGive) {
    ASSERT_EQ(ReadGasProperties(1).error, Error::none);
    const struct {
        const char* fuel_list;
        double FHV;  ///< MJ/kg
    } fuels[] = {
        {"Kerosene$Standard.prp\n", 42.9},
        {"Kerosene$Standard.prp\n", 47.19},
        {"Weak$Weak.prp\n", 38.61},
        {"Weak$Weak.prp\n", 42.9},
    };
    for (const auto& each : fuels) {
        SCOPED_TRACE(testing::Message() << each.fuel_list << each.FHV);
        const DesignPoint point = design_with(each.fuel_list, each.FHV);
        ASSERT_EQ(point.status, 0);
        EXPECT_NEAR(point[ds::T4], 1620, 1e-3);
        // The gas of the tables is in equilibrium, so its rise holds less than all the heat; the method's factor for
        // a heating value other than that of the tables keeps it within 1 %.
        const double balance = burner_balance(point, each.FHV);
        EXPECT_LT(balance, 1);
        EXPECT_GT(balance, 0.99);
    }
}

TEST_F(OtherFuel, BurnsWithoutTheStandardFuelsFactor) {
    const DesignPoint standard = design_with("Generic$Standard.prp\n", 42.9);
    const DesignPoint other = design_with("Kerosene$Standard.prp\n", 42.9);
    ASSERT_EQ(standard.status, 0);
    ASSERT_EQ(other.status, 0);
    // The standard fuel's rise counts 0.3 % higher. Without that, the same rise takes 0.3 % more fuel where the rise
    // grows in proportion to the fuel, and more where it grows less, as here where cp rises with the temperature.
    EXPECT_GT(other[ds::WF] / standard[ds::WF], 1.003);
    EXPECT_LT(other[ds::WF] / standard[ds::WF], 1.004);
}

}  // namespace
}  // namespace zuv::test
