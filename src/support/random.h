#pragma once

#include <cstdint>

namespace zuv {

/// The library's own pseudo-random numbers (SplitMix64; Steele, Lea and Flood, 2014). The host's are left alone.
class RandomNumbers {
public:
    void seed(std::uint64_t value) { state_ = value; }

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<double>((z ^ (z >> 31U)) >> 11U) * 0x1p-53;
    }

private:
    std::uint64_t state_ = 0;
};

inline RandomNumbers random_numbers;

}  // namespace zuv
