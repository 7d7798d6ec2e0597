#include "platform/platform.h"

namespace zuv {

// Never inlined, so that no arithmetic is scheduled between the instructions, and the x87 stack is empty.

#if defined(__i386__) || defined(__x86_64__)

// <cfenv> has no way to ask for full x87 precision or for gradual underflow, so the registers are set directly.

[[gnu::noinline]] QuietArithmetic::QuietArithmetic() {
    static constexpr std::uint16_t x87_control = 0x037F;  // every trap masked, to nearest, 64-bit significand
    static constexpr std::uint32_t sse_control = 0x1F80;  // every trap masked, to nearest, no flushing to zero
    asm volatile("fnstenv %0; stmxcsr %1" : "=m"(host_state_.x87), "=m"(host_state_.sse) : : "memory");
    asm volatile("fldcw %0; ldmxcsr %1" : : "m"(x87_control), "m"(sse_control) : "memory");
}

[[gnu::noinline]] QuietArithmetic::~QuietArithmetic() {
    asm volatile("fnclex; fldenv %0; ldmxcsr %1" : : "m"(host_state_.x87), "m"(host_state_.sse) : "memory");
}

#else

[[gnu::noinline]] QuietArithmetic::QuietArithmetic() {
    std::fegetenv(&host_state_);
    std::fesetenv(FE_DFL_ENV);
}

[[gnu::noinline]] QuietArithmetic::~QuietArithmetic() {
    std::fesetenv(&host_state_);
}

#endif

}  // namespace zuv
