/*
 * Translates between the engine's physical variables and the scaled vector that the Newton solver
 * works on. InitializeIteration takes the values from the inputs and lists the variables of the
 * present engine; after that, set_variables unpacks the vector, the reset functions pack it, and
 * write_variables puts the values back into the inputs. The list and its length
 * `solver.N_it_err_od` are shared by these steps, and the user's additional rows follow directly
 * behind it. The rest limits steps, forms the additional errors and checks the maps.
 */
#include <algorithm>

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "model/ZUV_Tools1.h"
#include "offdesign/ZUV_Odutils.h"
#include "support/text.h"

namespace zuv {
namespace {

/// The burner exit temperature as the solver varies it, in the user's unit.
double ZT4 = 0;

/// A kind of quantity: the vector holds offset + factor * value.
struct Kind {
    // The scaling brings unlike quantities to similar sizes: a map beta of 0.5 becomes 1000 + 100
    // * 0.5 = 1050, a speed of 0.95 becomes 950.
    double offset;
    double factor;
    // A function, because some ranges depend on the unit system or on the design bypass ratio and
    // are worked out anew at each call.
    Range (*range)();
    // In the unit of the quantity itself, not of the vector; StepLimits::apply multiplies it by
    // its own factor.
    double (*largest_step)(double previous);
};

constexpr Kind map_beta{1000, 100, [] { return Range{-0.3, 1.5}; }, [](double) { return 0.1; }};
constexpr Kind lp_speed{0, 1000, [] { return Range{0.02, 1.5}; }, [](double) { return 0.2; }};
constexpr Kind hp_speed{0, 1000, [] { return Range{0.02, 1.4}; }, [](double) { return 0.1; }};
constexpr Kind burner_temperature{0, 1, ZT4Limits, [](double) { return 0.1 * (ZT4Limits().high - ZT4Limits().low); }};
constexpr Kind bypass_ratio{500, 100,
                            [] {
                                // A design value of 5 gives 2.5 to 21. The added 1 keeps the range
                                // open when the design value is 0.
                                return Range{0.5 * cycle.BPR_ds, 4 * cycle.BPR_ds + 1};
                            },
                            [](double previous) { return 0.1 * previous; }};
constexpr Kind warming{9000, 100, [] { return Range{-10, 200}; }, [](double) { return 10.0; }};

// Ties a variable that the solver may vary to the catalogue input that it starts from and is
// written back to.
struct Quantity {
    std::string_view key;
    double* value;
    PointInput input;
    const Kind* kind;
};

constexpr Quantity hpc_speed{"ZXN_HPC ", &HPC.ZXN, PointInput::ZXN_HPC, &hp_speed};
constexpr Quantity burner{"ZT4     ", &ZT4, PointInput::ZT4, &burner_temperature};
constexpr Quantity hpc_beta{"beta_HPC", &HPC.beta, PointInput::beta_HPC, &map_beta};
constexpr Quantity hpc_distorted{"b_d_HPC ", &HPC.b_d, PointInput::b_d_HPC, &map_beta};
constexpr Quantity fan_speed{"ZXN_LPC ", &LPC.ZXN, PointInput::ZXN_LPC, &lp_speed};
constexpr Quantity fan_beta{"beta_LPC", &LPC.beta, PointInput::beta_LPC, &map_beta};
constexpr Quantity booster_beta{"beta_IPC", &IPC.beta, PointInput::beta_IPC, &map_beta};
constexpr Quantity bypass{"ZBPR    ", &cycle.ZBPR, PointInput::ZBPR, &bypass_ratio};
constexpr Quantity hpt_beta{"beta_HPT", &cycle.beta_HPT, PointInput::beta_HPT, &map_beta};
constexpr Quantity lpt_beta{"beta_LPT", &cycle.beta_LPT, PointInput::beta_LPT, &map_beta};
constexpr Quantity fan_distorted{"b_d_LPC ", &LPC.b_d, PointInput::b_d_LPC, &map_beta};
constexpr Quantity bypass_distorted{"ZBPR_d  ", &cycle.ZBPR_D, PointInput::ZBPR_d, &bypass_ratio};
constexpr Quantity booster_distorted{"b_d_IPC ", &IPC.b_d, PointInput::b_d_IPC, &map_beta};
constexpr Quantity recirculation{"dT_reci ", &cycle.dT_reci, PointInput::dT_reci, &warming};

// Holds all quantities, also those that the present engine does not iterate. StepLimits stores its
// previous values in this order.
constexpr std::array quantities = {
    &hpc_speed, &burner,   &hpc_beta, &hpc_distorted, &fan_speed,        &fan_beta,          &booster_beta,
    &bypass,    &hpt_beta, &lpt_beta, &fan_distorted, &bypass_distorted, &booster_distorted, &recirculation,
};

/// Which quantity stands at each place of the vector, up to `solver.N_it_err_od`.
Array1<const Quantity*, 13> variables;

// Appends at the next place, counted from 1. The places suffice for the eight variables that
// InitFanM adds in any case, its four optional ones and the one for a power setting.
void add_variable(const Quantity& quantity, std::string_view error_name) {
    const int k = ++solver.N_it_err_od;
    variables[k] = &quantity;
    // Without a full name in the catalogue the bare key serves, as names are compared by their
    // keys.
    solver.ITVariableNames[k] =
        FindFullInputName(false, quantity.key, NamePart::key).value_or(std::string(quantity.key));
    solver.ItErrorNames[k] = error_name;
    solver.ItVarLowLimit[k] = quantity.kind->range().low;
    solver.ItVarHighLimit[k] = quantity.kind->range().high;
}

/// The turbofan's variables. A variable and the error named beside it have nothing but their place in common.
void InitFanM() {
    // Starting from zero makes a repeated call replace the list instead of lengthening it.
    solver.N_it_err_od = 0;
    add_variable(hpc_beta, "HPT Flow");
    // One of the two is iterated here; the other keeps the value that InitializeIteration took
    // from its input.
    add_variable(switches.SMode == solver_varies_T4 ? burner : hpc_speed, "HPT Work");
    add_variable(fan_beta, "Nozzle");
    add_variable(fan_speed, "LPT Flow");
    add_variable(bypass, "Mixer");
    add_variable(hpt_beta, "Byp Ratio");
    add_variable(lpt_beta, "LPT P/P");
    add_variable(recirculation, "T2-T1 Recirc");

    const bool booster = switches.B_Map == FanMaps::fan_and_booster;
    if (booster) add_variable(booster_beta, "Total Flow");
    if (mode.sector_distortion) {
        add_variable(hpc_distorted, "Byp Ps");
        add_variable(fan_distorted, "HPC Inlet Ps");
        add_variable(booster ? booster_distorted : bypass_distorted, "Burner Ps");
    }
}

double within_limits(const IterationRow& row, double x) {
    return limited(x, row.variable_low_limit, row.variable_high_limit);
}

bool is_key_of(std::string_view key, std::string_view name) {
    return begins_with(key_of(name), key);
}

}  // namespace

Range ZT4Limits() {
    // The same two temperatures in four units: 200 K is -73.15 C, 360 R or -99.67 F.
    if (unit_system.SI) return unit_system.Kelvin ? Range{200, 3000} : Range{-73.15, 2726.85};
    return unit_system.Rankine ? Range{360, 5400} : Range{-99.67, 4940.33};
}

void InitializeIteration() {
    switches.SMode = nearest_integer(point_input(PointInput::SMode).i_value + 0.0001);
    // Reads all quantities, since those outside the vector still need their input values.
    for (const Quantity* quantity : quantities) *quantity->value = point_input(quantity->input).i_value;
    // Uses the T3 that earlier passes left, which is why carry_over has to come before a new
    // point.
    ZT4 = at_least(ZT4, cycle.T3);
    InitFanM();
    // This place lies behind the counted variables. IsIterationVariable looks there when running
    // to a limit; clearing it otherwise removes a name left from before.
    solver.ITVariableNames[solver.N_it_err_od + 1] =
        limiters.PowerSelection != PowerSetting::none ? point_input(PointInput::ZXN_HPC).i_name : std::string();
}

// Goes behind the engine's variables, so it has to follow InitializeIteration, which starts the
// list anew, and precede the packing of additional rows.
void add_power_setting_variable() {
    add_variable(hpc_speed, "Limiter");
}

AdditionalRows::AdditionalRows(bool run_to_limit) {
    if (!iterations.OffDesignIteration) return;
    for (const IterationRow& row : iterations.od.rows.first(iterations.N_it_add_od)) {
        const std::string& name = row.variable_name;
        // When running to a limit, the HPC speed serves the limiter, so a row that varies it is
        // dropped along with rows that name no variable.
        const bool dropped = name.empty() || name == "Undefined" || begins_with(name, hpc_speed.key);
        // Keeps pointers, not copies: the rows in `iterations.od` must stay in place while this
        // object is used.
        if (!(run_to_limit && dropped)) rows_[++count_] = &row;
    }
}

void set_variables(const AdditionalRows& additional) {
    const vektor& x = solver.newton.It_Variable;
    int k = 0;
    // The counter runs on into the additional rows, so the order here must match that of the two
    // reset functions.
    for (const Quantity* quantity : variables.first(solver.N_it_err_od)) {
        *quantity->value = (x[++k] - quantity->kind->offset) / quantity->kind->factor;
    }
    for (const IterationRow* row : additional.rows()) {
        // The vector holds 1000 at the low limit and 1100 at the high one: with limits 10 and 20,
        // 1050 gives 15, and 1120 gives 22, cut to 20.
        set_value(row->variable_name,
                  within_limits(*row, row->variable_low_limit + row->range() * (x[++k] - 1000) / 100));
        // Of these two, the one that is not the engine's own variable may be the user's.
        for (const Quantity* quantity : {&hpc_speed, &burner}) {
            const Input& input = point_input(quantity->input);
            // set_value changed the input alone. Without this copy, write_variables would put the
            // old value back over it.
            if (contains(input.i_name, row->variable_name)) *quantity->value = input.i_value;
        }
    }
}

void reset_variables() {
    int k = 0;
    for (const Quantity* quantity : variables.first(solver.N_it_err_od)) {
        // The inverse of set_variables. A value changed directly, as by StepLimits::apply, reaches
        // the vector here.
        solver.newton.It_Variable[++k] = quantity->kind->offset + quantity->kind->factor * *quantity->value;
    }
}

void reset_additional_variables(const AdditionalRows& additional) {
    int k = solver.N_it_err_od;
    for (const IterationRow* row : additional.rows()) {
        const double x = within_limits(*row, input_value(row->variable_name));
        // Needs a range other than zero. With limits 10 and 20, an input of 15 becomes 1050; one
        // outside is first brought to the nearer limit.
        solver.newton.It_Variable[++k] = 1000 + 100 * (x - row->variable_low_limit) / row->range();
    }
}

void write_variables() {
    // After this the inputs hold the solver's values, which is how savePointInput comes to store a
    // solution.
    for (const Quantity* quantity : quantities) point_input(quantity->input).i_value = *quantity->value;
    for (int k = 1; k <= solver.N_it_err_od; ++k) solver.ItVariableValues[k] = *variables[k]->value;
}

void StepLimits::remember() {
    static_assert(std::tuple_size_v<decltype(previous_)> == quantities.size());
    std::transform(quantities.begin(), quantities.end(), previous_.begin(),
                   [](const Quantity* quantity) { return *quantity->value; });
}

void StepLimits::apply() const {
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        const Kind& kind = *quantities[i]->kind;
        // For an HPC speed of 0.90 and a factor of 0.5 this is 0.05, so a proposed 1.00 is cut to
        // 0.95.
        const double del = slFac_ * kind.largest_step(previous_[i]);
        const Range range = kind.range();
        double& value = *quantities[i]->value;
        value = at_most(value, previous_[i] + del);
        // The range is applied after the step and wins: from a beta of 1.45, a proposed 1.6 is cut
        // to 1.55 by the step, then to 1.5.
        value = value > range.high ? range.high : at_least(at_least(value, previous_[i] - del), range.low);
    }
}

