#pragma once

#include "model/units.h"

namespace zuv {

/// How a quantity of the catalogue differs from its value inside a pass.
class Conversion {
public:
    constexpr Conversion() = default;
    /// Implicit, so that a table can simply name the unit. `scale` is 1000 where the SI user has kPa, kN or kW.
    constexpr Conversion(Unit unit, double scale = 1)
        : unit_(unit), scale_(scale), inverse_scale_(1 / scale) {}  // NOLINT

    static constexpr Conversion temperature() {
        Conversion conversion;
        conversion.is_temperature_ = true;
        return conversion;
    }

    double to_SI(double value) const { return is_temperature_ ? US_to_SI(value) : value * unit_con(unit_) * scale_; }
    double to_user(double value) const {
        return is_temperature_ ? SI_to_US(value) : value * inverse_scale_ / unit_con(unit_);
    }

private:
    Unit unit_ = Unit::none;
    double scale_ = 1;
    double inverse_scale_ = 1;
    bool is_temperature_ = false;
};

inline constexpr Conversion as_temperature = Conversion::temperature();
inline constexpr Conversion as_pressure{Unit::pressure, 1000};

}  // namespace zuv
