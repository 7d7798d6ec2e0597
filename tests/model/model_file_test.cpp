/*
 * Writes model files into a scratch folder, reads them with `ReadFromIniFile` and compares the
 * global model with what the text states. The fixture first fills the global catalogue with a few
 * inputs, outputs and one switch, because the reader can only store values under names that the
 * catalogue knows. The global objects outlive a reading, so loops prepare the catalogue again
 * before each case, while some tests read twice without that to see what carries over. The tests
 * go from a file with every kind of section to faults, numbers that wrap at 256, defaults and the
 * completion of names.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <tuple>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"
#include "formulas/ZUV_Cp_val.h"
#include "formulas/ZUV_GenTable.h"
#include "model/ZUV_Diskop.h"
#include "model/ZUV_Tools1.h"
#include "model/ZUV_global.h"
#include "support/scope_guard.h"

namespace zuv {
namespace {

using testing::ElementsAre;

// Entries count from 1: `ni` is raised before use, so it is both the number of entries and the
// index of the last. The reference lets the caller set further fields such as `design`.
template <int N>
Input& add_input(InputTable<N>& table, std::string_view name, double default_value) {
    Input& input = table.input[++table.ni];
    input.i_name = padded(name, name_length);
    input.default_value = default_value;
    return input;
}

/// A catalogue just large enough to have an entry of every kind.
class ModelFileTest : public testing::Test {
protected:
    // The constructor runs for every test, so no test sees the global model that the one before it
    // left behind.
    ModelFileTest() { prepare_catalogue(); }

    static void prepare_catalogue() {
        // Clearing must come before the entries are added. They are appended, and the tests rely
        // on their places: `basic_input(1)` is ZT4, 2 is FHV, 4 and 5 are the cooling air and 6 is
        // the scaling efficiency.
        clear_model();
        clear_formulas();
        mode.LevelOfDetail = 1;

        bio_data& basic = catalogue.Basic_Data;
        add_input(basic, "ZT4     Burner exit temperature", 1600).design = 1;
        // The selection codes 1 and 3 start out different, so a test can see that [InputShow]
        // changes the first and leaves the second alone.
        add_input(basic, "FHV     Heating value", 43.1).design = 3;
        add_input(basic, "stg_HPT Turbine stages", 1);
        add_input(basic, "Vane    Vane cooling air", 0.01);
        add_input(basic, "Rotor   Rotor cooling air", 0.02);
        add_input(basic, "e253scal Scaling efficiency", UndefinedData);
        basic.output[++basic.no].o_name = padded("FN      Net thrust", name_length);
        // The composed values follow the net thrust at once, so the one with index k is output k +
        // 1. Each starts as "Undefined" under its padded key.
        for (int k = 1; k <= max_compvals; ++k) {
            basic.output[++basic.no].o_name = padded(composed_value_key(k), short_name_length) + "Undefined";
        }

        catalogue.od_switch_name = "SOffDes Off-design";
        add_input(catalogue.od_data[od_group::operating_point], "ZXN     Spool speed", 1);
        add_input(catalogue.od_data[od_group::analysis], "T3_m    Measured T3", 0);

        catalogue.NumberofOptions = 1;
        nozzle().switch_name = padded("SNozzle Nozzle type", name_length);
        nozzle().switch_positions = 2;
        // The second index of `i_data` is the switch position. CD belongs to position 1 and the
        // area ratio to position 2, so the position decides which of them a model needs.
        add_input(catalogue.i_data[1][1], "CD      Discharge coefficient", 0.98);
        // Without a default, this input stays open when position 2 is chosen and the file gives no
        // value.
        add_input(catalogue.i_data[1][2], "A9qA8   Area ratio", UndefinedData);

        catalogue.NumberOfStations = 2;
        // [Station 1] does not occur in the test files, so this default has to show up as the
        // station's value.
        Station[1].XMdsDefault = 0.4;
    }

    static option& nozzle() { return catalogue.option_data[1]; }
    static Input& basic_input(int n) { return catalogue.Basic_Data.input[n]; }

    // Writes and reads under the same relative name, which leads to the scratch folder. The text
    // replaces the file of an earlier reading, but the global model is not cleared here.
    ModelReading read(std::string_view text, MapSettings maps = MapSettings::if_named) {
        folder.write("model.CYM", text);
        return ReadFromIniFile("model.CYM", maps);
    }

    void expect_every_section_read(std::string_view text);

    test::ScratchFolder folder;
    test::RecordedPlatform dialogs;
};

// Builds one section of an iteration row. The two blanks in "Low  Limit" belong to the key: with
// one blank the row is unreadable. `value` may also be a word such as "max" or "equal", and
// `checked` must be exactly "true" for the row to count.
std::string iteration_row(std::string_view section, std::string_view variable, std::string_view target,
                          std::string_view value, std::string_view checked = "true") {
    return "[" + std::string(section) + "]\nVariable=" + std::string(variable) +
           "\nLow  Limit=0.5\nHigh Limit=1900\nTarget Name=" + std::string(target) +
           "\nTarget Value=" + std::string(value) + "\nChecked=" + std::string(checked) + "\n";
}

// The values differ from the catalogue's defaults, so a key that is not read shows up. The text
// ends with a line break, so that further sections can be appended directly.
const std::string every_section = R"(
[General]
Engine Type No=5
Booster Spool=2
[Options]
MapInterpolation=1
DeltaComprEffPqPconst=0
[Fuel]
Fuel Type=Kerosene
[Input]
ZT4=1234.5
FHV=18400.5
SOffDes=4
ZXN=0.95
T3_m=801.5
T3_m    Tol=2.5
SNozzle=2
CD=0.97
A9qA8=1.25
LoadedSpoolName=no Spool at all
[InputShow]
ZT4=2
FHV=1
CD=1
A9qA8=3
[ACondition]
Activated=1
Variable=Spool speed
Target=Net thrust
Trial2=0.9
TargetValue=12.5
GreaterThan=1
[Station 2]
XMds=0.35
Areads=0.75
[Composed Values]
cp_val1=half=FN*0.5 // of it // all
cp_va12=loading=f2[A=ZT4;B=none]
[General Tables]
ln0=f2[A=ZT4; B=none]
ln1=2.003 0.5 1.5
ln2=0 10 20.5
[Optimization]
Variable12=Area ratio
Var_high_limit12=1.5
Con_low_limit3=0.25
OffDesCon3=2
MaximizeFom=0
[Limiter]
PowerSelection=2
SEPRDef=4
WFmin=1
WFmin setting=0.125
Wf setting=2.5
Limiter2=1
LimiterIndex2=12
[Variable Geometry]
Compressor=3
b_vg=0.5
[Auto Bleed]
Setting=1
Lower Switchpoint 1=0.7
Upper Switchpoint 2=0.8
[Intake]
Map=intake
[HPC]
Reynolds=2
Rni Low=0.3
Rni f High=0.99
Mass Flow Unit=3
[HPT]
Map=turbine
Scaling=0
NqRt Ds=0.9
[LDC]
Mass Flow Unit=4
[Ratings]
Schedules=ratings
)" + iteration_row("Design Iteration7", "Burner exit temperature", "Net thrust", "25.5");

void ModelFileTest::expect_every_section_read(std::string_view text) {
    // Without a fresh catalogue, values from an earlier reading could satisfy the expectations
    // below.
    prepare_catalogue();
    const ModelReading reading = read(text);
    EXPECT_EQ(reading.error, ModelError::none);
    EXPECT_TRUE(reading.file_found && reading.Iteration && reading.IntakeMapStored && !reading.DummyData);
    EXPECT_EQ(reading.FileFuelType, "Kerosene");
    // A spool name that is not known ends as "disconnected".
    EXPECT_EQ(engine.LoadedSpoolName, "disconnected");
    EXPECT_EQ(engine.RatingSchedule_file_name, "ratings");
    EXPECT_EQ(HPT.EngineModelMapName, "turbine");
    EXPECT_EQ(composed.TR[1].formula, "half=FN*0.5 ");
    // The comment starts after the first pair of slashes, so the second pair is part of it.
    EXPECT_EQ(composed.TR[1].CPVComment, " of it // all");
    EXPECT_EQ(GeneralTable[2].TableXName, "ZT4");
    EXPECT_EQ(iterations.study.variables[12].name, "Area ratio");

    const Tcondition& trials = iterations.ACondition;
    const Input& measured = catalogue.od_data[od_group::analysis].input[1];
    EXPECT_TRUE(mode.LinearMapInterpolation && !mode.DeltaComprEffPqPconst);
    EXPECT_TRUE(trials.Activated && trials.GreaterThan);
    EXPECT_TRUE(iterations.study.WithOffDesignConstraints && !iterations.study.maximize_fom);
    // The upper fuel flow limiter stays off although the file gives its setting: a setting alone
    // does not turn a limiter on.
    EXPECT_TRUE(limiters[Limiter::WF_min].on && limiters[Limiter::cp_valx2_max].on && !limiters[Limiter::WF_Max].on);
    EXPECT_TRUE(HPC.ScaleMap && !HPT.ScaleMap);
    EXPECT_EQ(limiters.PowerSelection, PowerSetting::within_limits);
    EXPECT_EQ(variable_geometry.Variable_geometry, VariableCompressor::hpc);
    EXPECT_EQ(HPC.reynolds.S_RNC, ReynoldsMode::falling);

    // Integers and doubles share one table of doubles and are compared exactly. ZT4's selection
    // code goes from 1 to 2, while FHV keeps its 3 and the area ratio its 0. The table value lies
    // halfway between x = 0.5 and 1.5, hence 10 + 0.5 * 10.5 = 15.25. Row 7 of the design
    // iteration is expected as row 1, since active rows close up.
    const std::pair<double, double> values[] = {
        {engine.EngineType, 5},
        {basic_input(1).i_value, 1234.5},
        {basic_input(2).i_value, 18400.5},
        {basic_input(1).design, 2},
        {basic_input(2).design, 3},
        {catalogue.od_switch_value, 4},
        {catalogue.od_data[od_group::operating_point].input[1].i_value, 0.95},
        {measured.i_value, 801.5},
        {measured.i_delta, 2.5},
        {nozzle().switch_value, 2},
        {catalogue.i_data[1][1].input[1].i_value, 0.97},
        {catalogue.i_data[1][1].input[1].design, 1},
        {catalogue.i_data[1][2].input[1].i_value, 1.25},
        {catalogue.i_data[1][2].input[1].design, 0},
        {trials.TrialValues[1], UndefinedData},
        {trials.TrialValues[2], 0.9},
        {trials.targetvalue, 12.5},
        {Station[1].XMds, 0.4},
        {Station[2].XMds, 0.35},
        {Station[2].AreaDs, 0.75},
        {GeneralTable[2].ReadFromTable(1, 0), 15.25},
        {iterations.design.rows[1].variable_low_limit, 0.5},
        {iterations.design.rows[1].target_value, 25.5},
        {iterations.study.variables[12].high_limit, 1.5},
        {iterations.study.constraints[3].low_limit, 0.25},
        {switches.SEPRDef, 4},
        {limiters[Limiter::WF_min].setting, 0.125},
        {limiters[Limiter::WF_Max].setting, 2.5},
        {limiters[Limiter::cp_valx2_max].index, 12},
        {variable_geometry.a_VG, 0},
        {variable_geometry.b_VG, 0.5},
        {auto_bleed.auto_bld, 1},
        {auto_bleed.auto_nll, 0.7},
        {auto_bleed.auto_nhh, 0.8},
        {HPC.reynolds.ln_RNI_Low, 0.3},
        {HPC.reynolds.f_high, 0.99},
        {HPC.fUnit, 2.20462262},
        {HPC.Map_Ref_Spd, 1},
        {HPT.Map_Ref_Spd, 0},
        {HPT.ds_speed_map, 0.9},
        {catalogue.MapMassFlowUnit[static_cast<int>(Component::LDC)], 4},
        {LDC.fUnit, 0},
    };
    // The pointer difference gives the entry's place in the table, counted from 0.
    for (const auto& value : values) EXPECT_EQ(value.first, value.second) << "entry " << &value - values;
}

// Turns "0.5" and a line break into "0,5", a carriage return and a line break. Every point
// changes, also those within formulas, yet the same formula text with a point is expected after
// reading.
std::string with_commas_and_crlf(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') result += '\r';
        result += c == '.' ? ',' : c;
    }
    return result;
}

TEST_F(ModelFileTest, EverySectionReadsIntoTheValuesItStatesInEveryUnitSystem) {
    // The flags stand for SI, Kelvin and Rankine in this order; a key that is not given leaves its
    // flag true. The expected numbers are the same for each system, so the reader stores them as
    // written and does not convert them.
    const std::pair<const char*, UnitSystem> systems[] = {{"", {true, true, true}},
                                                          {"Kelvin=0", {true, false, true}},
                                                          {"SI=0", {false, true, true}},
                                                          {"SI=0\nRankine=0", {false, true, false}}};
    for (const auto& [keys, expected] : systems) {
        SCOPED_TRACE(keys);
        const std::string text = every_section + "[Units]\n" + keys;
        expect_every_section_read(text);
        expect_every_section_read(with_commas_and_crlf(text));
        EXPECT_EQ(unit_system, expected);
        // The formulas have no unit key of their own in this text, so they take the system of the
        // model.
        EXPECT_EQ(composed.units, expected);
    }
}

TEST_F(ModelFileTest, TheHostsDecimalCommaChangesNothing) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // A locale with a facet of its own has no name, so setting it as the global one leaves the C
    // library's locale untouched. That is why the C library needs `setlocale` below. The locale
    // owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // Runs on every way out, also when an ASSERT returns early, so later tests do not inherit the
    // decimal comma. Setting the previous, named locale resets the C library's locale as well.
    const OnExit restore([&] {
        unsetenv("LOCPATH");
        std::locale::global(previous);
    });

    // The C library has a locale of its own, which needs the system's definition of a real one.
    const bool compiled = std::system("localedef -i de_DE -f ISO-8859-1 ./de_DE >/dev/null 2>&1") == 0;
    // `localedef` has written its result into the working folder, and this makes `setlocale`
    // search there instead of in the system's folders.
    setenv("LOCPATH", folder.path().c_str(), 1);
    // If the locale cannot be built or set, the test goes on with the C++ locale alone and says
    // so.
    if (compiled && std::setlocale(LC_NUMERIC, "de_DE") != nullptr) {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    } else {
        std::puts("No de_DE locale could be built: only the C++ locale has a decimal comma in this run.");
    }
    expect_every_section_read(every_section);
    expect_every_section_read(with_commas_and_crlf(every_section));
}

TEST_F(ModelFileTest, AMissingFileGivesTheDefaultsAndNothingOfTheFileBefore) {
    read(every_section + iteration_row("Design Iteration8", "ZT4", "Net thrust", "max") +
         iteration_row("Off Design Iteration1", "ZXN", "Net thrust", "min"));
    // These two show that there is something to clear: "max" gives -1 and "min" gives 1. Without
    // them the zero expected further down would prove nothing.
    ASSERT_EQ(iterations.Ds_optimisation.optimizeType, -1);
    ASSERT_EQ(iterations.OD_optimisation.optimizeType, 1);

    // The catalogue is deliberately not prepared again, so the reading itself must remove what the
    // first file left.
    const ModelReading reading = ReadFromIniFile("absent.CYM", MapSettings::read);
    EXPECT_EQ(reading.error, ModelError::none);
    EXPECT_FALSE(reading.file_found || reading.Iteration || iterations.OffDesignIteration);
    // The caller asks for the maps to be read, but without a file there are no map settings to
    // report.
    EXPECT_EQ(reading.EngineModel, MapSettings::none);
    EXPECT_EQ(reading.FileFuelType, "Generic");
    EXPECT_EQ(engine.EngineType, 1);
    EXPECT_EQ(basic_input(1).i_value, 1600);
    EXPECT_EQ(nozzle().switch_value, 1);
    EXPECT_EQ(iterations.Ds_optimisation.optimizeType, 0);
    EXPECT_FALSE(limiters[Limiter::WF_min].on || composed.active[1].formula_defined);
    EXPECT_TRUE(GeneralTable[2].TableEmpty);
}

TEST_F(ModelFileTest, FaultsAreNamedAndTheFirstOneStands) {
    std::string long_section = "[General Tables]\n";
    // The 1001 lines alone are already a long section; the sound table added in its case puts
    // three more behind them.
    for (int n = 0; n <= 1000; ++n) long_section += "ln" + std::to_string(n + 3) + "=\n";
    const std::string sound_table = "ln0=f2[A=ZT4;B=none]\nln1=2.003 1 2\nln2=0 10 20\n";
    const std::string falling_table = "ln3=f1[A=ZT4;B=none]\nln4=2.003 2 1\n";

    // The second case holds two faults, and the switch, which comes first, is the one reported.
    // 456 and 264 keep only their low eight bits, 200 and 8, which are out of range; -1 becomes
    // 255 and is too. The falling table follows a sound one, so the check must get beyond the
    // first table.
    const std::pair<std::string, ModelError> cases[] = {
        {"[Input]\nSNozzle=0", ModelError::no_such_switch_position},
        {"[Input]\nSNozzle=3\n[Limiter]\nLimiterIndex1=200", ModelError::no_such_switch_position},
        {"[Limiter]\nLimiterIndex1=200", ModelError::no_such_composed_value},
        {"[Limiter]\nMinLimiterIndex3=-1", ModelError::no_such_composed_value},
        {"[Limiter]\nLimiterIndex2=456", ModelError::no_such_composed_value},
        {"[HPT]\nMap=m\n[LPC]\nMass Flow Unit=8", ModelError::no_such_mass_flow_unit},
        {"[HPT]\nMap=m\n[HPC]\nMass Flow Unit=264", ModelError::no_such_mass_flow_unit},
        {"[General Tables]\n" + sound_table + falling_table, ModelError::table_x_not_rising},
        {long_section + sound_table, ModelError::too_many_table_lines},
        {iteration_row("Design Iteration1", "ZT4", "Net thrust", "much"), ModelError::iteration_row_unreadable},
        {test::replaced(iteration_row("AnSyn Iteration1", "ZXN", "Net thrust", "1"), "Low  Limit", "Low Limit"),
         ModelError::iteration_row_unreadable},
        {"[General]\nEngine Type No=3\nBooster Spool=2", ModelError::booster_on_other_spool},
    };
    for (const auto& [text, error] : cases) {
        // One case has more than a thousand lines, so the trace shows only its start.
        SCOPED_TRACE(text.substr(0, 80));
        prepare_catalogue();
        EXPECT_EQ(read(text).error, error);
        // A faulty number must not be stored: the switch stays at its first position and the
        // limiter's index at 0.
        EXPECT_EQ(nozzle().switch_value, 1);
        EXPECT_EQ(limiters[Limiter::cp_valx1_max].index, 0);
    }
}

TEST_F(ModelFileTest, SettingsHeldInEightBitsSelectNothingBeyondTheirChoices) {
    struct Case {
        std::string value;
        PowerSetting power;
        VariableCompressor geometry;
        ReynoldsMode reynolds;  ///< off: the factor is 1
        bool auto_bleed;
    };
    // One value goes to five settings. 258 - 256 = 2 and 0x101 = 257 gives 1, so these choose like
    // 2 and 1, while -1 becomes 255 and chooses nothing. Reynolds has fewer choices than the
    // others, so 3 turns it off. For the automatic bleed any code other than 0 counts as on.
    const Case cases[] = {
        {"3", PowerSetting::to_minimum, VariableCompressor::hpc, ReynoldsMode::off, true},
        {"4", PowerSetting::none, VariableCompressor::none, ReynoldsMode::off, true},
        {"-1", PowerSetting::none, VariableCompressor::none, ReynoldsMode::off, true},
        {"256", PowerSetting::none, VariableCompressor::none, ReynoldsMode::off, false},
        {"258", PowerSetting::within_limits, VariableCompressor::inner_fan, ReynoldsMode::falling, true},
        {"0x101", PowerSetting::to_maximum, VariableCompressor::fan, ReynoldsMode::rising, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.value);
        prepare_catalogue();
        const std::string& v = expected.value;
        const ModelReading reading =
            read("[Limiter]\nPowerSelection=" + v + "\n[Variable Geometry]\nCompressor=" + v +
                 "\n[Auto Bleed]\nSetting=" + v + "\n[HPT]\nMap=m\nReynolds=" + v + "\n[HPC]\nReynolds=" + v);
        EXPECT_EQ(reading.error, ModelError::none);
        EXPECT_EQ(limiters.PowerSelection, expected.power);
        EXPECT_EQ(variable_geometry.Variable_geometry, expected.geometry);
        EXPECT_EQ(HPT.reynolds.S_RNC, expected.reynolds);
        EXPECT_EQ(HPC.reynolds.S_RNC, expected.reynolds);
        EXPECT_EQ(auto_bleed.auto_bld != 0, expected.auto_bleed);
    }
}

TEST_F(ModelFileTest, NumbersHeldInEightBitsCountFromZeroAgainAt256) {
    const std::string_view index_keys[] = {"LimiterIndex1",    "LimiterIndex2",    "LimiterIndex3",
                                           "MinLimiterIndex1", "MinLimiterIndex2", "MinLimiterIndex3"};
    // 455 - 256 = 199, the highest index allowed, and 0x1c7 is the same number in hexadecimal. The
    // first pair is spelled out so that the compiler can deduce the type of the list.
    for (const auto& [value, number] : {std::pair{"256", 0}, {"257", 1}, {"455", 199}, {"0x1c7", 199}}) {
        SCOPED_TRACE(value);
        prepare_catalogue();
        std::string text = "[Limiter]\n";
        for (const std::string_view key : index_keys) text += std::string(key) + "=" + value + "\n";
        EXPECT_EQ(read(text).error, ModelError::none);
        for (const Limiter limiter : {Limiter::cp_valx1_max, Limiter::cp_valx2_max, Limiter::cp_valx3_max,
                                      Limiter::cp_valx1_min, Limiter::cp_valx2_min, Limiter::cp_valx3_min}) {
            EXPECT_EQ(limiters[limiter].index, number);
        }
    }

    // The code of the map's flow unit; 0 leaves the map's flows as they are.
    for (const auto& [value, code, factor] :
         {std::tuple{"256", 0, 0.0}, {"259", 3, 2.20462262}, {"0x104", 4, 3.4165}}) {
        SCOPED_TRACE(value);
        prepare_catalogue();
        EXPECT_EQ(read("[HPT]\nMap=m\n[HPC]\nMass Flow Unit=" + std::string(value)).error, ModelError::none);
        EXPECT_EQ(catalogue.MapMassFlowUnit[static_cast<int>(Component::HPC)], code);
        EXPECT_EQ(HPC.fUnit, factor);
    }

    // A selection code of 0 or 3 leaves the input's code as it is.
    for (const auto& [value, code] : {std::pair{"260", 4}, {"257", 1}, {"258", 2}, {"256", 0}, {"259", 0}}) {
        SCOPED_TRACE(value);
        prepare_catalogue();
        // The catalogue gives ZT4 the code 1. It is set to 0, so that a code left as it is differs
        // from one set to 1.
        basic_input(1).design = 0;
        const std::string v = value;
        EXPECT_EQ(read("[Input]\nSNozzle=1\n[InputShow]\nZT4=" + v + "\nCD=" + v).error, ModelError::none);
        EXPECT_EQ(basic_input(1).design, code);
        EXPECT_EQ(catalogue.i_data[1][1].input[1].design, code);
    }
}

TEST_F(ModelFileTest, ALineEndsAtColumn255) {
    // "ZT4=" and the blanks fill 252 columns, so three digits fit before column 255 and the rest
    // is cut off.
    read("[Input]\nZT4=" + std::string(248, ' ') + "123456");
    EXPECT_EQ(basic_input(1).i_value, 123);
}

TEST_F(ModelFileTest, TheLoadCompressorSwitchIsAddedWhileThereIsRoom) {
    EXPECT_EQ(read("").error, ModelError::none);
    // The catalogue has one option, so the load compressor becomes the second. It has no inputs
    // until `load_i_data` gets some.
    EXPECT_EQ(catalogue.LoadOptionIndex, 2);
    EXPECT_EQ(catalogue.NumberofOptions, 2);
    EXPECT_TRUE(catalogue.option_inputs(2).empty());

    prepare_catalogue();
    catalogue.load_option.switch_name = "SLoadC  Load compressor";
    // Both the load option and the free place that it will take get two positions, so that
    // position 2 can be chosen below.
    catalogue.load_option.switch_positions = catalogue.option_data[2].switch_positions = 2;
    add_input(catalogue.load_i_data[2], "WLoad   Load flow", 1);
    read("[Input]\nSLoadC=2\nWLoad=3.5");
    ASSERT_EQ(catalogue.option_inputs(2).size(), 1U);
    EXPECT_EQ(catalogue.option_inputs(2)[0].i_value, 3.5);

    // With the table of options full, the reading still succeeds; index 0 then means that there is
    // no such switch.
    catalogue.NumberofOptions = max_options;
    EXPECT_EQ(read("").error, ModelError::none);
    EXPECT_EQ(catalogue.NumberofOptions, max_options);
    EXPECT_EQ(catalogue.LoadOptionIndex, 0);
}

TEST_F(ModelFileTest, OnlyAFileWithoutStageCountsHasItsOldCoolingAirKeysTakenOver) {
    // The names of the old keys come from the engine. The first one's value goes to the vane and
    // the second one's to the rotor.
    engine.oldN1Clname = "WCLNq25";
    engine.oldR1Clname = "WHCLq25";
    read("[Input]\nWCLNq25=0.05\nWHCLq25=0.06");
    EXPECT_EQ(basic_input(4).i_value, 0.05);
    EXPECT_EQ(basic_input(5).i_value, 0.06);

    read("[Input]\nWCLNq25=0.05\nstg_HPT=2");
    // The stage count marks the file as a newer one, so the old key is ignored and the vane gets
    // its default.
    EXPECT_EQ(basic_input(4).i_value, 0.01);
}

TEST_F(ModelFileTest, OpenInputsAreCompleted) {
    // 111111 stands for an open value and ends as the default of 1600. The heating value of 18.5
    // is taken as thousands in these units and becomes 18500. The scaling efficiency has no
    // default in the catalogue, yet it is completed with 0.9.
    EXPECT_FALSE(read("[Units]\nSI=0\n[Input]\nZT4=111111\nFHV=18.5").DummyData);
    EXPECT_EQ(basic_input(1).i_value, 1600);
    EXPECT_EQ(basic_input(2).i_value, 18500);
    EXPECT_EQ(basic_input(6).i_value, 0.9);

    EXPECT_TRUE(read("[Input]\nSNozzle=2").DummyData) << "the area ratio has no default";
    EXPECT_EQ(basic_input(2).i_value, 43.1);

    mode.LevelOfDetail = 0;
    // At level of detail 0 this flag makes the default win over the file's 7. With position 2
    // marked as not used, the switch goes back to 1, so the open area ratio is no longer needed
    // and no dummy data remain.
    basic_input(1).Usedflt = 1;
    nozzle().switch_used[2] = 0;
    EXPECT_FALSE(read("[Input]\nZT4=7\nSNozzle=2").DummyData);
    EXPECT_EQ(basic_input(1).i_value, 1600);
    EXPECT_EQ(nozzle().switch_value, 1);
}

TEST_F(ModelFileTest, EachModeHasItsOwnFormulasUnlessThereIsAGenericSet) {
    // The generic set holds nothing but "Undefined", which counts as no set at all. The short key
    // cp_v123 is understood too and is completed to cp_va123.
    const std::string sets =
        "[Composed Values]\ncp_val1=Undefined\n"
        "[DS Composed Values]\nCPSI=0\ncp_v123=ds=1\n"
        "[OD Composed Values]\ncp_val1=od=2\n"
        "[AS Composed Values]\ncp_val1=as=3\n";
    read(sets);
    EXPECT_EQ(composed.active[123].formula, "ds=1");
    EXPECT_THAT(catalogue.Basic_Data.composed_value(123).o_name, testing::StartsWith("cp_va123ds=1"));
    EXPECT_TRUE(!composed.units.SI && composed.OD_units.SI);
    // The analysis takes over the off-design formulas here, although it has a section of its own.
    EXPECT_EQ(composed.AS[1].formula, "od=2");
    EXPECT_FALSE(composed.TR[1].formula_defined);

    // The added line falls into the analysis section, which is the last one. With a unit key of
    // its own, that section keeps its formulas; the key also reaches the off-design units.
    read(sets + "CPSI=0");
    EXPECT_EQ(composed.AS[1].formula, "as=3");
    EXPECT_FALSE(composed.OD_units.SI);

    // One real formula makes the generic set apply to the modes, and their own sections no longer
    // count.
    read(test::replaced(sets, "Undefined", "all=4"));
    EXPECT_EQ(composed.OD[1].formula, "all=4");
    EXPECT_FALSE(composed.DS[123].formula_defined);
}

TEST_F(ModelFileTest, FormulasMarkTheirLimiterAndNameTheirTables) {
    read(
        "[Composed Values]\ncp_val7=limiter=FN*2\ncp_val8=LIMITER=FN\ncp_val9=long_name=f12[A=ZT4;B=none]\n"
        "[Limiter]\nLimiterIndex1=3\n"
        "[General Tables]\nln0=f12[A=ZT4;B=none]\nln1=2.002 1\nln2=0 10\nln4=f1[beyond the gap]");
    // The prefix in lower case makes composed value 7 the limiter and overrides the index 3 from
    // the file. It is removed from the active formula but kept in the stored design set; in upper
    // case it is an ordinary name.
    EXPECT_EQ(limiters[Limiter::cp_valx1_max].index, 7);
    EXPECT_EQ(composed.active[7].formula, "FN*2");
    EXPECT_EQ(composed.active[8].formula, "LIMITER=FN");
    EXPECT_EQ(composed.DS[7].formula, "limiter=FN*2");
    // The table is called f12 in composed value 9, so it takes that value's user name for its y
    // axis.
    EXPECT_EQ(GeneralTable[12].TableYName, "long_name");
    // Line ln3 does not exist, so reading the tables ends there and ln4 is not reached.
    EXPECT_EQ(GeneralTable[1].TableTitle, "");
}

TEST_F(ModelFileTest, ActiveIterationRowsCloseUpAndHaveTheirNamesCompleted) {
    // Row 2 says "True" with a capital, so it is not active and its unreadable target value causes
    // no fault. Row 3 asks for a minimum and goes to the optimisation instead. Rows 1 and 99
    // remain and become rows 1 and 2.
    const std::string rows = iteration_row("Design Iteration1", "Burner exit temperature", "Net thrust", "25") +
                             iteration_row("Design Iteration2", "ZT4", "Net thrust", "no number", "True") +
                             iteration_row("Design Iteration3", "ZT4", "Net thrust", "minimise") +
                             iteration_row("Design Iteration99", "FHV", "cp_val3=mine", "equal");
    EXPECT_TRUE(read(rows).Iteration);
    ASSERT_EQ(iterations.N_it_err_d, 2);
    const auto& active = iterations.design.rows;
    EXPECT_EQ(active[1].variable_name, basic_input(1).i_name);
    EXPECT_EQ(active[1].target_name, catalogue.Basic_Data.output[1].o_name);
    EXPECT_EQ(trim(active[2].variable_name), "Heating value");
    EXPECT_EQ(active[2].target_name, "mine");
    EXPECT_TRUE(active[2].equal_values && !active[1].equal_values);
    EXPECT_EQ(iterations.Ds_optimisation.optimizeType, 1);
    // The limit comes from the row that asks for the minimum, since `iteration_row` writes 1900 as
    // the upper limit.
    EXPECT_EQ(iterations.Ds_optimisation.optvar_high_limit, 1900);

    // The section without a number switches the whole iteration off, whatever its rows say.
    EXPECT_FALSE(read(rows + "[Design Iteration]\nSelected=0").Iteration);

    // Only the rows of the current mode count: design rows no longer start an iteration,
    // off-design rows do.
    mode.Design = false;
    EXPECT_FALSE(read(rows).Iteration);
    EXPECT_TRUE(read(iteration_row("Off Design Iteration1", "Spool speed", "Net thrust", "20")).Iteration);
    EXPECT_EQ(iterations.od.rows[1].variable_name, padded("ZXN     Spool speed", name_length));
}

TEST_F(ModelFileTest, AControlScheduleIsFoundByTheNameOfItsRow) {
    // The names are padded to 36 columns and the numbers follow in fields of ten. The first line
    // holds the row of x values, the second the row that belongs to them.
    const std::string table = "[Control Tables]\nln0=" + padded("by Inlet temperature", 36) +
                              "     250.0     300,5\nln1=" + padded("on Speed limit", 36) + "     101.5      99.0\n";
    EXPECT_EQ(read(table).error, ModelError::none);
    // No row bears the name yet, which is no fault: the schedule is simply not taken over.
    EXPECT_FALSE(schedules.ContrStatus[2]);

    schedules.ContrParName[4] = " Speed limit ";
    EXPECT_EQ(read(table).error, ModelError::none);
    // "Speed limit" is found in row 4 in spite of its blanks. Its numbers go there, and the line
    // above goes to row 3 together with its name. The pair of rows 3 and 4 is schedule 2.
    EXPECT_TRUE(schedules.ContrStatus[2]);
    EXPECT_EQ(schedules.ContrParName[3], " Inlet temperature");
    EXPECT_THAT(schedules.ContrSched[3].first(3), ElementsAre(250, 300.5, 0));
    EXPECT_THAT(schedules.ContrSched[4].first(3), ElementsAre(101.5, 99, 0));

    // The letters O in place of zeros make the number unreadable, whereas the decimal comma was
    // accepted.
    EXPECT_EQ(read(test::replaced(table, "300,5", "3OO,5")).error, ModelError::control_table_unreadable);

    schedules.ContrParName[1] = "Inlet temperature";
    EXPECT_EQ(read(table).error, ModelError::none) << "the first row and the first line have nothing above them";
}

}  // namespace
}  // namespace zuv
