#pragma once

// All that the libraries need of the operating system.

#include <cfenv>
#include <cstdint>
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

/// Set by tests that want to see the texts and repeat exactly.
inline Platform* substitute_platform = nullptr;

inline Platform& platform() {
    return substitute_platform != nullptr ? *substitute_platform : native_platform();
}

inline void show_message(MessageKind kind, std::string_view text, std::string_view caption = {}) {
    platform().show_message(kind, text, caption);
}

/// While it lives, arithmetic rounds to nearest and never traps. Then the host has its own floating-point
/// state back, without the flags raised meanwhile.
class [[nodiscard]] QuietArithmetic {
public:
    QuietArithmetic() {
        std::feholdexcept(&host_state_);
        std::fesetround(FE_TONEAREST);
    }
    ~QuietArithmetic() { std::fesetenv(&host_state_); }
    QuietArithmetic(const QuietArithmetic&) = delete;
    QuietArithmetic& operator=(const QuietArithmetic&) = delete;

private:
    std::fenv_t host_state_{};
};

}  // namespace zuv
