/*
 * Connects the exported C functions to the single engine case of the process. The host calls
 * init_Interface first, then sets the inputs, calculates and fetches the results; off-design
 * points also need prepare_OD. Setters and calculations return no status, so the host learns of a
 * failure only from the status that GetResult_DS or GetResult_OD writes. Every export with work to
 * do passes through guarded, which keeps exceptions from crossing into the host.
 */
#include <optional>

#include "ZUVlib.h"
#include "interface/ZUVinterface.h"
#include "offdesign/ZUV_Tit_menu.h"
#include "platform/platform.h"

namespace zuv {
namespace {

// Doubles, because the status leaves through a double pointer just as the results do.
constexpr double success = 0;
constexpr double failure = 1;

/// Present between a successful `init_Interface` and `FreeCreated`.
std::optional<EngineCase> open_case;

/// The barrier around every export. After an exception nothing is known about the model, so the case is closed.
template <typename Work>
void guarded(Work work) noexcept {
    // Declared outside the try block, so it is still alive while the handler closes the case.
    const QuietArithmetic quiet;
    try {
        work();
    } catch (...) {
        // From here on the setters and calculations do nothing, and the result functions report
        // failure with zeros, until init_Interface succeeds again.
        open_case.reset();
    }
}

// For exports that make sense only with an open case. Without one the work is skipped silently,
// because these functions have no pointer through which to report it.
template <typename Work>
void with_case(Work work) noexcept {
    guarded([&] {
        if (open_case) work(*open_case);
    });
}

void put(double* destination, double value) {
    // A null pointer is skipped, so the host can leave out a result, or even the status, that it
    // does not want.
    if (destination != nullptr) *destination = value;
}

// N is deduced from both arrays, so a list of destinations that is longer or shorter than the
// results does not compile. The values are written even when the status is failure, and a single
// infinite or NaN result is enough to make it one; the host must therefore look at the status
// before it uses the numbers.
template <std::size_t N>
void hand_over(bool solved, const std::array<double, N>& results, double* status,
               const std::array<double*, N>& destinations) {
    put(status, solved && all_finite(results) ? success : failure);
    for (std::size_t i = 0; i < N; ++i) put(destinations[i], results[i]);
}

}  // namespace
}  // namespace zuv

using namespace zuv;

void ZUVLIB_CALL init_Interface(double* error) {
    guarded([&] {
        // Written before any work, so that an early return or an exception in open leaves failure
        // standing. Success replaces it only as the last step.
        put(error, failure);
        // The old case goes before the files are read, because open works on the global model that
        // the old case relied on. If open fails, no case is left.
        open_case.reset();
        if (!EngineCase::open()) return;
        // A new object starts with its flags at their initial values, so no preparation or
        // solution of an earlier case carries over.
        open_case.emplace();
        put(error, success);
    });
}

// Each quantity comes as a measured value and the parameter that replaces it when the measured
// value is 0. With W2_mea = 0 and ds_W2Rstd = 100 the 100 becomes an input; with W2_mea = 95 the
// 95 is stored, its iteration row is switched on and the 100 is ignored.
void ZUVLIB_CALL Set_TestData_DS(double W2_mea, double ds_W2Rstd, double WF_mea, double ds_T4, double T5_mea,
                                 double ds_BPR, double P3_mea, double ds_P3q25, double T3_mea, double ds_e253,
                                 double P21_mea, double ds_P21q2, double P13_mea, double ds_P13q2, double T21_mea,
                                 double ds_e221, double T13_mea, double ds_e213, double P44_mea, double ds_e444,
                                 double P5_mea, double ds_e455, double P16_mea, double ds_P16q13, double T16_mea,
                                 double ds_ECoreByp, double FN_mea, double ds_CFG8, double A8_mea, double ds_ang8Ds) {
    with_case([&](EngineCase& open) {
        // The order is the link to pair_slots in inputs.cpp: the first pair here meets the first
        // row there. Both members are doubles, so the compiler would not notice two swapped pairs.
        open.set_test_data({{{W2_mea, ds_W2Rstd},
                             {WF_mea, ds_T4},
                             {T5_mea, ds_BPR},
                             {P3_mea, ds_P3q25},
                             {T3_mea, ds_e253},
                             {P21_mea, ds_P21q2},
                             {P13_mea, ds_P13q2},
                             {T21_mea, ds_e221},
                             {T13_mea, ds_e213},
                             {P44_mea, ds_e444},
                             {P5_mea, ds_e455},
                             {P16_mea, ds_P16q13},
                             {T16_mea, ds_ECoreByp},
                             {FN_mea, ds_CFG8},
                             {A8_mea, ds_ang8Ds}}});
    });
}

