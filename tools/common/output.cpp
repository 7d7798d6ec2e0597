/*
 * Formats numbers into fixed-width columns and gives the generators a shared main routine. Any
 * standard exception from generating or writing ends as a message on stderr and a failing exit
 * code.
 */
#include "common/output.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace zuv::tools {
namespace {

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so the check after it also catches errors that surface only
    // then.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string field(double value, int width, int decimals) {
    // Rounding noise about zero must not decide between "0.000" and "-0.000".
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;

    std::string text(static_cast<std::size_t>(width), ' ');
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + width, value, std::chars_format::fixed, decimals);
    // "inf" or "nan" could fit the columns, so a successful conversion is not enough.
    if (!std::isfinite(value) || error != std::errc{}) throw std::runtime_error("a number does not fit its columns");
    const auto length = static_cast<std::size_t>(end - text.data());
    // With width 6 and 2 decimals, 1.5 becomes "1.50", which gets two leading spaces.
    return std::string(text.size() - length, ' ') + text.substr(0, length);
}

int run_generator(int argc, char** argv, std::vector<DataFile> (*generate)()) {
    if (argc != 2) {
        std::cerr << "Give the output folder as the one argument.\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // All texts exist before the first is written, so a throwing generator leaves no partial
        // set.
        for (const DataFile& file : generate()) write_file(folder / file.name, file.text);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace zuv::tools
