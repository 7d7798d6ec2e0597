// Writes the fuel list and the gas-property file of the standard fuel.

#include <array>
#include <string>
#include <vector>

#include "common/output.h"
#include "gas/flame.h"
#include "gas/mixture.h"

namespace zuv::tools {
namespace {

// Properties are read linearly in far, so the second column lies where it spreads the error over far 0 to 0.05.
constexpr std::array property_fars = {0.0, 0.042};
constexpr std::array wars = {0.0, 0.03, 0.1};
constexpr double property_temperatures[] = {200,  250,  298.15, 350,  400,  460,  520,  580,  640,
                                            700,  770,  840,    920,  1000, 1090, 1180, 1280, 1390,
                                            1510, 1640, 1780,   1930, 2090, 2260, 2500, 2800};

constexpr double pressures_in_bar[] = {0.5, 2, 8, 40};
// Whole numbers: the reader rounds them.
constexpr double inlet_temperatures[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
// Densest about the stoichiometric ratio, 0.0682, where the flame temperature peaks.
constexpr double flame_fars[] = {0,      0.005,  0.012, 0.02,  0.028, 0.036,  0.043, 0.049, 0.054, 0.058,
                                 0.0615, 0.0645, 0.067, 0.069, 0.071, 0.0735, 0.077, 0.082, 0.09,  0.1};

// With injection the library both shifts the far axis of a table by the injected mass and interpolates towards the
// table's ratio, which counts the injection twice. So the tables hold the effect of the `exact` ratios, stretched
// to the far larger `stated` ones. The cells are not temperatures of any real flame.
struct Injection {
    double exact;   ///< the ratio to the fuel at which the library gives the true flame temperature
    double stated;  ///< the ratio in the header

    constexpr double stretch() const { return stated / exact; }
};
constexpr Injection water = {.exact = 1, .stated = 6.5};
constexpr Injection steam = {.exact = 2, .stated = 12};

/// The gas constant with which the library turns the file's entropy into the entropy function, J/(mol K).
constexpr double Ru_of_library = 8.31441;

/// "Ts=0" says that the steam enters at the inlet temperature of each row.
std::string header() {
    return "far1=" + field(property_fars[0], 3, 1) + " far2=" + field(property_fars[1], 5, 3) +
           " war1=" + field(wars[1], 4, 2) + " war2=" + field(wars[2], 4, 2) + " wqf=" + field(water.stated, 3, 1) +
           " sqf=" + field(steam.stated, 4, 1) + " Tf=" + field(t_standard, 6, 2) + " Tw=" + field(t_standard, 6, 2) +
           " Ts=0\n";
}

/// Rows of T, gamma, cp, molar mass, h and s, per kg of mixture and in kJ; h and s are zero at the standard
/// temperature.
std::string property_block(double far, double war) {
    const PerSpecies moles = burnt_gas(far, war);
    const MixtureState standard = mixture_state(moles, t_standard);
    std::string text;
    for (const double T : property_temperatures) {
        const MixtureState gas = mixture_state(moles, T);
        const double grams = 1000 * gas.mass;
        text += field(T, 13, 2) + field(gas.cp / (gas.cp - gas.moles * Ru), 12, 6) + field(gas.cp / grams, 12, 6) +
                field(grams / gas.moles, 12, 6) + field((gas.h - standard.h) / grams, 12, 4) +
                field((gas.s - standard.s) / grams * Ru_of_library / Ru, 12, 7) + '\n';
    }
    return text;
}

/// The four combustion tables of one humidity: no injection, water, steam, and both.
struct CombustionTables {
    std::string plain, with_water, with_steam, with_both;

    void add_rows(double bar, double Tin, double far, double war) {
        const auto flame = [&](double wfr, double sfr) {
            return flame_temperature({.Tin = Tin, .far = far, .war = war, .wfr = wfr, .sfr = sfr}, bar * 1e5);
        };
        const auto row = [&](double injected, double T) {
            return field(bar, 13, 2) + field(far * (1 + injected), 12, 4) + field(T, 12, 2) + '\n';
        };
        const double T = flame(0, 0);
        const double by_water = flame(water.exact, 0) - T;
        const double by_steam = flame(0, steam.exact) - T;
        const double by_interaction = flame(water.exact, steam.exact) - T - by_water - by_steam;

        plain += row(0, T);
        with_water += row(water.exact, T + water.stretch() * by_water);
        with_steam += row(steam.exact, T + steam.stretch() * by_steam);
        with_both += row(water.exact + steam.exact, T + water.stretch() * by_water + steam.stretch() * by_steam +
                                                        water.stretch() * steam.stretch() * by_interaction);
    }
};

std::string combustion_tables(double war) {
    CombustionTables tables;
    for (const double bar : pressures_in_bar)
        for (const double Tin : inlet_temperatures)
            for (const double far : flame_fars) tables.add_rows(bar, Tin, far, war);
    return tables.plain + tables.with_water + tables.with_steam + tables.with_both;
}

std::vector<DataFile> gas_files() {
    std::string text = header();
    for (const double war : wars)
        for (const double far : property_fars) text += property_block(far, war);
    for (const double war : wars) text += combustion_tables(war);
    return {{"Fuels.fpx", "Generic$Standard.prp\n"}, {"Standard.prp", text}};
}

}  // namespace
}  // namespace zuv::tools

int main(int argc, char** argv) {
    return zuv::tools::run_generator(argc, argv, zuv::tools::gas_files);
}
