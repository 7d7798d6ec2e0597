/*
 * Runs one pass of the engine type's cycle. When the fan outer pressure ratio input is 1 or less
 * in design, it wraps the pass in a search that repeats it with trial ratios written to that
 * input. The last pass run leaves its results in the shared `cycle` and `station` data, from which
 * the inlet check and then the composed values are taken.
 */
#include <cmath>

#include "cycle/ZUV_Tfanm.h"
#include "cycle/ZUV_Xfanm.h"
#include "formulas/ZUV_Cp_val.h"
#include "support/scope_guard.h"

namespace zuv {
namespace {

PassOutcome CalculateThermodynamic() {
    return engine.EngineType == two_spool_mixed_turbofan ? Mixed_Turbofan() : PassOutcome{};
}

/// Finds the fan outer pressure ratio at which P16/P6 equals `target`: a scan from below, then a search.
PassOutcome search_fan_ratio(double& P13q2, double target) {
    constexpr int longest_scan = 255;
    constexpr double acceptable_miss = 1e-3;

    PassOutcome pass;
    const auto run = [&](double ratio) {
        P13q2 = ratio;
        pass = CalculateThermodynamic();
        // An unsound pass counts as 0, so the scan steps on past it.
        return pass.sound() ? cycle.P16q6 : 0;
    };

    // The step shrinks with bypass ratio: 0.17 at a BPR of 1, but the cap of 0.5 at 0.2, where the
    // formula gives about 0.72.
    const double dP13q2 = at_most(0.17 * RaiseXtoE(basic_input(cycle.BPR), -0.894), 0.5);
    double below = 1.001;
    double ratio = below;
    bool passed = false;
    for (int n = 1; n <= longest_scan && !passed; ++n) {
        ratio += dP13q2;
        const double value = run(ratio);
        passed = value > target;
        if (pass.sound() && target > value) below = ratio;
    }
    if (passed) {
        const double lower = below - dP13q2 / 2;
        const double upper = ratio - dP13q2 / 2;
        find_root({.name = "Iteration for P13q2",
                   .lower = lower,
                   .upper = upper,
                   .start = ratio,
                   .step = 0.1 * (upper - lower),
                   .eps = 1e-5},
                  [&](double trial) { return run(trial) - target; });
    }
    // Written as a negation so that a NaN ratio is also reported as a miss.
    if (!(std::abs(cycle.P16q6 - target) < acceptable_miss)) pass.report(Error::fan_ratio_search_missed);
    return pass;
}

/// Off-design the fan's pressure ratio comes from its map, whatever the input says.
PassOutcome SetFanOuterPressureRatio() {
    double& ZP13q2 = basic_input(cycle.P13q2);
    if (!mode.Design || !(ZP13q2 <= 1)) return CalculateThermodynamic();
    // The request must come back after the search, or the next pass would take the ratio found as
    // a given one. An input of -0.9 asks for P16/P6 = 0.9.
    const RestoreOnExit request(ZP13q2);
    return search_fan_ratio(ZP13q2, std::abs(request.saved()));
}

}  // namespace

PassOutcome CalculateCycle(int InLoopIndex) {
    cycle.dT_reci = 0;
    PassOutcome pass = SetFanOuterPressureRatio();
    // Choking is only reported: the pass stays valid, so an iteration can go on from it, though it
    // is no longer sound.
    if ((cycle.AIP > 0 || mode.LevelOfDetail > 0) && station(Plane::St2).XM > 0.999999)
        pass.report(Error::inlet_chokes);
    for (int m = 1; m <= InLoopIndex; ++m) calculate_composed_values(m);
    return pass;
}

}  // namespace zuv
