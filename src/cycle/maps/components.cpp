// The compressors and turbines by their component numbers.

#include "cycle/ZUV_ALLMaps.h"
#include "cycle/ZUV_Compressors.h"
#include "cycle/ZUV_turbines.h"

namespace zuv {

Turbomachine* turbomachine(Component component) {
    // The order is the component numbering, from LPC as 1 to LDC as 8, so an entry may not move
    // without the numbers that refer to it. Any number outside the table gives null, which callers
    // must test.
    static constexpr Array1<Turbomachine*, NumberOfMaps> by_number = {{&LPC, &IPC, &HPA, &HPC, &HPT, &IPT, &LPT, &LDC}};
    const int number = static_cast<int>(component);
    return by_number.has(number) ? by_number[number] : nullptr;
}

// References that name no component keep the values they have.
void StoreMapReferences() {
    for (TMapReferencePt& reference : catalogue.MapReferencePt) {
        if (const Turbomachine* machine = turbomachine(reference.MapIndex)) {
            reference.MapBetaValue = machine->ds_beta;
            reference.MapSpdValue = machine->ds_speed_map;
        }
    }
}

// If two references name the same component, the later one decides.
void ReStoreMapReferences() {
    for (const TMapReferencePt& reference : catalogue.MapReferencePt) {
        if (Turbomachine* machine = turbomachine(reference.MapIndex)) {
            machine->ds_beta = reference.MapBetaValue;
            machine->ds_speed_map = reference.MapSpdValue;
        }
    }
}

// A component added to the table above must be listed here too, by its type.
void clear_components() {
    for (TCompr* compressor : {&LPC, &IPC, &HPA, &HPC, &LDC}) start_afresh(*compressor);
    for (TTurbine* turbine : {&HPT, &IPT, &LPT}) start_afresh(*turbine);
}

}  // namespace zuv
