#pragma once

// The compressors at an operating point: map values with deterioration, Reynolds and variable-geometry corrections.

#include "cycle/ZUV_Compressors.h"

namespace zuv {

/// The HPC at relative speed `XN_HPC` and `HPC.beta`, for the inlet state `T`, `war`. Leaves the corrected
/// speed and both surge margins in `HPC`.
CompressorPoint EvaluateHPCMap(double T, double war, double XN_HPC, double HPC_ds_spd);

/// The fan and its inner part or booster, in the layout of `switches.B_Map`, into `cycle`. Leaves corrected
/// speeds, surge margins and map errors in `LPC` and `IPC`.
void Fan_and_IPC_map();

}  // namespace zuv
