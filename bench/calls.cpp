// The calls that hosts make in loops, through the exports of the built libraries. Run it in data/.

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdint>

#include "Entholib.h"
#include "common/host.h"

namespace {

using namespace zuv::test;

/// Times `call` after `prepare`. Under callgrind the counts start afresh with the loop and are written at its end.
template <typename Prepare, typename Call>
void measure(benchmark::State& state, Prepare prepare, Call call) {
    if (!prepare()) return state.SkipWithError("the preparation failed; is this the folder data/?");
    CALLGRIND_ZERO_STATS;
    for ([[maybe_unused]] auto round : state) {
        if (!call()) return state.SkipWithError("the call failed");
    }
    CALLGRIND_DUMP_STATS;
}

bool read_fuel() {
    std::int32_t error = -1;
    ReadGasProperties(1, nullptr, nullptr, &error);
    return error == 0;
}

bool open_sample_engine() {
    return init() == 0 && design_point(sample_engine).status == 0;
}

/// Dry combustion gas, at temperatures all over the table.
template <auto property>
void gas_property(benchmark::State& state) {
    double t = 200;
    measure(state, read_fuel, [&t] {
        t = t < 2200 ? t + 37 : 200;
        return property(t, 0.02, 0) != 0;
    });
}

void design(benchmark::State& state) {
    measure(state, open_sample_engine, [] { return design_point().status == 0; });
}

void design_matched(benchmark::State& state) {
    Fifteen measured{};
    Fifteen start = sample_engine.parameters;
    for (std::size_t k = 0; k < start.size(); ++k) start[k] *= k % 2 == 0 ? 1.02 : 0.98;
    const auto prepare = [&measured] {
        const bool opened = open_sample_engine();
        measured = measurements_of(design_result());
        return opened;
    };
    measure(state, prepare, [&] {
        set_test_data(start);
        set_test_data(start, measured);
        return design_point().status == 0;
    });
}

/// Down from 100 % to 35 % of the design P3 and up again, in steps of 5 %.
void throttle_line(benchmark::State& state) {
    double design_P3 = 0;
    int percent = 100;
    int step = 5;
    const auto prepare = [&design_P3] {
        const bool opened = open_sample_engine();
        design_P3 = design_result()[ds::P3];
        prepare_OD();
        return opened;
    };
    measure(state, prepare, [&] {
        if (percent == 100 || percent == 35) step = -step;
        percent += step;
        return off_design_point(70, 288, 70, design_P3 * percent / 100).status == 0;
    });
}

void opening(benchmark::State& state) {
    measure(
        state, [] { return true; }, [] { return init() == 0; });
}

// Each is named after the export that it measures, and fixed in length so that counts can be compared.
BENCHMARK(gas_property<hg>)->Name("hg")->Iterations(1000000);
BENCHMARK(gas_property<cpg>)->Name("cpg")->Iterations(1000000);
BENCHMARK(gas_property<phig>)->Name("phig")->Iterations(1000000);
BENCHMARK(design)->Name("DS_Calculate/plain")->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(design_matched)->Name("DS_Calculate/matched")->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(throttle_line)->Name("OD_Calculate")->Iterations(260)->Unit(benchmark::kMicrosecond);
BENCHMARK(opening)->Name("init_Interface")->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
