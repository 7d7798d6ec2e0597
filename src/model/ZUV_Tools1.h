#pragma once

// The catalogue by name. A name that is not found reads as `NotFound`, and writing to it does nothing.

#include <optional>
#include <string>
#include <string_view>

#include "model/catalogue.h"

namespace zuv {

/// Reads a names file (docs/names-file.md) into the catalogue; false when it is missing, lacks its basic block or
/// exceeds a bound. Even then the user parameters and the composed values exist. It sets no value.
[[nodiscard]] bool Input_Names(const std::string& FileName, bool DesignInputSelection);

/// True when `name1` stands at the key or at the descriptive text of `name2`, remarks in "[" aside.
bool equal_names(std::string_view name1, std::string_view name2);

// Where a value lives; null for a name that is not found. Valid while `name_scope()` stays the same.
double* find_input_value(std::string_view s);
double* find_output_value(bool Design, std::string_view s);

double get_input_value(std::string_view s);
double get_output_value(bool Design, std::string_view s);
/// A switch takes the nearest position, and stays as it is when no switch can have that.
void set_value(std::string_view name, double value);
double input_value(std::string_view name);
double TheResult(std::string_view name);

struct SwitchData {
    int i;             ///< the switch; one more than `max_options` when there is none
    int switch_value;  ///< then 0
};
/// A switch is found by the beginning of its name.
SwitchData get_switch_data(std::string_view switch_name);
int get_switch_value(std::string_view switch_name);
void set_switch_value(std::string_view switch_name, int switch_value);

/// The study step of an input, in the user's units.
double get_delta_value(std::string_view s);
/// A range limit or step of the names file in the user's units.
double RangeLimit(std::string_view name, double limitValue);

/// A quantity as formulas and tables find it: by its key, in any case.
struct CycleQuantity {
    const double* place = nullptr;
    char unitCode = ' ';

    double value() const { return place != nullptr ? *place : NotFound; }
};
CycleQuantity getCycleInput(std::string_view s);
CycleQuantity getCycleOutput(std::string_view s);

/// The column of a catalogue name at which a short name must stand.
enum class NamePart { key = 1, text = 9 };

/// The catalogue name that a key or descriptive text stands for.
std::optional<std::string> FindFullInputName(bool Design, std::string_view name, NamePart index);
std::optional<std::string> FindFullOutputName(bool Design, std::string_view name, NamePart index);

bool IsAComponentName(std::string_view name);
/// True when `name` begins as the keys of the composed values do, in any case.
bool has_composed_key(std::string_view name);
/// The number in a name that begins with the key of a composed value, 1 to 199; 0 for any other name.
int CP_ValIndex(std::string_view name);
/// "cp_val7", "cp_va123": the key of composed value `k`, not padded.
std::string composed_value_key(int k);
/// Names output `k` of the composed values by its key and `formula`, cut to 40 characters.
void name_composed_value(int k, std::string_view formula);

}  // namespace zuv
