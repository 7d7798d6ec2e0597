/*
 * Turns the results of a pass into user units, writes them to the output tables of the catalogue,
 * and keeps a copy of the last good pass. store_output converts the cycle's variables in place
 * first, and the functions that fill the tables then read them as they stand; quantities outside
 * that conversion are converted one by one as they are stored. keep_results and restore_results
 * copy the cycle's state, its results and the station properties to and from one static object, so
 * that a failed pass does not leave its own numbers behind.
 */
#include <array>
#include <cstddef>
#include <initializer_list>

#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_Xfanm.h"
#include "cycle/ZUV_turbines.h"
#include "cycle/turbofan/conversion.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

// Each variable is overwritten, so one that stands in two lists, or a second run in the same pass,
// would be converted twice.
void convert(Conversion conversion, std::initializer_list<double*> variables) {
    for (double* variable : variables) *variable = conversion.to_user(*variable);
}

// After this the cycle holds user units in the listed variables, and formulas that expect SI
// values must have run before.
void convert_results() {
    convert(Unit::power, {&c.PWX});
    convert(Unit::force, {&c.FN, &c.F_A9});
    // net_thrust leaves FG in N but has already divided FN by 1000, as set_exit or its like did
    // for F_A9. FG therefore needs a factor of its own.
    convert({Unit::force, 1000}, {&c.FG});
    convert(Unit::fuel_consumption, {&c.SFC});
    convert(Unit::velocity, {&c.FNqW2});
    convert(Unit::mass_flow,
            {&c.WBLD,   &c.WF,      &c.W1,      &c.W21,     &c.W13,     &c.W16,     &c.W25,     &c.W3,
             &c.W31,    &c.W4,      &c.W41,     &c.W44,     &c.W45,     &c.W5,      &c.W6,      &c.W64,
             &c.W8,     &c.W2,      &c.W2RSTD,  &c.W02RSTD, &c.W12RSTD, &c.W13RSTD, &c.W25RSTD, &c.W3RSTD,
             &c.W4RSTD, &c.W41RSTD, &c.W45RSTD, &c.W5RSTD,  &c.W8RSTD,  &c.WFRH,    &c.WF_total});
    convert(as_pressure,
            {&c.Pamb, &c.P1, &c.P2, &c.P02, &c.P12, &c.P21, &c.P13, &c.P16, &c.P25, &c.P3,   &c.P4,  &c.P44,
             &c.P45,  &c.P5, &c.P6, &c.P64, &c.P7,  &c.P8,  &c.Ps8, &c.Ps9, &c.Ps2, &c.Ps25, &c.Ps3, &c.Pbld});
    convert(as_temperature,
            {&c.Tamb, &c.T1,  &c.T2,  &c.T21, &c.T13, &c.T16, &c.T25,  &c.T3, &c.T31, &c.T4,  &c.T41, &c.T43,
             &c.T44,  &c.T45, &c.T49, &c.T5,  &c.T6,  &c.T64, &c.Ts64, &c.T7, &c.T8,  &c.Ts8, &c.Ts9, &c.Tbld});
    // Differences are kept apart from temperatures because they take no offset: 10 K is a
    // difference of 18 °F, while a temperature of 288.15 K is 59 °F.
    convert(Unit::temperature_difference,
            {&c.dT_reci, &c.dT13Core, &c.dT3Core, &c.dT13CoolAir, &c.dTCoolAir, &c.dT13BldAir, &c.dTBldAir});
    convert(Unit::area, {&c.A63, &c.A163, &c.A64, &c.A8, &c.A9});
    convert({Unit::specific_power, 1000}, {&c.DH213, &c.DH221, &c.DH253, &c.DH4144, &c.DH455});
    convert({Unit::power, 1000}, {&c.PW_HT, &c.PW_LT, &c.PWH2OlLPC, &c.PWH2OlHPC});
    convert(Unit::density, {&c.rho0});
    convert(Unit::length, {&c.V0, &c.V8, &c.V9});
}

