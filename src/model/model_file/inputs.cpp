// [Input] and [InputShow]: the values of the catalogue's inputs and the positions of its switches.

#include "model/configuration.h"
#include "model/model_file/model_file.h"

namespace zuv {
namespace {

// Stands for an absent integer key, so that a stored 0 still counts as present.
constexpr int missing_integer = static_cast<int>(UndefinedData);

std::string_view file_key(std::string_view name) {
    return trim(key_of(name));
}

// Reads the two sections into the global catalogue. It holds references to the file and its
// sections, so it must not outlive them. The public methods depend on their order, which
// read_inputs keeps.
class InputReader {
public:
    explicit InputReader(ModelFile& file)
        : file_(file), values_(file.section("Input")), selections_(file.section("InputShow")) {}

    void read_basic_inputs() {
        for (Input& input : catalogue.Basic_Data.inputs()) read_selectable(input);
    }

    /// Older files have no stage counts, and hold each turbine's cooling air under keys of their own.
    void TransferOldAirSystemInput() {
        if (values_.integer("stg_HPT", missing_integer) != missing_integer) return;
        transfer_cooling_air("stg_HPT ", engine.oldN1Clname, engine.oldR1Clname);
        transfer_cooling_air("stg_IPT ", engine.oldN2Clname, engine.oldR2Clname);
        // There are just two pairs of old keys, so this turbine and the one above share the second
        // pair.
        transfer_cooling_air("stg_LPT ", engine.oldN2Clname, engine.oldR2Clname);
    }

    void read_off_design_groups() {
        catalogue.od_switch_value = values_.integer(file_key(catalogue.od_switch_name), od_group::operating_point);
        for (odData& group : catalogue.od_data) {
            for (Input& input : group.inputs()) read_value(input);
        }
        for (Input& measured : catalogue.od_data[od_group::analysis].inputs()) {
            // The tolerance is stored under the input's key with "Tol" behind it, and is 1 if
            // absent. Only the joined text is trimmed, so blanks that pad a short key stay in
            // front of "Tol".
            measured.i_delta = values_.number(trim(std::string(key_of(measured.i_name)) + "Tol"), 1);
        }
    }

    void read_options() {
        for (int m = 1; m <= catalogue.NumberofOptions; ++m) {
            read_position(catalogue.option_data[m]);
            // Reads the inputs of each position, not just the selected one, so that the switch can
            // be moved later without reading the file again.
            for (iData& position : catalogue.i_data[m].first(catalogue.option_data[m].switch_positions)) {
                for (Input& input : position.inputs()) read_selectable(input);
            }
        }
    }

    void read_load_option() {
        switches.SLoad = values_.integer("SLoad", 0);
        const std::string_view spool = values_.text("LoadedSpoolName", "disconnected");
        // Both ways of saying that no spool is loaded end up as one word.
        engine.LoadedSpoolName = begins_with(spool, "no Spool") ? "disconnected" : spool;

        read_position(catalogue.load_option);
        for (iData& position : catalogue.load_i_data.first(catalogue.load_option.switch_positions)) {
            for (Input& input : position.inputs()) {
                read_value(input);
                read_selection(input);
            }
        }
    }

private:
    // An absent key gives the default, which may itself be undefined.
    void read_value(Input& input) const { input.i_value = values_.number(file_key(input.i_name), input.default_value); }

    /// The code is held in 8 bits; 0 and `design_input_code` change nothing.
    void read_selection(Input& input) const {
        const int code = byte_of(selections_, file_key(input.i_name), 0);
        if (code != 0 && code != design_input_code) input.design = code;
    }

    /// A model file can neither give `design_input_code` nor take it away.
    void read_selectable(Input& input) const {
        read_value(input);
        if (input.design != design_input_code) read_selection(input);
    }

    void read_position(option& the_switch) {
        // A switch without positions has no valid range to check against, so its value stays as it
        // is.
        if (the_switch.switch_positions == 0) return;
        the_switch.switch_value = file_.choice(values_, file_key(the_switch.switch_name), 1,
                                               {1, the_switch.switch_positions, ModelError::no_such_switch_position});
        // The range check accepts positions that the present level of detail does not offer, so
        // this comes second.
        keep_to_offered_position(the_switch);
    }

    /// The vane and the rotor cooling air are the two inputs behind a turbine's stage count.
    void transfer_cooling_air(std::string_view stage_count, std::string_view vane_key, std::string_view rotor_key) {
        const bio_data& basic = catalogue.Basic_Data;
        // Stops one short of the last input, since a stage count there has nothing behind it. Only
        // the first match is used.
        for (int k = 1; k < basic.ni; ++k) {
            if (!begins_with(basic.input[k].i_name, stage_count)) continue;
            transfer(vane_key, k + 1);
            transfer(rotor_key, k + 2);
            return;
        }
    }

    void transfer(std::string_view key, int n) const {
        bio_data& basic = catalogue.Basic_Data;
        const double value = values_.number(key, UndefinedData);
        // An absent old key leaves the value from read_basic_inputs, and the range check keeps the
        // rotor entry inside the list when the stage count is next to last.
        if (value != UndefinedData && n <= basic.ni) basic.input[n].i_value = value;
    }

    ModelFile& file_;
    const IniSection& values_;
    const IniSection& selections_;
};

/// Makes the load-compressor switch a regular one, behind the others. An engine without a load compressor gets
/// a switch without a name, positions or inputs.
void append_load_option() {
    // With no room left, index 0 records that the load switch is not among the options.
    if (catalogue.NumberofOptions >= max_options) {
        catalogue.LoadOptionIndex = 0;
        return;
    }
    // The count grows with each call, so it must be back to the number without the load switch
    // before another file is read.
    const int m = catalogue.LoadOptionIndex = ++catalogue.NumberofOptions;
    for (int p = 1; p <= max_positions; ++p) {
        const iData& from = catalogue.load_i_data[p];
        iData& to = catalogue.i_data[m][p];
        // Positions are those that `option_data[m]` already has. Only the value is taken from
        // `load_option`.
        const bool exists = p <= catalogue.option_data[m].switch_positions;
        if (exists) {
            catalogue.option_data[m].switch_value = catalogue.load_option.switch_value;
            to.ni = from.ni;
        }
        for (int n = 1; n <= from.ni; ++n) {
            // The selection code is copied for positions that do not exist as well, the value and
            // the count only for those that do.
            to.input[n].design = from.input[n].design;
            if (exists) to.input[n].i_value = from.input[n].i_value;
        }
    }
}

}  // namespace

// append_load_option comes last: it copies what read_load_option has read, and until then
// read_options must not meet the load switch among the regular ones.
void read_inputs(ModelFile& file) {
    InputReader reader(file);
    reader.read_basic_inputs();
    reader.TransferOldAirSystemInput();
    reader.read_off_design_groups();
    reader.read_options();
    reader.read_load_option();
    append_load_option();
}

}  // namespace zuv
