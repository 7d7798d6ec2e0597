// Where the host's numbers go.

#include <optional>

#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "interface/ZUVinterface.h"
#include "model/ZUV_Iterate.h"
#include "support/text.h"

namespace zuv {
namespace {

// A reference fixed at compile time, so that addresses such as &c.BPR can stand in the constexpr
// tables below.
constexpr CycleState& c = cycle;

constexpr SwitchPosition test_bed{Switch::SAmbient, Ambient::test_bed};
constexpr SwitchPosition isentropic_fan{Switch::SEFFLC, EfficiencyInput::isentropic};
constexpr SwitchPosition flap_nozzle{Switch::SNzCalc, Discharge::from_flap_angle};
constexpr SwitchPosition given_nozzle{Switch::SNzCalc, Discharge::given};
constexpr SwitchPosition con_di{Switch::SNozzle, Nozzle::con_di};

// Ties one pair of the host to its two possible places in the model. With `where` empty the
// parameter is written as a basic input; otherwise it is written as the input belonging to that
// position of the switch.
struct PairSlot {
    int measured;  ///< a basic input among the user parameters
    const double* parameter;
    std::optional<SwitchPosition> where = std::nullopt;  ///< of a parameter that is no basic input
};

// Row i serves pair i of the test data and row i + 1 of the model file's iteration, so the order
// is fixed from both sides.
constexpr PairSlot pair_slots[] = {
    {75, &c.W2RSTD, {{Switch::SMassF, MassFlowInput::engine_inlet}}},  // W2
    {73, &c.T4},                                                       // WF
    {72, &c.BPR},                                                      // T5
    {70, &c.P3q25},                                                    // P3
    {78, &c.e253, {{Switch::SEFFHC, EfficiencyInput::isentropic}}},    // T3
    {68, &c.P21q2},                                                    // P21
    {69, &c.P13q2},                                                    // P13
    {76, &c.e221, isentropic_fan},                                     // T21
    {77, &c.e213, isentropic_fan},                                     // T13
    {79, &c.e444, {{Switch::SEFFHT, EfficiencyInput::isentropic}}},    // P44
    {80, &c.e455, {{Switch::SEFFLT, EfficiencyInput::isentropic}}},    // P5
    {71, &c.P16q13},                                                   // P16
    {74, &c.ECoreByp},                                                 // T16
    {81, &c.CFG8, flap_nozzle},                                        // FN
    {82, &c.ang8ds, flap_nozzle},                                      // A8
};
// Guards the number of rows only; a wrong order would still compile.
static_assert(std::size(pair_slots) == std::tuple_size_v<TestData>);

// In the order of the arguments of SetPar_DS: the third value, ds_e34ds, goes to c.e34ds.
constexpr const double* parameter_slots[] = {
    &c.P25q21,   &c.P45q44_r, &c.e34ds, &HPT.WClN1, &HPT.WClR1,   &LPT.WClN1, &LPT.WClR1, &c.PWX,     &c.e_mech_H,
    &c.e_mech_L, &c.P4q3,     &c.P6q5,  &c.P63q6ds, &c.P163q16ds, &c.P8q64,   &c.e_mix,   &c.XM64_ds,
};
static_assert(std::size(parameter_slots) == std::tuple_size_v<DesignParameters>);

/// Basic inputs that the host cannot set. Those with a unit are 0 in any.
constexpr std::pair<const double*, double> fixed_inputs[] = {
    {&c.P2q1, -0.99},   {&c.SP2q1Byp, 1}, {&c.e34C, 1.6},  {&c.BldLoc, 0},   {&c.WBLDq21, 0},  {&c.hr_hdbld, 0},
    {&c.WLkBq25, 0},    {&c.ZWBLD, 0},    {&c.ZWBLq25, 0}, {&c.Hr_bld, 1},   {&c.Wreciq25, 0}, {&c.hr_reci, 1},
    {&HPT.WClN2, 0},    {&HPT.WClR2, 0},  {&c.dmCl_HT, 0}, {&LPT.WClN2, 0},  {&LPT.WClR2, 0},  {&c.HNGV_LPT, 0.6},
    {&c.Hr_LPT_C, 0.6}, {&c.WLkLPq25, 0}, {&c.WLkByp, 0},  {&c.ECoolAir, 0}, {&c.EBldAir, 0},  {&c.A64_ds, 0},
};

// Takes a copy, because the decimal separator is adjusted in place and the text of the model file
// must stay as it was read.
std::optional<double> number_in(std::string text) {
    AdjustDecimalSeparatorAnsi(text);
    return parse_number(text);
}

/// What becomes of a row of the model file that a measured value switches on.
enum class RowUse {
    taken,
    dropped,  ///< without a target value: the rows behind it move up
    refused,  ///< without a variable, limits or a target: the iteration is off
};

/// Makes a row of the model file the `n`-th of the design iteration.
RowUse activate(const RawIterationRow& raw, int n) {
    const std::optional<double> low = number_in(raw.low_limit);
    const std::optional<double> high = number_in(raw.high_limit);
    if (!low || !high || *low >= *high) return RowUse::refused;
    // May already have written to place n when the row is dropped below. That does no harm,
    // because the caller then offers the same n to the next measured row, or leaves it beyond the
    // count.
    if (!set_variable(raw.variable, n) || !set_target(raw.target_name, n)) return RowUse::refused;
    const std::optional<double> target = number_in(raw.target_value);
    if (!target) return RowUse::dropped;

    IterationRow& row = iterations.design.rows[n];
    row.variable_low_limit = *low;
    row.variable_high_limit = *high;
    row.target_value = *target;
    row.equal_values = false;
    return RowUse::taken;
}

void select(SwitchPosition where) {
    catalogue.option_data[where.option].switch_value = where.position;
}

}  // namespace

// Returns true only if each measured value found a usable row. If W2, WF and T5 are measured and
// the row of WF has no target value, W2 becomes row 1 and T5 row 2; two rows iterate, but the
// result is false. With nothing measured the iteration is off and the result is true.
bool store_test_data(const TestData& pairs) {
    int n = 0;
    bool refused = false;
    bool dropped = false;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const PairSlot& slot = pair_slots[i];
        const bool measured = pairs[i].measured != 0;
        // The rows of the model file are counted from 1, the pairs from 0.
        RawIterationRow& raw = iterations.design.it_input[static_cast<int>(i) + 1];
        raw.checked = measured ? "true" : "false";
        // This is the only place the measured number goes to; the target of the iteration comes
        // from the text of the row. A 0 is stored as well, which clears the value of an earlier
        // call.
        catalogue.Basic_Data.input[slot.measured].i_value = pairs[i].measured;
        if (!measured) {
            (slot.where ? switch_input(*slot.where, *slot.parameter) : basic_input(*slot.parameter)) =
                pairs[i].parameter;
        } else if (!refused) {
            // n + 1 is only an offer: n advances when the row is taken, which keeps the active
            // rows without gaps.
            const RowUse use = activate(raw, n + 1);
            n += use == RowUse::taken ? 1 : 0;
            dropped = dropped || use == RowUse::dropped;
            // After a refusal no further row is activated, but the loop goes on, so that the
            // remaining flags, measured values and parameters are still stored.
            refused = use == RowUse::refused;
        }
    }
    // One refused row switches off the whole iteration, including the rows already taken; a
    // dropped row costs only itself.
    iterations.N_it_err_d = refused ? 0 : n;
    iterations.DesignIteration = iterations.N_it_err_d > 0;
    mode.IterateIt = true;
    return !refused && !dropped;
}

