// Entholib's functions in any order and with any arguments.

#include <array>
#include <tuple>
#include <type_traits>

#include "Entholib.h"
#include "harness/arguments.h"
#include "harness/sandbox.h"

namespace zuv::fuzz {
namespace {

/// Ratios, efficiencies, flows, temperatures, pressures, enthalpies and a heating value.
constexpr double magnitudes[] = {0,  0.001, 0.02, 0.06, 0.3,  0.9, 1.2, 3,   20,
                                 90, 288,   700,  1600, 2400, 1e5, 4e5, 2e6, 43e6};

// One by-value parameter, drawn from the input when it is constructed. An integral type takes one
// of the listed whole numbers; anything else is treated as a double and takes a magnitude that
// `around` may then disturb.
template <typename T>
struct Argument {
    explicit Argument(Arguments& source) {
        if constexpr (std::is_integral_v<T>) {
            constexpr int whole_numbers[] = {0, 1, 2, 3, 21, 22, 31, 255, -1, INT32_MIN, INT32_MAX};
            value = static_cast<T>(whole_numbers[source.choice(std::size(whole_numbers))]);
        } else {
            value = source.around(magnitudes[source.choice(std::size(magnitudes))]);
        }
    }
    T get() { return value; }

    T value;
};

// A pointer parameter, which brings the storage it points to. The variable is itself an
// `Argument`, so a callee that reads through the pointer finds a drawn value there.
template <typename T>
struct Argument<T*> {
    // One choice in sixteen is a null pointer. The variable is declared before the flag and so
    // draws first, even when the pointer turns out null.
    explicit Argument(Arguments& source) : variable(source), null(source.choice(16) == 15) {}
    T* get() { return null ? nullptr : &variable.value; }

    Argument<T> variable;
    bool null;
};

template <typename Result, typename... Parameters>
void call_with(Result (*function)(Parameters...), Arguments& source) {
    // Braces fix the order of the draws from left to right, so one input gives the same arguments
    // each time.
    std::tuple<Argument<Parameters>...> arguments{Argument<Parameters>(source)...};
    // `get` takes addresses only now, when the tuple has its final place; a pointer stored during
    // construction would refer to a temporary.
    std::apply([&](auto&... argument) { function(argument.get()...); }, arguments);
}

// The plus turns each lambda, which captures nothing, into a plain function pointer. They then
// share one type and fit into an array that is indexed by a draw.
template <auto... functions>
constexpr std::array callers{+[](Arguments& source) { call_with(functions, source); }...};

constexpr auto exports =
    callers<ReadGasProperties, SetDTInterpolation, GasConstant, cpg, gamg, hg, phig, entropy, t_from_h, t_from_phi,
            exergy, viscosity, rni, TEvaporation, HLiquidWater, HDrySteam, HeatOfEvaporation, CPDrySteam,
            t_from_h_DrySteam, HSatSteam, PartialP, SaturatedWaterPressure, dtEvaporation, Fogging, EKW,
            IdealTemperature, TempIncrSteamInjection, CombustionChamber, AfterBurner, BurnerEfficiency, intake,
            TestbedIntake, PowerGenIntake, CoreAndBypassInletPressure, compression, expansion, power_turbine,
            CompressorAnalysis, TurbineAnalysis, DeltaComprEffHqTconst, WetCompression, BleedTandP, MixCoolingAir,
            BleedRecirculationError, DischargeCoefficient, convergent_nozzle, con_di_nozzle, shock, rayleigh,
            P_required, static_conditions>;

/// A burner's fuel-air ratio and an inverse of the enthalpy: between them they use all the tables and the searches.
std::array<double, 2> sound_results() {
    // A drawn call may have changed this setting, so it is put back before the results are
    // compared.
    SetDTInterpolation(0);
    double Tout = 1600;
    double far = 0;
    CombustionChamber(43e6, 43e6, 800, 2e6, 0.01, 0, 0, 0, 1, 1, 0, &Tout, &far, nullptr);
    return {far, t_from_h(1e6, far, 0.01)};
}

}  // namespace

void run(std::string_view input) {
    // Evaluated once, before the first drawn call: the comma reads the gas properties first and
    // then takes the reference results.
    static const auto expected = (ReadGasProperties(1, nullptr, nullptr, nullptr), sound_results());
    Arguments source(input);
    while (!source.exhausted()) exports[source.choice(exports.size())](source);
    // The comparison is exact, so even a small change left behind by the drawn calls ends the
    // program.
    require(sound_results() == expected, "the next sound call works");
}

}  // namespace zuv::fuzz