// Gives the converted value and leaves the variable alone. It is meant for quantities that
// convert_results does not list; a listed one would be converted twice.
double in_user_unit(double value, Unit unit) {
    return value / unit_con(unit);
}

// The loss relative to the inlet pressure: from 4 to 3.8 gives 5. An inlet pressure of zero gives
// no finite number.
double percent_loss(double P_in, double P_out) {
    return (P_in - P_out) / P_in * 100;
}

/// Fills the outputs from `first` on.
template <int N>
void store(OutputTable<N>& table, int first, std::initializer_list<double> values) {
    // The values go to consecutive places: first = 10 with three values fills 10, 11 and 12. The
    // caller has to see to it that they fit into the table.
    for (const double value : values) table.output[first++].o_value = value;
}

/// Fills the outputs of a switch position from the first on, if the switch stands there.
void store(SwitchPosition where, std::initializer_list<double> values) {
    // If the switch stands elsewhere, nothing is written and the outputs of that position keep
    // their former values.
    if (where.selected()) store(catalogue.o_data[where.option][where.position], 1, values);
}

void store_basic_outputs() {
    // Each row starts where the one before ends: nine values from 1 on, so the next begins at 10,
    // and the last row ends at 123. A value added or removed in a row shifts its later places, and
    // the following start numbers have to move with it.
    bio_data& basic = catalogue.Basic_Data;
    store(basic, 1, {c.FN, c.FG, c.SFC, c.FNqW2, c.WBHDq21, c.WBLDq25, c.WF, c.WFRH, c.WF_total});
    store(basic, 10, {c.P3q2, c.P4q44, c.P45q5});
    store(basic, 13, {c.e221is, c.e221pol, c.e213is, c.e213pol, c.e253is, c.e253pol});
    store(basic, 19, {c.e444is, c.e444pol, c.e444th, c.e455is, c.e455pol});
    store(basic, 24, {c.Pamb, c.T1, c.P1, c.T2, c.P2, c.Ps2, c.T21, c.P21, c.T13, c.P13, c.P16, c.P25, c.Ps25});
    store(basic, 37, {c.T3, c.P3, c.Ps3, c.P4, c.T4, c.T41, c.P44, c.P45, c.T45, c.T5, c.P5});
    store(basic, 48, {c.T64, c.P64, c.T7, c.T8, c.P8, c.A8, c.CD8, c.ang8, c.XM8, c.P8qamb});
    store(basic, 58, {c.W2, c.W2RSTD, c.W21, c.W02RSTD, c.W13, c.W12RSTD, c.W25, c.W25RSTD, c.W3, c.W3RSTD});
    store(basic, 68, {c.W4, c.W41, c.W41RSTD, c.W45, c.W45RSTD, c.W5, c.W5RSTD, c.W6, c.W16, c.W64, c.W8, c.W8RSTD});
    store(basic, 80, {c.Omega * 100, c.e34, c.sNOx});
    store(basic, 83, {c.DH213, c.DH221, c.DH253, c.DH4144, c.PW_HT, c.DH455, c.PW_LT});
    store(basic, 90, {c.P16q6, c.XM63, c.XM163, c.XM64, c.A64, c.d_FN_mix});
    store(basic, 96, {percent_loss(c.P21, c.P25), percent_loss(c.P3, c.P4), HPT.WClNeq, HPT.WClReq});
    store(basic, 100, {percent_loss(c.P44, c.P45), LPT.WClNeq, LPT.WClReq});
    store(basic, 103, {percent_loss(c.P5, c.P6), percent_loss(c.P13, c.P16)});
    store(basic, 105, {c.dT13Core, c.dT3Core, c.dT13CoolAir, c.dTCoolAir, c.dT13BldAir, c.dTBldAir});
    store(basic, 111, {c.eta_prop, c.eta_core, c.P45q44, c.P5q2, c.EAS, c.rho0});
    store(basic, 117, {c.P2 / c.P1, c.P02 / c.P1, c.P12 / c.P1, c.V0, c.humid, c.Pbld, c.Tbld});
}

