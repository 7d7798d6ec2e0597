#pragma once

// 8-bit text, handled alike in every locale. Columns and positions count from 1, as in the file formats.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool is_letter(char c) {
    return to_upper(c) >= 'A' && to_upper(c) <= 'Z';
}

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

/// Trimming takes control characters away along with the blanks.
std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);
std::string_view trim(std::string_view text);

/// Position of the first `part` in `text`; 0 when there is none. An empty part occurs nowhere.
constexpr int Pos(std::string_view part, std::string_view text) {
    const std::size_t found = part.empty() ? std::string_view::npos : text.find(part);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}
constexpr bool contains(std::string_view text, std::string_view part) {
    return Pos(part, text) > 0;
}
/// True when `Pos(part, text)` is 1.
constexpr bool begins_with(std::string_view text, std::string_view part) {
    return !part.empty() && text.starts_with(part);
}

/// Columns `first` to `last` of a line, as far as the line has them.
constexpr std::string_view columns(std::string_view line, int first, int last) {
    if (first < 1 || last < first || first > static_cast<int>(line.size())) return {};
    return line.substr(static_cast<std::size_t>(first) - 1, static_cast<std::size_t>(last - first) + 1);
}
/// One column of a line; a blank beyond its end.
constexpr char column(std::string_view line, int n) {
    return n >= 1 && n <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(n) - 1] : ' ';
}

/// Appends blanks until `text` has `length` characters; a longer text stays as it is.
void FillString(int length, std::string& text);
std::string padded(std::string_view text, int length);

void RemoveBlanks(std::string& text);

/// The text with every comma taken for a decimal point.
std::string with_points(std::string_view text);

/// Turns decimal commas into points: one that begins the text, one that ends a text of one digit, and every
/// one that stands before a digit. A text of one character is left alone.
void AdjustDecimalSeparatorAnsi(std::string& text);

using Lines = std::vector<std::string>;

/// Splits at LF, CR LF or CR. A line end at the very end opens no further line.
Lines split_lines(std::string_view text);

/// The lines of a text file, less a UTF-8 byte order mark; nothing unless `path` is a readable regular file.
std::optional<Lines> load_lines(const std::string& path);

}  // namespace zuv
