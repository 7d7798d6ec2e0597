// Both libraries in a host that loads and unloads them as it goes.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Entholib.h"
#include "common/host.h"
#include "common/scratch_folder.h"

// The function's type comes from its header declaration. decltype does not evaluate the name, so
// the test needs no link to the library itself.
#define EXPORT(library, name) reinterpret_cast<decltype(name)*>(dlsym(library, #name))

namespace zuv::test {
namespace {

/// The parameter is the scope that the libraries' symbols are loaded into.
class Loading : public testing::TestWithParam<int> {
protected:
    void SetUp() override { load(); }
    void TearDown() override { unload(); }

    void load() {
        entholib = dlopen(ENTHOLIB_FILE, RTLD_NOW | GetParam());
        zuvlib = dlopen(ZUVLIB_FILE, RTLD_NOW | GetParam());
        ASSERT_TRUE(entholib != nullptr && zuvlib != nullptr) << dlerror();
    }
    // The handles keep their old values, so a test that calls this must call load() again before
    // TearDown() closes them.
    void unload() {
        for (void* library : {entholib, zuvlib}) {
            if (library != nullptr) dlclose(library);
        }
    }

    void open_case() { EXPORT(zuvlib, init_Interface)(nullptr); }
    DesignPoint design_point() {
        EXPORT(zuvlib, DS_Calculate)();
        return DesignPoint::from(EXPORT(zuvlib, GetResult_DS));
    }
    void read_fuel() { EXPORT(entholib, ReadGasProperties)(1, nullptr, nullptr, nullptr); }
    // Air at 300 K has a cp near 1005 J/(kg K). The test fails by more than 2 until this library
    // has read gas tables of its own.
    bool knows_air() { return std::abs(EXPORT(entholib, cpg)(300, 0, 0) - 1005) < 2; }

    ScratchFolder folder;
    void* entholib = nullptr;
    void* zuvlib = nullptr;
};

// Under RTLD_GLOBAL a name defined in both libraries could bind to the one loaded first, so each
// is changed here while the other's results are compared.
TEST_P(Loading, TheLibrariesShareNoState) {
    open_case();
    const DesignPoint alone = design_point();
    ASSERT_EQ(alone.status, 0);
    EXPECT_FALSE(knows_air());

    read_fuel();
    EXPORT(entholib, SetDTInterpolation)(1);
    EXPECT_EQ(design_point().values, alone.values);

    EXPORT(zuvlib, FreeCreated)();
    EXPECT_TRUE(knows_air());
}

TEST_P(Loading, TheyUnloadWithACaseOpenAndStartAfresh) {
    open_case();
    read_fuel();
    const DesignPoint first = design_point();

    unload();
    // RTLD_NOLOAD yields a handle only for a library still in memory. If one stayed, load() would
    // return the old copy with its state.
    for (const char* file : {ZUVLIB_FILE, ENTHOLIB_FILE}) EXPECT_EQ(dlopen(file, RTLD_NOW | RTLD_NOLOAD), nullptr);
    load();

    EXPECT_FALSE(knows_air());
    EXPECT_EQ(design_point().status, 1);
    open_case();
    EXPECT_EQ(design_point().values, first.values);
}

INSTANTIATE_TEST_SUITE_P(, Loading, testing::Values(RTLD_LOCAL, RTLD_GLOBAL),
                         [](const auto& test) { return test.param == RTLD_LOCAL ? "Local" : "Global"; });

}  // namespace
}  // namespace zuv::test
