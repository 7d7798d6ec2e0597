/*
 * Samples a compressor or turbine model on a grid of speeds and betas and writes the results as
 * the text of a map. Each `map_file` overload picks its grid and hands small functions to `table`
 * and `curve`, which both lay out their numbers through `row`. The model is evaluated anew for
 * each number, so the sections share nothing but the grid and must only be joined in the right
 * order.
 */
#include "maps/map_file.h"

#include <functional>
#include <vector>

#include "common/output.h"

namespace zuv::tools {
namespace {

using Values = std::vector<double>;

// Both ends are included, so `count` must be at least 2; with 1 the division is 0 / 0. From 0.3 to
// 1.2 in 37 values the step is 0.025.
Values evenly_spaced(double first, double last, int count) {
    Values values;
    for (int k = 0; k < count; ++k) values.push_back(first + (last - first) * k / (count - 1));
    return values;
}

/// A table holds at most 50 speed lines and 50 betas.
struct Grid {
    Values speeds;
    Values betas;
};

std::string heading(const std::string& title) {
    return "99 " + title + "\nReynolds: RNI=0.1 f=0.97 RNI=1.0 f=1.0\n";
}

/// `lead` and then `value` of each argument, five numbers to a line.
std::string row(double lead, const Values& arguments, const std::function<double(double)>& value) {
    std::string text = field(lead, 12, 6);
    int written = 1;
    for (const double argument : arguments) {
        // `lead` counts as the first number, so the first break comes after four arguments.
        // Breaking before a number rather than after it avoids an empty line when the last line is
        // full.
        if (written++ % 5 == 0) text += '\n';
        text += field(value(argument), 12, 6);
    }
    return text + '\n';
}

/// The number that opens a table: its rows before the point and its columns in thousandths, headings included.
double key(std::size_t rows, std::size_t columns) {
    // 37 speeds and 21 betas give 38.022. Above 998 columns the thousandths would spill into the
    // row count.
    return static_cast<double>(rows + 1) + static_cast<double>(columns + 1) / 1000;
}

std::string table(const std::string& title, const Grid& grid, const std::function<double(double, double)>& value) {
    std::string text = title + '\n' + row(key(grid.speeds.size(), grid.betas.size()), grid.betas, std::identity{});
    for (const double speed : grid.speeds)
        text += row(speed, grid.betas, [&](double beta) { return value(speed, beta); });
    return text;
}

/// A curve with one point for each speed line.
std::string curve(const std::string& title, const Grid& grid, const std::function<double(double)>& x,
                  const std::function<double(double)>& y) {
    return title + '\n' + row(key(1, grid.speeds.size()), grid.speeds, x) + row(1, grid.speeds, y);
}

}  // namespace

std::string map_file(const std::string& title, const Compressor& compressor) {
    // Speed 1 is the 29th line: 0.3 + 0.9 * 28 / 36.
    const Grid grid{.speeds = evenly_spaced(0.3, 1.2, 37), .betas = evenly_spaced(0, 1, 21)};
    const auto at = [&](double speed, double beta) { return compressor_point(compressor, speed, beta); };
    return heading(title) + table("Mass Flow", grid, [&](double N, double beta) { return at(N, beta).flow; }) +
           table("Efficiency", grid, [&](double N, double beta) { return at(N, beta).efficiency; }) +
           table("Pressure Ratio", grid, [&](double N, double beta) { return at(N, beta).pressure_ratio; }) +
           curve(
               "Surge Line", grid, [&](double N) { return at(N, 1).flow; },
               [&](double N) { return at(N, 1).pressure_ratio; });
}

std::string map_file(const std::string& title, const Turbine& turbine) {
    // Many betas, because the flow bends sharply at low pressure ratios.
    const Grid grid{.speeds = evenly_spaced(0.3, 1.5, 37), .betas = evenly_spaced(0, 1, 41)};
    const auto at = [&](double speed, double beta) { return turbine_point(turbine, speed, beta); };
    // Pressure ratio is linear in beta and the same at every speed, so these two curves replace a
    // table of it. A design value of 3.2 gives limits of 1.15 and 5.25.
    const auto limit = [&](const std::string& name, double beta) {
        return curve(name, grid, std::identity{}, [&](double) { return turbine_pressure_ratio(turbine, beta); });
    };
    return heading(title) + limit("Min Pressure Ratio", 0) + limit("Max Pressure Ratio", 1) +
           table("Mass Flow", grid, [&](double N, double beta) { return at(N, beta).flow; }) +
           table("Efficiency", grid, [&](double N, double beta) { return at(N, beta).efficiency; });
}

}  // namespace zuv::tools
