/*
 * Compares, trims, pads and splits 8-bit text with the header's ASCII-only character functions, so
 * no locale can change a result. Trimming returns views into the caller's characters, which must
 * outlive them, whereas case changes and splitting return copies. Loading reads a whole file,
 * drops the byte order mark and hands the rest to the splitter.
 */
#include "support/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace zuv {
namespace {

constexpr bool is_white(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and trimming
    // would eat accented letters.
    return static_cast<unsigned char>(c) <= ' ';
}

/// Far above any file that the formats can fill; keeps a wrong path from exhausting the host's memory.
constexpr std::uintmax_t largest_text_file = 16U << 20U;

}  // namespace

std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_upper(c);
    return result;
}

std::string to_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_lower(c);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // Given both ends, std::equal finds texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return to_upper(x) == to_upper(y); });
}

std::string_view trim_left(std::string_view text) {
    while (!text.empty() && is_white(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trim_right(std::string_view text) {
    while (!text.empty() && is_white(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    return trim_left(trim_right(text));
}

void FillString(int length, std::string& text) {
    // Compared as int, a negative length leaves the text alone instead of becoming a huge unsigned
    // size.
    if (static_cast<int>(text.size()) < length) text.resize(static_cast<std::size_t>(length), ' ');
}

std::string padded(std::string_view text, int length) {
    std::string result(text);
    FillString(length, result);
    return result;
}

void RemoveBlanks(std::string& text) {
    std::erase(text, ' ');
}

std::string with_points(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

void AdjustDecimalSeparatorAnsi(std::string& text) {
    if (text.size() < 2) return;
    for (std::size_t i = text.find(','); i != std::string::npos; i = text.find(',', i + 1)) {
        const bool before_digit = i + 1 < text.size() && is_digit(text[i + 1]);
        // In "1,5, 2" the first comma becomes a point and the second, before a blank, stays. The
        // two-character case turns "5," into "5.".
        if (i == 0 || before_digit || (text.size() == 2 && is_digit(text[0]))) text[i] = '.';
    }
}

Lines split_lines(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const auto end = std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
        // The stored copy's size is the length to drop. The line end goes separately, so
        // "a\r\n\nb" gives "a", an empty line and "b".
        text.remove_prefix(lines.emplace_back(text.begin(), end).size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::optional<Lines> load_lines(const std::string& path) {
    const std::filesystem::path native = native_path(path);
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(native, failure);
    if (failure || size > largest_text_file) return std::nullopt;

    std::string content(static_cast<std::size_t>(size), '\0');
    // Binary mode keeps the bytes read equal to the file size. An empty file reads zero bytes
    // successfully and gives no lines rather than a failure.
    std::ifstream file(native, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;

    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::string_view text = content;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    return split_lines(text);
}

}  // namespace zuv
