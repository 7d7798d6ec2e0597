#pragma once

// ZUVlib's exports with their long argument lists gathered into arrays, for tests, fuzzers and benchmarks.

#include <array>
#include <cstddef>
#include <tuple>

#include "ZUVlib.h"

namespace zuv::test {

// clang-format off
/// Places among the fifteen measured values and off-design results.
namespace od { enum : std::size_t {
    W2, WF, T5, P3, T3, P21, P13, T21, T13, P44, P5, P16, T16, FN, A8,
}; }
/// Places among the fifteen design parameters that go with them.
namespace par { enum : std::size_t {
    W2Rstd, T4, BPR, P3q25, e253, P21q2, P13q2, e221, e213, e444, e455, P16q13, ECoreByp, CFG8, ang8Ds,
}; }
/// Places among the design results.
namespace ds { enum : std::size_t {
    FN, FG, SFC, FNqW2, WBHDq21, WBLDq25, WF, WFRH, WF_total, P3q2, P4q44, P45q5, e221is, e221pol, e213is, e213pol,
    e253is, e253pol, e444is, e444pol, e444th, e455is, e455pol, Pamb, T1, P1, T2, P2, Ps2, T21, P21, T13, P13, P16,
    P25, Ps25, T3, P3, Ps3, P4, T4, T41, P44, P45, T45, T5, P5, T64, P64, T7, T8, P8, A8, CD8, ang8, XM8, P8qamb, W2,
    W2Rstd, W21, W02Rstd, W13, W12Rstd, W25, W25Rstd, W3, W3Rstd, W4, W41, W41Rstd, W45, W45Rstd, W5, W5Rstd, W6, W16,
    W64, W8, W8Rstd, st2A, st21A, st25A, st3A, st4A, st44A, st45A, st5A, st6A, st13A, st16A, st64A, st8A,
}; }
// clang-format on

using Fifteen = std::array<double, 15>;

/// The arguments of `Set_TestData_DS` and of `SetPar_DS`.
struct Engine {
    Fifteen parameters;
    std::array<double, 17> others;
};

/// The engine of the sample model file.
inline constexpr Engine sample_engine{
    {140, 1620, 1.1, 8.5, 0.86, 2.9, 3.0, 0.86, 0.87, 0.89, 0.905, 0.97, 0, 0.99, 10},
    {0.99, 0.985, 0.9995, 0.06, 0.04, 0.015, 0.01, 60, 0.995, 0.997, 0.955, 0.985, 0.99, 0.99, 0.99, 0.7, 0.3}};

template <std::size_t N>
struct Results {
    double status = -1;
    std::array<double, N> values{};

    double operator[](std::size_t place) const { return values[place]; }

    template <typename Export>
    static Results from(Export get) {
        Results results;
        std::apply([&](auto&... value) { get(&results.status, &value...); }, results.values);
        return results;
    }
};
using DesignPoint = Results<92>;
using OffDesignPoint = Results<15>;

inline double init() {
    double status = -1;
    init_Interface(&status);
    return status;
}

inline void set_test_data(const Fifteen& parameters, const Fifteen& measured = {}) {
    std::array<double, 30> pairs{};
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        pairs[2 * k] = measured[k];
        pairs[2 * k + 1] = parameters[k];
    }
    std::apply(Set_TestData_DS, pairs);
}

inline void set_engine(const Engine& engine, const Fifteen& measured = {}) {
    set_test_data(engine.parameters, measured);
    std::apply(SetPar_DS, engine.others);
}

inline DesignPoint design_result() {
    return DesignPoint::from(GetResult_DS);
}

inline OffDesignPoint off_design_result() {
    return OffDesignPoint::from(GetResult_OD);
}

/// The design point of the model as it stands.
inline DesignPoint design_point() {
    DS_Calculate();
    return design_result();
}

inline DesignPoint design_point(const Engine& engine, const Fifteen& measured = {}) {
    set_engine(engine, measured);
    return design_point();
}

inline OffDesignPoint off_design_point(double p2, double t2, double pamb, double p3) {
    OD_Calculate(p2, t2, pamb, p3);
    return off_design_result();
}

/// What a test bed would measure. T16 is no design result; it is T13 as long as nothing enters or heats the bypass.
inline Fifteen measurements_of(const DesignPoint& point) {
    return {point[ds::W2],  point[ds::WF],  point[ds::T5],  point[ds::P3],  point[ds::T3],
            point[ds::P21], point[ds::P13], point[ds::T21], point[ds::T13], point[ds::P44],
            point[ds::P5],  point[ds::P16], point[ds::T13], point[ds::FN],  point[ds::A8]};
}

}  // namespace zuv::test
