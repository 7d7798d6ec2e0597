/*
 * Generates small fuel property files from simple formulas, reads them through the fuel list and
 * compares the interpolated gas properties, flame temperatures and heating value with hand
 * calculations. The tables that a reading fills are shared by the property functions, so each test
 * reads its file before it asks for values. Faulty files are made by changing one count or a few
 * characters of a sound one, and must be refused at a known row.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "common/scratch_folder.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv {
namespace {

/// A property file that can be followed by hand: cp is 1 kJ/(kg K), plus 0.1 for each block before, and each
/// combustion table rises by 30000 K per unit of fuel-air ratio, less 1000 K for each table before.
struct SmallFile {
    // The short form gives just the two fuel-air ratios of the property blocks. The long form
    // names its values and can also set the humidities.
    std::string header = "0.0 0.05";
    int humidities = 3;
    int tables = 9;
    int temperatures = 3;
    int pressures = 2;
    int inlet_temperatures = 2;
    int fars = 2;

    // Blocks come in pairs for each humidity, the lower fuel-air ratio first. With the default
    // counts there are 6 blocks of 3 rows and 9 tables of 8 rows, 90 rows below the header.
    std::string text() const {
        std::string result = header + "\n";
        const auto add = [&](const char* format, auto... values) {
            // The longest row takes 13 + 5 * 12 characters and a line end, 74 in all.
            char row[100];
            std::snprintf(row, sizeof row, format, values...);
            result += row;
        };
        for (int block = 0; block < 2 * humidities; ++block) {
            const double cp = 1 + 0.1 * block;
            for (int row = 1; row <= temperatures; ++row) {
                add("%13.2f%12.4f%12.4f%12.4f%12.4f%12.4f\n", 200.0 * row, 1.4, cp, 29.0, cp * 200 * row, 1.0 * row);
            }
        }
        for (int table = 0; table < tables; ++table) {
            for (int p = 1; p <= pressures; ++p) {
                for (int t = 1; t <= inlet_temperatures; ++t) {
                    for (int f = 0; f < fars; ++f) {
                        add("%13.2f%12.4f%12.2f\n", 1.0 * p, 0.02 * f, 300.0 * t + (30000 - 1000 * table) * 0.02 * f);
                    }
                }
            }
        }
        return result;
    }
};

class FuelFiles : public testing::Test {
protected:
    // Clears the tables first, so that no value from an earlier file can satisfy a check after a
    // failed reading. The list holds one fuel, as name and file parted by a dollar sign, and 1
    // selects it.
    FuelReading read(const std::string& text) {
        clear_gas_tables();
        folder.write("Fuels.fpx", "Small$small.prp\n");
        folder.write("small.prp", text);
        return ReadGasProperties(1);
    }
    // Equal heating values leave the temperature rise of the tables unscaled. The fuel-air ratio
    // is 0.01, and 150000 Pa lies between the file's pressures of 1 and 2 bar.
    static double flame(double war, double sfr, double wfr) {
        return IdealTemperature({.FHV = 1, .FHVnom = 1}, 400, war, sfr, wfr, 0.01, 150000);
    }

    test::ScratchFolder folder;
};

TEST_F(FuelFiles, TheShortFormHasFixedHumiditiesAndNineTables) {
    ASSERT_EQ(read(SmallFile{}.text() + "\n  \n").error, Error::none);
    EXPECT_NEAR(cpg(300, {0.025, 0}), 1050, 1e-9);
    EXPECT_NEAR(cpg(300, {0.05, 0.10}), 1500, 1e-9);
    // Enthalpy counts from 298.15 K, so 1000 K at a cp of 1200 J/(kg K) makes 1200000 J/kg,
    // although the file ends at 600 K.
    EXPECT_NEAR(hg(1298.15, air(0.03)), 1200000, 1e-6);
    EXPECT_NEAR(flame(0, 0, 0), 700, 1e-9);
    // With as much water as fuel the expected rise is that at 0.02, twice the ratio passed in,
    // from the second table. Steam at the highest humidity uses the ninth, at 30000 - 8000.
    EXPECT_NEAR(flame(0, 0, 1), 400 + 0.02 * 29000, 1e-9);
    EXPECT_NEAR(flame(0.10, 1, 0), 400 + 0.02 * 22000, 1e-9);
}

TEST_F(FuelFiles, HumidityFollowsAParabolaOrOnRequestStraightLines) {
    read(SmallFile{}.text());
    // Through 1000, 1200 and 1400 at 0, 0.03 and 0.10.
    EXPECT_NEAR(cpg(300, air(0.015)), 1108.571, 1e-3);
    // The switch acts on tables that have already been read.
    SetDTInterpolation(true);
    EXPECT_NEAR(cpg(300, air(0.015)), 1100, 1e-9);
    EXPECT_NEAR(cpg(300, air(0.065)), 1300, 1e-9);
}

TEST_F(FuelFiles, OneHumidityIsExtendedAlongAStraightLine) {
    // A second humidity equal to the first, or zero, counts as absent. Between 0 and 0.02 the cp
    // rises from 1000 to 1200, hence 1400 at 0.04. There are four tables for each humidity, so the
    // slope falls from 30000 to 26000, hence 22000.
    for (const std::string war2 : {"0.02", "0"}) {
        const SmallFile file{
            .header = "far2=0.05 far1=0 war1=0.02 wqf=1 sqf=1 Ts=0 war2=" + war2, .humidities = 2, .tables = 8};
        ASSERT_EQ(read(file.text()).error, Error::none);
        EXPECT_NEAR(cpg(300, air(0.04)), 1400, 1e-9);
        EXPECT_NEAR(flame(0.04, 0, 0), 400 + 0.01 * 22000, 1e-9);
    }
}

TEST_F(FuelFiles, AFaultyFileFailsAtItsLine) {
    const std::string sound = SmallFile{}.text();
    // Below the header, rows are counted from 1 without it. The property blocks take 18 rows, so a
    // fifth pressure starts at 18 + 4 * 4 + 1 = 35, and a 21st fuel-air ratio is at 18 + 21 = 39.
    // A file that ends early fails at the first row it lacks.
    const struct {
        const char* fault;
        std::string text;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"header", SmallFile{.header = "0.0 x"}.text(), 1},
        {"far2 without digits", SmallFile{.header = "far1=0 far2= 0.05 war1=0.03 war2=0.1", .tables = 12}.text(), 1},
        {"invalid property", test::replaced(sound, "1.2000", "1.2o00"), 7},
        {"invalid temperature", test::replaced(sound, "880.00", "88 .00"), 28},
        {"cut within a line", sound.substr(0, sound.size() - 3), 90},
        {"last row missing", sound.substr(0, sound.rfind('\n', sound.size() - 2)), 90},
        {"table missing", SmallFile{.tables = 8}.text(), 83},
        {"27 temperatures", SmallFile{.temperatures = 27}.text(), 27},
        {"5 pressures", SmallFile{.pressures = 5}.text(), 35},
        {"11 inlet temperatures", SmallFile{.inlet_temperatures = 11}.text(), 39},
        {"21 fuel-air ratios", SmallFile{.fars = 21}.text(), 39},
    };
    for (const auto& c : cases) {
        const FuelReading reading = read(c.text);
        EXPECT_EQ(reading.error, Error::unreadable_file) << c.fault;
        EXPECT_EQ(reading.line, c.line) << c.fault;
    }
}

TEST_F(FuelFiles, OnlyGenericFromItsOwnFileIsTheStandardFuel) {
    folder.write("Fuels.fpx", "Generic  $Standard.prp\nKerosene$Standard.prp\n");
    EXPECT_TRUE(ReadGasProperties(1).StandardFuel);
    EXPECT_EQ(ReadGasProperties(1).FHVNom, 43124000);
    EXPECT_FALSE(ReadGasProperties(2).StandardFuel);
    // Under another name the same file has its heating value worked out from the tables, which
    // comes within 0.05 % of the standard one.
    EXPECT_NEAR(ReadGasProperties(2).FHVNom, 43124000, 20000);
}

TEST_F(FuelFiles, AnotherFuelReleasesTheHeatOfALeanFlameOfItsTables) {
    // Air of 298.15 K burnt at a fuel-air ratio of 0.02 rises by 600 K to 898.15 K, into a gas whose cp is that of air,
    // 1 kJ/(kg K), raised by 0.4 of the 0.1 more that the gas of ratio 0.05 has. The method adds 0.06281 %.
    const FuelReading reading = read(SmallFile{.temperatures = 5}.text());
    // Five temperatures take the properties to 1000 K, beyond the flame's 898.15 K.
    ASSERT_EQ(reading.error, Error::none);
    EXPECT_FALSE(reading.StandardFuel);
    // One kilogram of fuel makes 1 + 1 / 0.02 = 51 kg of gas, so the heat is 1040 * 600 * 51 =
    // 31.824 MJ before the method's addition.
    EXPECT_NEAR(reading.FHVNom, 1040.0 * 600 * (1 + 1 / 0.02) * 1.0006281, 1e-3);
}

}  // namespace
}  // namespace zuv