// The values go into the global model and not into the case object, but an open case is still
// required, since open is what prepares that model. Their order must match parameter_slots in
// inputs.cpp.
void ZUVLIB_CALL SetPar_DS(double ds_P25q21, double ds_P45q44_r, double ds_e34ds, double ds_HPTWCLN1,
                           double ds_HPTWCLR1, double ds_LPTWCLN1, double ds_LPTWCLR1, double ds_pwx,
                           double ds_e_mech_H, double ds_e_mech_L, double ds_P4q3, double ds_P6q5, double ds_P63q6ds,
                           double ds_P163q16ds, double ds_P8q64, double ds_e_mix, double ds_XM64_ds) {
    with_case([&](EngineCase&) {
        store_design_parameters({ds_P25q21, ds_P45q44_r, ds_e34ds, ds_HPTWCLN1, ds_HPTWCLR1, ds_LPTWCLN1, ds_LPTWCLR1,
                                 ds_pwx, ds_e_mech_H, ds_e_mech_L, ds_P4q3, ds_P6q5, ds_P63q6ds, ds_P163q16ds, ds_P8q64,
                                 ds_e_mix, ds_XM64_ds});
    });
}

void ZUVLIB_CALL SetFmea_DS(double /*fP21_mea*/, double /*fP13_mea*/, double /*fP3_mea*/, double /*fP16_mea*/,
                            double /*dT5_mea*/, double /*fWF_mea*/, double /*dT16_mea*/, double /*fW2_mea*/,
                            double /*dT21_mea*/, double /*dT13_mea*/, double /*dT3_mea*/, double /*fP44_mea*/,
                            double /*fP5_mea*/, double /*fFN_mea*/, double /*fA8_mea*/) {}

void ZUVLIB_CALL DS_Calculate(void) {
    // Uses whatever inputs are stored at this moment, so the setters have to come first. Whether
    // it succeeded shows in GetResult_DS.
    with_case([](EngineCase& open) { open.calculate_design_point(); });
}

// The results reach these pointers through the array `destinations`, where the check does not follow them.
// NOLINTBEGIN(readability-non-const-parameter)
void ZUVLIB_CALL GetResult_DS(
    double* errorcode, double* dso_FN, double* dso_FG, double* dso_SFC, double* dso_FNqW2, double* dso_WBHDq21,
    double* dso_WBLDq25, double* dso_WF, double* dso_WFRH, double* dso_WF_total, double* dso_P3q2, double* dso_P4q44,
    double* dso_P45q5, double* dso_e221is, double* dso_e221pol, double* dso_e213is, double* dso_e213pol,
    double* dso_e253is, double* dso_e253pol, double* dso_e444is, double* dso_e444pol, double* dso_e444th,
    double* dso_e455is, double* dso_e455pol, double* dso_Pamb, double* dso_T1, double* dso_P1, double* dso_T2,
    double* dso_P2, double* dso_Ps2, double* dso_T21, double* dso_P21, double* dso_T13, double* dso_P13,
    double* dso_P16, double* dso_P25, double* dso_Ps25, double* dso_T3, double* dso_P3, double* dso_Ps3, double* dso_P4,
    double* dso_T4, double* dso_T41, double* dso_P44, double* dso_P45, double* dso_T45, double* dso_T5, double* dso_P5,
    double* dso_T64, double* dso_P64, double* dso_T7, double* dso_T8, double* dso_P8, double* dso_A8, double* dso_CD8,
    double* dso_ang8, double* dso_XM8, double* dso_P8qamb, double* dso_W2, double* dso_W2Rstd, double* dso_W21,
    double* dso_W02Rstd, double* dso_W13, double* dso_W12Rstd, double* dso_W25, double* dso_W25Rstd, double* dso_W3,
    double* dso_W3Rstd, double* dso_W4, double* dso_W41, double* dso_W41Rstd, double* dso_W45, double* dso_W45Rstd,
    double* dso_W5, double* dso_W5Rstd, double* dso_W6, double* dso_W16, double* dso_W64, double* dso_W8,
    double* dso_W8Rstd, double* dso_st2A, double* dso_st21A, double* dso_st25A, double* dso_st3A, double* dso_st4A,
    double* dso_st44A, double* dso_st45A, double* dso_st5A, double* dso_st6A, double* dso_st13A, double* dso_st16A,
    double* dso_st64A, double* dso_st8A) {
    // Uses guarded and not with_case, because a status is due even when no case is open: the host
    // then gets failure and 92 zeros. The n-th pointer receives the n-th value of design_results,
    // so dso_FN gets element 0. The type of the results checks the number of pointers but not
    // their order, so a new result needs the same place in both lists.
    guarded([&] {
        // clang-format off
        const std::array destinations{
            dso_FN, dso_FG, dso_SFC, dso_FNqW2, dso_WBHDq21, dso_WBLDq25, dso_WF, dso_WFRH, dso_WF_total, dso_P3q2,
            dso_P4q44, dso_P45q5, dso_e221is, dso_e221pol, dso_e213is, dso_e213pol, dso_e253is, dso_e253pol,
            dso_e444is, dso_e444pol, dso_e444th, dso_e455is, dso_e455pol, dso_Pamb, dso_T1, dso_P1, dso_T2, dso_P2,
            dso_Ps2, dso_T21, dso_P21, dso_T13, dso_P13, dso_P16, dso_P25, dso_Ps25, dso_T3, dso_P3, dso_Ps3, dso_P4,
            dso_T4, dso_T41, dso_P44, dso_P45, dso_T45, dso_T5, dso_P5, dso_T64, dso_P64, dso_T7, dso_T8, dso_P8,
            dso_A8, dso_CD8, dso_ang8, dso_XM8, dso_P8qamb, dso_W2, dso_W2Rstd, dso_W21, dso_W02Rstd, dso_W13,
            dso_W12Rstd, dso_W25, dso_W25Rstd, dso_W3, dso_W3Rstd, dso_W4, dso_W41, dso_W41Rstd, dso_W45, dso_W45Rstd,
            dso_W5, dso_W5Rstd, dso_W6, dso_W16, dso_W64, dso_W8, dso_W8Rstd, dso_st2A, dso_st21A, dso_st25A, dso_st3A,
            dso_st4A, dso_st44A, dso_st45A, dso_st5A, dso_st6A, dso_st13A, dso_st16A, dso_st64A, dso_st8A};
        // clang-format on
        hand_over(open_case && open_case->solved(),
                  open_case ? design_results(open_case->design_thrust()) : DesignResults{}, errorcode, destinations);
    });
}
// NOLINTEND(readability-non-const-parameter)

