#pragma once

// The engine model file, whose format docs/model-file.md describes. The sources are in model_file/.

#include <string>

namespace zuv {

/// Whether the component map settings are read as well.
enum class MapSettings { none = 0, read = 1, if_named = 99 };

/// The first fault of a reading. Only `iteration_row_unreadable` ends it early.
enum class ModelError {
    none = 0,
    too_many_table_lines = 2,

    // A general table's own numbers, as in `TableError`.
    table_has_too_many_parameters = 55,
    table_has_too_many_x_values = 56,
    table_x_not_rising = 57,
    table_has_no_title = 70,
    table_key_unreadable = 71,
    table_values_unreadable = 99,

    iteration_row_unreadable = 201,  ///< a limit or the target value of an active row is not a number
    control_table_unreadable = 202,

    // A whole number that selects something which does not exist. Its default is kept in its place.
    no_such_switch_position = 211,
    no_such_composed_value = 212,
    no_such_mass_flow_unit = 216,

    booster_on_other_spool = 999,
};

struct ModelReading {
    ModelError error = ModelError::none;
    bool file_found = false;  ///< a missing file reads as an empty one
    MapSettings EngineModel = MapSettings::none;
    bool Iteration = false;  ///< the iteration of the present mode is selected and defined
    bool DummyData = false;  ///< an input has neither a value nor a default
    std::string FileFuelType;
    bool IntakeMapStored = false;
};

/// Reads a model file into the catalogue that `InitializeEngineType` has prepared. It adds the load-compressor
/// switch behind the others; if they leave no room for it, `LoadOptionIndex` is 0.
ModelReading ReadFromIniFile(const std::string& FileName, MapSettings EngineModel);

/// Gives undefined inputs their defaults; true when one remains undefined.
bool CheckInputData();

/// Reads the gas tables of the first fuel of the list into the tables and `fuel`.
[[nodiscard]] bool ReadFuelData();

}  // namespace zuv