void AdditionalErrors(const AdditionalRows& additional) {
    int k = solver.N_it_err_od;
    for (const IterationRow* row : additional.rows()) {
        ++k;
        const double x = get_output_value(false, trim(row->target_name));
        const double variable = input_value(row->variable_name);
        if (row->equal_values) {
            // Drives the output to equal the variable itself: 12 against 10 with a range of 20 is
            // an error of 0.1.
            solver.It_error[k] = (x - variable) / row->range();
        } else {
            // A relative error, so 210 for a target of 200 gives 0.05. A target of 0 allows no
            // division, and the output is scaled by 0.01 instead.
            solver.It_error[k] = row->target_value == 0 ? 0.01 * x : x / row->target_value - 1;
        }
        solver.ITVariableNames[k] = row->variable_name;
        solver.ItVariableValues[k] = variable;
        solver.ItVarLowLimit[k] = row->variable_low_limit;
        solver.ItVarHighLimit[k] = row->variable_high_limit;
        const int formula_at = IsFormula(row->target_name);
        solver.ItErrorNames[k] =
            formula_at > 0 ? columns(row->target_name, formula_at, 40) : columns(row->target_name, 9, 39);
    }
}

// Returns the place, counted from 1, where the first matching formula of an active composed value
// stands in `name`, or 0 if there is none.
int IsFormula(std::string_view name) {
    for (const ComposedValue& value : composed.active) {
        if (const int position = Pos(value.formula, name); position > 0) return position;
    }
    return 0;
}

