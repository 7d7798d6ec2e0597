// The convergent nozzle: the discharge coefficient of its flaps, and its exit state.

#include <cmath>
#include <numbers>

#include "thermo/ZUV_GasProp.h"
#include "thermo/interpolation.h"
#include "thermo/isentropic_flow.h"

namespace zuv {
namespace {

constexpr double degrees_per_radian = 57.29583;  // not quite 180/pi, but the same in both directions

double radius_of(double area) {
    return std::sqrt(area / std::numbers::pi);
}

double CD_8(const NozzleDuty& duty, double alfa) {
    if (alfa <= 0) return 1;
    double CD = 1 - 0.002 * alfa;
    if (!duty.con_di && !(duty.Pqamb >= 2)) CD -= polynomial(duty.Pqamb, {0.1, -0.4, 0.4}) * (alfa / 30 * 1.5);
    return at_least(CD, 0.5);
}

void take_given_coefficient(const NozzleDuty& duty, NozzleGeometry& nozzle) {
    nozzle.cd8 = duty.ZCD8;
    nozzle.A8 = duty.Ae8 / nozzle.cd8;
    if (duty.Design) {
        nozzle.A7 = nozzle.alfa8 = nozzle.lpet8 = 0;
    } else if (nozzle.lpet8 > 0) {
        nozzle.alfa8 = flap_angle(nozzle.A7, nozzle.A8, nozzle.lpet8);
    }
}

NozzleGeometry lay_out_flaps(const NozzleDuty& duty) {
    constexpr double endless_flaps = 1e20;
    const double alfa8 = duty.alfa8ds;
    const double cd8 = CD_8(duty, alfa8);
    const double A7 = (duty.EngineWithReheat ? 2.5 : 1.6) * duty.Ae8 / cd8;
    const double A8 = duty.Ae8 / cd8;
    const double lpet8 =
        alfa8 <= 0 ? endless_flaps : (radius_of(A7) - radius_of(A8)) / std::sin(alfa8 / degrees_per_radian);
    return {.A7 = A7, .A8 = A8, .alfa8 = alfa8, .lpet8 = lpet8, .cd8 = cd8};
}

/// Finds the coefficient that belongs to the flap angle which it leads to.
Error set_flaps(const NozzleDuty& duty, NozzleGeometry& nozzle) {
    // A host's zero is no start, and one just short of 1 would pass for that limit and hide a root between the two.
    const double start = nozzle.cd8 > 0 && nozzle.cd8 < 0.9999 ? nozzle.cd8 : 1;
    const Root root = find_root(
        {.name = "CD8, CD18", .lower = CD_8(duty, 89.9), .upper = 1, .start = start, .step = 0.01, .eps = 1e-6},
        [&](double cd8) {
            nozzle.cd8 = cd8;
            nozzle.A8 = duty.Ae8 / cd8;
            nozzle.alfa8 = flap_angle(nozzle.A7, nozzle.A8, nozzle.lpet8);
            return CD_8(duty, nozzle.alfa8) - cd8;
        });
    if (std::abs(nozzle.alfa8) < 0.001) nozzle.alfa8 = 0;
    // Flaps that diverge are consistent with a coefficient of 1, but they no longer form a throat.
    return root.found() && nozzle.alfa8 >= 0 ? Error::none : Error::throat_wider_than_inlet;
}

}  // namespace

double flap_angle(double A7, double A8, double lpet8) {
    const double sinalf = limited((radius_of(A7) - radius_of(A8)) / lpet8, -0.999999, 0.999999);
    return std::atan(sinalf / std::sqrt(1 - square(sinalf))) * degrees_per_radian;
}

Error DischargeCoefficient(const NozzleDuty& duty, NozzleGeometry& nozzle) {
    if (duty.cd_given) {
        take_given_coefficient(duty, nozzle);
    } else if (duty.Design) {
        nozzle = lay_out_flaps(duty);
    } else {
        return set_flaps(duty, nozzle);
    }
    return Error::none;
}

StaticState convergent_nozzle(double Hin, double Tin, double Pin, Gas gas, double Pamb) {
    constexpr double coldest = 180;
    Pin = at_least(Pin, 1);
    const IsentropicFlow flow = Tin < coldest ? IsentropicFlow(coldest, gas) : IsentropicFlow(Hin, phig(Tin, gas), gas);

    // Against a higher pressure the velocity comes out negative.
    const auto expanded_by = [&](double PqPs) {
        const double Ts = PqPs == 1 ? at_least(Tin, coldest) : t_from_phi(flow.PHI - std::log(PqPs), gas);
        const double dH = flow.H - hg(Ts, gas);
        return StaticState{.Ts = Ts, .Ps = Pamb, .V = std::copysign(std::sqrt(2 * std::abs(dH)), dH)};
    };
    StaticState exit = expanded_by(Pin / Pamb);
    if (std::abs(exit.V) < 0.1) exit.V = 0.1;
    exit.XM = flow.mach(exit);
    if (!(exit.XM > 1)) return exit;

    // Choked: from the critical pressure ratio of a perfect gas to that of the real one.
    const double g = gamg(exit.Ts, gas);
    double PqPs = RaiseXtoE((g + 1) / 2, g / (g - 1));
    for (int pass = 0; pass < 31; ++pass) {
        exit = expanded_by(std::abs(PqPs));
        exit.XM = flow.mach(exit);
        PqPs /= exit.XM;
        if (!(std::abs(exit.XM - 1) >= 1e-6)) break;
    }
    exit.Ps = Pin / PqPs;
    return exit;
}

}  // namespace zuv
