// The end of a pass: corrected flows, stations and, in design, what the off-design passes scale from.

#include <array>

#include "cycle/turbofan/pass.h"

namespace zuv {
namespace {

constexpr CycleState& c = cycle;

// Reads cycle values that the sections have already set. The flows of stations 2, 12 and 02 all
// take the temperature of the engine face, T2, but each has its own pressure.
void corrected_flows() {
    // The bypass ratio splits the face flow: with W2 = 100 and BPR = 4, W02 is 20 and W12 is 80.
    // Taking W12 as the remainder keeps the sum equal to W2.
    c.W02 = c.W2 / (1 + c.BPR);
    c.W12 = c.W2 - c.W02;
    c.W2RSTD = corrected_flow(stream::at2());
    c.W02RSTD = corrected_flow({c.W02, c.T2, c.P02, air(c.war2)});
    c.W12RSTD = corrected_flow({c.W12, c.T2, c.P12, air(c.war2)});
    c.W25RSTD = corrected_flow(stream::at25());
    c.W13RSTD = corrected_flow(stream::at13());
    c.W21RSTD = corrected_flow(stream::at21());
    c.W3RSTD = corrected_flow(stream::at3());
    c.W4RSTD = corrected_flow(stream::at4());
    c.W41RSTD = corrected_flow(stream::at41());
    c.W45RSTD = corrected_flow(stream::at45());
    c.W5RSTD = corrected_flow(stream::at5());
    c.W8RSTD = corrected_flow(stream::at8());
}

struct PlaneFlow {
    Plane plane;
    Stream flow;
};

/// Up to the nozzle inlet. The fan exit stations show the humidity of the fan face.
std::array<PlaneFlow, 13> gas_path() {
    // The order matters for the stations behind the mixer: size_station gives a lit St7 the area
    // of St64, so St64 has to be filled first. St8 and St9 are not in the list because
    // fill_stations treats them on its own.
    return {{
        {Plane::St2, stream::at2()},
        {Plane::St21, {c.W21, c.T21, c.P21, air(c.war2)}},
        {Plane::St25, stream::at25()},
        {Plane::St3, stream::at3()},
        {Plane::St4, stream::at4()},
        {Plane::St44, stream::at44()},
        {Plane::St45, stream::at45()},
        {Plane::St5, stream::at5()},
        {Plane::St6, stream::at6()},
        {Plane::St13, {c.W13, c.T13, c.P13, air(c.war2)}},
        {Plane::St16, stream::at16()},
        {Plane::St64, stream::at64()},
        {Plane::St7, stream::at7()},
    }};
}

/// Whether the plane has its area from the design of a compressor's annulus.
bool sized_with_spool(Plane plane) {
    return (plane == Plane::St2 && switches.SLPCD == SpoolDesign::from_geometry) ||
           (plane == Plane::St25 && switches.SHPCD == SpoolDesign::from_geometry);
}

/// A turbine design step would give the exit Mach number.
bool behind_designed_turbine(Plane plane) {
    return (plane == Plane::St44 && switches.SEFFHT == EfficiencyInput::calculated) ||
           (plane == Plane::St5 && switches.SEFFLT == EfficiencyInput::calculated);
}

void size_station(Plane plane, const Stream& flow) {
    TStation& here = station(plane);
    // This has to come before the branches below, since the last of them hands AreaDs and XMds to
    // FillStationDesign. The lit reheat section thereby keeps the area of the mixer exit.
    if (plane == Plane::St7 && reheat_lit()) {
        here.AreaDs = station(Plane::St64).Area;
        here.XMds = 0;
    }
    if (sized_with_spool(plane)) {
        here.FillStation(flow);
    } else if (behind_designed_turbine(plane)) {
        here.FillStationDesign(0, 0, flow);
    } else if (plane == Plane::St64) {
        here.FillStationDesign(c.XM64_ds, c.A64_ds, flow);
    } else {
        here.FillStationDesign(here.XMds, here.AreaDs, flow);
    }
}

void fill_stations() {
    // Off-design a station is filled from its flow alone, so the area has to stand before the loop
    // reaches St64.
    if (!mode.Design) station(Plane::St64).Area = c.A63 + c.A163;
    for (const auto& [plane, flow] : gas_path()) {
        if (mode.Design) {
            size_station(plane, flow);
        } else {
            station(plane).FillStation(flow);
        }
    }

    const bool con_di = switches.SNozzle == Nozzle::con_di;
    TStation& throat = station(Plane::St8);
    // The station holds the effective area, not the geometric one: A8 = 0.25 with CD8 = 0.96 gives
    // 0.24.
    throat.Area = c.A8 * c.CD8;
    // Off-design the con-di calculation has already found the static state in the throat, so it is
    // handed over instead of being derived again from the flow.
    if (con_di && !mode.Design) {
        throat.FillStation8(stream::at8(), {c.Ts8, c.Ps8, c.V8, c.XM8});
    } else {
        throat.FillStation(stream::at8());
    }
    if (con_di) station(Plane::St9).FillStation9({c.W8, c.T8, c.P9, c.gas8}, c.A9, {c.Ts9, c.Ps9, c.V9, c.XM9});
}

void set_map_design_point(Turbomachine& machine, const Stream& inflow, double WRstd, double pqp, double e_is) {
    machine.ds_spd = 1 / root_theta(inflow.T, inflow.gas);
    machine.ds_Mass = WRstd;
    machine.ds_Press = pqp;
    machine.ds_Eff = e_is;
    machine.RNI_ds = machine.RNI;
}

// Both properties are taken at the mean of the two temperatures, with the inlet gas throughout:
// 1600 and 1200 give the values at 1400.
void set_mean_gas(TTurbine& turbine, double T_in, double T_out, Gas gas) {
    turbine.ds_cp = cpg((T_in + T_out) / 2, gas);
    turbine.ds_gam = gamg((T_in + T_out) / 2, gas);
}

void store_map_design_points() {
    // With a booster map, the LPC map describes the bypass stream and the IPC map the core stream.
    // Otherwise both are scaled with the whole flow of the engine face.
    const bool booster = switches.B_Map == FanMaps::fan_and_booster;
    set_map_design_point(LPC, stream::at2(), booster ? c.W12RSTD : c.W2RSTD, c.P13q2, c.e213is);
    set_map_design_point(IPC, stream::at2(), booster ? c.W02RSTD : c.W2RSTD, c.P21q2, c.e221is);
    set_map_design_point(HPC, stream::at25(), c.W25RSTD, c.P3q25, c.e253is);
    set_map_design_point(HPT, stream::at41(), c.W41RSTD, c.P4q44, c.e444is);
    set_map_design_point(LPT, stream::at45(), c.W45RSTD, c.P45q5, c.e455is);
    set_mean_gas(HPT, c.T41, c.T43, c.gas41);
    set_mean_gas(LPT, c.T45, c.T49, c.gas45);
    c.LPC_ds_i_Eff = c.e221is;
    c.LPC_ds_i_Press = c.P21q2;
    c.LPC_ds_o_Eff = c.e213is;
    c.LPC_ds_o_Press = c.P13q2;
}

// duct_exit_pressure divides by a reference of this kind, so that the design flow reproduces the
// design loss. A loss of 2 % becomes 2.42 % when the flow function is 10 % above its reference, as
// 1.1 squared is 1.21.
void store_design_references() {
    c.ds_W21R = flow_function(stream::at21());
    c.ds_W13R = flow_function(stream::at13());
    c.ds_W31R = flow_function(stream::at31());
    c.ds_W44R = flow_function(stream::at44());
    c.ds_W5R = flow_function(stream::at5());
    c.ds_W61R = flow_function(stream::at6());
    c.ds_W161R = flow_function(stream::at161());
    c.ds_W64R = flow_function(stream::at64());

    // The share of the flow that goes on from station 3 gets the same share of its area.
    // fill_stations must have sized St3 before.
    c.A31 = c.W31 / c.W3 * station(Plane::St3).Area;
    c.A63_ds = c.A63;
    c.A163_ds = c.A163;
    // With reheat lit, A8 is the throat opened for the hot flow, and dry_throat has already stored
    // the dry one in A8_ds. Writing here would lose it.
    if (!reheat_lit()) c.A8_ds = c.A8;
    c.BPR_ds = c.BPR;
    c.WFqP3_ds = c.WF / c.P3;
}

}  // namespace

// The map design points read the corrected flows and A31 reads a station area, so both are formed
// before the design references.
void prepare_output() {
    corrected_flows();
    fill_stations();
    if (mode.Design) {
        store_map_design_points();
        store_design_references();
    } else {
        // Converted here because convert_results does not list these two.
        c.XNRWRHPT = c.XNRHPT * HPT.wr / unit_con(Unit::mass_flow);
        c.XNRWRLPT = c.XNRLPT * LPT.wr / unit_con(Unit::mass_flow);
    }
    // In percent of the design value, so a design pass gives 100. The reference has to be stored
    // first.
    c.WFqP3 = 100 * c.WF / (c.P3 * c.WFqP3_ds);
}

}  // namespace zuv
