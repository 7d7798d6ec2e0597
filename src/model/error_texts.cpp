/*
 * Turns an error number into the message shown to the user. `ErrorText` searches a constant table
 * for the number, puts the opening words that the row asks for in front of its text, and returns
 * the whole as a new string. A number that is not in the table gets a general message about the
 * input data, so a caller cannot tell from the result alone that the number was unknown. The only
 * outside state is `engine.TurbineName`, read at the moment of the call for messages about turbine
 * design.
 */
#include <string_view>

#include "model/ZUV_Errmess.h"
#include "model/configuration.h"

namespace zuv {
namespace {

/// The opening words that several texts share.
enum class Lead { none, turbine_design, outside_map };

// `text` is a view of a string literal, which lives as long as the program, so rows can be
// constant and copied freely. `lead` defaults to `none`, so only rows that share an opening need
// to name one.
struct Explanation {
    int number;
    std::string_view text;
    Lead lead = Lead::none;
};

// The search goes by number and takes the first match, so a second row with the same number would
// never be reached. The ascending order and the gaps matter only to the reader. 0 has a row of its
// own, which keeps it from getting the general message. A carriage return breaks the lines within
// a text, and most continuation lines start with a blank of their own. Texts with a lead are only
// the tail of a message and have to read on from its opening.
constexpr Explanation explanations[] = {
    {0, ""},
    {1, " The engine inlet area chokes"},
    {7, " The mixer area you have specified is too small."},
    {9, " Sorry, the program cannot handle bypass ratios\r below 0.001 for this type of engine."},
    {10,
     " The burner exit temperature T4 is less than\r"
     " 100 K higher than last compressor exit\r"
     " temperature. Check your pressure ratios,\r"
     " efficiencies and T4!"},
    {11,
     " Core nozzle velocity V8 is less than 1 m/s!\r"
     " Reduce the bypass ratio and/or fan outer\r"
     " pressure ratio! Check also efficiencies,\r"
     " T4, power offtake and bleed!"},
    {12,
     " Bypass nozzle velocity V18 is less than\r"
     " 1m/s! Reduce bypass ratio and/or fan outer\r"
     " pressure ratio! Check also efficiencies,\r"
     " T4, Power offtake and bleed!"},
    {13,
     " LPT exit temperature is too low! Reduce\r"
     " bypass ratio and/or fan outer\r"
     " pressure ratio! Check also efficiencies,\r"
     " T4, Power offtake and bleed!"},
    {14, " Nozzle pressure ratio is too low. Increase\r flight Mach number or decrease losses!"},
    {15, " Both mixer area and Mach number are zero.\r Specify one of them!"},
    {16, " Both mixer area and Mach number are specified.\r Set one of them to zero."},
    {17, " Fan tip speed or axial Mach number input is zero."},
    {18, " Compressor tip speed or axial Mach number\r input is zero."},
    {19, "With the third option for mass flow input\ryou need a HPC map. The map is missing"},
    {20,
     " The inlet area to the turbine is too small.\r"
     " Increase your inlet diameter or decrease\r"
     " the inlet radius ratio!",
     Lead::turbine_design},
    {21, " Turbine exit temperature is less than 100K.", Lead::turbine_design},
    {22, " Insufficient ideal energy available.", Lead::turbine_design},
    {23,
     " The exit area of the turbine is too small.\r"
     " Increase your exit diameter or decrease\r"
     " the exit radius ratio!",
     Lead::turbine_design},
    {24, " Your turbine has too many stages.", Lead::turbine_design},
    {25, " Turbine exit chokes! Increase exit diameter\r and/or decrease exit radius ratio!", Lead::turbine_design},
    {26, " Iteration for stator exit angle did not\r converge. Decrease turbine loading!", Lead::turbine_design},
    {27, " An intake map can not be used with a ramjet.\r Set intake recovery to 1 or lower!"},
    {29, " Specified T4 cannot be achieved"},
    {30, " Specified T7 cannot be achieved"},
    {31, " The reheat temperature you have specified is too low!"},
    {32, " Your reheat exit chokes. Reduce the reheat\r inlet Mach number!"},
    {33, " Nozzle pressure ratio must be greater than 1.0"},
    {34, " Design hot mixer Mach number >0.999"},
    {35, " Design cold mixer Mach number >0.999"},
    {40, " There is a shock inside your nozzle. Reduce\r the nozzle area ratio! "},
    {41,
     " There is a shock inside your nozzle. Reduce\r"
     " the nozzle area ratio or increase flight\r"
     " Mach Number or decrease pressure losses!"},
    {42,
     " The turbine exit temperature is lower than the\r"
     " compressor exit temperature. A heat exchanger makes\r"
     " no sense."},
    {49, "For the Ramjet no off-design calculation is possible."},
    {50,
     "Off-Design calculations can follow only a\r"
     "design point where all efficiencies are\r"
     "defined as isentopic. Polytropic efficiency\r"
     "is not allowed for off-design calculations."},
    {60, "The pressure ratio in the exhaust duct due\rto incidence is lower than P6q5."},
    {61, "The pressure ratio in the exhaust duct could not be\rcalculated as a function of incidence."},
    {70, "Sorry, the combination of HPC Design with the third\roption for Mass Flow Input is not allowed."},
    {80, " calculation failed, efficiency set to 0.9.", Lead::turbine_design},
    {101, " The iteration for measured fuel flow did\r not converge. Check your input data!"},
    {102, " The iteration for measured P44 did not converge.\r Check your input data!"},
    {103, " The iteration for measured P45 did not converge.\r Check your input data!"},
    {104, " The iteration for  measured P5 did not converge.\r Check your input data!"},
    {110,
     " The engine inlet area is not known. It will\r"
     " be calculated if you switch on the design\r"
     " calculation for the first compressor."},
    {111, " The iteration for the mean engine inlet\r velocity did not converge. Check your data!"},
    {150, " Both bypass mixer area and Mach number are zero.\r Specify one of them!"},
    {160, " Both bypass mixer area and Mach number are specified.\r Set one of them to zero."},
    {170, " The second bypass ratio must be bigger than the first bypass ratio:\r W15/W25 > W13/W21"},
    {180, " The nozzle cooling air must be at leat 1% of the total bypass air."},
    {200, " Propeller speed or diameter not given."},
    {201, " Propeller map reading error"},
    {333,
     " Enter a reasonable number for the nominal power turbine\r"
     " spool speed in RPM on the Basic Data page."},
    {444, " You cannot select \"Test Analysis\" while\r for turbine efficiency \"calculate it\" is specified."},
    {445, " The pressure ratio over the power turbine is less than 1"},
    {501, " The optimization ended at the lower boundary"},
    {502, " The optimization ended at the upper boundary"},
    {775, "LPC map!", Lead::outside_map},
    {776, "Booster (IPC) Map!", Lead::outside_map},
    {777, "HPC map!", Lead::outside_map},
    {778, "HPT map!", Lead::outside_map},
    {779, "IPT map!", Lead::outside_map},
    {780, "LPT map!", Lead::outside_map},
    {781, "axial HP compressor map!", Lead::outside_map},
    {782, "radial HP compressor map!", Lead::outside_map},
    {800, " The throat area is bigger than the nozzle\r inlet area!"},
    {966, " The specified burner exit temperature cannot be achieved"},
    {967, " Iteration for burner exit temperature did not converge"},
};

// The opening and the text are joined without a separator, so any blank or line break between them
// must be in one of the two.
std::string opening(Lead lead) {
    // The name is taken when the message is made, so `engine.TurbineName` must still be that of
    // the turbine concerned. With "HPT" there, number 24 gives "HPT Turbine Design:", a line break
    // and " Your turbine has too many stages."
    if (lead == Lead::turbine_design) return engine.TurbineName + " Turbine Design:\r";
    // This ends in a blank, so the map texts start without one: 777 reads "speed range of the HPC
    // map!" on its second line.
    if (lead == Lead::outside_map) return " This operating point is outside of the\r speed range of the ";
    return {};
}

}  // namespace

// The result owns its characters and stays valid when `engine.TurbineName` changes later. A
// message with a turbine lead that is kept therefore goes on naming the turbine of the time of the
// call.
std::string ErrorText(int Error_no) {
    for (const Explanation& explanation : explanations) {
        if (explanation.number == Error_no) return opening(explanation.lead).append(explanation.text);
    }
    // Reached for every number without a row, for example 2 or 28. A new error number works
    // without an entry in the table, but the user then sees only this general advice.
    return " Your input data do not lead to a reasonable\r cycle. Please check and correct your data!";
}

}  // namespace zuv
