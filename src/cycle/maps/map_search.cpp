// Where a map file is looked for.

#include "cycle/maps/map_file.h"
#include "model/configuration.h"
#include "platform/platform.h"

namespace zuv {
namespace {

/// Length of the folder part with its separator. Model files travel between systems, so either separator counts.
std::size_t folder_length(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string name_part(const std::string& path) {
    return path.substr(folder_length(path));
}

std::optional<Lines> load_first(std::initializer_list<std::string> paths, std::string& found) {
    // The first path that loads wins. `found` and the remembered folder change only then, so a
    // failed search leaves the name to show in the next question.
    for (const std::string& path : paths) {
        if (std::optional<Lines> lines = load_lines(path)) {
            found = path;
            // The separator stays on, so a file name can be appended directly: "maps/HPC01.MAP"
            // leaves "maps/".
            engine.modified_map_file_path = path.substr(0, folder_length(path));
            return lines;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Lines> LoadFile(std::string& FileName) {
    std::string name = name_part(FileName);
    const std::string& last_folder = engine.modified_map_file_path;
    // The list holds copies of the strings, so load_first can overwrite FileName and the folder
    // behind `last_folder` while it goes through them. Without a last folder, FileName stands in
    // for that place.
    std::optional<Lines> lines = load_first(
        {FileName, last_folder.empty() ? FileName : last_folder + name, engine.data_path_dir + name, name}, FileName);

    while (!lines) {
        const std::optional<std::string> entered = platform().ask("Error", "Enter correct path and filename", FileName);
        if (!entered) {
            show_message(MessageKind::information, "The standard map will be used");
            break;
        }
        name = name_part(*entered);
        lines = load_first({*entered, engine.data_path_dir + name, name}, FileName);
    }
    return lines;
}

}  // namespace zuv
