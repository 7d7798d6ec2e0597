// Entholib's reading of a fuel, which tells the user what failed.

#include <string>

#include "entholib/boundary.h"
#include "platform/platform.h"

using namespace zuv::entholib;

namespace {

/// Line 0 stands for a file of which nothing could be read.
std::string file_failure_text(const zuv::FuelReading& reading) {
    // A reading that got at least one line in names that line instead, so the user can find the
    // faulty place in the file.
    if (reading.line == 0) return "File " + reading.file + " not found";
    return "Error while reading " + reading.file + "\rLine " + std::to_string(reading.line);
}

void show_failure(const zuv::FuelReading& reading) {
    // The views may point at temporary strings, as the built texts below do, because those live
    // until the call of `show` has returned.
    const auto show = [](std::string_view text, std::string_view caption) {
        zuv::show_message(zuv::MessageKind::plain, text, caption);
    };
    switch (reading.failure) {
        case zuv::FuelFailure::none: break;
        case zuv::FuelFailure::fuel_list: return show(file_failure_text(reading), "Error");
        case zuv::FuelFailure::number_too_high:
            // The text says "lower than", so it gives one more than the maximum: if that were 20,
            // the user would read 21.
            return show("Fuel File Number must be lower than " + std::to_string(zuv::MaxNoofFuelTypes + 1), "Error");
        case zuv::FuelFailure::no_data_file: return show("No data file exists for this Fuel File Number", "Error");
        case zuv::FuelFailure::property_file: return show(file_failure_text(reading), {});
    }
}

}  // namespace

void ENTHOLIB_CALL ReadGasProperties(int32_t FileNumber, double* FHVNom, EntholibFlag* StandardFuel, int32_t* Error) {
    // Set before the work starts, so that the caller finds a failure code if the body ends before
    // its last `put`.
    put(Error, zuv::Error::unreadable_file);
    barrier([&] {
        const zuv::QuietArithmetic quiet;  // a faulty file must not set off the host's traps
        const zuv::FuelReading reading = zuv::ReadGasProperties(FileNumber);
        show_failure(reading);
        // A `property_file` failure still hands over both values, although a message has been
        // shown. After the other failures the caller's two variables keep what they held.
        if (reading.failure == zuv::FuelFailure::none || reading.failure == zuv::FuelFailure::property_file) {
            put(FHVNom, reading.FHVNom);
            put(StandardFuel, reading.StandardFuel);
        }
        put(Error, reading.error);
    });
}

EntholibFlag ENTHOLIB_CALL SetDTInterpolation(EntholibFlag Linear) {
    return barrier([&] {
        // Every nonzero flag counts as true, not only 1.
        zuv::SetDTInterpolation(Linear != 0);
        return EntholibFlag{1};
    });
}
