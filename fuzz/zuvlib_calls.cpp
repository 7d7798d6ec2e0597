// ZUVlib's exports in any order and with any arguments, on the sample files. Sound calls follow, and must give what
// they give in a case just opened.

#include "harness/arguments.h"
#include "harness/engine.h"

namespace zuv::fuzz {
namespace {

using namespace test;

// Bounds the time for one input, since each step may use a full allowance of passes.
constexpr int longest_sequence = 12;

/// The test bed is that of `SetPar_DS`.
OffDesignPoint part_load_point() {
    return honest(off_design_point(70, 288, 70, 1400));
}

// The reference results. Members are initialised in the order of their declaration, and that is
// the order of calls needed: open, design, prepare, operating point.
struct SoundResults {
    double opened = init();
    DesignPoint design = design_point(sample_engine);
    OffDesignPoint part_load = (prepare_OD(), part_load_point());
};

template <std::size_t N>
std::array<double, N> around(std::array<double, N> values, Arguments& arguments) {
    // One argument, a few, or all.
    const unsigned count = 1U << arguments.choice(5);
    // Makes 1, 2, 4, 8 or 16 draws. An index can come up again, and then the value already changed
    // is changed once more.
    for (unsigned n = 0; n < count; ++n) {
        double& value = values[arguments.choice(N)];
        value = arguments.around(value);
    }
    return values;
}

/// A host that knows no more than which promises its calls so far have left standing.
class Host {
public:
    Host(std::string_view input, const SoundResults& sound) : arguments_(input), sound_(sound) {}

    void run() {
        open();
        // Gives the case a sound engine, so a sequence that begins with a calculation has one to
        // work on.
        set_engine(sample_engine);
        for (int n = 0; n < longest_sequence && !arguments_.exhausted(); ++n) {
            allow_passes();
            call_one();
            // Both sets of results are checked after every step, whichever function it called, so
            // a failed or closed case must report its status honestly as well.
            honest(design_result());
            honest(off_design_result());
        }
        require_recovery();
    }

private:
    void open() {
        allow_passes();
        require(init() == 0, "the sample files open");
        open_ = true;
        maps_of_other_engine_ = false;
    }

    void call_one() {
        // Calls that set or calculate something have more than one number; the operating point has
        // the last four of the sixteen.
        switch (arguments_.choice(16)) {
            case 0: return open();
            case 1: open_ = false; return FreeCreated();
            case 2:
            case 3: return set_test_data(around(sample_engine.parameters, arguments_));
            case 4: return set_test_data(around(sample_engine.parameters, arguments_), some_measurements());
            case 5:
            case 6: return std::apply(SetPar_DS, around(sample_engine.others, arguments_));
            case 7:
            case 8: return DS_Calculate();
            // The design may by now be that of a changed engine, and the maps are then fitted to
            // it. The flag stays set until the case is opened again.
            case 9: maps_of_other_engine_ = true; return prepare_OD();
            case 10: return require_recovery();
            case 11: return call_the_ignored();
            default: return std::apply(OD_Calculate, around(std::array{70.0, 288.0, 70.0, 1400.0}, arguments_));
        }
    }

    // The base values are 0 and scaling keeps them so; other values come only from the extremes
    // and the raw bit patterns.
    void call_the_ignored() {
        std::apply(SetFmea_DS, around(Fifteen{}, arguments_));
        std::apply(SetPar_OD, around(std::array<double, 3>{}, arguments_));
    }

    Fifteen some_measurements() {
        Fifteen measured = around(measurements_of(sound_.design), arguments_);
        // One bit for each of the fifteen measurements: 5, binary 101, keeps the first and the
        // third and sets the others to 0, which stands for not measured.
        const unsigned given = arguments_.choice(1U << measured.size());
        for (std::size_t k = 0; k < measured.size(); ++k) {
            if ((given >> k & 1U) == 0) measured[k] = 0;
        }
        return measured;
    }

    void require_recovery() {
        // A host that has freed the case must open it again before it can expect sound results.
        if (!open_) open();
        allow_passes();
        require(is_solution_like(honest(design_point(sample_engine)), sound_.design, 1e-9), "a sound design works");
        // The sound design must work in either case, but the reference operating point holds only
        // for maps fitted to the sample engine.
        if (maps_of_other_engine_) return;
        prepare_OD();
        // The tolerance is relative: a value of 1000 may differ by 2 here, but by only a millionth
        // in the design check.
        require(is_solution_like(part_load_point(), sound_.part_load, 0.002), "a sound operating point works");
        wander();
    }

    /// An operating point needs no new design to get over those before it.
    void wander() {
        for (unsigned n = arguments_.choice(4); n > 0; --n) {
            allow_passes();
            std::apply(OD_Calculate, around(std::array{70.0, 288.0, 70.0, 1400.0}, arguments_));
            honest(off_design_result());
            // Only the last of the disturbed points is followed by the sound one, so with three of
            // them their effects can add up first.
            if (n > 1) continue;
            allow_passes();
            require(is_solution_like(part_load_point(), sound_.part_load, 0.002), "the next operating point works");
        }
    }

    Arguments arguments_;
    // Refers to the static results in `run`, which outlive each host.
    const SoundResults& sound_;
    bool open_ = false;
    bool maps_of_other_engine_ = false;
};

}  // namespace

void run(std::string_view input) {
    // The first input also builds the reference results, and these need passes of their own.
    allow_passes();
    static const SoundResults sound;
    Host(input, sound).run();
}

}  // namespace zuv::fuzz
