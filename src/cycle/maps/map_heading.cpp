// The lines ahead of a map's tables: title, Reynolds correction and reference speeds.

#include <algorithm>
#include <array>
#include <cmath>

#include "cycle/maps/map_file.h"

namespace zuv {
namespace {

/// Drops all up to and with the next "="; false when there is none, or nothing after it.
bool pass_equals_sign(std::string_view& text) {
    const std::size_t sign = text.find('=');
    // The text stays as it was when there is no sign, but is used up when the sign is its last
    // character.
    if (sign == std::string_view::npos) return false;
    text.remove_prefix(sign + 1);
    return !text.empty();
}

/// Takes the first `length` characters off `text`, or all that it has.
std::string_view take(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    // A length of npos is cut to the rest by substr, while remove_prefix must not go past the end,
    // so the piece's own size counts.
    text.remove_prefix(front.size());
    return front;
}

std::string_view take_word(std::string_view& text) {
    take(text, text.find_first_not_of(' '));
    return take(text, text.find(' '));
}

bool is_reference_line(const std::string& line) {
    return contains(line, "=") && contains(to_upper(line), "REFERENCE");
}

MapError read_reference_speeds(std::string line, std::string_view characters, Turbomachine& map) {
    // The line is passed by value because it is changed here; `rest` is a view into this copy.
    std::replace(line.begin(), line.end(), '\t', ' ');
    std::string_view rest = line;
    const auto read_number = [&](double& value) {
        // The number ends at the first character outside `characters`: " 9000 rpm" gives "9000"
        // when blanks and digits are among them.
        const ScannedNumber number = ValueOf(trim(take(rest, rest.find_first_not_of(characters))));
        value = number.value;
        return number.bad_position == 0;
    };

    map.Map_Ref_Spd = map.Map_Ref_Corr_Spd = 0;
    if (!pass_equals_sign(rest) || !read_number(map.Map_Ref_Spd)) return MapError::bad_reference_number;
    // The second number is optional; without it the corrected speed stays 0.
    if (pass_equals_sign(rest) && !read_number(map.Map_Ref_Corr_Spd)) return MapError::bad_reference_number;
    return MapError::none;
}

}  // namespace

FirstLine split_first_line(std::string_view line) {
    const std::string_view number = take_word(line);
    return {.number = number, .title = trim_left(line)};
}

MapError read_rni_corr_data(std::string_view line, ReynoldsLine& reynolds) {
    if (!contains(to_upper(line), "REYNOLDS")) return MapError::no_reynolds_data;

    std::array<double, 4> numbers{};
    for (double& value : numbers) {
        if (!pass_equals_sign(line)) return MapError::no_reynolds_data;
        const ScannedNumber number = ValueOf(take_word(line));
        // The position of the bad character itself becomes the error value.
        if (number.bad_position != 0) return static_cast<MapError>(number.bad_position);
        value = number.value;
    }
    const auto [RNI_low, f_low, RNI_high, f_high] = numbers;
    // Zero has no logarithm. `reynolds` is written only after all four numbers have passed, so a
    // refused line leaves it as it was.
    if (RNI_low == 0 || RNI_high == 0) return MapError::unreadable;

    // Equal factors count as rising.
    reynolds = {.S_RNC = f_high >= f_low ? ReynoldsMode::rising : ReynoldsMode::falling,
                .ln_RNI_Low = std::log(std::abs(RNI_low)),
                .f_low = f_low,
                .ln_RNI_high = std::log(std::abs(RNI_high)),
                .f_high = f_high,
                .f_wqe = 0.5};
    return MapError::none;
}

MapError read_Map_reference_data(const Lines& lines, std::string_view characters, TableText& text, Turbomachine& map) {
    // A map that is not scaled keeps its earlier reference speeds when the file has no reference
    // line.
    if (map.ScaleMap) map.Map_Ref_Spd = map.Map_Ref_Corr_Spd = 0;
    // The search starts behind the title line, so `lines` must not be empty.
    const auto line = std::find_if(lines.begin() + 1, lines.end(), is_reference_line);
    if (line == lines.end()) return MapError::none;

    // The reference line was found by searching `lines`, so `text` has to be moved past it
    // separately.
    text.read_one_line();
    return read_reference_speeds(*line, characters, map);
}

}  // namespace zuv
