#pragma once

// ZUVlib under a fuzzer.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/host.h"
#include "harness/sandbox.h"

namespace zuv::fuzz {

/// Lets the next thousand cycle passes run, and makes those after them fail at once. A model may rightly ask for
/// millions, so only with this limit does running out of time mean a loop without end.
void allow_passes();

/// Gives `results` back, unless their status is a lie.
template <std::size_t N>
test::Results<N> honest(const test::Results<N>& results) {
    const auto finite = [](double value) { return std::isfinite(value); };
    require(results.status == 0 || results.status == 1, "a status is 0 or 1");
    require(results.status == 1 || std::all_of(results.values.begin(), results.values.end(), finite),
            "with status 0 all results are finite");
    return results;
}

template <std::size_t N>
bool is_solution_like(const test::Results<N>& results, const test::Results<N>& expected, double tolerance) {
    const auto near = [=](double a, double b) { return std::abs(a - b) <= tolerance * std::abs(b); };
    return results.status == 0 &&
           std::equal(results.values.begin(), results.values.end(), expected.values.begin(), near);
}

/// The files that the fuzzers of single files start from: the model that has every section, and small maps.
void provide_small_engine();

/// For a fuzzer that works on an open case, and itself puts back what an input may change.
void open_small_engine_once();

/// Opens a case from the files as they are and, if they are accepted, calculates with them.
void calculate_with_files();

/// For one input in eight, because it takes as long as all the rest: a new case from the sound files gives exactly
/// what it gave before any faulty one was read.
void require_recovery(std::string_view input);

/// All of the above for one file.
void try_file(const std::string& name, std::string_view content);

}  // namespace zuv::fuzz
