#pragma once

// Numbers to and from text, with "." as the decimal separator whatever the host's locale says.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuv {

inline constexpr double NotFound = 999999;       ///< a quantity that does not exist or cannot be computed
inline constexpr double UndefinedData = 111111;  ///< a value that nobody has given yet
inline constexpr double LowUndefined = 111110;
inline constexpr double HighUndefined = 111112;
inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

constexpr bool is_undefined(double value) {
    return value > LowUndefined && value < HighUndefined;
}

struct ScannedNumber {
    double value = 0;
    int bad_position = 0;  ///< of the first character that does not belong to a number, from 1; 0 for a number
};

/// Reads a text that is leading blanks and one finite decimal number, with sign, point and exponent as it likes.
ScannedNumber scan_number(std::string_view text);
/// As `scan_number`, with "," taken for ".".
ScannedNumber ValueOf(std::string_view text);
/// As `scan_number`, with blanks allowed on both sides.
std::optional<double> parse_number(std::string_view text);
/// A 32-bit integer, decimal or hexadecimal after "0x", with blanks allowed on both sides.
std::optional<int> parse_integer(std::string_view text);

inline bool IsANumber(std::string_view text) {
    return parse_number(text).has_value();
}

/// The number in `width` columns from column `first`, blanks ignored. Without one: 0 for a field of one
/// column, `UndefinedData` for a wider one.
double value_of(std::string_view line, int first, int width);

/// The shorter of plain and exponent notation for so many significant digits: "0.25", "1.5E-7".
std::string format_general(double value, int digits);
std::string format_fixed(double value, int decimals);
/// As printf's "%.*e".
std::string format_exponent(double value, int decimals);

/// Towards zero. Saturates at 1e9 either way, so that a count from a file can be added to; NaN gives 0.
inline int truncated(double x) {
    constexpr double limit = 1e9;
    if (std::isnan(x)) return 0;
    return static_cast<int>(x > limit ? limit : x < -limit ? -limit : x);
}

/// Halves go to the even neighbour; otherwise as `truncated`.
inline int nearest_integer(double x) {
    return truncated(std::rint(x));
}

inline bool all_finite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

constexpr double square(double x) {
    return x * x;
}

// Limits that let a NaN through, so that a fault is still there when the result is checked.
constexpr double at_least(double x, double low) {
    return x < low ? low : x;
}
constexpr double at_most(double x, double high) {
    return x > high ? high : x;
}
constexpr double limited(double x, double low, double high) {
    return at_most(at_least(x, low), high);
}

/// x^e, with 0^0 = 1 and 0 to any other power 0.
inline double RaiseXtoE(double x, double e) {
    if (x == 0) return e == 0 ? 1 : 0;
    return std::pow(x, e);
}

}  // namespace zuv
