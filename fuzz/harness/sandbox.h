#pragma once

// What every fuzzer runs in. Beyond the sanitizers' findings it is a fault when a file is written, or when the
// barrier around an export has to catch an exception.

#include <string>
#include <string_view>

namespace zuv::fuzz {

/// Each fuzzer's own: what to do with one input.
void run(std::string_view input);

/// Ends the program, and so makes the input a finding, unless `holds`.
void require(bool holds, const char* promise);

/// Puts a file into the current directory, which begins as a copy of the sample data with thinned gas tables.
void provide(const std::string& name, std::string_view content);

/// A file of the folder seeds/.
std::string seed(const std::string& name);

/// While it lives, a file of the current directory has other content.
class [[nodiscard]] Replacement {
public:
    Replacement(std::string name, std::string_view content);
    ~Replacement() { provide(name_, sound_content_); }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    std::string name_;
    std::string sound_content_;
};

}  // namespace zuv::fuzz
