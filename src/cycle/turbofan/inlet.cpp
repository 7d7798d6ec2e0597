// Ambient air, fogging, the intake and the flow into the fan.

#include "cycle/ZUV_EvalMaps.h"
#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

void ambient() {
    FlightCondition outside{};
    if (switches.SAmbient == Ambient::flight) {
        outside = intake(c.alt, c.XM, c.dtamb, c.humid, switches.ColdDay, switches.HotDay);
    } else if (switches.SAmbient == Ambient::test_bed) {
        outside = TestbedIntake(c.ZT1, c.ZP1, c.ZPamb, c.Zhumid);
        // On a test bed these are results, written back because later steps such as
        // `IntakePressure` read them from the cycle.
        c.alt = outside.alt;
        c.XM = outside.XM;
        c.dtamb = outside.dtamb;
        c.humid = outside.humid;
    }
    c.war0 = outside.war;
    c.Tamb = outside.tamb;
    c.Pamb = outside.pamb;
    c.V0 = outside.V0;
    c.T1 = outside.T1;
    c.P1 = outside.P1;
    c.EAS = 0.1043062 * c.V0 * std::sqrt(c.Pamb / c.Tamb);
    c.rho0 = c.Pamb / (GasConstant(air(c.war0)) * c.Tamb);
}

/// Sets T2 and war2, and gives the water beyond saturation that stays liquid, per kg of dry air.
double fogging() {
    FoggedAir fogged{.T2 = c.T1, .war2 = c.war0};
    double warOverspray = 0;
    if (switches.SFog == Feature::on && c.FogHum > c.humid) {
        fogged = Fogging(c.T1, c.P1, c.war0, at_most(c.FogHum, 100), c.TH2OInj);
        if (c.FogHum > 100) {
            // Each further 10 % is as much water as the step from 90 to 100 %.
            const double war2_90 = Fogging(c.T1, c.P1, c.war0, 90, c.TH2OInj).war2;
            // For a FogHum of 120 with war2 at 0.020 and 0.018 at 90 %, the step of 0.002 counts
            // twice and 0.004 stays liquid.
            warOverspray = (fogged.war2 - war2_90) * (c.FogHum / 100 - 1) / 0.1;
        }
    }
    c.T2 = fogged.T2;
    c.war2 = fogged.war2;
    c.dtFog = c.T2 - c.T1;
    return warOverspray;
}

void intake_pressures() {
    // The sign of P2q1 selects the method: a negative value gives its magnitude as the pressure
    // ratio up to Mach 1, with a further loss above that.
    if (c.P2q1 < 0) {
        c.P2 = IntakePressure(c.P1, c.P2q1, c.XM);
    } else {
        // A test bed measures the pressure at the engine face.
        c.P2 = switches.SAmbient == Ambient::test_bed ? c.P1 : c.P2q1 * c.P1;
    }
    const InletPressures split = CoreAndBypassInletPressure(c.P1, c.P2, c.BPR, c.SP2q1Byp);
    c.P02 = split.P02;
    c.P12 = split.P12;
    c.P2A = c.P2;
}

// Water contents are per kg of dry air, so W2 must be known first.
void inlet_water(double warOverspray) {
    const double Wa2 = dry_air(c.W2, air(c.war2));
    c.WH2OFog = (c.war2 - c.war0) * Wa2;
    c.WH2OOvr = warOverspray * Wa2;
    c.warl2 = c.dwarl2 + warOverspray;
    c.WH2Ol2 = c.warl2 * Wa2;
}

}  // namespace

double IntakePressure(double P1, double P2q1, double XM) {
    const double P2 = std::abs(P2q1) * P1;
    if (XM <= 1) return P2;
    // The factor is 1 at Mach 1 and 0.925 at Mach 2, so a P2q1 of -0.98 gives 0.9065 of P1 there.
    if (XM <= 5) return P2 * (1 - 0.075 * RaiseXtoE(XM - 1, 1.35));
    return P2 * 800 / (RaiseXtoE(XM, 4) + 935);
}

Next inlet(Pass& pass) {
    ambient();
    const double warOverspray = fogging();
    // Kept before the recirculation heating is added, because `recirculation_error` needs the
    // undisturbed temperature. H2 has to follow the addition.
    pass.T2_reci = c.T2;
    if (!mode.Design) {
        c.T2 += c.dT_reci;
        // Off-design the bypass ratio is an operating point input and replaces the basic one.
        c.BPR = c.ZBPR;
    }
    c.H2 = hg(c.T2, air(c.war2));

    intake_pressures();
    LPC.RNI = IPC.RNI = rni(c.T2, c.P2A, 0);
    if (!mode.Design) Fan_and_IPC_map();
    c.W2 = physical_flow(c.W2RSTD, c.T2, c.P2A, air(c.war2));
    inlet_water(warOverspray);
    return Next::go_on;
}

}  // namespace zuv