/// The zeros are the outputs of inlet distortion and of transients.
void store_off_design_outputs() {
    odData& point = catalogue.od_data[od_group::operating_point];
    // The spool speeds are relative, so the nominal speed turns them into rpm: 0.95 of 10000 gives
    // 9500.
    store(point, 1, {c.XN_HPC * c.NHrpmNom, c.XN_HPC, HPC.XN_STD, HPC.S_M, HPC.S_M_N, c.P3q25});
    store(point, 7, {c.XN_LPC * c.NLrpmNom, c.XN_LPC, LPC.XN_STD, c.P21q2, IPC.S_M, IPC.S_M_N});
    store(point, 13, {c.P13q2, LPC.S_M, LPC.S_M_N, c.BPR, c.XNRHPT, c.XNRWRHPT, c.XNRLPT, c.XNRWRLPT});
    store(point, 21, {static_cast<double>(limiters.limiter_code), c.EPR, c.WFqP3, 0, 0, 0});
    store(point, 27, {LPC.f_RN_e, LPC.f_RN_w, IPC.f_RN_e, IPC.f_RN_w, HPC.f_RN_e, HPC.f_RN_w});
    store(point, 33, {HPT.f_RN_e, HPT.f_RN_w, LPT.f_RN_e, LPT.f_RN_w, c.delta_VG});

    odData& transient = catalogue.od_data[od_group::transient];
    store(transient, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    store(transient, 10, {c.gas4.far, c.T3, c.T41, c.T45, c.T5, c.WF});
}

/// The first off-design point starts from the design point.
void seed_point_inputs() {
    // Relative spool speeds are 1 at the design point. T4 is already in user units here, since
    // convert_results has run. Each design pass with results overwrites these inputs.
    point_input(PointInput::SMode).i_value = solver_varies_T4;
    point_input(PointInput::ZXN_HPC).i_value = 1;
    point_input(PointInput::ZT4).i_value = c.T4;
    point_input(PointInput::ZXN_LPC).i_value = 1;
    point_input(PointInput::ZBPR).i_value = c.BPR;
    point_input(PointInput::ZBPR_d).i_value = c.BPR;
    point_input(PointInput::dT_reci).i_value = 0;
}

void store_annulus(Switch option, const TCompr& compressor, double rpm, double torque,
                   std::initializer_list<double> more) {
    const SwitchPosition where{option, SpoolDesign::from_geometry};
    // The test is needed for the last line, which writes to the table directly and would not look
    // at the switch.
    if (!where.selected()) return;
    store(where, {compressor.XM_u, compressor.XMr_t, rpm, in_user_unit(compressor.d_t, Unit::diameter),
                  in_user_unit(compressor.d_h, Unit::diameter), compressor.d_h / compressor.d_t,
                  in_user_unit(torque, Unit::torque)});
    // The seven common values fill 1 to 7, so what differs between the compressors starts at 8:
    // two values for the LPC and one for the HPC.
    store(catalogue.o_data[where.option][where.position], 8, more);
}

/// The outputs of a turbine design and of the HPT clearance stay 0: nothing computes them.
void store_design_switch_outputs() {
    store({Switch::SMassF, MassFlowInput::hpc_map}, {c.XN_HPC, HPC.S_M, c.P3 / c.P25});
    store({Switch::SEFFLC, EfficiencyInput::calculated}, {LPC.deClr});
    store({Switch::SEFFHC, EfficiencyInput::calculated}, {HPC.deClr});
    store_annulus(Switch::SLPCD, LPC, c.NLrpmDes, c.TRQ_LP,
                  {in_user_unit(c.AIP, Unit::area), in_user_unit(LPC.WqA, Unit::flow_per_area)});
    store_annulus(Switch::SHPCD, HPC, c.NHrpmDes, c.TRQ_HP, {in_user_unit(HPC.WqA, Unit::flow_per_area)});
}

void store_switch_outputs() {
    store({Switch::SAmbient, Ambient::test_bed},
          {c.XM, in_user_unit(c.alt, Unit::length), in_user_unit(c.dtamb, Unit::temperature_difference)});
    // The two reheat positions have tables of their own, so the same quantity can have a different
    // place in each: XM7 is first here and second in the detailed one.
    store({Switch::SReheat, Reheat::to_temperature}, {c.XM7, c.dprh, c.OmegaRh * 100, c.etaRh, c.gas7.far});
    store({Switch::SReheat, Reheat::detailed}, {c.XM65, c.XM7, c.dprh_d, c.dprh_b, c.gas7.far});
    store({Switch::SNozzle, Nozzle::convergent}, {c.Ps8, c.V8});
    store({Switch::SNozzle, Nozzle::con_di}, {c.A9qA8, c.A9, c.Ps9, c.F_A9, c.XM9, c.CFgid, c.V9});
    // The water flows are converted here because convert_results leaves them out, whereas the two
    // powers at the end of the list are already converted.
    if (switches.SFog == Feature::on) {
        const auto flow = [](double W) { return in_user_unit(W, Unit::mass_flow); };
        store({Switch::SFog, Feature::on},
              {in_user_unit(c.dtFog, Unit::temperature_difference), flow(c.WH2OFog), flow(c.WH2OOvr), flow(c.WH2Ol2),
               flow(c.WH2Ol3), c.war2, c.war3, c.PWH2OlLPC, c.PWH2OlHPC});
    }
}

void store_map_points() {
    // The choice of flows matches store_map_design_points, so each point belongs to the stream
    // that its map was scaled with.
    const bool booster = switches.B_Map == FanMaps::fan_and_booster;
    store(catalogue.od_data[od_group::map_points], 1,
          {c.W25RSTD, c.P3q25, booster ? c.W02RSTD : c.W2RSTD, c.P21q2, booster ? c.W12RSTD : c.W2RSTD, c.P13q2});
}

/// What hosts, formulas and limiters read of a pass besides the catalogue, which only a complete pass writes.
struct ReadableResults {
    PassState state;
    CycleResults results;
    std::array<std::array<double, NumberOfStationItems>, MaxNumberOfStations> stations{};
};

/// Static, since a pass allocates nothing.
ReadableResults last_complete_pass;

// Stations and properties count from 1 and the arrays from 0, so station 1, property 1 is element
// [0][0]. Returning a reference lets the same function serve for keeping and restoring.
double& kept_property(int station, int n) {
    return last_complete_pass.stations[static_cast<std::size_t>(station - 1)][static_cast<std::size_t>(n - 1)];
}

}  // namespace

