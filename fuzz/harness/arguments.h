/*
 * Turns raw fuzzer bytes into call arguments. Each draw consumes bytes from the provider, so the
 * sequence of draws decides what a given input means. Once the bytes run out the draws give their
 * lowest value, which makes `choice` return 0 and `around` return the plausible value unchanged.
 */
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zuv::fuzz {

/// A fuzzer's input, read as the arguments of calls.
class Arguments {
public:
    // The provider keeps a pointer to the bytes and no copy, so the input must outlive this
    // object.
    explicit Arguments(std::string_view input)
        : bytes_(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()) {}

    bool exhausted() { return bytes_.remaining_bytes() == 0; }

    /// 0 to `count` - 1.
    unsigned choice(unsigned count) { return bytes_.ConsumeIntegralInRange(0U, count - 1); }

    /// Mostly `plausible` or close to it, since a single wild argument tends to end a calculation early.
    double around(double plausible) {
        using Limits = std::numeric_limits<double>;
        constexpr double extremes[] = {0,
                                       -0.0,
                                       1,
                                       -1,
                                       111111,
                                       999999,
                                       1e-30,
                                       1e30,
                                       1e150,
                                       -1e150,
                                       Limits::max(),
                                       Limits::lowest(),
                                       Limits::denorm_min(),
                                       Limits::infinity(),
                                       -Limits::infinity(),
                                       Limits::quiet_NaN(),
                                       Limits::signaling_NaN()};
        // Eleven of the sixteen outcomes keep the plausible value.
        switch (choice(16)) {
            case 11:
            // From 0.9 to just under 1.1 times the value; a draw of 128 gives exactly 1.0.
            case 12: return plausible * (0.9 + choice(256) / 1280.0);
            // From 0 to almost 4 times the value; a draw of 64 gives it back.
            case 13: return plausible * choice(256) / 64;
            case 14: return extremes[choice(std::size(extremes))];
            case 15: return std::bit_cast<double>(bytes_.ConsumeIntegral<std::uint64_t>());
            // Takes eight bytes as they are, so subnormal numbers, infinities and NaNs can occur
            // too.
            default: return plausible;
        }
    }

private:
    FuzzedDataProvider bytes_;
};

}  // namespace zuv::fuzz
