/*
 * Answers from one table of unit letters which label belongs to a catalogue name, and how much one
 * US unit is in SI units. The factors are copied from the table into an array indexed by
 * conversion_index, which unit_con reads in US mode, while units searches the table itself. Both
 * follow the global unit_system at the moment of the call, so a label or factor kept across a
 * change of system is stale.
 */
#include "model/units.h"

#include "model/catalogue.h"
#include "support/text.h"

namespace zuv {
namespace {

struct UnitLetter {
    char letter;
    std::string_view SI_label;
    std::string_view US_label;
    double factor;  ///< one US unit in SI units
};

// A "?" in a label stands for an exponent. The letters "i" and "m" are labels only and convert nothing.
constexpr UnitLetter unit_letters[] = {
    {'A', "m", "ft", 0.3048},
    {'B', "K", "R", 0.5555555555555556},
    {'C', "kg/s", "lb/s", 0.45359237},
    {'D', "kW", "hp", 0.74569987},
    {'E', "kN", "lb", 0.0044482216},
    {'F', "g/(kN*s)", "lb/(lb*h)", 28.32545},
    {'G', "m/s", "ft/s", 0.3048},
    {'H', "kPa", "psia", 6.894757},
    {'I', "m?", "in?", 0.00064516},
    {'J', "m", "in", 0.0254},
    {'K', "J/(kg*K)", "BTU/(lb*R)", 4184},
    {'L', "m?RPM?E-6", "in?RPM?E-6", 0.00064516},
    {'M', "mm", "mil", 0.0254},
    {'N', "N*m", "lb*ft", 1.355818},
    {'O', "kg/(s*m?", "lb/(s*ft?", 4.8824276},
    {'P', "kg/(kW*h)", "lb/(hp*h)", 0.6082774},
    {'Q', "kW/(kg/s)", "hp/(lb/s)", 1.6439868},
    {'R', "kg/m?", "lb/ft?", 16.018463},
    {'S', "kJ/kg", "BTU/lb", 2324.444},
    {'T', "kg*m?", "lb*in?", 0.0002926397},
    {'U', "kW/m?", "hp/ft?", 8.0266466},
    {'V', "MJ/kg", "BTU/lb", 2324.444},
    {'W', "kW", "BTU/s", 1.054350264},
    {'X', "kJ/(kW*h)", "BTU/(hp*h)", 1.41334},
    {'Y', "1/K", "1/R", 1.8},
    {'Z', "J/kg", "BTU/lb", 2324.444},
    {'y', "N*s/m?", "lbf*s/ft?", 47.880258},
    {'a', "m?", "in?", 1.638706e-05},
    {'d', "MPa", "ksi", 6.8947572},
    {'e', "kg*m?", "lbm*ft?", 23.73036},
    {'f', "kg", "lbm", 0.45359237},
    {'g', "kN/kg", "lbf/lbm", 0.0980665},
    {'h', "kW/kg", "hp/lbm", 1.6439868},
    {'i', "C", "F", 1},
    {'j', "kg/kW", "lbm/hp", 0.6082774},
    {'k', "GPa", "ksi", 0.0068947591},
    {'l', "E-6/K", "E-6/R", 0.5555555555},
    {'m', "m?kg", "in?lbm", 1},
};

// Starts from 1 so that an index without a row converts nothing: 'i' holds place 34 in the
// numbering but is sent to 0, so slot 34 stays 1.
constexpr auto conversion_factors() {
    std::array<double, NumberofConversionFactors + 1> factors{};
    factors.fill(1);
    for (const UnitLetter& unit : unit_letters) {
        // The rows 'i' and 'm' both write slot 0, which stands for no conversion, so their factors
        // must stay 1.
        factors[static_cast<std::size_t>(conversion_index(unit.letter))] = unit.factor;
    }
    // This is slot 38, one past 'l' at 37.
    factors.back() = 0.001422337;  // no letter leads here
    return factors;
}

}  // namespace

constinit const std::array<double, NumberofConversionFactors + 1> conv = conversion_factors();

std::string_view units(std::string_view name) {
    const char letter = column(name, name.size() == 1 ? 1 : UnitCodePosition);
    // The table row for 'B' has the absolute scales K and R, so degrees C and F must be picked
    // before the search.
    if (letter == 'B' && unit_system.SI && !unit_system.Kelvin) return "C";
    if (letter == 'B' && !unit_system.SI && !unit_system.Rankine) return "F";
    for (const UnitLetter& unit : unit_letters) {
        if (unit.letter == letter) return unit_system.SI ? unit.SI_label : unit.US_label;
    }
    return {};
}

}  // namespace zuv