void ZUVLIB_CALL prepare_OD(void) {
    // Must succeed before OD_Calculate has any effect. It runs the design task itself where that
    // is needed, so a preceding DS_Calculate is not required.
    with_case([](EngineCase& open) { open.prepare_off_design(); });
}

void ZUVLIB_CALL SetPar_OD(double /*map_index_od*/, double /*map_sclpN_od*/, double /*map_sclpB_od*/) {}

void ZUVLIB_CALL OD_Calculate(double p2_od, double t2_od, double pamb_od, double p3tar_od) {
    // Can be repeated with new conditions after one prepare_OD. A pressure that is zero or
    // negative, or a value that is not finite, leaves the point uncalculated and unsolved.
    with_case([&](EngineCase& open) { open.calculate_off_design_point(p2_od, t2_od, pamb_od, p3tar_od); });
}

// The results reach these pointers through `destinations`, as in `GetResult_DS`.
// NOLINTBEGIN(readability-non-const-parameter)
void ZUVLIB_CALL GetResult_OD(double* errorcode1, double* odo_W2, double* odo_WF, double* odo_T5, double* odo_P3,
                              double* odo_T3, double* odo_P21, double* odo_P13, double* odo_T21, double* odo_T13,
                              double* odo_P44, double* odo_P5, double* odo_P16, double* odo_T16, double* odo_FN,
                              double* odo_A8) {
    // Like GetResult_DS, it answers without an open case too, with failure and zeros.
    guarded([&] {
        const std::array destinations{odo_W2,  odo_WF,  odo_T5, odo_P3,  odo_T3,  odo_P21, odo_P13, odo_T21,
                                      odo_T13, odo_P44, odo_P5, odo_P16, odo_T16, odo_FN,  odo_A8};
        // Asks for more than GetResult_DS does: the model must also have left design mode.
        // Directly after DS_Calculate the status can thus be success there and failure here.
        hand_over(open_case && open_case->off_design_point_solved(),
                  open_case ? off_design_results() : OffDesignResults{}, errorcode1, destinations);
    });
}
// NOLINTEND(readability-non-const-parameter)

void ZUVLIB_CALL FreeCreated(void) {
    guarded([] {
        // The case goes first, so that calls arriving later find none and do nothing. FormCreate,
        // which is also the first step of EngineCase::open, then runs whether or not a case was
        // open.
        open_case.reset();
        TTitleMenu::FormCreate();
    });
}
