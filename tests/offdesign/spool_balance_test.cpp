// The LP spool's balance when the fan carries liquid water: the LPT drives the fan and the droplets in it.

#include "offdesign/task_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

const CycleState& c = cycle;

TEST_F(OffDesignTask, TheLptDrivesTheFanAndTheDropletsInIt) {
    const struct {
        const char* name;
        double liquid;       ///< per kg of dry air at the fan face
        double evaporation;  ///< per kelvin of the fan's temperature rise
    } cases[] = {
        {"air saturated by fogging", 0, 0},
        {"liquid water that does not evaporate", 0.01, 0},
        {"liquid water that partly evaporates", 0.01, 0.00001},
    };
    constexpr double coefficient = 500;  // kJ per kg of liquid water at the design speed
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        restore_model();
        set("Input", {{"SFog", 2}, {"FogHum", 100}, {"dwarl2", each.liquid}});
        set("Input", {{"dwarlqt", each.evaporation}, {"cPWlLPC", coefficient}});
        // Well below the design speed, where the droplets' power goes with its square.
        ASSERT_TRUE(prepare() && run_to(0.7));
        ASSERT_LT(c.XN_LPC, 0.85);

        // The droplets take power in proportion to the square of the speed, to the water that leaves the inner fan
        // and to the mean share of the water that stays liquid on the way through it.
        const double dry_air = c.W21 / (1 + c.war21);
        const double liquid_share = each.liquid > 0 ? (1 + c.warl21 / each.liquid) / 2 : 0;
        const double droplets = square(c.XN_LPC) * c.warl21 * dry_air * liquid_share * coefficient;  // kW
        EXPECT_NEAR(c.PWH2OlLPC, droplets, 1e-9 * (1 + droplets));

        // The LPT's expansion from T45 to T49, less the spool's losses, drives both fan parts and the droplets. The
        // inner fan's flow is the one that the HPC map takes.
        const double fan = c.W21A * c.DH221 + c.W13 * c.DH213;  // kW
        const double lpt = c.W45 * (hg(c.T45, c.gas45) - hg(c.T49, c.gas45)) / 1000;
        EXPECT_NEAR(lpt * c.e_mech_L / (fan + droplets), 1, 2e-5);
    }
}

}  // namespace
}  // namespace zuv::test
