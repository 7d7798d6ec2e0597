/*
 * Brings the program's global state to a defined start and prepares the turbofan model. FormCreate
 * clears what an earlier session left before it sets the modes, and FormActivate then loads the
 * engine type and fuel data and reports whether that worked. The two button handlers prepare a
 * calculation mode.
 */
#include "cycle/ZUV_ALLMaps.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "formulas/ZUV_Cp_val.h"
#include "formulas/ZUV_GenFunction.h"
#include "model/ZUV_Diskop.h"
#include "model/ZUV_Input1.h"
#include "model/ZUV_global.h"
#include "model/missing_data.h"
#include "offdesign/ZUV_Tit_menu.h"
#include "offdesign/point_input.h"
#include "support/random.h"

namespace zuv {
namespace {

/// The parser keeps what it has of a names file that breaks off, but the cycle needs its switches and stations.
bool catalogue_is_complete() {
    return catalogue.NumberofOptions >= static_cast<int>(Switch::SFog) &&
           catalogue.NumberOfStations >= static_cast<int>(Plane::St8);
}

}  // namespace

void TTitleMenu::FormCreate() {
    clear_model();
    clear_formulas();
    clear_components();
    forget_results();
    clear_gas_tables();
    // The history is a global that outlives a session; a converged point of the former model must
    // not become the start of a new one.
    start_afresh(point_history);
    random_numbers = {};

    mode.LevelOfDetail = 1;
    mode.Single = true;
    InitializeData();
    mode.NoDataAvailable = true;
    mode.DeltaComprEffPqPconst = true;
}

bool TTitleMenu::FormActivate() {
    engine.EngineType = two_spool_mixed_turbofan;
    for (int n = 1; n <= NumberOfGenFunctions; ++n) InitializeGenFunction(n);
    // Stops at the first step that fails: with an incomplete catalogue the fuel data are not read.
    return InitializeEngineType() && catalogue_is_complete() && ReadFuelData();
}

void TTitleMenu::PerformanceBtnClick() {
    mode.LevelOfDetail = 1;
    SelectCPDefinition();
}

void TTitleMenu::StandardBtnClick() {
    for (TCompr* compressor : {&LPC, &IPC, &HPA, &HPC}) compressor->XN_STD = 1;
    cycle.XN_LPC = cycle.XN_HPC = 1;
    SaveDesignSwitchvalues();
    SetTurbineEffSwitchesForOffDesign();
}

}  // namespace zuv
