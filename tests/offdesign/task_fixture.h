#pragma once

#include <gtest/gtest.h>

#include "common/model_text.h"
#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "model/ZUV_Tools1.h"
#include "offdesign/ZUV_ManInpt.h"
#include "offdesign/ZUV_Offdinpt.h"
#include "offdesign/ZUV_Tit_menu.h"

namespace zuv::test {

/// The first input of a switch position that only the design point reads; null where there is none.
inline Input* first_design_only_input() {
    for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
        for (Input& input : catalogue.option_inputs(m)) {
            if (input.design_only()) return &input;
        }
    }
    return nullptr;
}

/// The tasks on a private copy of the sample engine, in SI units.
class OffDesignTask : public ::testing::Test {
protected:
    static constexpr const char* model_file = "cycle design.CYM";
    ScratchFolder folder;
    RecordedPlatform dialogs;
    TOffDesInput task;
    CycleState design;

    void set(const std::string& section, const Settings& settings) const {
        std::string text = read_file(model_file);
        for (const Setting& setting : settings) text = with_setting(text, section, setting);
        folder.write(model_file, text);
    }
    void restore_model() const { folder.write(model_file, sample_file(model_file)); }

    /// Designs the model file's engine and solves its first off-design point, which is the only one that follows the
    /// file's power selection. True when that is a solution.
    bool prepare() {
        TTitleMenu::FormCreate();
        EXPECT_TRUE(TTitleMenu::FormActivate());
        TTitleMenu::PerformanceBtnClick();
        EXPECT_TRUE(TManualInput::FormActivate());
        EXPECT_TRUE(TManualInput::OkBtnClick());
        design = cycle;
        TTitleMenu::StandardBtnClick();
        task = {};
        task.FormActivate();
        return mode.Converged;
    }

    /// Runs the engine up to this share of its design P3.
    bool run_to(double share) {
        limiters[Limiter::P3_max].on = true;
        limiters[Limiter::P3_max].setting = share * design.P3;
        task.RunToMaxBtndown = true;
        task.OkBtnClick();
        return mode.Converged;
    }
};

}  // namespace zuv::test