void keep_results() {
    // Each assignment takes only the part of the cycle that belongs to the type on its left.
    last_complete_pass.state = cycle;
    last_complete_pass.results = cycle;
    // Goes over all the stations there can be, not only those in use in the catalogue, so a
    // restore covers the same range.
    for (int s = 1; s <= MaxNumberOfStations; ++s) {
        for (int n = 1; n <= NumberOfStationItems; ++n) kept_property(s, n) = Station[s].property(n);
    }
}

void restore_results() {
    // The casts restrict each assignment to one base of the cycle, so members outside these two
    // bases are not touched. Before any pass has been kept, the initial values of the store are
    // what comes back.
    static_cast<PassState&>(cycle) = last_complete_pass.state;
    static_cast<CycleResults&>(cycle) = last_complete_pass.results;
    for (int s = 1; s <= MaxNumberOfStations; ++s) {
        for (int n = 1; n <= NumberOfStationItems; ++n) Station[s].property(n) = kept_property(s, n);
    }
}

void forget_results() {
    start_afresh(last_complete_pass);
}

// The conversion must come first and run once per pass, because the functions after it take the
// cycle's variables as user units. The caller makes sure that the pass is complete and without
// fault.
void store_output() {
    convert_results();
    store_basic_outputs();
    store_switch_outputs();
    if (mode.Design) {
        seed_point_inputs();
        store_design_switch_outputs();
    } else {
        store_off_design_outputs();
    }
    if (!mode.sector_distortion) store_map_points();
}

}  // namespace zuv
