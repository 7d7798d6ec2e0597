#pragma once

// The exchange between the catalogue and the turbofan cycle. It goes by position, not by key; the tables in
// input_exchange.cpp and result_store.cpp say which position is which quantity.

#include "model/ZUV_global.h"

namespace zuv {

/// The turbofan's option switches, by their place in the names file.
enum class Switch {
    SAmbient = 1,
    SMassF,
    SEFFLC,
    SLPCD,
    SEFFHC,
    SHPCD,
    SEFFHT,
    SHTClr,
    SEFFLT,
    STestAn,
    SReheat,
    SNozzle,
    SNzCalc,
    SFog,
};

inline int& position_of(Switch option) {
    return catalogue.option_data[static_cast<int>(option)].switch_value;
}

/// One position of one switch.
struct SwitchPosition {
    int option;
    int position;

    template <typename Position>
    constexpr SwitchPosition(Switch which, Position at)
        : option(static_cast<int>(which)), position(static_cast<int>(at)) {}

    bool operator==(const SwitchPosition&) const = default;
    bool selected() const { return catalogue.option_data[option].switch_value == position; }
};

/// The turbofan's planes, by their place in `Station`.
enum class Plane { St2 = 1, St21, St25, St3, St4, St44, St45, St5, St6, St13, St16, St64, St7, St8, St9 };

inline TStation& station(Plane plane) {
    return Station[static_cast<int>(plane)];
}

/// The basic inputs that are whole numbers.
enum class CountInput { B_Map = 4, HPT_Stages = 24, LPT_Stages = 30 };

/// The inputs of an operating point that carry the solver's variables from pass to pass and from point to point.
enum class PointInput {
    SMode = 1,
    ZXN_HPC,
    ZT4,
    beta_HPC,
    b_d_HPC,
    ZXN_LPC,
    beta_LPC,
    beta_IPC,
    ZBPR,
    beta_HPT,
    beta_LPT,
    b_d_LPC,
    ZBPR_d,
    b_d_IPC,
    dT_reci,
};

inline Input& point_input(PointInput input) {
    return catalogue.od_data[od_group::operating_point].input[static_cast<int>(input)];
}

// The catalogue value, in the user's units, from which a pass takes `variable`.
double& basic_input(const double& variable);
double& basic_input(CountInput input);
double& switch_input(SwitchPosition where, const double& variable);

/// Takes the inputs and switch positions of a pass from the catalogue, in SI units.
[[nodiscard]] Error evaluate_input();

/// Converts the results of a pass in place to the user's units and copies them into the catalogue.
void store_output();
/// Keeps the scalars and stations of a complete pass, in the user's units, once `store_output` has converted them.
void keep_results();
/// Puts back what `keep_results` kept. A pass that stops part-way leaves its scalars in SI and its stations cleared,
/// one that faults leaves zeros for what was not finite, and neither writes to the catalogue: the host reads the last
/// complete pass instead, all of one pass and one unit.
void restore_results();
/// A new case has no complete pass yet: until it has one, its results read as a library just loaded holds them.
void forget_results();

}  // namespace zuv
