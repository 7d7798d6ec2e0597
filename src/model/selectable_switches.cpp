// Which switches have quantities that mean something in the present mode.

#include <algorithm>
#include <array>

#include "model/ZUV_Engines.h"
#include "model/configuration.h"
#include "support/text.h"

namespace zuv {
namespace {

/// Test analysis finds what these would give.
constexpr std::string_view replaced_by_test_analysis[] = {"SEffLC", "SEffIC", "SEffHA", "SEffHC", "SEffC ",
                                                          "SEffHT", "SEffLT", "SEffPT", "SHTClr"};

// One row serves all engine types that share the same lists. A switch in these lists is not
// selectable off design, either at all or only while it is set to calculated.
struct DesignSwitches {
    std::array<int, 5> engine_types;
    std::array<std::string_view, 5> always;
    std::array<std::string_view, 4> when_calculated;  ///< in position 3
};

// The names are in capitals and without blanks, because applies_off_design compares them for
// equality with a trimmed key in capitals. The search stops at the first row with the engine type,
// so a type must stand in one row only.
constexpr DesignSwitches design_switches[] = {
    {{1, 21}, {"SCDES", "STCLR"}, {"SEFFT"}},
    {{2}, {"SCDES"}, {"SEFFHT", "SEFFPT", "STCLR"}},
    {{3, 8}, {"SIPCD", "SHPCD"}, {"SEFFHT", "SEFFPT", "STCLR"}},
    {{4, 5, 6, 10, 61}, {"SMASSF", "SLPCD", "SHPCD", "SHTCLR"}, {"SEFFHT", "SEFFLT"}},
    {{9, 14}, {"SIPCD", "SHPCD"}, {"SEFFHT", "SEFFIT", "SEFFPT", "STCLR"}},
    {{11, 12, 15}, {"SLPCD", "SIPCD", "SHPCD", "SHTCLR"}, {"SEFFHT", "SEFFIT", "SEFFLT"}},
    {{16, 17}, {"SMASSF", "SLPCD", "SHPAD", "SHPCD", "SHTCLR"}, {"SEFFHT", "SEFFLT"}},
    {{18}, {"SCDES"}, {"SEFFHT", "SEFFLT", "STCLR"}},
    {{22}, {"SIPCD", "SHPCD", "SHTCLR"}, {"SEFFHT", "SEFFLT"}},
    {{23}, {"SLPCD", "SIPCD", "SHPCD", "SHTCLR"}, {"SEFFHT", "SEFFLT"}},
    {{31}, {"SLPCD", "SHPCD"}, {"SEFFHT", "SEFFPT", "STCLR"}},
};

/// The unused places of a list are 0 or empty, and match nothing.
template <typename List, typename Item>
bool is_listed(const List& list, const Item& item) {
    return item != Item() && std::find(list.begin(), list.end(), item) != list.end();
}

// Here keys are compared by their beginning and with their case. The blank in "SEffC " keeps
// longer keys with the same five letters selectable.
bool applies_in_design(std::string_view key) {
    if (switches.SMassF == MassFlowInput::hpc_map && key.starts_with("SEffHC")) return false;
    return switches.STestAn != Feature::on ||
           std::none_of(std::begin(replaced_by_test_analysis), std::end(replaced_by_test_analysis),
                        [=](std::string_view replaced) { return key.starts_with(replaced); });
}

// With engine type 2, "SEffHT" is refused in position 3 and accepted in position 1, while "SCDES"
// is refused in either. An engine type without a row accepts every switch.
bool applies_off_design(std::string_view key, int position) {
    const std::string capitals = to_upper(trim_right(key));
    const bool calculated = position == static_cast<int>(EfficiencyInput::calculated);
    for (const DesignSwitches& row : design_switches) {
        if (!is_listed(row.engine_types, engine.EngineType)) continue;
        return !is_listed(row.always, capitals) && !(calculated && is_listed(row.when_calculated, capitals));
    }
    return true;
}

}  // namespace

// `m` is an option number from 1 to max_options and is not checked. At detail level 0 an option
// that is not offered is refused before the mode matters.
bool selectable_for_output(int m) {
    const option& entry = catalogue.option_data[m];
    if (mode.LevelOfDetail == 0 && !entry.offered()) return false;

    const std::string_view key = key_of(entry.switch_name);
    return mode.Design ? applies_in_design(key) : applies_off_design(key, entry.switch_value);
}

}  // namespace zuv
