#include <gmock/gmock.h>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_global.h"
#include "offdesign/ZUV_ManInpt.h"
#include "offdesign/ZUV_Tit_menu.h"

namespace zuv::test {
namespace {

constexpr const char* model_file = "cycle design.CYM";

/// The design task on the sample engine, whose composed value 2 is this formula.
bool design_with_formula_2(const std::string& formula, RecordedPlatform& dialogs) {
    ScratchFolder folder;
    folder.write(model_file, replaced(sample_file(model_file), "cp_val2=WF_ratio=WF/InPar21", "cp_val2=" + formula));
    TTitleMenu::FormCreate();
    EXPECT_TRUE(TTitleMenu::FormActivate());
    TTitleMenu::PerformanceBtnClick();
    EXPECT_TRUE(TManualInput::FormActivate());
    dialogs.debug_lines.clear();
    return TManualInput::OkBtnClick();
}

// No row aims at the formula, so the point is calculated without it.
TEST(DesignCheck, ReportsAUserNameSpelledLikeALaterKey) {
    RecordedPlatform dialogs;
    EXPECT_TRUE(design_with_formula_2("cp_val9=2", dialogs));
    EXPECT_THAT(dialogs.debug_lines, testing::Contains("Composed value definition error"));
    EXPECT_TRUE(fails_its_checks(2));

    EXPECT_TRUE(design_with_formula_2("cp_val1=WF/InPar21", dialogs));
    EXPECT_THAT(dialogs.debug_lines, testing::IsEmpty());
    EXPECT_FALSE(fails_its_checks(2));
}

}  // namespace
}  // namespace zuv::test
