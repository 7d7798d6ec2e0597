#pragma once

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "Entholib.h"
#include "common/scratch_folder.h"

namespace zuv::test {

/// A host that has read the standard fuel, and dies of any invalid operation, division by zero or overflow.
class TrappingHost : public testing::Test {
protected:
    static constexpr double FHV = 43124000;
    static constexpr int traps = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

    void SetUp() override {
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(traps);
        int32_t error = -1;
        ReadGasProperties(1, nullptr, nullptr, &error);
        ASSERT_EQ(error, 0);
    }
    void TearDown() override {
        fedisableexcept(traps);
        SetDTInterpolation(0);
    }

    ScratchFolder folder;
};

struct Static {
    double Ps = 0;
    double Ts = 0;
    double V = 0;
    double XM = 0;
};

/// The textbook relations for a perfect gas with gamma = 1.4.
inline double temperature_ratio(double XM) {
    return 1 + 0.2 * XM * XM;
}
inline double pressure_ratio(double XM) {
    return std::pow(temperature_ratio(XM), 3.5);
}

}  // namespace zuv::test
