#pragma once

// What the files of compressor and turbine maps have in common. docs/map-files.md describes them.

#include <optional>
#include <string>
#include <string_view>

#include "cycle/turbomachine.h"
#include "support/table_text.h"

namespace zuv {

constexpr bool failed(MapError error) {
    return error != MapError::none;
}

/// Looks for a map file where it is named, where the last map was, beside the model file and in the current
/// directory, and then asks for it. `FileName` becomes the path found. Nothing when the user gives up.
std::optional<Lines> LoadFile(std::string& FileName);

/// Loads the file `map.map_name` and has `evaluate(lines)` read it. A failure leaves a map without speed lines.
template <typename Evaluate>
MapError read_map_file(Turbomachine& map, Evaluate evaluate) {
    map.map_available = false;
    map.NumberofLines = 0;
    const std::optional<Lines> lines = LoadFile(map.map_name);
    if (!lines) return MapError::unreadable;

    map.last_map_file_name = map.map_name;
    const MapError error = evaluate(*lines);
    if (failed(error)) map.NumberofLines = 0;
    return error;
}

struct FirstLine {
    std::string_view number;
    std::string_view title;
};
FirstLine split_first_line(std::string_view line);

/// Reads the four numbers of a Reynolds line and finds its mode from the two factors.
MapError read_rni_corr_data(std::string_view line, ReynoldsLine& reynolds);

/// If the file has a reference line, reads it and moves `text` on by a line. Its numbers consist of `characters`.
MapError read_Map_reference_data(const Lines& lines, std::string_view characters, TableText& text, Turbomachine& map);

/// Shows why `text` could not read a number and gives `error`; in silence `unreadable` if the file has ended.
MapError number_failure(const TableText& text, std::string_view Title, MapError error);
/// The same, with the number reader's own error.
MapError number_failure(const TableText& text, std::string_view Title);

/// Reads the key number on the next line.
MapError read_table_key(TableText& text, std::string_view Title, TableSize& size);

/// Reads the two rows of a surge or limiting line, from behind its key number.
[[nodiscard]] bool read_line_points(TableText& text, std::span<double> xs, std::span<double> ys);

/// Reads the next table into `f_value`, and its speeds and betas into `map`. It must be as large as the earlier ones.
MapError read_synthesis_table(TableText& text, Turbomachine& map, map_values& f_value);

}  // namespace zuv
