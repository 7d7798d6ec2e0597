/*
 * Copies the user's inputs from the catalogue into the variables the cycle calculates with,
 * converting units on the way. Constant tables pair an input's index with the address of its
 * variable, and the `take` overloads walk them. `evaluate_input` runs the sequence: basic inputs,
 * then either design or operating point inputs, then the ambient, reheat, nozzle and fogging
 * inputs that both kinds of pass need. Inputs that belong to a switch position are copied only
 * while that position is selected. `basic_input` and `switch_input` go the other way, from a
 * variable to its catalogue field, which stays in the user's units.
 */
#include <algorithm>
#include <span>
#include <stdexcept>

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "cycle/turbofan/conversion.h"

namespace zuv {
namespace {

// The address serves twice: as the target when inputs are taken and as the key when `basic_input`
// or `switch_input` looks for a field. The index goes straight into the catalogue's input array,
// so it has to follow that numbering.
struct Slot {
    int index;
    double* variable;
    Conversion conversion = {};
};

// Indices count within one switch position, so they repeat: index 1 is the altitude for `flight`
// but ZT1 for `test_bed`.
struct SwitchSlot {
    SwitchPosition where;
    Slot slot;
};

constexpr CycleState& c = cycle;
constexpr Conversion as_clearance{Unit::clearance, 0.001};

// 4, 24 and 30 are the `CountInput`s.
constexpr Slot basic_slots[] = {
    {1, &c.P2q1},
    {2, &c.SP2q1Byp},
    {3, &c.P21q2},
    {5, &c.P13q2},
    {6, &c.P25q21},
    {7, &c.P3q25},
    {8, &c.P16q13},
    {9, &c.P45q44_r},
    {10, &c.BPR},
    {11, &c.T4, as_temperature},
    {12, &c.e34ds},
    {13, &c.e34C},
    {14, &fuel.FHV, Unit::specific_work},
    {15, &c.BldLoc},
    {16, &c.WBLDq21},
    {17, &c.hr_hdbld},
    {18, &c.WLkBq25},
    {19, &c.ZWBLD, Unit::mass_flow},
    {20, &c.ZWBLq25},
    {21, &c.Hr_bld},
    {22, &c.Wreciq25},
    {23, &c.hr_reci},
    {25, &HPT.WClN1},
    {26, &HPT.WClR1},
    {27, &HPT.WClN2},
    {28, &HPT.WClR2},
    {29, &c.dmCl_HT, Unit::diameter},
    {31, &LPT.WClN1},
    {32, &LPT.WClR1},
    {33, &LPT.WClN2},
    {34, &LPT.WClR2},
    {35, &c.HNGV_LPT},
    {36, &c.Hr_LPT_C},
    {37, &c.WLkLPq25},
    {38, &c.WLkByp},
    {39, &c.ECoreByp},
    {40, &c.ECoolAir},
    {41, &c.EBldAir},
    {42, &c.PWX, Unit::power},
    {43, &c.e_mech_H},
    {44, &c.e_mech_L},
    {45, &c.P4q3},
    {46, &c.P6q5},
    {47, &c.P63q6ds},
    {48, &c.P163q16ds},
    {49, &c.P8q64},
    {50, &c.e_mix},
    {51, &c.XM64_ds},
    {52, &c.A64_ds, Unit::area},
};

// Lets `point_slots` mix inputs that have an enumerator with those known only by number.
constexpr int at(PointInput input) {
    return static_cast<int>(input);
}

// 16 to 19 describe an inlet distortion.
constexpr Slot point_slots[] = {
    {at(PointInput::ZXN_HPC), &c.XN_HPC},
    {at(PointInput::ZT4), &c.T4, as_temperature},
    {at(PointInput::beta_HPC), &HPC.beta},
    {at(PointInput::b_d_HPC), &HPC.b_d},
    {at(PointInput::ZXN_LPC), &c.XN_LPC},
    {at(PointInput::beta_LPC), &LPC.beta},
    {at(PointInput::beta_IPC), &IPC.beta},
    {at(PointInput::ZBPR), &c.ZBPR},
    {at(PointInput::beta_HPT), &c.beta_HPT},
    {at(PointInput::beta_LPT), &c.beta_LPT},
    {at(PointInput::b_d_LPC), &LPC.b_d},
    {at(PointInput::ZBPR_d), &c.ZBPR_D},
    {at(PointInput::b_d_IPC), &IPC.b_d},
    {at(PointInput::dT_reci), &c.dT_reci, Unit::temperature_difference},
    {20, &c.d_W_LPC},
    {21, &c.d_e_LPCo},
    {22, &c.d_e_LPCi},
    {23, &c.d_W_IPC},
    {24, &c.d_e_IPC},
    {25, &c.d_W_HPC},
    {26, &c.d_e_HPC},
    {27, &c.delta_VG},
    {28, &c.d_W41R},
    {29, &c.d_e_HPT},
    {30, &c.d_eHPTqN},
    {31, &c.d_W45R},
    {32, &c.d_e_LPT},
    {33, &c.d_eLPTqN},
    {34, &c.d_A163},
    {35, &c.d_A63},
    {36, &c.d_A8},
    {37, &c.d_P25q21},
    {38, &c.d_P4q3},
    {39, &c.d_P45q44},
    {40, &c.d_P6q5},
    {41, &c.d_P16q13},
    {42, &c.ZPLA},
    {43, &c.dCommand},
    {44, &c.TODerate},
    {45, &c.MCDerate},
    {46, &c.AssTemp},
    {47, &c.dIdleCom},
};

// Positions that own several inputs are named here. Some are also tested on their own, as
// `fan_correlation` is for the stage count.
constexpr SwitchPosition flight{Switch::SAmbient, Ambient::flight};
constexpr SwitchPosition test_bed{Switch::SAmbient, Ambient::test_bed};
constexpr SwitchPosition hpc_map_flow{Switch::SMassF, MassFlowInput::hpc_map};
constexpr SwitchPosition fan_correlation{Switch::SEFFLC, EfficiencyInput::calculated};
constexpr SwitchPosition fan_geometry{Switch::SLPCD, SpoolDesign::from_geometry};
constexpr SwitchPosition hpc_correlation{Switch::SEFFHC, EfficiencyInput::calculated};
constexpr SwitchPosition hpc_geometry{Switch::SHPCD, SpoolDesign::from_geometry};
constexpr SwitchPosition test_analysis{Switch::STestAn, Feature::on};
constexpr SwitchPosition simple_reheat{Switch::SReheat, Reheat::to_temperature};
constexpr SwitchPosition detailed_reheat{Switch::SReheat, Reheat::detailed};
constexpr SwitchPosition con_di{Switch::SNozzle, Nozzle::con_di};
constexpr SwitchPosition fogging{Switch::SFog, Feature::on};

/// What every pass reads.
constexpr SwitchSlot operating_slots[] = {
    {flight, {1, &c.alt, Unit::length}},
    {flight, {2, &c.dtamb, Unit::temperature_difference}},
    {flight, {3, &c.humid}},
    {flight, {4, &c.XM}},
    {test_bed, {1, &c.ZT1, as_temperature}},
    {test_bed, {2, &c.ZP1, as_pressure}},
    {test_bed, {3, &c.ZPamb, as_pressure}},
    {test_bed, {4, &c.Zhumid}},
    {simple_reheat, {1, &c.ZT7, as_temperature}},
    {simple_reheat, {2, &c.etaRhds}},
    {simple_reheat, {3, &c.etaRhC}},
    {simple_reheat, {4, &c.WclqW}},
    {detailed_reheat, {1, &c.Z_T7, as_temperature}},
    {detailed_reheat, {2, &c.Z_far7}},
    {detailed_reheat, {3, &c.Z_etaRh}},
    {detailed_reheat, {4, &c.EBAqA64}},
    {detailed_reheat, {5, &c.WclqW}},
    {con_di, {1, &c.A9qA8_a}},
    {con_di, {2, &c.A9qA8_b}},
    {con_di, {3, &c.A9qA8_c}},
    {{Switch::SNzCalc, Discharge::from_flap_angle}, {1, &c.CFG8}},
    {{Switch::SNzCalc, Discharge::from_flap_angle}, {2, &c.ang8ds}},
    {{Switch::SNzCalc, Discharge::given}, {1, &c.CFG8}},
    {{Switch::SNzCalc, Discharge::given}, {2, &c.ZCD8}},
    {fogging, {1, &c.FogHum}},
    {fogging, {2, &c.dwarl2}},
    {fogging, {3, &c.dwarlqt, Unit::per_temperature}},
    {fogging, {4, &c.cPWH2OlLPC}},
    {fogging, {5, &c.cPWH2OlHPC}},
    {fogging, {6, &c.TH2OInj, as_temperature}},
};

/// What only a design pass reads. The inputs of a turbine design are left out, as there is no such step.
constexpr SwitchSlot design_slots[] = {
    {{Switch::SMassF, MassFlowInput::engine_inlet}, {1, &c.W2RSTD, Unit::mass_flow}},
    {{Switch::SMassF, MassFlowInput::hpc_inlet}, {1, &c.W25RSTD, Unit::mass_flow}},
    {hpc_map_flow, {1, &c.XNHRSTD}},
    {hpc_map_flow, {2, &HPC.beta}},
    {hpc_map_flow, {3, &c.W25Rscal}},
    {hpc_map_flow, {4, &c.e253scal}},
    {hpc_map_flow, {5, &c.P3q25scal}},
    {{Switch::SEFFLC, EfficiencyInput::isentropic}, {1, &c.e221}},
    {{Switch::SEFFLC, EfficiencyInput::isentropic}, {2, &c.e213}},
    {{Switch::SEFFLC, EfficiencyInput::polytropic}, {1, &c.e221}},
    {{Switch::SEFFLC, EfficiencyInput::polytropic}, {2, &c.e213}},
    {fan_correlation, {1, &c.e221}},
    {fan_correlation, {3, &LPC.LossFactor}},
    {fan_correlation, {4, &LPC.XMex}},
    {fan_correlation, {5, &LPC.RhqRt}},
    {fan_correlation, {6, &LPC.T_c, as_clearance}},
    {fan_correlation, {7, &LPC.d_ec}},
    {{Switch::SLPCD, SpoolDesign::speed_given}, {1, &c.CXN_L}},
    {fan_geometry, {1, &LPC.u_t, Unit::velocity}},
    {fan_geometry, {2, &LPC.rri}},
    {fan_geometry, {3, &LPC.XM_i}},
    {fan_geometry, {4, &c.d2qd_C}},
    {fan_geometry, {5, &LPC.d_h, Unit::diameter}},
    {{Switch::SEFFHC, EfficiencyInput::isentropic}, {1, &c.e253}},
    {{Switch::SEFFHC, EfficiencyInput::polytropic}, {1, &c.e253}},
    {hpc_correlation, {2, &HPC.LossFactor}},
    {hpc_correlation, {3, &HPC.XMex}},
    {hpc_correlation, {4, &HPC.RhqRt}},
    {hpc_correlation, {5, &HPC.T_c, as_clearance}},
    {hpc_correlation, {6, &HPC.d_ec}},
    {{Switch::SHPCD, SpoolDesign::speed_given}, {1, &c.CXN_H}},
    {hpc_geometry, {1, &HPC.u_t, Unit::velocity}},
    {hpc_geometry, {2, &HPC.rri}},
    {hpc_geometry, {3, &HPC.XM_i}},
    {hpc_geometry, {4, &HPC.d_h, Unit::diameter}},
    {{Switch::SEFFHT, EfficiencyInput::isentropic}, {1, &c.e444}},
    {{Switch::SEFFHT, EfficiencyInput::polytropic}, {1, &c.e444}},
    {{Switch::SEFFHT, EfficiencyInput::calculated}, {7, &c.XM44_ref}},
    {{Switch::SHTClr, Feature::on}, {1, &c.t_c_HT, as_clearance}},
    {{Switch::SHTClr, Feature::on}, {2, &c.d_ec_HT}},
    {{Switch::SEFFLT, EfficiencyInput::isentropic}, {1, &c.e455}},
    {{Switch::SEFFLT, EfficiencyInput::polytropic}, {1, &c.e455}},
    {test_analysis, {1, &c.P13_m, as_pressure}},
    {test_analysis, {2, &c.T13_m, as_temperature}},
    {test_analysis, {3, &c.P21_m, as_pressure}},
    {test_analysis, {4, &c.T21_m, as_temperature}},
    {test_analysis, {5, &c.P3_m, as_pressure}},
    {test_analysis, {6, &c.T3_m, as_temperature}},
    {test_analysis, {7, &c.WF_m, Unit::mass_flow}},
    {test_analysis, {8, &c.P44_m, as_pressure}},
    {test_analysis, {9, &c.P5_m, as_pressure}},
};
// These two indices are left out of `design_slots` because a stage count has to be rounded and
// limited by `stage_count` instead of being copied as it is.
constexpr int fan_stages_slot = 2;
constexpr int hpc_stages_slot = 1;

// Returns a reference into the catalogue, so the same access serves for reading here and for
// writing through `switch_input`.
double& value_at(SwitchPosition where, int index) {
    return catalogue.i_data[where.option][where.position].input[index].i_value;
}

// Unconditional copy for the basic and operating point tables: each slot's variable is overwritten
// on every call, whatever the switches say.
template <int N>
void take(std::span<const Slot> slots, const InputTable<N>& table) {
    for (const Slot& slot : slots) *slot.variable = slot.conversion.to_SI(table.input[slot.index].i_value);
}

void take(std::span<const SwitchSlot> slots) {
    for (const auto& [where, slot] : slots) {
        // A variable whose position is not selected keeps its former value. Where a leftover would
        // do harm, the caller resets it: the clearance before this call, the fogging values after
        // it.
        if (where.selected()) *slot.variable = slot.conversion.to_SI(value_at(where, slot.index));
    }
}

// The position number is cast directly, so the enumerators of each switch type must have the same
// values as the catalogue's positions.
template <typename Position>
void take(Switch option, Position& variable) {
    variable = static_cast<Position>(position_of(option));
}

/// Stage counts are bytes.
int stage_count(double input, int fewest) {
    // Rounds before limiting: with a minimum of 1, an input of 0.4 becomes 1 and 300 becomes 255.
    return std::clamp(nearest_integer(input), fewest, 255);
}

void take_basic_inputs() {
    take(basic_slots, catalogue.Basic_Data);
    // A further factor on top of the slot's own conversion. It does not build up over repeated
    // calls, because `take` has just written the value afresh.
    if (unit_system.SI) fuel.FHV *= 1e6;
    switches.B_Map = static_cast<FanMaps>(nearest_integer(basic_input(CountInput::B_Map)));
    // A positive location puts the handling bleed inside the HPC, where `offtakes` deducts it;
    // otherwise it leaves upstream and W25 is already smaller by it.
    switches.HPCHandlingBleed = c.BldLoc > 0;

    HPT.Stages = stage_count(basic_input(CountInput::HPT_Stages), 1);
    // Must follow the copy of the cooling inputs and the stage count. The equivalent vane and
    // rotor fractions taken from it are what `offtakes` multiplies by W25, and the LPT below works
    // the same way.
    HPT.EquivalentCoolingAir();
    c.WClNq25 = HPT.WClNeq;
    c.WHCLq25 = HPT.WClReq;

    LPT.Stages = stage_count(basic_input(CountInput::LPT_Stages), 1);
    LPT.EquivalentCoolingAir();
    c.WNGVPTq2 = LPT.WClNeq;
    c.WLCLq25 = LPT.WClReq;
}

// Only a design pass reads these switches and inputs, so off-design passes go on with the settings
// of the last design.
void take_design_inputs() {
    Switches& s = switches;
    take(Switch::SMassF, s.SMassF);
    take(Switch::SEFFLC, s.SEFFLC);
    take(Switch::SLPCD, s.SLPCD);
    take(Switch::SEFFHC, s.SEFFHC);
    take(Switch::SHPCD, s.SHPCD);
    take(Switch::SEFFHT, s.SEFFHT);
    take(Switch::SHTClr, s.SHTClr);
    take(Switch::SEFFLT, s.SEFFLT);
    take(Switch::STestAn, s.STestAn);

    // Their slots are taken only with SHTClr on, so without this a clearance from an earlier
    // design would survive switching it off.
    c.t_c_HT = c.d_ec_HT = 0;
    take(design_slots);
    if (fan_correlation.selected()) LPC.Stages = stage_count(value_at(fan_correlation, fan_stages_slot), 0);
    if (hpc_correlation.selected()) HPC.Stages = stage_count(value_at(hpc_correlation, hpc_stages_slot), 0);

    s.polytr_221 = s.polytr_213 = s.SEFFLC == EfficiencyInput::polytropic;
    // With the flow taken from the HPC map, e253 comes from the map too and is isentropic,
    // whatever kind of efficiency was selected.
    s.polytr_253 = s.SEFFHC == EfficiencyInput::polytropic && s.SMassF != MassFlowInput::hpc_map;
    s.polytr_444 = s.SEFFHT == EfficiencyInput::polytropic;
    s.polytr_455 = s.SEFFLT == EfficiencyInput::polytropic;
}

void take_point_inputs() {
    Switches& s = switches;
    // The small addition tips values just below a half upwards: 2.49995 becomes 3.
    // `form_iteration_errors` uses the negative of this number as the limiter code until a limiter
    // governs.
    s.SMode = nearest_integer(point_input(PointInput::SMode).i_value + 0.0001);
    take(point_slots, catalogue.od_data[od_group::operating_point]);
    // The maps give isentropic efficiencies.
    s.polytr_221 = s.polytr_213 = s.polytr_253 = s.polytr_444 = s.polytr_455 = false;
}

/// A reheat that is lit off-design works the way it was designed.
void take_reheat_switch() {
    take(Switch::SReheat, switches.SReheat);
    // Relies on `none` being the lowest enumerator, so any kind of reheat counts as lit.
    const bool lit = switches.SReheat > Reheat::none;
    if (mode.Design) {
        switches.SReheatDs = switches.SReheat;
        catalogue.option_data[static_cast<int>(Switch::SReheat)].switch_design = lit ? 1 : 0;
    } else if (lit) {
        // If the design was `detailed` and the user picks `to_temperature` off-design, `detailed`
        // is used. After a design without reheat, a lit request falls back to `none`.
        switches.SReheat = switches.SReheatDs;
        // The catalogue is changed as well, so that it agrees with the switch before
        // `take_operating_inputs` goes through the slots that depend on the reheat position.
        position_of(Switch::SReheat) = static_cast<int>(switches.SReheatDs);
    }
}

// The order matters: the reheat position is settled before the slots are taken, and the tests on
// dtamb need its converted value.
void take_operating_inputs() {
    Switches& s = switches;
    take(Switch::SAmbient, s.SAmbient);
    take_reheat_switch();
    take(Switch::SNozzle, s.SNozzle);
    take(Switch::SNzCalc, s.SNzCalc);
    take(Switch::SFog, s.SFog);
    take(operating_slots);

    // An impossible temperature offset asks for a cold-day or hot-day atmosphere.
    s.ColdDay = s.SAmbient == Ambient::flight && c.dtamb < -554;
    s.HotDay = s.SAmbient == Ambient::flight && c.dtamb > 554;

    // Fogging works only off-design and without sector distortion, even if the user has it
    // switched on.
    if (mode.Design || mode.sector_distortion) s.SFog = Feature::off;
    if (s.SFog != Feature::on) {
        // Must come after the slots are taken. `inlet_water` and `hp_compressor` use dwarl2 and
        // dwarlqt without asking whether fogging is on, so zeros are what keep the water out of
        // the cycle.
        c.FogHum = c.dwarl2 = c.dwarlqt = 0;
        c.TH2OInj = T_ref;
    }
}

}  // namespace

// Compares addresses, not values: the caller has to pass the cycle variable itself, since a copy
// with the same number ends in the exception. What comes back is the unconverted input, so
// anything written there must be in the user's units.
double& basic_input(const double& variable) {
    for (const Slot& slot : basic_slots) {
        if (slot.variable == &variable) return catalogue.Basic_Data.input[slot.index].i_value;
    }
    throw std::logic_error("not a basic input");
}

// Counts have no slot and therefore no variable to search for, so they are reached by their index.
double& basic_input(CountInput input) {
    return catalogue.Basic_Data.input[static_cast<int>(input)].i_value;
}

// The position is needed as well as the variable, because some variables have several fields: e221
// belongs to three positions of SEFFLC. The field is returned even if its position is not selected
// at the moment.
double& switch_input(SwitchPosition where, const double& variable) {
    for (const auto slots : {std::span<const SwitchSlot>(operating_slots), std::span<const SwitchSlot>(design_slots)}) {
        for (const SwitchSlot& entry : slots) {
            if (entry.where == where && entry.slot.variable == &variable) return value_at(where, entry.slot.index);
        }
    }
    throw std::logic_error("not an input of this switch position");
}

// Reads everything before it reports an error, so the variables are already overwritten when one
// is returned.
Error evaluate_input() {
    take_basic_inputs();
    if (mode.Design) {
        take_design_inputs();
    } else {
        take_point_inputs();
    }
    take_operating_inputs();

    const bool turbine_design =
        switches.SEFFHT == EfficiencyInput::calculated || switches.SEFFLT == EfficiencyInput::calculated;
    // Test analysis cannot be combined with a calculated efficiency for either turbine.
    // Off-design, the three switches still hold what the last design pass read.
    return switches.STestAn == Feature::on && turbine_design ? Error::test_analysis_with_turbine_design : Error::none;
}

}  // namespace zuv
