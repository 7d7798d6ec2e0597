#pragma once

// Two small maps whose tables are linear in speed and beta, so that any point can be worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_ALLMaps.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"
#include "model/ZUV_global.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv::test {

/// Flow 100 s - 10 b, efficiency 0.78 + 0.04 b, pressure ratio 2 s + 2 b; it surges at beta 0.9.
inline const std::string plain_compressor = R"(99 Plain compressor
Reynolds: RNI=0.1 f=0.9 RNI=1 f=1
Mass Flow
4.006 0 0.25 0.5 0.75
1
0.6 60 57.5 55 52.5
50
0.9 90 87.5 85 82.5
80
1.2 120 117.5 115 112.5
110
Efficiency
4.006 0 0.25 0.5 0.75
1
0.6 0.78 0.79 0.8 0.81
0.82
0.9 0.78 0.79 0.8 0.81
0.82
1.2 0.78 0.79 0.8 0.81
0.82

Pressure Ratio
4.006 0 0.25 0.5 0.75
1
0.6 1.2 1.7 2.2 2.7
3.2
0.9 1.8 2.3 2.8 3.3
3.8
1.2 2.4 2.9 3.4 3.9
4.4
Surge Line
2.004 51 81 111
0 3 3.6 4.2
)";

/// Flow 9 + 2 b, efficiency 0.7 + 0.2 s - 0.2 b, pressure ratio 1.1 + 3.8 b.
inline const std::string plain_turbine = R"(99 Plain turbine
Reynolds: RNI=0.1 f=0.96 RNI=1 f=1
Min Pressure Ratio
2.004 0.5 1 1.5
0 1.1 1.1 1.1
Max Pressure Ratio
2.004 0.5 1 1.5
0 4.9 4.9 4.9
Mass Flow
4.004 0 0.5 1
0.5 9 10 11
1 9 10 11
1.5 9 10 11
Efficiency
4.004 0 0.5 1
0.5 0.8 0.7 0.6
1 0.9 0.8 0.7
1.5 1 0.9 0.8
)";

/// An empty model with gas tables, in a folder where every standard map is a plain one.
class PlainMaps : public testing::Test {
protected:
    PlainMaps() {
        clear_model();
        clear_components();
        EXPECT_EQ(ReadGasProperties(1).error, Error::none);
        for (const char* name : {"LPC01.MAP", "LPC02.MAP", "IPC01.MAP", "HPC01.MAP"})
            folder.write(name, plain_compressor);
        for (const char* name : {"HPT01.MAP", "LPT01.MAP"}) folder.write(name, plain_turbine);
    }

    /// A machine whose design corrected speed is 1 on a standard day.
    static void design(Turbomachine& machine, double flow, double eff, double pqp) {
        machine.ds_Mass = flow;
        machine.ds_Eff = eff;
        machine.ds_Press = pqp;
        machine.ds_spd = 1 / std::sqrt(GasConstant(air(0)) / 287.05);
        machine.RNI = machine.RNI_ds = 1;
    }
    /// A two-spool engine whose fan, HPC and turbines have the plain maps' design values, so that those maps stay
    /// unscaled; the inner fan or booster passes `inner_flow` at a pressure ratio of 1.5.
    static void design_two_spool_engine(double inner_flow) {
        mode.LevelOfDetail = 1;
        engine.FirstCompressor = Component::LPC;
        engine.NumberofTurbines = 2;
        design(LPC, 95, 0.8, 3);
        design(IPC, inner_flow, 0.88, 1.5);
        design(HPC, 95, 0.8, 3);
        design(HPT, 10, 0.8, 3);
        design(LPT, 30, 0.92, 2);
        cycle.LPC_ds_o_Eff = 0.8;
        cycle.LPC_ds_o_Press = 3;
        cycle.LPC_ds_i_Eff = 0.88;
        cycle.LPC_ds_i_Press = 1.5;
    }
    static void choose(FanMaps layout) {
        switches.B_Map = layout;
        engine.withBoosterMap = layout == FanMaps::fan_and_booster;
        engine.withSplitMap = layout == FanMaps::split_fan;
    }

    MapError read_compressor(const std::string& text) {
        folder.write(HPC.map_name = "test.map", text);
        return HPC.read_compr_map_from_File();
    }
    MapError read_turbine(const std::string& text) {
        folder.write(HPT.map_name = "test.map", text);
        return HPT.ReadMapFromFile();
    }

    ScratchFolder folder;
    RecordedPlatform dialogs;
};

}  // namespace zuv::test
