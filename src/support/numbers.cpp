/*
 * Converts between text and numbers with `from_chars` and `to_chars`, which ignore the locale.
 * Floating-point reading goes through `scan_number`, which strips blanks and the sign itself and
 * reports where a text goes wrong; `parse_number`, `ValueOf` and `value_of` adapt it to looser
 * input. Writing goes through `formatted`, whose exponent `format_general` shortens.
 */
#include "support/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "support/text.h"

namespace zuv {
namespace {

/// Takes a sign off the front of `text`; true for a minus.
bool take_sign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

std::string formatted(double value, std::chars_format format, int precision) {
    // With a sign and a point, that leaves 400 - 311 = 89 decimals for the largest value.
    std::array<char, 400> buffer{};  // the largest double has 309 digits
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {buffer.data(), written.ptr};
}

}  // namespace

ScannedNumber scan_number(std::string_view text) {
    std::string_view rest = text;
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    const bool negative = take_sign(rest);
    // Positions count from 1 in the whole text, skipped blanks included: " 1x" gives 3.
    const auto bad_at = [&](const char* place) { return ScannedNumber{0, static_cast<int>(place - text.data()) + 1}; };

    // from_chars would also take a second sign, "inf" and "nan".
    if (rest.empty() || !(is_digit(rest.front()) || rest.front() == '.')) return bad_at(rest.data());

    double value = 0;
    const char* const end = rest.data() + rest.size();
    const auto [stop, failure] = std::from_chars(rest.data(), end, value);
    // A lone "." or a value beyond a double's range, such as "1e999", is reported at its first
    // character after the sign.
    if (failure != std::errc{}) return bad_at(rest.data());
    if (stop != end) return bad_at(stop);
    return {negative ? -value : value, 0};
}

ScannedNumber ValueOf(std::string_view text) {
    return scan_number(with_points(text));
}

std::optional<double> parse_number(std::string_view text) {
    const ScannedNumber number = scan_number(trim(text));
    if (number.bad_position != 0) return std::nullopt;
    return number.value;
}

std::optional<int> parse_integer(std::string_view text) {
    text = trim(text);
    const bool negative = take_sign(text);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);

    // Unsigned, so that `from_chars` refuses a second sign and a magnitude above the largest int
    // is still seen before the cast.
    unsigned magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10);
    if (failure != std::errc{} || stop != end || magnitude > std::numeric_limits<int>::max()) return std::nullopt;
    return negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
}

double value_of(std::string_view line, int first, int width) {
    // The last column is passed, not the width: `first` 11 and `width` 10 ask for 11 to 20.
    std::string field(columns(line, first, first + width - 1));
    RemoveBlanks(field);
    return parse_number(field).value_or(width < 2 ? 0 : UndefinedData);
}

std::string format_general(double value, int digits) {
    std::string text = formatted(value, std::chars_format::general, digits);
    const std::size_t mark = text.find('e');
    if (mark == std::string::npos) return text;
    // For "1.5e-07" the mark is at 3, "-07" parses to -7, and the result is "1.5E-7".
    const int exponent = parse_integer(std::string_view(text).substr(mark + 1)).value_or(0);
    return text.substr(0, mark) + 'E' + std::to_string(exponent);
}

std::string format_fixed(double value, int decimals) {
    return formatted(value, std::chars_format::fixed, decimals);
}

std::string format_exponent(double value, int decimals) {
    return formatted(value, std::chars_format::scientific, decimals);
}

}  // namespace zuv
