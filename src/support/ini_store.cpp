/*
 * Indexes a text by section and key in one pass, then answers lookups from the maps. The maps hold
 * views into `lines_`, so no key or value is copied, and the typed readings all go through `find`.
 */
#include "support/ini_store.h"

#include <utility>

#include "support/numbers.h"

namespace zuv {

std::optional<std::string_view> IniSection::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

std::string_view IniSection::text(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(fallback);
}

double IniSection::number(std::string_view key, double fallback) const {
    const auto value = find(key);
    return value ? parse_number(*value).value_or(fallback) : fallback;
}

int IniSection::integer(std::string_view key, int fallback) const {
    const auto value = find(key);
    return value ? parse_integer(*value).value_or(fallback) : fallback;
}

bool IniSection::flag(std::string_view key, bool fallback) const {
    // A word such as "yes" is no integer, so it gives the fallback.
    return integer(key, fallback ? 1 : 0) != 0;
}

IniStore::IniStore(Lines lines) : lines_(std::move(lines)) {
    IniSection* open_section = nullptr;
    for (const std::string& whole_line : lines_) {
        const std::string_view line = trim(whole_line);
        if (line.starts_with(';')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            open_section = &sections_[trim(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t sign = line.find('=');
        // Passes over lines before the first section, lines without "=" and lines with nothing in
        // front of it.
        if (open_section == nullptr || sign == 0 || sign == std::string_view::npos) continue;
        // Splits at the first "=", so "a = b=c" stores "b=c" under "a".
        open_section->values_.try_emplace(trim_right(line.substr(0, sign)), trim_left(line.substr(sign + 1)));
    }
}

const IniSection& IniStore::section(std::string_view name) const {
    const auto entry = sections_.find(name);
    return entry != sections_.end() ? entry->second : missing_;
}

}  // namespace zuv
