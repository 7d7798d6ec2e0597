// Each of the 92 design results stands where the interface says, checked by what that quantity must be.

#include <cmath>

#include "host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {
namespace {

class DesignResults : public Host {
protected:
    void SetUp() override { ASSERT_EQ(ReadGasProperties(1).error, Error::none); }

    static double given_area(int station) { return 1 + 0.1 * station; }
};

double h(double T, double far = 0) {
    return hg(T, {.far = far});
}

/// The exit temperature of a compression of dry air from `T` by the pressure ratio `PR` at the isentropic efficiency
/// `e_is`.
double compressed(double T, double PR, double e_is) {
    const double T_is = t_from_phi(phig(T, {}) + std::log(PR), {});
    return t_from_h(h(T) + (h(T_is) - h(T)) / e_is, {});
}

/// The polytropic efficiency of a compression of dry air: the entropy function rises by ln(PR) over it.
double polytropic(double T_in, double T_out, double PR) {
    return std::log(PR) / (phig(T_out, {}) - phig(T_in, {}));
}

/// The exit temperature of an expansion of gas of the fuel-air ratio `far` from `T` by the pressure ratio `PR` at the
/// isentropic efficiency `e_is`.
double expanded(double T, double PR, double e_is, double far) {
    const Gas gas{.far = far};
    const double T_is = t_from_phi(phig(T, gas) - std::log(PR), gas);
    return t_from_h(h(T, far) - e_is * (h(T, far) - h(T_is, far)), gas);
}

/// The polytropic efficiency of that expansion: the entropy function falls by ln(PR) over it.
double expansion_polytropic(double T_in, double PR, double e_is, double far) {
    const Gas gas{.far = far};
    return (phig(T_in, gas) - phig(expanded(T_in, PR, e_is, far), gas)) / std::log(PR);
}

/// The work per unit of flow of an isentropic expansion from `T` by the pressure ratio `PR`.
double ideal_work(double T, double PR, double far) {
    return h(T, far) - h(expanded(T, PR, 1, far), far);
}

/// W sqrt(T/288.15 R/287.05) / (P/101.325), with P in kPa.
double corrected(double W, double T, double P, double far = 0) {
    return W * std::sqrt(T / 288.15 * GasConstant({.far = far}) / 287.05) / (P / 101.325);
}

/// The area in which a flow `W` of total state `T`, `P` (kPa) moves at the Mach number `M`.
double area_at_mach(double W, double T, double P, double far, double M) {
    const Gas gas{.far = far};
    const double R = GasConstant(gas);
    double Ts = T / (1 + 0.2 * M * M);
    double V = 0;
    for (int k = 0; k < 50; ++k) {
        V = M * std::sqrt(gamg(Ts, gas) * R * Ts);
        Ts = t_from_h(hg(T, gas) - V * V / 2, gas);
    }
    const double Ps = 1000 * P / std::exp(phig(T, gas) - phig(Ts, gas));
    return W * R * Ts / (Ps * V);
}

TEST_F(DesignResults, EachIsWhatItsPlaceSays) {
    for (int k = 1; k <= 11; ++k) set("Station " + std::to_string(k), {{"XMds", 0.0}, {"Areads", given_area(k)}});
    ASSERT_EQ(init(), 0);
    const Engine& e = sample_engine;
    const DesignPoint r = design_point(e);
    ASSERT_EQ(r.status, 0);
    const auto& par = e.parameters;
    const double P25q21 = e.others[0], P45q44 = e.others[1], HPT_vane = e.others[3], HPT_rotor = e.others[4],
                 LPT_vane = e.others[5], LPT_rotor = e.others[6], P4q3 = e.others[10], P8q64 = e.others[14],
                 XM64 = e.others[16];
    const double BPR = par[par::BPR];
    const double WF = r[ds::WF], W25 = r[ds::W25];
    const auto far = [WF](double W) { return WF / (W - WF); };
    const double h64 = (r[ds::W6] * h(r[ds::T5], far(r[ds::W6])) + r[ds::W16] * h(r[ds::T13])) / r[ds::W64];
    // The cooled HPT's power over what the gas and its cooling air, each from its own inlet, would give isentropically.
    const double HPT_PR = r[ds::P4] / r[ds::P44];
    const double HPT_power = r[ds::W41] * par[par::e444] * ideal_work(r[ds::T41], HPT_PR, far(r[ds::W41]));
    const double HPT_ideal_power = r[ds::W4] * ideal_work(r[ds::T4], HPT_PR, far(r[ds::W4])) +
                                   (HPT_vane + HPT_rotor) * W25 * ideal_work(r[ds::T3], r[ds::P3] / r[ds::P44], 0);

    // On a test bed at rest, as the interface fixes it, with no bleed, leak or reheat.
    const std::pair<std::size_t, double> expected[] = {
        {ds::FG, r[ds::FN]},
        {ds::SFC, r[ds::WF_total] / r[ds::FN] * 1000},
        {ds::FNqW2, r[ds::FN] / r[ds::W2] * 1000},
        {ds::WF_total, WF},
        {ds::P3q2, r[ds::P3] / r[ds::P2]},
        {ds::P4q44, r[ds::P4] / r[ds::P44]},
        {ds::P45q5, r[ds::P45] / r[ds::P5]},
        {ds::e221is, par[par::e221]},
        {ds::e221pol, polytropic(288, r[ds::T21], par[par::P21q2])},
        {ds::e213is, par[par::e213]},
        {ds::e213pol, polytropic(288, r[ds::T13], par[par::P13q2])},
        {ds::e253is, par[par::e253]},
        {ds::e253pol, polytropic(r[ds::T21], r[ds::T3], par[par::P3q25])},
        {ds::e444is, par[par::e444]},
        {ds::e444pol, expansion_polytropic(r[ds::T41], HPT_PR, par[par::e444], far(r[ds::W41]))},
        {ds::e444th, HPT_power / HPT_ideal_power},
        {ds::e455is, par[par::e455]},
        {ds::e455pol, expansion_polytropic(r[ds::T45], r[ds::P45] / r[ds::P5], par[par::e455], far(r[ds::W45]))},
        {ds::Pamb, 70},
        {ds::T1, 288},
        {ds::P1, 70},
        {ds::T2, 288},
        {ds::P2, 0.99 * 70},
        {ds::T21, compressed(288, par[par::P21q2], par[par::e221])},
        {ds::P21, r[ds::P2] * par[par::P21q2]},
        {ds::T13, compressed(288, par[par::P13q2], par[par::e213])},
        {ds::P13, r[ds::P2] * par[par::P13q2]},
        {ds::P16, r[ds::P13] * par[par::P16q13]},
        {ds::P25, r[ds::P21] * P25q21},
        {ds::T3, compressed(r[ds::T21], par[par::P3q25], par[par::e253])},
        {ds::P3, r[ds::P25] * par[par::P3q25]},
        {ds::P4, r[ds::P3] * P4q3},
        {ds::T4, par[par::T4]},
        {ds::P45, r[ds::P44] * P45q44},
        {ds::T64, t_from_h(h64, {.far = far(r[ds::W64])})},
        {ds::T7, r[ds::T64]},
        {ds::T8, r[ds::T64]},
        {ds::P8, r[ds::P64] * P8q64},
        {ds::CD8, 1 - 0.002 * r[ds::ang8]},  // from the flap angle
        {ds::ang8, par[par::ang8Ds]},
        {ds::XM8, 1},
        {ds::P8qamb, r[ds::P8] / 70},
        {ds::W2, par[par::W2Rstd] * 0.99 * 70 / 101.325 / std::sqrt(288 / 288.15)},
        {ds::W2Rstd, par[par::W2Rstd]},
        {ds::W21, r[ds::W2] / (1 + BPR)},
        {ds::W02Rstd, par[par::W2Rstd] / (1 + BPR)},
        {ds::W13, r[ds::W2] * BPR / (1 + BPR)},
        {ds::W12Rstd, par[par::W2Rstd] * BPR / (1 + BPR)},
        {ds::W25, r[ds::W21]},
        {ds::W25Rstd, corrected(W25, r[ds::T21], r[ds::P25])},
        // The LPT's cooling air leaves inside the HPC, the HPT's at its exit. Each vane's air joins ahead of the
        // station behind it, each rotor's behind.
        {ds::W3, W25 * (1 - LPT_vane - LPT_rotor)},
        {ds::W3Rstd, corrected(r[ds::W3], r[ds::T3], r[ds::P3])},
        {ds::W4, r[ds::W3] - (HPT_vane + HPT_rotor) * W25 + WF},
        {ds::W41, r[ds::W4] + HPT_vane * W25},
        {ds::W41Rstd, corrected(r[ds::W41], r[ds::T41], r[ds::P4], far(r[ds::W41]))},
        {ds::W45, r[ds::W41] + (HPT_rotor + LPT_vane) * W25},
        {ds::W45Rstd, corrected(r[ds::W45], r[ds::T45], r[ds::P45], far(r[ds::W45]))},
        {ds::W5, r[ds::W45] + LPT_rotor * W25},
        {ds::W5Rstd, corrected(r[ds::W5], r[ds::T5], r[ds::P5], far(r[ds::W5]))},
        {ds::W6, r[ds::W5]},
        {ds::W16, r[ds::W13]},
        {ds::W64, r[ds::W6] + r[ds::W16]},
        {ds::W8, r[ds::W2] + WF},
        {ds::W8Rstd, corrected(r[ds::W8], r[ds::T8], r[ds::P8], far(r[ds::W8]))},
        {ds::st64A, area_at_mach(r[ds::W64], r[ds::T64], r[ds::P64], far(r[ds::W64]), XM64)},
        {ds::st8A, r[ds::A8] * r[ds::CD8]},
    };
    for (const auto& [k, value] : expected) EXPECT_NEAR(r[k], value, 2e-5 * std::abs(value)) << "result " << k;
    for (const std::size_t k : {ds::WBHDq21, ds::WBLDq25, ds::WFRH, ds::Ps2}) EXPECT_EQ(r[k], 0) << "result " << k;
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(r[ds::st2A + k - 1], given_area(k)) << "station " << k;

    // A compressor's polytropic efficiency is above its isentropic one, a turbine's below.
    EXPECT_LT(r[ds::e444pol], r[ds::e444is]);
    EXPECT_LT(r[ds::e455pol], r[ds::e455is]);
    EXPECT_GT(r[ds::T4], r[ds::T41]);
    EXPECT_GT(r[ds::T41], r[ds::T45]);
    EXPECT_GT(r[ds::T45], r[ds::T5]);
    EXPECT_LT(r[ds::Ps25], r[ds::P25]);
    EXPECT_LT(r[ds::Ps3], r[ds::P3]);
}

}  // namespace
}  // namespace zuv::test
