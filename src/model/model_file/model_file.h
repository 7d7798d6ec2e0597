#pragma once

// What the readers of the model file's sections share.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ZUV_Diskop.h"
#include "model/catalogue.h"
#include "support/ini_store.h"

namespace zuv {

/// What the file has in place of a name or line that is not in use.
inline constexpr std::string_view undefined_text = "Undefined";

/// The whole numbers that a key may have, and the error for any other.
struct Choices {
    int first;
    int last;
    ModelError error;
};

/// A whole number that the file holds in 8 bits: it counts modulo 256, so that 256 is 0 again.
inline int byte_of(const IniSection& from, std::string_view key, int fallback) {
    return static_cast<std::uint8_t>(from.integer(key, fallback));
}

/// A setting held in 8 bits. One that then lies above `last` selects nothing, which is `nothing`, and is no fault.
template <typename T>
T byte_setting(const IniSection& from, std::string_view key, T fallback, T last, T nothing) {
    const int byte = byte_of(from, key, static_cast<int>(fallback));
    return byte <= static_cast<int>(last) ? static_cast<T>(byte) : nothing;
}

/// A model file while it is read: its sections, and the first fault found in them.
class ModelFile : public IniStore {
public:
    using IniStore::IniStore;

    ModelError error() const { return error_; }
    void report(ModelError fault) {
        if (error_ == ModelError::none) error_ = fault;
    }

    /// An integer or enumerator. One outside `choices` is reported, and gives `fallback` as a missing one does.
    template <typename T>
    T choice(const IniSection& from, std::string_view key, T fallback, Choices choices) {
        return chosen(from.integer(key, static_cast<int>(fallback)), fallback, choices);
    }
    /// The same for a number held in 8 bits, which is taken modulo 256 before it is judged.
    template <typename T>
    T byte_choice(const IniSection& from, std::string_view key, T fallback, Choices choices) {
        return chosen(byte_of(from, key, static_cast<int>(fallback)), fallback, choices);
    }

private:
    template <typename T>
    T chosen(int value, T fallback, Choices choices) {
        if (value >= choices.first && value <= choices.last) return static_cast<T>(value);
        report(choices.error);
        return fallback;
    }

    ModelError error_ = ModelError::none;
};

/// "Trial3", "Station 12".
inline std::string numbered(std::string_view name, int n) {
    return std::string(name) + std::to_string(n);
}

/// [Input] and [InputShow].
void read_inputs(ModelFile& file);
/// At level of detail 0 a hidden switch, and one in a position that is not offered, goes to position 1.
void keep_to_offered_position(option& the_switch);

void read_composed_values(const ModelFile& file);
void read_general_tables(ModelFile& file);

/// The four iteration sets and [Optimization]; false at a row that cannot be converted.
[[nodiscard]] bool read_iterations(const ModelFile& file);

void ReadLimiterSettings(ModelFile& file);
void read_control_tables(ModelFile& file);
void ReadMapScalingIniFile(ModelFile& file);

}  // namespace zuv
