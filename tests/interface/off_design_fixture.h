#pragma once

#include <cmath>

#include "interface/host_fixture.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {

/// The arguments of `OD_Calculate`.
struct Request {
    double p2;
    double t2;
    double pamb;
    double p3;
};

inline constexpr double design_p3 = 101.325 * 0.99 * 2.9 * 0.99 * 8.5;
inline constexpr Request design_conditions{101.325, 288.15, 101.325, design_p3};
inline constexpr Request part_load{101.325, 288.15, 101.325, 0.7 * design_p3};
inline constexpr Request cruise{45, 255, 30, 0.4 * design_p3};

/// At the sample engine's own Mach number a reheat would choke.
inline const Setting slow_mixer{"XM64_ds", 0.2};

/// Everything that can be read of an off-design point.
inline DesignPoint run(const Request& request) {
    OD_Calculate(request.p2, request.t2, request.pamb, request.p3);
    const DesignPoint point = design_result();
    EXPECT_EQ(point.status, off_design_result().status);
    return point;
}

inline void expect_same(const Fifteen& actual, const Fifteen& expected, double tolerance) {
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k] / expected[k], 1, tolerance) << "result " << k;
    }
}

/// Flow per area of a perfect gas over that at Mach 1, in a throat with the nozzle pressure ratio `PqPamb`.
inline double flow_function(double PqPamb, double gamma) {
    const double critical = std::pow((gamma + 1) / 2, gamma / (gamma - 1));
    const double ratio = std::min(PqPamb, critical);
    return std::sqrt(2 * gamma / (gamma - 1) * (std::pow(ratio, -2 / gamma) - std::pow(ratio, -(gamma + 1) / gamma)));
}

/// What the throat of a point passes, kg/s, if its gas were perfect with the exponent that it has at the throat's
/// static temperature. That exponent falls with the temperature and with the fuel-air ratio, which counts all the
/// fuel of the sample's dry air, burnt or not: a reheat of poor efficiency makes a rich gas. The real gas passes
/// within 0.4 % of it, from air at 600 K to a fuel-air ratio of 0.13 at 1850 K.
inline double throat_flow(const DesignPoint& point) {
    const double WF = point[ds::WF_total];
    const Gas gas{.far = WF / (point[ds::W8] - WF)};
    double gamma = 1.3;
    for (int pass = 0; pass < 4; ++pass) {
        const double critical = std::pow((gamma + 1) / 2, gamma / (gamma - 1));
        gamma = gamg(point[ds::T8] * std::pow(std::min(point[ds::P8qamb], critical), (1 - gamma) / gamma), gas);
    }
    return flow_function(point[ds::P8qamb], gamma) * point[ds::A8] * point[ds::CD8] * 1000 * point[ds::P8] /
           std::sqrt(GasConstant(gas) * point[ds::T8]);
}

/// What holds for any matched point of the sample engine in SI units: no mass is lost, the choked HPT passes its
/// design flow, and the nozzle throat passes what arrives.
inline void expect_matched(const DesignPoint& point, const DesignPoint& design) {
    ASSERT_EQ(point.status, 0);
    EXPECT_NEAR(point[ds::W8] / (point[ds::W2] + point[ds::WF_total]), 1, 0.002);
    EXPECT_NEAR(point[ds::W41Rstd] / design[ds::W41Rstd], 1, 0.02);

    ASSERT_EQ(ReadGasProperties(1).error, Error::none);
    EXPECT_NEAR(point[ds::W8] / throat_flow(point), 1, 0.01);
}

class OffDesign : public Host {
protected:
    DesignPoint design;

    /// Takes the model file's engine up to its first off-design point.
    void prepare() {
        ASSERT_EQ(init(), 0);
        design = design_point();
        ASSERT_EQ(design.status, 0);
        prepare_OD();
    }

    /// The point of the sample engine with these inputs changed.
    DesignPoint run_with(const Settings& inputs, const Request& request) {
        restore_model();
        set_inputs(inputs);
        prepare();
        return run(request);
    }

    /// The first row of the additional off-design iteration.
    void set_row(const char* variable, double low, double high, const char* target, double value) const {
        set("Off Design Iteration1", {{"Variable", variable},
                                      {"Low  Limit", low},
                                      {"High Limit", high},
                                      {"Target Name", target},
                                      {"Target Value", value},
                                      {"Checked", "true"}});
    }
};

}  // namespace zuv::test
