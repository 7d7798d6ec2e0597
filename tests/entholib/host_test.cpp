// What a careless host meets.

#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <tuple>

#include "entholib/fixture.h"

namespace zuv::test {
namespace {

using Host = TrappingHost;

// Rereads after the fixture's good reading, with traps still armed. The rows range from a list
// that cannot be used, through numbers that lead to no file, to data files that are absent or cut
// short.
TEST_F(Host, AFailedReadingSaysWhyAndGivesError99) {
    folder.write("short.prp", sample_file("Standard.prp").substr(0, 200));
    const struct {
        const char* list;
        int32_t FileNumber;
        const char* message;
        // True just for the rows whose number leads to a file name in the list; the other failures
        // must leave the caller's flag as it was.
        bool writes_outputs;
    } cases[] = {
        {"", 1, "File Fuels.fpx not found", false},
        {"a$a\nb$b\n\nd$d\n", 1, "Error while reading Fuels.fpx\nLine 2", false},
        {"a$Standard.prp", 31, "Fuel File Number must be lower than 31", false},
        {"a$Standard.prp", 0, "No data file exists for this Fuel File Number", false},
        {"a$Standard.prp", 2, "No data file exists for this Fuel File Number", false},
        {"a$  ", 1, "No data file exists for this Fuel File Number", false},
        {"a$gone.prp", 1, "File gone.prp not found", true},
        {"a$short.prp", 1, "Error while reading short.prp\nLine 2", true},
    };
    for (const auto& c : cases) {
        folder.write("Fuels.fpx", c.list);
        // 7 is a marker: any other value afterwards shows that the flag was written. Likewise
        // error starts at 0, so 99 must come from this call.
        EntholibFlag StandardFuel = 7;
        int32_t error = 0;
        testing::internal::CaptureStderr();
        ReadGasProperties(c.FileNumber, nullptr, &StandardFuel, &error);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(c.message));
        EXPECT_EQ(error, 99) << c.message;
        // Both sides are truth values, so a row with false demands that the 7 is still there.
        EXPECT_EQ(StandardFuel != 7, c.writes_outputs) << c.message;
    }
}

/// Arguments drawn from a few plausible and many absurd values; every other output is a null pointer.
class WildArguments {
public:
    template <typename Result, typename... Arguments>
    void call(Result (*function)(Arguments...)) {
        // Braces evaluate the draws from left to right, so the arguments do not depend on the
        // compiler's order. Results are dropped: what counts is that the call returns.
        for (int round = 0; round < 200; ++round) std::apply(function, std::tuple<Arguments...>{draw<Arguments>()...});
    }

private:
    template <typename T>
    T draw() {
        using Limits = std::numeric_limits<double>;
        // 0.02 stands twice and so comes up in 2 of 13 draws, which gives more calls a plausible
        // ratio.
        constexpr double values[] = {
            0, -1, 0.02, 0.02, 0.9, 2, 400, 2500, 1e6, 1e300, -1e300, Limits::infinity(), Limits::quiet_NaN()};
        if constexpr (std::is_pointer_v<T>) {
            // Static, because the address must outlive draw(). There is one variable for each
            // pointer type, so outputs of the same type in one call may share an address.
            static std::remove_pointer_t<T> variable;
            variable = draw<std::remove_pointer_t<T>>();
            return random_() % 2 == 0 ? &variable : nullptr;
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(random_() % 3);
        } else {
            return values[random_() % std::size(values)];
        }
    }

    // Default-seeded, so each new object repeats the same sequence and a failure can be
    // reproduced.
    std::mt19937 random_;
};

void call_everything_wildly() {
    WildArguments wild;
    // Calls the functions in the order listed, all from one generator: inserting a function
    // changes the draws of those after it. ReadGasProperties must stay out of the list, since the
    // death test needs a library without fuel.
    const auto call = [&](auto... functions) { (wild.call(functions), ...); };
    call(GasConstant, cpg, gamg, hg, phig, entropy, t_from_h, t_from_phi, exergy, viscosity, rni, TEvaporation,
         HLiquidWater, HDrySteam, HeatOfEvaporation, CPDrySteam, t_from_h_DrySteam, HSatSteam, PartialP,
         SaturatedWaterPressure, dtEvaporation, Fogging, EKW, IdealTemperature, TempIncrSteamInjection,
         CombustionChamber, AfterBurner, BurnerEfficiency, intake, TestbedIntake, PowerGenIntake,
         CoreAndBypassInletPressure, compression, expansion, power_turbine, CompressorAnalysis, TurbineAnalysis,
         DeltaComprEffHqTconst, WetCompression, BleedTandP, MixCoolingAir, BleedRecirculationError,
         DischargeCoefficient, convergent_nozzle, con_di_nozzle, shock, rayleigh, P_required, static_conditions);
}

TEST_F(Host, AnyArgumentsReturnAndNaNStaysNaN) {
    // Infinities, NaN and 1e300 raise the trapped exceptions as a matter of course, and the first
    // would end the process.
    fedisableexcept(traps);
    call_everything_wildly();
    for (const auto function : {cpg, gamg, hg, phig, t_from_h, t_from_phi}) {
        EXPECT_TRUE(std::isnan(function(NAN, 0, 0)));
        EXPECT_TRUE(std::isnan(function(1, NAN, 0)));
        EXPECT_TRUE(std::isnan(function(1, 0, NAN)));
    }
}

// Plain TEST rather than the fixture, whose SetUp would read a fuel.
TEST(HostDeathTest, SurvivesCallsBeforeAnyFuelIsRead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, with the library freshly loaded
    // A crash ends the child by a signal instead of code 0 and fails the test without taking the
    // other tests along.
    EXPECT_EXIT((call_everything_wildly(), std::exit(0)), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zuv::test
