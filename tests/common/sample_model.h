#pragma once

#include <gtest/gtest.h>

#include <span>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_ALLMaps.h"
#include "formulas/ZUV_Cp_val.h"
#include "model/ZUV_Input1.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"

namespace zuv::test {

/// A fresh turbofan model with the sample names file: design mode, SI units with K, every switch in position 1 and
/// every input at its default. No model file, gas table or map has been read.
class SampleCatalogue : public ::testing::Test {
protected:
    ScratchFolder folder;
    RecordedPlatform dialogs;

    void SetUp() override {
        clear_model();
        clear_formulas();
        clear_components();
        mode.LevelOfDetail = 1;
        InitializeData();
        engine.EngineType = two_spool_mixed_turbofan;
        ASSERT_TRUE(InitializeEngineType());

        take_defaults(catalogue.Basic_Data.inputs());
        for (odData& group : catalogue.od_data) take_defaults(group.inputs());
        for (auto& positions : catalogue.i_data) {
            for (iData& position : positions) take_defaults(position.inputs());
        }
        for (TStation& station : Station) station.XMds = station.XMdsDefault;
    }

private:
    static void take_defaults(std::span<Input> inputs) {
        for (Input& input : inputs) input.i_value = input.default_value;
    }
};

}  // namespace zuv::test
