// [Limiter].

#include "model/composed_values.h"
#include "model/configuration.h"
#include "model/limiters.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

struct LimiterKeys {
    Limiter limiter;
    std::string_view on;          ///< followed by " setting" it is the key of the setting
    std::string_view index = {};  ///< the limiters of composed values have one
};

constexpr LimiterKeys limiter_keys[number_of_limiters] = {
    {Limiter::NH_min, "NHmin"},
    {Limiter::WF_min, "WFmin"},
    {Limiter::NHR_min, "NHRmin"},
    {Limiter::P3_min, "P3min"},
    {Limiter::cp_valx1_min, "MinLimiter1", "MinLimiterIndex1"},
    {Limiter::cp_valx2_min, "MinLimiter2", "MinLimiterIndex2"},
    {Limiter::cp_valx3_min, "MinLimiter3", "MinLimiterIndex3"},
    {Limiter::NL_max, "NL"},
    {Limiter::NLR_max, "NLR"},
    {Limiter::NH_max, "NH"},
    {Limiter::NHR_max, "NHR"},
    {Limiter::T3_max, "T3"},
    {Limiter::P3_max, "P3"},
    {Limiter::T41_max, "T41"},
    {Limiter::T45_max, "T45"},
    {Limiter::T5_max, "T5"},
    {Limiter::Trq_max, "Trq"},
    {Limiter::WF_Max, "Wf"},
    {Limiter::PW_Max, "PW"},
    {Limiter::EPR_max, "EPR"},
    {Limiter::cp_valx1_max, "Limiter1", "LimiterIndex1"},
    {Limiter::cp_valx2_max, "Limiter2", "LimiterIndex2"},
    {Limiter::cp_valx3_max, "Limiter3", "LimiterIndex3"},
};

// A limiter reads the output of its composed value, and there is none above 199.
constexpr Choices composed_value_numbers{0, max_compvals, ModelError::no_such_composed_value};

/// The first formula with the mark is what the first composed-value limiter watches. Only the active set loses
/// the mark.
void take_marked_formula() {
    constexpr std::string_view mark = "LIMITER=";
    for (int k = 1; k <= max_compvals; ++k) {
        std::string& formula = composed.active[k].formula;
        const std::size_t place = to_upper(formula).find(mark);
        if (place == std::string::npos) continue;
        formula.erase(0, place + mark.size());
        limiters[Limiter::cp_valx1_max].index = k;
        return;
    }
}

}  // namespace

void ReadLimiterSettings(ModelFile& file) {
    const IniSection& section = file.section("Limiter");
    limiters.PowerSelection =
        byte_setting(section, "PowerSelection", PowerSetting::none, PowerSetting::to_minimum, PowerSetting::none);
    switches.SEPRDef = section.integer("SEPRDef", epr::P5);

    for (const LimiterKeys& keys : limiter_keys) {
        TLimiter& limiter = limiters[keys.limiter];
        limiter.on = section.flag(keys.on, false);
        limiter.setting = section.number(std::string(keys.on) + " setting", 0);
        if (!keys.index.empty()) limiter.index = file.byte_choice(section, keys.index, 0, composed_value_numbers);
    }
    take_marked_formula();
}

}  // namespace zuv
