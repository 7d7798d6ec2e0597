// A cycle pass is the inner loop of everything, so it must not touch the heap.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_Cycle.h"
#include "model/composed_values.h"
#include "offdesign/ZUV_ManInpt.h"
#include "offdesign/ZUV_Offdinpt.h"
#include "offdesign/ZUV_Tit_menu.h"

namespace {
std::size_t allocations = 0;
}

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// The sanitizer keeps its own operators, and calls this.
extern "C" __attribute__((visibility("default"))) void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace zuv::test {
namespace {

std::size_t allocations_of_a_pass(int formulas) {
    const std::size_t before = allocations;
    const PassOutcome pass = CalculateCycle(formulas);
    const std::size_t count = allocations - before;
    EXPECT_TRUE(pass.sound() && pass.complete);
    return count;
}

TEST(Allocation, APassAllocatesNothing) {
    const ScratchFolder folder;
    const RecordedPlatform dialogs;
    folder.edit("cycle design.CYM", "[DS Composed Values]", "[Composed Values]");
    const std::size_t at_start = allocations;
    TTitleMenu::FormCreate();
    ASSERT_TRUE(TTitleMenu::FormActivate());
    TTitleMenu::PerformanceBtnClick();
    ASSERT_TRUE(TManualInput::FormActivate());
    ASSERT_GT(allocations, at_start) << "nothing is being counted";
    ASSERT_EQ(composed.HighestDefinedCpvalIndex, 15);
    EXPECT_EQ(allocations_of_a_pass(15), 0U) << "design";

    TTitleMenu::StandardBtnClick();
    TOffDesInput().FormActivate();
    ASSERT_TRUE(mode.Converged && !mode.Design);
    EXPECT_EQ(allocations_of_a_pass(15), 0U) << "off-design";
}

}  // namespace
}  // namespace zuv::test
