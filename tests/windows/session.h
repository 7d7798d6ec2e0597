#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "Entholib.h"
#include "machine.h"

namespace zuv::test {

inline void require(bool condition, const std::string& complaint) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", complaint.c_str());
    std::exit(EXIT_FAILURE);
}

/// How a host calls.
struct Habits {
    const char* name;
    FloatingPointState state;
    std::uint32_t misalignment;
};

using Numbers = std::vector<double>;

struct Call {
    std::string name;
    Numbers results;
};

/// A host's use of one library, from loading to unloading. It checks each call and keeps the results.
class Session {
public:
    Session(const std::string& library, const Habits& habits) : habits_(habits) {
        habits_.state.set();
        library_.emplace(library);
        check(FloatingPointState::take() == habits_.state, "loading " + library, "changes the floating-point state");
    }
    ~Session() {
        habits_.state.set();
        library_.reset();
        check(FloatingPointState::take() == habits_.state, "unloading", "changes the floating-point state");
    }

    /// `arguments` also holds what the pointer arguments point to, and is filled up with zeros. Gives the function's
    /// result, or 0, and then what the pointers point to afterwards. An ordinal of 0 is none.
    template <typename Function>
    Numbers call(const char* name, int ordinal, Numbers arguments) {
        void* const address = library_->find(name);
        check(address != nullptr, name, "is not exported");
        check(ordinal == 0 || library_->find(ordinal, name) == address, name, "has another ordinal");
        return calls.emplace_back(Call{name, invoke(name, reinterpret_cast<Function*>(address), arguments)}).results;
    }

    std::vector<Call> calls;
    /// Whether the functions must not even raise the flags that any arithmetic raises.
    bool quiet = true;

private:
    void check(bool condition, const std::string& subject, const char* complaint) const {
        require(condition, subject + " " + complaint + " (host: " + habits_.name + ")");
    }

    /// The host's variable behind an argument.
    template <typename Argument>
    struct Variable {
        std::remove_pointer_t<Argument> value;

        Argument passed() {
            if constexpr (std::is_pointer_v<Argument>) {
                return &value;
            } else {
                return value;
            }
        }
    };

    template <typename Result, typename... Arguments>
    Numbers invoke(const char* name, Result(ENTHOLIB_CALL* function)(Arguments...), Numbers arguments) {
        arguments.resize(sizeof...(Arguments));
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return invoke_with(name, function,
                               Variable<Arguments>{static_cast<std::remove_pointer_t<Arguments>>(arguments[I])}...);
        }
        (std::index_sequence_for<Arguments...>{});
    }

    template <typename Function, typename... Arguments>
    Numbers invoke_with(const char* name, Function* function, Variable<Arguments>... variables) {
        const Outcome outcome = call_as_host(function, habits_.state, habits_.misalignment, variables.passed()...);
        check(outcome.stack_balanced, name, "does not remove its arguments");
        check((quiet ? outcome.state : outcome.state.without_harmless_flags()) == habits_.state, name,
              "changes the floating-point state");
        Numbers results{static_cast<double>(outcome.result)};
        ((std::is_pointer_v<Arguments> ? results.push_back(variables.value) : void()), ...);
        return results;
    }

    Habits habits_;
    std::optional<Library> library_;
};

}  // namespace zuv::test
