// What cooling air does to a turbine's power and efficiency.

#include <cmath>
#include <numbers>

#include "cycle/ZUV_turbines.h"

namespace zuv {
namespace {

/// Power, W, of a stream that expands isentropically to `P_exit`.
double ideal_power(const Stream& stream, double P_exit) {
    const double T_is = t_from_phi(phig(stream.T, stream.gas) - std::log(stream.P / P_exit), stream.gas);
    return stream.W * (hg(stream.T, stream.gas) - hg(T_is, stream.gas));
}

}  // namespace

double TTurbine::CoolingAirPumping(double Wcl, double Rpm, double dia) {
    return square(std::numbers::pi * Rpm * dia / 60) * Wcl;
}

double TTurbine::CooledEfficiency(double PWSD, double PWPump, const Stream& gas, double P45, const Stream& cooling1,
                                  const Stream& cooling2) {
    return (PWSD + PWPump) / (ideal_power(gas, P45) + ideal_power(cooling1, P45) + ideal_power(cooling2, P45) + PWPump);
}

void TTurbine::EquivalentCoolingAir() {
    if (Stages <= 1) {
        WClNeq = WClN1;
        WClReq = WClR1;
        return;
    }
    // Air counts as vane air by the share of the stages in which it still does work.
    const double n = Stages;
    WClNeq = WClN1 + (WClR1 + WClN2) * (n - 1) / n + WClR2 * (n - 2) / n;
    WClReq = WClN1 + WClR1 + WClN2 + WClR2 - WClNeq;
}

}  // namespace zuv
