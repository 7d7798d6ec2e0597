// Loads both libraries and calls every export, once for each kind of host, then prints the results so that
// platforms can be compared. It runs in a disposable folder with the libraries and the sample data, and with
// nobody to answer a box.

#include <algorithm>
#include <cmath>
#include <fstream>

#include "ZUVlib.h"
#include "session.h"

#define ZUVLIB(name, ...) session.call<decltype(name)>(#name, 0, {__VA_ARGS__})
#define ENTHOLIB(ordinal, name, ...) session.call<decltype(name)>(#name, ordinal, {__VA_ARGS__})

namespace zuv::test {
namespace {

constexpr Habits plain{"plain", {}, 0};
constexpr Habits trapping{"traps on", {0x1372, 0x1900}, 4};
constexpr Habits narrow{"traps on, 53-bit x87", {0x0272, 0x1900}, 8};
constexpr Habits misaligned{"misaligned", {}, 12};
constexpr Habits contrary{"every trap on, 24-bit x87, rounding up, flush to zero", {0x0840, 0xC040}, 4};

constexpr std::size_t status = 1;

/// Marks the results of the design iteration. It perturbs its Jacobian by amounts drawn from a generator that starts
/// from the clock, so they vary within its tolerance from one run to the next.
constexpr const char* matched = "/matched";
constexpr double iteration_tolerance = 1e-4;

std::vector<Call> run_engine(const Habits& habits) {
    Session session("ZUVlib", habits);
    require(ZUVLIB(init_Interface)[status] == 0, "no engine case");
    // The matched design point comes first, so that the maps are scaled to one that the arithmetic alone decides.
    for (const double measured : {1, 0}) {
        ZUVLIB(Set_TestData_DS, measured * 95, 140, measured * 1.04, 1620, 0, 1.1, measured * 1700, 8.5, measured * 795,
               0.86, 0, 2.9, 0, 3, 0, 0.86, 0, 0.87, 0, 0.89, 0, 0.905, 0, 0.97, 0, 0, 0, 0.99, 0, 10);
        ZUVLIB(SetPar_DS, 0.99, 0.985, 0.9995, 0.06, 0.04, 0.015, 0.01, 60, 0.995, 0.997, 0.955, 0.985, 0.99, 0.99,
               0.99, 0.7, 0.3);
        ZUVLIB(SetFmea_DS);
        ZUVLIB(DS_Calculate);
        require(ZUVLIB(GetResult_DS)[status] == 0, "no design point");
        if (measured != 0) session.calls.back().name += matched;
    }
    ZUVLIB(prepare_OD);
    ZUVLIB(SetPar_OD);
    for (const double P3 : {1700, 1400, 1100, 800}) {
        ZUVLIB(OD_Calculate, 70, 288, 70, P3);
        require(ZUVLIB(GetResult_OD)[status] == 0, "no off-design point");
    }
    const std::vector<Call> sound_calls = session.calls;

    ZUVLIB(Set_TestData_DS);  // all zeros, which the arithmetic cannot bear
    ZUVLIB(DS_Calculate);
    require(ZUVLIB(GetResult_DS)[status] == 1, "an engine without flow has a design point");
    ZUVLIB(FreeCreated);
    return sound_calls;
}

std::vector<Call> run_properties(const Habits& habits) {
    Session session("Entholib", habits);
    const double FHV = ENTHOLIB(51, ReadGasProperties, 1)[1];
    require(FHV > 4e7, "no fuel");
    session.quiet = false;
    const double H = ENTHOLIB(45, hg, 900, 0.02, 0.01)[0];
    const double PHI = ENTHOLIB(47, phig, 900, 0.02, 0.01)[0];
    for (const double flag : {0, 1}) {
        require(ENTHOLIB(52, SetDTInterpolation, flag)[0] == 1, "SetDTInterpolation is not true");
        ENTHOLIB(2, BleedRecirculationError, 1 + flag, 2, 290, 100, 2000, 0, 0, 50, 9e4, 0, 50, 9e4, 0, 1, 1e5);
        ENTHOLIB(3, BurnerEfficiency, flag, 40, 2e6, 750, 1.6, 1e-3, 0, 0.999);
        ENTHOLIB(4, static_conditions, 50, 0.3, 3e5, 900, H, PHI, 0.02, 0.01);
        ENTHOLIB(5, P_required, 50, 0.02, 0.01, 900, 1e5, 0.3);
        ENTHOLIB(6, rayleigh, 50, 0.2, 3e5, 900, 0.02, 0.01, 51, 0.04, 0, 1600);
        ENTHOLIB(7, con_di_nozzle, flag, 50, 900, 3e5, 0.02, 0.01, 1.3, 1e5, 0, 0, 0.125);
        ENTHOLIB(8, shock, 900, 650, 3e5, 8e4, 750, 0.02, 0.01);
        ENTHOLIB(9, convergent_nozzle, H, 900, 3e5, 0.02, 0.01, 1e5);
        ENTHOLIB(10, DischargeCoefficient, flag, flag, 1, 1, 2.5, 0.25, 12, 0.97, 0.5, 0, 12, 0.5, 0.95);
        ENTHOLIB(11, MixCoolingAir, 50, 0.02, 0.01, 5, 0, 0.01);
        ENTHOLIB(12, power_turbine, flag, 1200, 0.02, 0.01, 3, 0.9);
        ENTHOLIB(13, expansion, flag, 1500, 0.02, 0.01, 4e5, 0.9);
        ENTHOLIB(14, BleedTandP, 400, 3e5, 0.01, 2e5, 0.86);
        ENTHOLIB(15, TurbineAnalysis, 1500, 1180, 2e6, 6e5, 0.02, 0.01);
        ENTHOLIB(16, CompressorAnalysis, 288, 600, 1e5, 1e6, 0.01);
        ENTHOLIB(17, DeltaComprEffHqTconst, 288, 0, 0.01, -2, 0.86, 8);
        ENTHOLIB(18, CoreAndBypassInletPressure, 1e5, 9.8e4, 1.1, 0.5);
        ENTHOLIB(19, PowerGenIntake, 9.5e4, 300, 60, 0.01);
        ENTHOLIB(20, TestbedIntake, 295, 9.9e4, 1e5, 60);
        ENTHOLIB(21, intake, 5000, 0.8, 5, 40, flag, 0);
        ENTHOLIB(22, rni, 250, 5e4, 0.02);
        ENTHOLIB(23, viscosity, 900, 0.02);
        ENTHOLIB(24, AfterBurner, FHV, FHV, 900, 0.02, 0.01, 3e5, 0, 0, 0, 1, 1, flag, 0.045, 1800);
        ENTHOLIB(25, CombustionChamber, FHV, FHV, 750, 2e6, 0.01, 0, 0, 0, 1, 1, flag, 1600, 0.025);
        ENTHOLIB(26, TempIncrSteamInjection, 900, 0.02, 0.01, 2e6, 600, 0.03);
        ENTHOLIB(27, IdealTemperature, flag, FHV, FHV, 750, 0.01, 0, 0, 0.025, 2e6);
        ENTHOLIB(28, EKW, FHV, 1600);
        ENTHOLIB(29, WetCompression, 288, 1e5, 0.01, 0.01, 8e5, 0.9, 1e-4);
        ENTHOLIB(30, compression, flag, 288, 0, 0.01, 10, 0.86);
        ENTHOLIB(31, Fogging, 305, 1e5, 0.005, 90, 290);
        ENTHOLIB(32, SaturatedWaterPressure, 1e5, 300);
        ENTHOLIB(33, dtEvaporation, 305, 1e5, 290, 2000, 0.005, 0.003);
        ENTHOLIB(34, PartialP, 1e5, 0.01);
        ENTHOLIB(35, HSatSteam, 450);
        ENTHOLIB(36, t_from_h_DrySteam, 3.1e6, 1e6);
        ENTHOLIB(37, CPDrySteam, 700, 1e6);
        ENTHOLIB(38, HeatOfEvaporation, 373, 1e5);
        ENTHOLIB(39, HDrySteam, 700, 1e6);
        ENTHOLIB(40, HLiquidWater, 350);
        ENTHOLIB(41, TEvaporation, 1e6);
        ENTHOLIB(42, exergy, 288, 1e5, 0.01, 900, 3e5, 0.02, 0.01);
        ENTHOLIB(43, t_from_phi, PHI, 0.02, 0.01);
        ENTHOLIB(44, t_from_h, H, 0.02, 0.01);
        ENTHOLIB(46, entropy, 900, 3e5, 0.02, 0.01);
        ENTHOLIB(48, gamg, 900, 0.02, 0.01);
        ENTHOLIB(49, cpg, 900, 0.02, 0.01);
        ENTHOLIB(50, GasConstant, 0.02, 0.01);
    }
    return session.calls;
}

/// A file name beyond ASCII, and a message and a prompt that cannot be shown.
void run_into_trouble() {
    const std::string name = "K\xE9ros\xE8ne.prp";
    std::ofstream(name) << std::ifstream("Standard.prp").rdbuf();
    std::ofstream("Fuels.fpx", std::ios::app) << "Accented$" << name << '\n';
    {
        constexpr std::size_t error = 3;
        Session session("Entholib", contrary);
        require(ENTHOLIB(51, ReadGasProperties, 2)[error] == 0, "a file with an accented name is not read");
        require(ENTHOLIB(51, ReadGasProperties, 31)[error] == 99, "fuel 31 is read");
    }
    require(std::remove("HPC01.MAP") == 0, "no map to remove");
    Session session("ZUVlib", trapping);
    ZUVLIB(init_Interface);
    ZUVLIB(prepare_OD);
    require(ZUVLIB(GetResult_OD)[status] == 1, "an off-design point is solved without a map");
}

void require_alike(const std::vector<Call>& expected, const std::vector<Call>& calls, const Habits& habits,
                   double tolerance = 0) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double within = calls[i].name.ends_with(matched) ? iteration_tolerance : tolerance;
        const auto alike = [&](double a, double b) { return std::abs(a - b) <= within * std::abs(a); };
        require(std::ranges::equal(expected[i].results, calls[i].results, alike),
                calls[i].name + " gives other results (host: " + habits.name + ")");
    }
}

void print(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        int place = 0;
        for (const double result : call.results) std::printf("%s[%d] %.17g\n", call.name.c_str(), place++, result);
    }
}

}  // namespace
}  // namespace zuv::test

int main() {
    using namespace zuv::test;
#ifdef _WIN32
    // Hosts have the system's user interface loaded long before they load a library that shows boxes. Wine's raises
    // the inexact flag while it starts, which would count against the first library to load it.
    LoadLibraryA("user32.dll");
#endif
    // ZUVlib masks its host's habits.
    const std::vector<Call> engine = run_engine(plain);
    for (const Habits& habits : {narrow, misaligned, contrary}) require_alike(engine, run_engine(habits), habits);

    // Entholib works in its host's arithmetic.
    const std::vector<Call> properties = run_properties(plain);
    for (const Habits& habits : {trapping, misaligned}) require_alike(properties, run_properties(habits), habits);
    require_alike(properties, run_properties(narrow), narrow, 1e-9);

    run_into_trouble();
    print(engine);
    print(properties);
}
