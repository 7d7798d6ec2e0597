#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::test {

/// A key of the model file and its value.
struct Setting {
    std::string key;
    std::string value;

    Setting(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    Setting(std::string name, double number) : key(std::move(name)) {
        char digits[32];
        value.assign(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }
};
using Settings = std::vector<Setting>;

/// The text of a model file with the key set. The key, or its section, is added if it is not there.
inline std::string with_setting(std::string text, const std::string& section, const Setting& setting) {
    const std::string heading = "\n[" + section + "]\n";
    if (text.find(heading) == std::string::npos) text += heading;
    const std::size_t body = text.find(heading) + heading.size() - 1;
    const std::string start = "\n" + setting.key + "=";
    const std::size_t line = text.find(start, body);
    if (line >= text.find("\n[", body)) return text.insert(body, start + setting.value);
    return text.replace(line, text.find('\n', line + 1) - line, start + setting.value);
}

}  // namespace zuv::test