// Copies the code into the first output with this key, and does nothing if there is none. A change
// of `limiter_code` shows in that output after this call.
void SetLimiterCode() {
    for (Output& output : catalogue.od_data[od_group::operating_point].output.first(max_offdesign_o_names - 1)) {
        if (!begins_with(output.o_name, "act_lim ")) continue;
        output.o_value = limiters.limiter_code;
        return;
    }
}

MapCheck CheckMaps() {
    // The flag keeps the beta of a component that the engine lacks from counting.
    const std::pair<bool, double> betas[] = {
        {engine.WithLPCMap, LPC.beta},
        {engine.withBoosterMap, IPC.beta},
        {engine.withAxRadCompr, HPA.beta},
        {true, HPC.beta},
        {true, cycle.beta_HPT},
        {!engine.SecondTurbName.empty(), cycle.beta_IPT},
        {!engine.ThirdTurbName.empty(), cycle.beta_LPT},
    };
    MapCheck check;
    // This band is narrower than the -0.3 to 1.5 that the solver may use: a point can converge at
    // 1.3 and still be reported as off the map.
    for (const auto& [in_use, beta] : betas) check.off_map |= in_use && (beta < -0.2 || beta > 1.2);
    for (const Turbomachine* machine :
         std::initializer_list<const Turbomachine*>{&LPC, &IPC, &HPA, &HPC, &HPT, &IPT, &LPT}) {
        check.extrapolated |= machine->extrapolated;
    }
    return check;
}

// Tells whether the solver sets this input. Names are compared by key, so a full name and its bare
// key give the same answer.
bool IsIterationVariable(std::string_view name) {
    const auto among = [key = key_of(name)](const auto& names) {
        return std::any_of(names.begin(), names.end(), [key](std::string_view each) { return is_key_of(key, each); });
    };
    const bool with_power_setting =
        limiters.PowerSelection == PowerSetting::to_maximum || limiters.PowerSelection == PowerSetting::to_minimum;
    // Some betas count as iterated even when the present list does not hold them; others depend on
    // the heat exchanger switch or on sector distortion.
    return among(solver.ITVariableNames.first(solver.N_it_err_od + (with_power_setting ? 1 : 0))) ||
           (switches.SExchr > 1 && among(std::array{"ZT33q3  ", "ZT35q3  "})) ||
           among(std::array{"beta_LPC", "beta_IPC", "beta_HPA"}) ||
           (mode.sector_distortion && among(std::array{"b_d_LPC ", "b_d_IPC ", "b_d_HPA ", "b_d_HPC ", "ZBPR_d  "}));
}

}  // namespace zuv
