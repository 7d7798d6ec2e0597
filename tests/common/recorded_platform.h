#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zuv::test {

/// While it lives, it takes the operating system's place: it keeps every text, answers prompts from a list
/// (and cancels them once that is empty), and its clock stands still.
class RecordedPlatform : public Platform {
public:
    struct Message {
        MessageKind kind;
        std::string text;
        std::string caption;
    };
    struct Prompt {
        std::string caption;
        std::string text;
        std::string preset;
    };

    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    std::vector<std::string> debug_lines;
    std::deque<std::string> answers;
    std::uint64_t ticks = 1;

    RecordedPlatform() { substitute_platform = this; }
    ~RecordedPlatform() override { substitute_platform = nullptr; }
    RecordedPlatform(const RecordedPlatform&) = delete;
    RecordedPlatform& operator=(const RecordedPlatform&) = delete;

    void show_message(MessageKind kind, std::string_view text, std::string_view caption) override {
        messages.push_back({kind, std::string(text), std::string(caption)});
    }
    std::optional<std::string> ask(std::string_view caption, std::string_view prompt,
                                   std::string_view preset) override {
        prompts.push_back({std::string(caption), std::string(prompt), std::string(preset)});
        if (answers.empty()) return std::nullopt;
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
    void debug_output(std::string_view text) override { debug_lines.emplace_back(text); }
    std::uint64_t clock_ticks() override { return ticks; }
};

}  // namespace zuv::test
