#pragma once

// A text of "[section]" and "key=value" lines, indexed once. Names are matched with exact case; blanks around
// names and values do not count, and a line that begins with ";" is a comment. A section may be opened more than
// once, and a key that is given twice keeps its first value.

#include <optional>
#include <string_view>
#include <unordered_map>

#include "support/text.h"

namespace zuv {

/// Each reading gives `fallback` for a key that is missing or whose value is not of the type asked for.
class IniSection {
public:
    std::optional<std::string_view> find(std::string_view key) const;

    std::string_view text(std::string_view key, std::string_view fallback = {}) const;
    double number(std::string_view key, double fallback) const;
    /// Decimal, or hexadecimal after "0x".
    int integer(std::string_view key, int fallback) const;
    /// An integer; all but 0 are true.
    bool flag(std::string_view key, bool fallback) const;

private:
    friend class IniStore;
    std::unordered_map<std::string_view, std::string_view> values_;
};

/// Owns the text: its sections and the values that they give live as long as it does.
class IniStore {
public:
    explicit IniStore(Lines lines);
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    /// A section that is missing is an empty one.
    const IniSection& section(std::string_view name) const;

private:
    Lines lines_;
    std::unordered_map<std::string_view, IniSection> sections_;
    IniSection missing_;
};

}  // namespace zuv
