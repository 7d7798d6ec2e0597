/*
 * Compressor and turbine maps are read into HPC and HPT, from text or from disk, and the tests
 * check the numbers that come out or the error that comes back. The parsing tests start from a
 * sound plain map and change a few passages of it, so a failure points at the passage changed.
 * Dialogs are recorded, which lets a test compare their text. The search test depends on its
 * order, because a search starts where the last map was found.
 */
#include <cmath>
#include <filesystem>

#include "cycle/plain_maps.h"

namespace zuv::test {
namespace {

using MapFile = PlainMaps;

// One way to spoil a sound map: `from` becomes `to`, and the reader must return `error`. The
// default message means that no dialog text may appear.
struct Damage {
    const char* from;
    const char* to;
    int error;
    const char* message = "";
};

template <typename Read>
void expect_refusals(const std::string& sound, std::initializer_list<Damage> cases, RecordedPlatform& dialogs,
                     Read read) {
    for (const Damage& damage : cases) {
        SCOPED_TRACE(std::string(damage.from) + " -> " + damage.to);
        // Without this, a silent refusal would be compared with the text of the case before it.
        dialogs.messages.clear();
        EXPECT_EQ(static_cast<int>(read(replaced(sound, damage.from, damage.to))), damage.error);
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages.back().text, damage.message);
    }
    // Cuts at the start and at each line end but the last. The sound text must end in a newline,
    // which stops the loop; npos + 1 would wrap to 0 and keep it running.
    for (std::size_t end = 0; end + 1 < sound.size(); end = sound.find('\n', end + 1)) {
        EXPECT_NE(read(sound.substr(0, end)), MapError::none) << "cut after " << end << " characters";
    }
}

TEST_F(MapFile, ACompressorMapMayHaveTabsCommasUnevenBetasAndAReferenceLine) {
    std::string text = replaced(plain_compressor, "f=1\n", "f = 1,0 off\nReference speed = 12000, corrected = 0.95\n");
    text = replaced(text, "4.006 0 0.25", "4,006\t0\t0.3");
    ASSERT_EQ(read_compressor(text), MapError::none);

    EXPECT_EQ(HPC.MapTitle, "Plain compressor");
    EXPECT_EQ(HPC.reynolds.S_RNC, ReynoldsMode::off);
    EXPECT_EQ(HPC.Map_Ref_Spd, 12000);
    EXPECT_EQ(HPC.Map_Ref_Corr_Spd, 0.95);
    // The plain map is linear, flow 100 s - 10 b and pressure ratio 2 s + 2 b, which gives 80 - 9
    // = 71 and 1.6 + 1.8 = 3.4 here. Beta 0.9 lies between 0.75 and 1, clear of the column moved
    // to 0.3.
    const CompressorPoint point = HPC.read_from_map(0.8, 0.9);
    EXPECT_NEAR(point.WRstd, 71, 1e-9);
    EXPECT_NEAR(point.eff, 0.816, 1e-9);
    EXPECT_NEAR(point.pqp, 3.4, 1e-9);
    for (const double beta : HPC.SurgeBeta.first(3)) EXPECT_NEAR(beta, 0.9, 1e-9);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
}

TEST_F(MapFile, ASpeedLineThatEndsBelowTheSurgeLineIsExtendedToIt) {
    ASSERT_EQ(read_compressor(replaced(plain_compressor, "2.004 51 81 111\n0 3 3.6 4.2", "1.003 49 109\n0 3.4 4.6")),
              MapError::none);
    // At speed 0.6, beta 1.1 means flow 60 - 11 = 49 and ratio 1.2 + 2.2 = 3.4, the first surge
    // point; the table itself stops at beta 1, with 50 and 3.2.
    for (const double beta : HPC.SurgeBeta.first(3)) EXPECT_NEAR(beta, 1.1, 1e-9);
}

TEST_F(MapFile, DamagedCompressorMapsAreRefused) {
    // A table key gives rows before the point and columns behind it, headings included: 4.006 is 3
    // speed lines by 5 betas, so 52.006 asks for 51 speed lines and 4.052 for 51 betas.
    expect_refusals(plain_compressor,
                    {
                        {"99 Plain", "256 Plain", 7},
                        {"Reynolds:", "Mach:", 1},
                        {"RNI=0.1", "RNI=0", 99},
                        {"f=1\n", "f=1\nReference = none\n", 40},
                        {"4.006", "52.006", 55, "Mass Flow\rThis map has more than 50 speed lines."},
                        {"4.006", "4.052", 56, "Mass Flow\rThis map has more than 50 beta lines."},
                        {"4.006", "2.006", 99, "Mass Flow\rinvalid table key number"},
                        {"4.006", "4", 99, "Mass Flow\rinvalid table key number"},
                        {"4.006", "key", 71, "Mass Flow Table Key Number:\rNumber Format Error:\rkey"},
                        {"Efficiency\n4.006", "Efficiency\n4.005", 59,
                         "Efficiency\rNumber of beta lines inconsistent with previously read table"},
                        {"57.5 55", "57.5", 99, "Mass Flow\rMissing data - check table key number"},
                        {"0.9 1.8", "0.6 1.8", 99},
                        {"Surge Line", "Stall Line", 70},
                        {"2.004", "2.002", 71},
                        {"2.004", "3.004", 71},
                        {"2.004", "2.052", 55},
                        {"51 81 111", "51 81 81", 99},
                        {"3.6 4.2", "3.6", 72, "Surge Line Table\rMissing data - check table key number"},
                    },
                    dialogs, [&](const std::string& text) { return read_compressor(text); });

    EXPECT_TRUE(std::isnan(HPC.read_from_map(1, 0.5).WRstd)) << "half a map must not be read from";
}

TEST_F(MapFile, DamagedTurbineMapsAreRefused) {
    // Codes 63 and 62 separate two mismatches between tables: a different number of speeds (2.003,
    // 3.004) and a speed that differs from its counterpart (1.001).
    expect_refusals(plain_turbine,
                    {
                        {"Max Pressure", "Top Pressure", 81},
                        {"99 Plain", "Plain", 96, "Turbine Map:\rNumber Format Error:\rPlain"},
                        {"RNI=0.1", "RNI=2", 80},
                        {"f=0.96", "f=1,1", 79},
                        {"2.004", "3.004", 55},
                        {"2.004", "2.052", 56},
                        {"2.004", "2.002", 71},
                        {"4.9 4.9 4.9", "4.9 4.9", 94, "Beta = 1 Line\rMissing data - check table key number"},
                        {"2.004", "2.003", 63},
                        {"4.004", "3.004", 63},
                        {"2.004 0.5 1 ", "2.004 0.5 1.001 ", 62},
                        {"1 9 10", "1.001 9 10", 62},
                        {"1 0.9 0.8 0.7", "0.5 0.9 0.8 0.7", 99},
                    },
                    dialogs, [&](const std::string& text) { return read_turbine(text); });
}

TEST_F(MapFile, ATurbineMapMayEndWithExitAngles) {
    ASSERT_EQ(read_turbine(plain_turbine + "remark\nExit Angle\n4.004 0 0.5 1\n0.5 0 10 20\n1 0 10 20\n1.5 0 10 20\n"),
              MapError::none);
    EXPECT_NEAR(HPT.Read_the_map(1, 0.25).ang, 5, 1e-9);

    // The same HPT, read again without angles, must not keep those of the map before.
    ASSERT_EQ(read_turbine(plain_turbine), MapError::none);
    EXPECT_EQ(HPT.Read_the_map(1, 0.25).ang, NotFound);
}

TEST_F(MapFile, MapsAreSoughtWhereTheLastOneWasThenBesideTheModelThenAskedFor) {
    // The directory a.map bears a map's name and must not be taken for the file.
    for (const char* name : {"model", "other", "a.map"}) std::filesystem::create_directory(name);
    for (const char* name : {"model/a.map", "model/b.map", "other/b.map", "other/c.map"}) {
        folder.write(name, plain_compressor);
    }
    engine.data_path_dir = "model/";
    const auto found = [](const char* name) {
        HPC.map_name = name;
        return HPC.read_compr_map_from_File() == MapError::none ? HPC.last_map_file_name : "nothing";
    };

    EXPECT_EQ(found("a.map"), "model/a.map");
    // The first answer is a directory, so the question has to be put again.
    dialogs.answers = {"other", "other/c.map"};
    EXPECT_EQ(found("c.map"), "other/c.map");
    ASSERT_EQ(dialogs.prompts.size(), 2U);
    EXPECT_EQ(dialogs.prompts[1].preset, "c.map");
    // Both folders hold b.map; the one in other wins because c.map was found there last.
    EXPECT_EQ(found("b.map"), "other/b.map");

    EXPECT_EQ(found("d.map"), "nothing");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, "The standard map will be used");
}

}  // namespace
}  // namespace zuv::test
