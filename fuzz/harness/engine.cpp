/*
 * Runs the library on a small engine and compares later runs with a first, sound one. The first
 * call of `provide_small_engine` writes the files and keeps the results of a whole session; the
 * recovery check repeats that session and expects equal numbers. All calculations draw on one
 * shared allowance of cycle passes, which has to be renewed before each of them.
 */
#include "harness/engine.h"

#include <functional>
#include <optional>

#include "cycle/ZUV_Cycle.h"

namespace zuv::fuzz {
namespace {

// Starts at 0, so a pass before the first `allow_passes` fails.
int passes_left = 0;

struct Session {
    test::DesignPoint design;
    test::OffDesignPoint part_load;
};
// Empty until the small files have been calculated; it is both the reference and the sign that
// they are in place.
std::optional<Session> sound_session;

Session session() {
    Session results;
    allow_passes();
    if (test::init() != 0) return results;

    allow_passes();
    results.design = honest(test::design_point());
    allow_passes();
    prepare_OD();
    const test::OffDesignPoint full_load = honest(test::off_design_result());
    // Part load is tried if either calculation succeeded, and left out only when both failed.
    if (full_load.status != 0 && results.design.status != 0) return results;

    // In the model's units, whichever they are.
    const test::DesignPoint& point = results.design;
    allow_passes();
    results.part_load = honest(test::off_design_point(point[test::ds::P1], point[test::ds::T1], point[test::ds::Pamb],
                                                      0.9 * point[test::ds::P3]));
    // Reads the design results once more, since the off-design calculation ran after they were
    // last checked.
    honest(test::design_result());
    return results;
}

}  // namespace

void allow_passes() {
    // Sets the count and does not add to it, so unused passes are not carried over.
    passes_left = 1000;
}

void provide_small_engine() {
    if (sound_session) return;
    provide("cycle design.CYM", seed("model_file/every_section.CYM"));
    for (const char* name : {"LPC01.MAP", "LPC02.MAP", "IPC01.MAP", "HPC01.MAP"}) {
        provide(name, seed("compressor_map/small.MAP"));
    }
    for (const char* name : {"HPT01.MAP", "LPT01.MAP"}) provide(name, seed("turbine_map/small.MAP"));
    sound_session = session();
    require(sound_session->design.status == 0 && sound_session->part_load.status == 0,
            "the sound files give an engine");
}

void open_small_engine_once() {
    if (sound_session) return;
    provide_small_engine();
    // The session has already calculated with the case, so it is opened afresh for the caller.
    test::init();
}

void calculate_with_files() {
    session();
    allow_passes();
    honest(test::design_point(test::sample_engine));
}

void require_recovery(std::string_view input) {
    // The choice depends on the content alone, so a repeated input is treated in the same way.
    if (std::hash<std::string_view>{}(input) % 8 != 0) return;
    const Session again = session();
    require(is_solution_like(again.design, sound_session->design, 0) &&
                is_solution_like(again.part_load, sound_session->part_load, 0),
            "faulty files leave nothing behind");
}

void try_file(const std::string& name, std::string_view content) {
    provide_small_engine();
    {
        // The block ends before the recovery check, because the destructor has to put the sound
        // file back first.
        const Replacement file(name, content);
        calculate_with_files();
    }
    require_recovery(content);
}

// The linker puts the second in the place of `Mixed_Turbofan`, which is then the first.
PassOutcome real_pass() asm("__real__ZN3zuv14Mixed_TurbofanEv");
PassOutcome counted_pass() asm("__wrap__ZN3zuv14Mixed_TurbofanEv");

PassOutcome counted_pass() {
    // With the allowance used up, the caller gets an ordinary failed outcome and the real pass is
    // not entered.
    if (passes_left == 0) return {.error = Error::fault, .valid = false};
    --passes_left;
    return real_pass();
}

}  // namespace zuv::fuzz