void store_design_parameters(const DesignParameters& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) basic_input(*parameter_slots[i]) = parameters[i];
    for (const auto& [variable, value] : fixed_inputs) basic_input(*variable) = value;
    basic_input(CountInput::B_Map) = static_cast<int>(FanMaps::one_map);
    basic_input(CountInput::HPT_Stages) = basic_input(CountInput::LPT_Stages) = 1;

    constexpr double heating_value = 42.9;  // MJ/kg
    // In SI units the input is in MJ/kg and takes 42.9 as it stands. Otherwise the value is first
    // turned into J/kg, 42.9e6, and then divided by the factor of the user's unit.
    basic_input(fuel.FHV) = unit_system.SI ? heating_value : heating_value * 1e6 / unit_con(Unit::specific_work);

    // Starting values for the test bed position. EngineCase::calculate_off_design_point later
    // overwrites the temperature and both pressures at this same position.
    switch_input(test_bed, c.ZT1) = SI_to_US(288);
    switch_input(test_bed, c.ZP1) = switch_input(test_bed, c.ZPamb) = 70 / unit_con(Unit::pressure);
    switch_input(test_bed, c.Zhumid) = 0;

    select({Switch::SNozzle, Nozzle::convergent});
    for (const double* part : {&c.A9qA8_a, &c.A9qA8_b, &c.A9qA8_c}) switch_input(con_di, *part) = 0;
    // The pairs for FN and A8 store their parameters under this switch position, so it has to be
    // the selected one for them to count. The values of 1 below belong to the position that is not
    // selected.
    select(flap_nozzle);
    switch_input(given_nozzle, c.CFG8) = switch_input(given_nozzle, c.ZCD8) = 1;
}

}  // namespace zuv
