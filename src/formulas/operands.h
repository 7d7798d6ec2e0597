#pragma once

// From a name in a formula to the place where its value lives.

#include <optional>
#include <string_view>

namespace zuv {

inline constexpr int max_recent_operands = 100;

/// A resolved name, valid for as long as the epoch lasts (formula_cache.h).
struct operand {
    const double* place = nullptr;      ///< null for a name that means nothing
    const double* otherwise = nullptr;  ///< an output of the same key, for an input that holds `NotFound`
    int composed_value = 0;             ///< the number of the composed value that `place` belongs to

    bool found() const { return place != nullptr; }
    /// Nothing for a name that means nothing, a quantity that holds `NotFound` and a composed value that has failed.
    std::optional<double> value() const;
};

/// The first composed value, 1 to `last`, that has this user name in any case; 0 when there is none.
int user_name_index(std::string_view name, int last);

/// A user name of the whole set, or else what `find_quantity` finds. This is what the checks go by.
operand find_single_name(std::string_view name);

/// A key as a term of a sum: basic outputs, basic inputs, the off-design groups of the operating point, the
/// selectable switches and the stations, in this order.
operand find_quantity(std::string_view name);

/// A key as an operand of "^", "*" or "/" or as a parameter: all inputs first, then all outputs.
/// Only the first eight characters of the name count.
operand find_input_or_output(std::string_view name);

operand composed_operand(int k);

}  // namespace zuv
