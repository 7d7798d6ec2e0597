/*
 * Finds the state of bleed air from the work done on it, mixes two flows, and measures how far a
 * recirculated bleed is from matching its station's temperature. Fuel and vapour are counted per
 * kg of dry air, so mixing weights them by dry air and not by total flow.
 */
#include <cmath>

#include "thermo/ZUV_GasProp.h"

namespace zuv {
namespace {

double dry_air_flow(const Flow& flow) {
    // With far 0.02 and war 0.01, a flow of 10.3 kg/s carries 10 kg/s of dry air.
    return flow.W / (1 + flow.gas.far + flow.gas.war);
}

double recirculated_temperature(const Recirculation& bleed) {
    switch (bleed.FromCompressor) {
        case Recirculation::fan: return t_from_h(bleed.H2 + bleed.DH_Reci, air(bleed.war2));
        case Recirculation::hp_compressor: return t_from_h(bleed.H25 + bleed.DH_Reci, air(bleed.war25));
        default: return 0;
    }
}

}  // namespace

BleedState BleedTandP(double T1, double P1, double war, double dh, double e) {
    const Gas gas = air(war);
    const double h1 = hg(T1, gas);
    const double t_is = t_from_h(h1 + e * dh, gas);
    // The full dh sets the temperature, but only its share e raises the pressure. As phig is
    // entropy over the gas constant, its rise up to t_is is the logarithm of the pressure ratio.
    return {.TBld = t_from_h(h1 + dh, gas), .PBld = P1 * std::exp(phig(t_is, gas) - phig(T1, gas))};
}

Flow MixCoolingAir(const Flow& main, const Flow& cooling) {
    const double Wa1 = dry_air_flow(main);
    const double Wac = dry_air_flow(cooling);
    return {.W = main.W + cooling.W,
            .gas = {.far = (main.gas.far * Wa1 + cooling.gas.far * Wac) / (Wa1 + Wac),
                    .war = (main.gas.war * Wa1 + cooling.gas.war * Wac) / (Wa1 + Wac)}};
}

double BleedRecirculationError(const Recirculation& bleed) {
    // Takes the bleed out of the mixed flow again, and compares what is left with the temperature given.
    const auto error_at = [&](double W, double H, double war) {
        const double h_bleed = hg(recirculated_temperature(bleed), air(war));
        // W must differ from W_reci. For example, 10 kg/s at 100000 J/kg less 1 kg/s at 280000
        // leaves 9 kg/s at 80000.
        const double h_before = (H * W - h_bleed * bleed.W_reci) / (W - bleed.W_reci);
        // The division scales the error, so that 3 K count as 0.1.
        return (bleed.T1 - t_from_h(h_before, air(war))) / 30;
    };
    switch (bleed.ToStation) {
        case 2: return error_at(bleed.W2A, bleed.H2, bleed.war2);
        case 21: return error_at(bleed.W25A, bleed.H25, bleed.war21);
        case 22: return error_at(bleed.W22A, bleed.H22, bleed.war22);
        default: return 0;
    }
}

}  // namespace zuv
