#pragma once

// A host's side of a call, at the level of the loader, the registers and the stack.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zuv::test {

/// A library in the current directory, loaded for as long as this lives.
class Library {
public:
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
#ifdef _WIN32
    explicit Library(const std::string& name) : handle_(LoadLibraryA((".\\" + name + ".dll").c_str())) {}
    ~Library() {
        FreeLibrary(handle_);
    }
    void* find(const char* name) const {
        return reinterpret_cast<void*>(GetProcAddress(handle_, name));
    }
    void* find(int ordinal, const char* /*name*/) const {
        return find(MAKEINTRESOURCEA(ordinal));
    }

private:
    HMODULE handle_;
#else
    explicit Library(const std::string& name) : handle_(dlopen(("./lib" + name + ".so").c_str(), RTLD_NOW)) {}
    ~Library() {
        dlclose(handle_);
    }
    void* find(const char* name) const {
        return dlsym(handle_, name);
    }
    void* find(int /*ordinal*/, const char* name) const {
        return find(name);
    }

private:
    void* handle_;
#endif
};

struct FloatingPointState {
    std::uint16_t x87_control = 0x037F;
    std::uint32_t sse = 0x1F80;
    std::uint16_t x87_status = 0;

    /// Takes the flags down and empties the x87 stack.
    void set() const { asm volatile("fninit; fldcw %0; ldmxcsr %1" : : "m"(x87_control), "m"(sse) : "memory"); }

    /// Gives the state and goes back to the default one.
    static FloatingPointState take() {
        constexpr std::uint16_t flags_and_stack_top = 0x387F;
        FloatingPointState state;
        asm volatile("fnstcw %0; stmxcsr %1; fnstsw %2"
                     : "=m"(state.x87_control), "=m"(state.sse), "=m"(state.x87_status)
                     :
                     : "memory");
        FloatingPointState{}.set();
        state.x87_status &= flags_and_stack_top;
        return state;
    }

    /// Without the flags for denormal, underflow and inexact, which sound arithmetic raises.
    FloatingPointState without_harmless_flags() const {
        constexpr unsigned harmless = 0x32;
        return {x87_control, sse & ~harmless, static_cast<std::uint16_t>(x87_status & ~harmless)};
    }

    bool operator==(const FloatingPointState&) const = default;
};

#ifdef __i386__

/// The assembly below reads these by their offsets.
struct StackCall {
    void* function;
    const std::uint32_t* slots;
    std::uint32_t count;
    std::uint32_t misalignment;
    std::uint32_t bytes_removed;
};

/// Calls with the arguments `misalignment` bytes below a 16-byte boundary, and leaves the result where it is.
[[gnu::naked]] inline void call_on_stack(StackCall*) {
    asm(R"(
        push %ebp; mov %esp, %ebp; push %ebx; push %esi; push %edi
        mov 8(%ebp), %ebx
        mov 8(%ebx), %ecx
        lea (,%ecx,4), %eax; sub %eax, %esp; and $-16, %esp; sub 12(%ebx), %esp
        mov 4(%ebx), %esi; mov %esp, %edi; rep movsl
        mov %esp, %esi
        call *(%ebx)
        mov %esp, %ecx; sub %esi, %ecx; mov %ecx, 16(%ebx)
        lea -12(%ebp), %esp; pop %edi; pop %esi; pop %ebx; pop %ebp; ret
    )");
}

/// A host that pushes a byte leaves the rest of its slot as it was.
template <typename Argument>
void push(std::vector<std::uint32_t>& slots, Argument argument) {
    const std::size_t first = slots.size();
    slots.resize(first + (sizeof argument + 3) / 4, 0xA5A5A5A5);
    std::memcpy(&slots[first], &argument, sizeof argument);
}

#endif

struct Outcome {
    long double result = 0;
    FloatingPointState state;
    bool stack_balanced = true;
};

template <typename Call>
Outcome call_in_state(FloatingPointState state, Call call) {
    using Result = decltype(call());
    state.set();
    if constexpr (std::is_void_v<Result>) {
        call();
        return {0, FloatingPointState::take()};
    } else {
        const volatile Result result = call();
        const FloatingPointState after = FloatingPointState::take();
        return {static_cast<long double>(result), after};
    }
}

/// The misalignment counts for 32-bit hosts only; with none, the call is the compiler's own.
template <typename Function, typename... Arguments>
Outcome call_as_host(Function* function, FloatingPointState state, [[maybe_unused]] std::uint32_t misalignment,
                     Arguments... arguments) {
#ifdef __i386__
    if (misalignment != 0) {
        std::vector<std::uint32_t> slots;
        (push(slots, arguments), ...);
        StackCall call{reinterpret_cast<void*>(function), slots.data(), slots.size(), misalignment, 0};
        using Caller = decltype(function(arguments...))(StackCall*);
        // Through the one function type that converts to every other without a warning.
        Caller* const volatile caller = reinterpret_cast<Caller*>(reinterpret_cast<void (*)()>(call_on_stack));
        Outcome outcome = call_in_state(state, [&] { return caller(&call); });
        outcome.stack_balanced = call.bytes_removed == 4 * slots.size();
        return outcome;
    }
#endif
    return call_in_state(state, [&] { return function(arguments...); });
}

}  // namespace zuv::test
