// The tables and lines of a map file, with the messages about their faults.

#include <cmath>

#include "cycle/maps/map_file.h"
#include "platform/platform.h"

namespace zuv {
namespace {

// Reads the tables and point lines of a map file through a TableText, whose position moves on with
// each row, so calls must follow the order of the file. A table is a title, a key number that
// gives the size and leads the row of betas, and then one row for each speed line. The first table
// sets the size of the map and later ones must match it. Faults in a table's size or numbers are
// shown to the user and returned as an error, but a text that ends early gives only the error.
MapError refuse(std::string_view Title, const std::string& reason, MapError error) {
    show_message(MessageKind::error, std::string(Title) + '\r' + reason);
    return error;
}

MapError check_table_size(std::string_view Title, TableSize size, const Turbomachine& map) {
    const auto inconsistent = [&](const std::string& kind) {
        return refuse(Title, "Number of " + kind + " lines inconsistent with previously read table",
                      MapError::table_sizes_differ);
    };
    const auto too_many = [&](const std::string& kind, MapError error) {
        return refuse(Title, "This map has more than " + std::to_string(max_map_points) + ' ' + kind + " lines.",
                      error);
    };

    // No speed lines yet means that this is the first table; read_map_file resets the count before
    // each file.
    if (map.NumberofLines != 0) {
        if (size.rows != map.NumberofLines) return inconsistent("speed");
        if (size.columns != map.NumberofBetas) return inconsistent("beta");
    }
    if (size.rows > max_map_points) return too_many("speed", MapError::too_many_lines);
    if (size.columns > max_map_points) return too_many("beta", MapError::too_many_betas);
    // With a single beta, the spacing in make_betas_equidistant would divide by zero.
    if (size.rows < 2 || size.columns < 2) return refuse(Title, "invalid table key number", MapError::unreadable);
    return MapError::none;
}

void make_betas_equidistant(const std::string& Title, Turbomachine& map) {
    bool moved = false;
    for (int k = 1; k <= map.NumberofBetas; ++k) {
        const double beta = (k - 1.0) / (map.NumberofBetas - 1);
        // Compared before the file's value is overwritten, so deviations up to 0.0001 are evened
        // out without a message. Five betas become 0, 0.25, 0.5, 0.75 and 1.
        moved = moved || std::abs(map.MapBeta[k] - beta) > 0.0001;
        map.MapBeta[k] = beta;
    }
    if (!moved) return;
    show_message(MessageKind::information, Title +
                                               "\rThe beta values read from file are not equidistant."
                                               "\rThey have been made equidistant and between 0 and 1.0");
}

}  // namespace

MapError number_failure(const TableText& text, std::string_view Title, MapError error) {
    if (text.fault() == NumberFault::end_of_text) return MapError::unreadable;
    if (text.fault() == NumberFault::bad_format) {
        return refuse(std::string(Title) + ':', "Number Format Error:\r" + text.token(), error);
    }
    return refuse(Title, "Missing data - check table key number", error);
}

MapError number_failure(const TableText& text, std::string_view Title) {
    // The fault's number is used as the error, so the values of NumberFault have to suit MapError.
    return number_failure(text, Title, static_cast<MapError>(text.fault()));
}

MapError read_table_key(TableText& text, std::string_view Title, TableSize& size) {
    double key = 0;
    if (!text.begin_row(key)) return number_failure(text, Title, MapError::bad_key_number);
    size = decode_table_key(key);
    return MapError::none;
}

bool read_line_points(TableText& text, std::span<double> xs, std::span<double> ys) {
    // The key number led the first row and has been read. The second row has a leading number of
    // its own, which is read and dropped.
    double row_parameter = 0;
    return text.continue_row(xs) && text.begin_row(row_parameter) && text.continue_row(ys);
}

MapError read_synthesis_table(TableText& text, Turbomachine& map, map_values& f_value) {
    if (!text.read_filled_line() || !text.has_more_lines()) return MapError::table_missing;
    // A copy, because `text` moves on to other lines while the title is still needed for messages.
    const std::string Title(text.line());

    TableSize size;
    if (const MapError error = read_table_key(text, Title + " Table Key Number", size); failed(error)) return error;
    if (const MapError error = check_table_size(Title, size, map); failed(error)) return error;
    // Stored only after the size has passed. If a later row fails, the map is left partly
    // overwritten, and read_map_file then sets the line count back to 0.
    map.NumberofLines = size.rows;
    map.NumberofBetas = size.columns;

    if (!text.continue_row(map.MapBeta.first(size.columns))) return number_failure(text, Title, MapError::unreadable);
    make_betas_equidistant(Title, map);

    for (int l = 1; l <= size.rows; ++l) {
        // Each table writes the speeds anew, so Speed holds those of the table read last.
        if (!text.begin_row(map.Speed[l]) || !text.continue_row(f_value[l].first(size.columns))) {
            return number_failure(text, Title, MapError::unreadable);
        }
    }
    return MapError::none;
}

}  // namespace zuv
