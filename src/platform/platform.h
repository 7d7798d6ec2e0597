#pragma once

// All that the libraries need of the operating system.

#include <cfenv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

enum class MessageKind { plain, information, error };

/// Dialogs, debugger output and the clock. A carriage return in a text is a line break.
class Platform {
public:
    virtual ~Platform() = default;

    /// A modal message with an OK button. An empty caption leaves the choice to the system.
    virtual void show_message(MessageKind kind, std::string_view text, std::string_view caption) = 0;
    /// A modal prompt for one line. Gives nothing when it is cancelled, and at once when there is nobody to ask.
    virtual std::optional<std::string> ask(std::string_view caption, std::string_view prompt,
                                           std::string_view preset) = 0;
    virtual void debug_output(std::string_view text) = 0;
    virtual std::uint64_t clock_ticks() = 0;
};

/// The operating system's own: posix.cpp or windows.cpp.
Platform& native_platform();

/// The file that an 8-bit name stands for. On Windows its characters are those of the ANSI code page.
std::filesystem::path native_path(std::string_view name);

/// Set by tests that want to see the texts and repeat exactly.
inline Platform* substitute_platform = nullptr;

inline Platform& platform() {
    return substitute_platform != nullptr ? *substitute_platform : native_platform();
}

inline void show_message(MessageKind kind, std::string_view text, std::string_view caption = {}) {
    platform().show_message(kind, text, caption);
}

/// While it lives, arithmetic has its full precision, rounds to nearest, underflows gradually and never traps.
/// Then the host has its own floating-point state back, without the flags raised meanwhile.
class [[nodiscard]] QuietArithmetic {
public:
    QuietArithmetic();
    ~QuietArithmetic();
    QuietArithmetic(const QuietArithmetic&) = delete;
    QuietArithmetic& operator=(const QuietArithmetic&) = delete;

private:
#if defined(__i386__) || defined(__x86_64__)
    struct {
        std::uint32_t x87[7];
        std::uint32_t sse;
    } host_state_{};
#else
    std::fenv_t host_state_{};
#endif
};

}  // namespace zuv
