#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/host.h"
#include "common/model_text.h"
#include "common/scratch_folder.h"

namespace zuv::test {

/// A unit system of the model file, with the size of its units in SI: a host's inputs are divided by them.
struct UnitSizes {
    Settings flags;  ///< the model file's [Units]
    bool US;
    double psi;     ///< kPa
    double degree;  ///< K
    double lb;      ///< kg
};
inline const UnitSizes si_and_us[] = {{{}, false, 1, 1, 1}, {{{"SI", 0}}, true, 6.894757, 1 / 1.8, 0.45359237}};

/// A host in a private copy of the sample data. Changes to the model file count from the next `init()`.
class Host : public ::testing::Test {
protected:
    static constexpr const char* model_file = "cycle design.CYM";
    ScratchFolder folder;

    void TearDown() override { FreeCreated(); }

    /// Sets keys of a section of the model file, adding what is not there.
    void set(const std::string& section, const Settings& settings) const {
        std::string text = read_file(model_file);
        for (const Setting& setting : settings) text = with_setting(text, section, setting);
        folder.write(model_file, text);
    }
    void set_inputs(const Settings& settings) const { set("Input", settings); }
    void append(const std::string& lines) const { folder.write(model_file, read_file(model_file) + "\n" + lines); }
    void restore_model() const { folder.write(model_file, sample_file(model_file)); }
};

}  // namespace zuv::test
