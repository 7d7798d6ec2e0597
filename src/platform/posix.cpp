/*
 * Serves dialogs, debug lines and the clock on a terminal, with stderr for output and stdin for
 * answers. `ask` first checks that a person is there, then prompts, then reads one line straight
 * from the descriptor. `native_platform` hands out the one `Terminal`, which keeps no state
 * between calls.
 */
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/platform.h"

namespace zuv {
namespace {

void write_to_stderr(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::string captioned(std::string_view caption, std::string_view text) {
    return caption.empty() ? std::string(text) : std::string(caption) + ": " + std::string(text);
}

/// Reading the terminal from the background would stop the host.
bool somebody_to_ask() {
    // The prompt goes to stderr, so that has to be a terminal. `tcgetpgrp` gives -1 when stdin is
    // not one, which no process group equals, so redirected input is refused too.
    return isatty(STDERR_FILENO) != 0 && tcgetpgrp(STDIN_FILENO) == getpgrp();
}

/// Unbuffered, so that nothing beyond the line is taken from the host's input.
std::string read_line() {
    std::string line;
    while (true) {
        char c = 0;
        const ssize_t count = read(STDIN_FILENO, &c, 1);
        if (count < 0 && errno == EINTR) continue;
        // End of input or a read error gives what has come so far; if that is nothing, `ask`
        // counts it as cancelled.
        if (count <= 0 || c == '\n') return line;
        line += c;
    }
}

class Terminal final : public Platform {
public:
    void show_message(MessageKind /*kind*/, std::string_view text, std::string_view caption) override {
        write_to_stderr(captioned(caption, text) + '\n');
    }

    /// An empty line cancels.
    std::optional<std::string> ask(std::string_view caption, std::string_view prompt,
                                   std::string_view preset) override {
        if (!somebody_to_ask()) return std::nullopt;
        // Caption "Run", prompt "Size" and preset "5" give "Run: Size (5): "; the preset is shown,
        // never returned.
        write_to_stderr(captioned(caption, prompt) + " (" + std::string(preset) + "): ");
        std::string answer = read_line();
        if (answer.empty()) return std::nullopt;
        return answer;
    }

    void debug_output(std::string_view text) override { write_to_stderr(std::string(text) + '\n'); }

    std::uint64_t clock_ticks() override {
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
};

}  // namespace

Platform& native_platform() {
    static Terminal terminal;
    return terminal;
}

std::filesystem::path native_path(std::string_view name) {
    return name;
}

}  // namespace zuv
