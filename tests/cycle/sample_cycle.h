#pragma once

#include <gtest/gtest.h>

#include "common/model_text.h"
#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_Cycle.h"
#include "cycle/ZUV_Xfanm.h"
#include "model/ZUV_Tools1.h"
#include "offdesign/ZUV_ManInpt.h"
#include "offdesign/ZUV_Tit_menu.h"

namespace zuv::test {

/// The sample engine with its design point calculated. After a pass `cycle` is in K, kPa, kN, kW and kJ/kg.
class SampleCycle : public ::testing::Test {
protected:
    ScratchFolder folder;
    RecordedPlatform dialogs;
    CycleState sample;  ///< the sample engine's own design point

    using Inputs = std::vector<std::pair<std::string, double>>;

    void SetUp() override {
        ASSERT_TRUE(design({}).sound());
        sample = cycle;
    }

    /// Starts afresh from the model file `text`.
    void open(const std::string& text) const {
        folder.write("cycle design.CYM", text);
        TTitleMenu::FormCreate();
        ASSERT_TRUE(TTitleMenu::FormActivate());
        TTitleMenu::PerformanceBtnClick();
        ASSERT_TRUE(TManualInput::FormActivate());
    }

    /// A design pass of the sample engine with some keys of [Input] changed.
    PassOutcome design(const Inputs& changes) const {
        std::string text = sample_file("cycle design.CYM");
        for (const auto& [key, value] : changes) text = with_setting(text, "Input", {key, value});
        open(text);
        return CalculateCycle(0);
    }

    void expect_the_sample_engine(double tolerance) const {
        for (const double CycleState::*result : std::initializer_list<double CycleState::*>{
                 &CycleState::W2, &CycleState::T3, &CycleState::WF, &CycleState::P44, &CycleState::T5, &CycleState::P64,
                 &CycleState::A8, &CycleState::FN}) {
            EXPECT_NEAR(cycle.*result, sample.*result, tolerance * sample.*result);
        }
    }
};

}  // namespace zuv::test
