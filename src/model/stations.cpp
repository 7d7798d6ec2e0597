/*
 * Keeps the gas state at the engine's stations, names its properties for the catalogue and
 * converts them between SI and customer units. Two tables tie code, text, unit and member
 * together, and naming, clearing and access by number all go through them. To fill a station, the
 * static state is found from an area or a Mach number, `store` copies it with the stream, and
 * StoreGasProperties derives the rest from the stored members, so it comes last. Filling works in
 * SI, while the conversions change the members in place.
 */
#include <cmath>

#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "support/text.h"
#include "thermo/isentropic_flow.h"

namespace zuv {
namespace {

// The pointer to member lets loops and numbered access reach a property without a switch
// statement.
struct Item {
    std::string_view code;
    std::string_view text;
    char unit;
    double TStation::*field;
};

// The position in this table, counted from 1, is the number `n` in GetValue, SetValue and Names. A
// new order therefore changes what every stored number means.
constexpr Array1<Item, NumberOfStationItems> properties = {{{
    {"W", "Mass Flow", 'C', &TStation::W},
    {"T", "Total Temperature", 'B', &TStation::T},
    {"Ts", "Static Temperature", 'B', &TStation::Ts},
    {"P", "Total Pressure", 'H', &TStation::P},
    {"Ps", "Static Pressure", 'H', &TStation::Ps},
    {"V", "Velocity", 'G', &TStation::V},
    {"A", "Area", 'I', &TStation::Area},
    {"Mn", "Mach Number", ' ', &TStation::XM},
    {"Rh", "Density", 'R', &TStation::rho},
    {"CT", "Spec Heat @ T", 'K', &TStation::cpT},
    {"Cs", "Spec Heat @ Ts", 'K', &TStation::cpTs},
    {"HT", "Enthalpy @ T", 'Z', &TStation::hT},
    {"Hs", "Enthalpy @ Ts", 'Z', &TStation::hTs},
    {"ET", "Entropy Function @ T", ' ', &TStation::eft},
    {"Es", "Entropy Function @ Ts", ' ', &TStation::efts},
    {"Ex", "Exergy", 'Z', &TStation::exgy},
    {"R", "Gas Constant", 'K', &TStation::R},
    {"fa", "Fuel-Air-Ratio", ' ', &TStation::far},
    {"wa", "Water-Air-Ratio", ' ', &TStation::war},
    {"Ri", "Inner Radius", 'J', &TStation::ri},
    {"Ro", "Outer Radius", 'J', &TStation::ro},
    {"X", "Axial Position", 'J', &TStation::xpos},
}}};

constexpr Array1<Item, NumberOfInputItems> design_inputs = {{{
    {"Md", "Design Mach Number", ' ', &TStation::XMds},
    {"Ad", "Design Area", 'I', &TStation::AreaDs},
}}};

/// Calls `convert(value, factor)` for what converts by a plain factor.
template <typename Convert>
void convert_by_factor(TStation& station, Convert convert) {
    if (unit_system.SI) return;
    // Applies `convert` to each value of one unit in turn. Dividing on the way out and multiplying
    // on the way back by the same factor makes the two conversions inverse.
    const auto convert_all = [&](Unit unit, auto&... values) { (convert(values, unit_con(unit)), ...); };
    convert_all(Unit::mass_flow, station.W);
    convert_all(Unit::velocity, station.V);
    convert_all(Unit::density, station.rho);
    convert_all(Unit::specific_heat, station.cpT, station.cpTs, station.R);
    convert_all(Unit::area, station.Area, station.AreaDs);
    convert_all(Unit::specific_work, station.hT, station.hTs, station.exgy);
    convert_all(Unit::diameter, station.ri, station.ro, station.xpos);
}

/// "St25_W  Stat25 Mass Flow               C"
std::string catalogue_name(std::string_view ShortName, const Item& item) {
    // "St25" with code "W" gives "St25_W", padded to eight characters. The number behind "Stat" is
    // the short name from its third character on, here "25".
    std::string name = padded(std::string(trim(ShortName)).append("_").append(item.code), short_name_length);
    name.append("Stat").append(trim(columns(ShortName, 3, short_name_length))).append(" ").append(item.text);
    // Fills up a short text and cuts a long one, so the unit code lands in the last column in
    // either case. Searches by name rely on that.
    name.resize(name_length - 1, ' ');
    return name + item.unit;
}

// Leaves the area and the radii alone; they belong to the caller.
void store(TStation& station, const Stream& stream, const StaticState& state) {
    station.W = stream.W;
    station.T = stream.T;
    station.P = stream.P;
    station.far = stream.gas.far;
    station.war = stream.gas.war;
    station.Ts = state.Ts;
    station.Ps = state.Ps;
    station.V = state.V;
    station.XM = state.XM;
}

StaticState state_in_area(const Stream& stream, double Area) {
    // Without flow or area there is nothing to solve: static values equal total values.
    if (stream.W == 0 || Area == 0) return {.Ts = stream.T, .Ps = stream.P};
    const IsentropicFlow flow(stream.T, stream.gas);
    // The sum below tests four numbers at once, as one infinite or undefined term makes the whole
    // sum not finite.
    const StaticState state = static_conditions(stream.W, Area, stream.P, stream.T, flow.H, flow.PHI, stream.gas).state;
    // No result of the cycle depends on this state, so a fault here does not spoil the pass.
    return std::isfinite(state.Ts + state.Ps + state.V + state.XM) ? state : StaticState{.Ts = T_ref, .Ps = P_ref};
}

}  // namespace

// ShortName must be set before this call, since all names are built from it. Raising
// names_revision marks the change of names.
void TStation::Initialize() {
    for (int n = 1; n <= NumberOfStationItems; ++n) {
        Names[n] = catalogue_name(ShortName, properties[n]);
        UnitCode[n] = properties[n].unit;
    }
    for (int n = 1; n <= NumberOfInputItems; ++n) InputNames[n] = catalogue_name(ShortName, design_inputs[n]);
    ++names_revision;
}

void TStation::Clear() {
    ClearOffDesign();
    Area = 0;
}

// Area is one of the properties the loop sets to zero, so it is saved and put back. Clear calls
// this and then removes the area as well.
void TStation::ClearOffDesign() {
    const double kept = Area;
    for (const Item& item : properties) this->*item.field = 0;
    Area = kept;
}

// Does not check `n`; SetValue does so before it calls this.
double& TStation::property(int n) {
    return this->*properties[n].field;
}

double& TStation::design_input(int n) {
    return this->*design_inputs[n].field;
}

// A number outside the table gives 0 here, but NotFound in GetInputValue.
double TStation::GetValue(int n) const {
    return properties.has(n) ? this->*properties[n].field : 0;
}

void TStation::SetValue(double x, int n) {
    if (properties.has(n)) property(n) = x;
}

double TStation::GetInputValue(int n) const {
    return design_inputs.has(n) ? this->*design_inputs[n].field : NotFound;
}

double TStation::GetInputValueForName(std::string_view name) const {
    for (int n = 1; n <= NumberOfInputItems; ++n) {
        if (equal_names(name, InputNames[n])) return GetInputValue(n);
    }
    return NotFound;
}

// Nozzle stations pass unchecked. Elsewhere, if both inputs are 0, a Mach number of 0.5 is written
// into the station. With a design area of 0.2 and Mach number 0 nothing changes, and the area
// decides later.
Error TStation::CheckInput() {
    for (const std::string_view nozzle : {"St8", "St18", "St9", "St19"}) {
        if (ShortName == nozzle) return Error::none;
    }
    if (AreaDs == 0 && XMds == 0) XMds = 0.5;
    return XMds > 1 ? Error::station_mach_above_one : Error::none;
}

// Uses the area already in the station, so this must be set before. Radii and axial position are
// cleared.
void TStation::FillStation(const Stream& stream) {
    store(*this, stream, state_in_area(stream, Area));
    StoreGasProperties();
    ri = ro = xpos = 0;
}

// Finds the static temperature for the Mach number, then the area that passes the flow. The start
// value is the relation for a constant specific heat ratio of 1.4: at Mach 0.5 and 300 K it is 300
// / 1.05 = 285.7 K, inside the bracket of 150 to 300 K.
void TStation::CalculateArea(double XM_ds, const Stream& stream) {
    const IsentropicFlow flow(stream.T, stream.gas);
    StaticState state = flow.state_at_mach({.name = "iterate for Ts",
                                            .lower = 0.5 * stream.T,
                                            .upper = stream.T,
                                            .start = stream.T / (0.2 * XM_ds * XM_ds + 1),
                                            .step = 10,
                                            .eps = 1e-6},
                                           XM_ds);
    // The static pressure needs the temperature just found, and the area needs both, so the order
    // is fixed.
    state.Ps = stream.P / flow.pressure_ratio(state.Ts);
    state.XM = XM_ds;
    Area = flow.area(stream.W, state);
    store(*this, stream, state);
    StoreGasProperties();
}

// A positive Mach number wins over a given area. If both are 0, Mach 0.001 stands in, which gives
// a very large area instead of a division by zero.
void TStation::FillStationDesign(double XM_ds, double Area_Ds, const Stream& stream) {
    if (XM_ds == 0 && Area_Ds == 0) XM_ds = 0.001;
    if (XM_ds <= 0) {
        Area = Area_Ds;
        FillStation(stream);
    } else {
        CalculateArea(XM_ds, stream);
    }
}

void TStation::FillStation8(const Stream& stream, const StaticState& throat) {
    store(*this, stream, throat);
    StoreGasProperties();
}

// The area is set here because FillStation8 does not touch it.
void TStation::FillStation9(const Stream& stream, double A9, const StaticState& exit) {
    Area = A9;
    FillStation8(stream, exit);
}

// Reads T, Ts, P, Ps and the gas ratios from the station itself, in SI units. The density divides
// by the static temperature, which must not be 0.
void TStation::StoreGasProperties() {
    const Gas gas{.far = far, .war = war};
    cpT = cpg(T, gas);
    cpTs = cpg(Ts, gas);
    hT = hg(T, gas);
    hTs = hg(Ts, gas);
    eft = phig(T, gas);
    efts = phig(Ts, gas);
    R = GasConstant(gas);
    rho = Ps / (R * Ts);
    exgy = exergy(cycle.Tamb, cycle.Pamb, cycle.war0, T, P, gas);
}

// Temperatures and pressures have functions of their own because a plain factor is not enough for
// them. Nothing records the units in use, so a second call would convert again.
void TStation::ConvertToCustomerUnits() {
    T = SI_to_US(T);
    Ts = SI_to_US(Ts);
    P = pressure_to_user(P);
    Ps = pressure_to_user(Ps);
    convert_by_factor(*this, [](double& value, double factor) { value /= factor; });
}

void TStation::ConvertToSIUnits() {
    T = US_to_SI(T);
    Ts = US_to_SI(Ts);
    P = pressure_to_SI(P);
    Ps = pressure_to_SI(Ps);
    convert_by_factor(*this, [](double& value, double factor) { value *= factor; });
}

// Turns IsInput off and notes the reason in the comment. Only the first NumberOfStations stations
// are searched, so that count must be up to date. An unknown name is ignored.
void SetIsInput(std::string_view name, std::string_view comment) {
    for (TStation& station : Station.first(catalogue.NumberOfStations)) {
        if (station.ShortName != name) continue;
        station.IsInput = false;
        station.comment = comment;
        return;
    }
}

}  // namespace zuv
