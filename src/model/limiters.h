#pragma once

// The limits that an off-design point can be run to, and their control schedules.

#include <span>
#include <string>

#include "model/units.h"
#include "support/array1.h"

namespace zuv {

inline constexpr int maxNumberOfMaxlimiters = 16;
inline constexpr int maxNumberOfMinlimiters = 7;
inline constexpr int number_of_limiters = maxNumberOfMaxlimiters + maxNumberOfMinlimiters;
inline constexpr int composed_limiters = 3;  ///< of each kind
inline constexpr int max_no_of_schedules = 38;
inline constexpr int schedule_rows = 2 * max_no_of_schedules;

enum class Limiter {
    NL_max = 1,
    NLR_max,
    NH_max,
    NHR_max,
    T3_max,
    P3_max,
    T41_max,
    T45_max,
    T5_max,
    Trq_max,
    WF_Max,
    PW_Max,
    EPR_max,
    cp_valx1_max,
    cp_valx2_max,
    cp_valx3_max,
    NH_min,
    WF_min,
    NHR_min,
    P3_min,
    cp_valx1_min,
    cp_valx2_min,
    cp_valx3_min,
};

/// The maximum limiters in the order of `max_pow_err`. A limiter's place here is its `limiter_code`.
inline constexpr Array1<Limiter, maxNumberOfMaxlimiters> limiter_by_code = {{
    Limiter::NH_max,
    Limiter::NHR_max,
    Limiter::T3_max,
    Limiter::P3_max,
    Limiter::T41_max,
    Limiter::T45_max,
    Limiter::T5_max,
    Limiter::NL_max,
    Limiter::NLR_max,
    Limiter::Trq_max,
    Limiter::WF_Max,
    Limiter::PW_Max,
    Limiter::EPR_max,
    Limiter::cp_valx1_max,
    Limiter::cp_valx2_max,
    Limiter::cp_valx3_max,
}};

struct TLimiter {
    bool on = false;
    double setting = 0;    ///< in the user's units; speeds in percent
    double scheduled = 0;  ///< a maximum limiter's setting in force, which the cycle compares with
    int index = 0;         ///< the composed value that it limits, 0 to 199; 0 for none
};

/// What an off-design point is run to.
enum class PowerSetting { none = 0, to_maximum = 1, within_limits = 2, to_minimum = 3 };

struct Limiters {
    Array1<TLimiter, number_of_limiters> SteadyStateLimiters;
    Array1<double, maxNumberOfMaxlimiters> max_pow_err;  ///< relative exceedances; above 0 is a violation

    PowerSetting PowerSelection = PowerSetting::none;  ///< what the model or the host asks for
    PowerSetting max_power = PowerSetting::none;       ///< what the present solution does
    int limiter_code = 0;                              ///< the governing limiter; negative for a minimum limiter
    int calc_limiter = 0;                              ///< a maximum limiter that is to govern whatever the others say

    TLimiter& operator[](Limiter limiter) { return SteadyStateLimiters[static_cast<int>(limiter)]; }
};
inline Limiters limiters;

/// Schedule s has its parameter in row 2s - 1 and its values in row 2s. They are read and kept, not interpolated.
struct ControlSchedules {
    Array1<Array1<double, 50>, schedule_rows> ContrSched;
    Array1<std::string, schedule_rows> ContrParName;
    Array1<bool, max_no_of_schedules> ContrStatus;
    UnitSystem units;
};
inline ControlSchedules schedules;

/// Fills `max_pow_err` from the results of the last pass, which are in the user's units.
bool max_limiter_violated();

void SwitchOffLimiters();

struct LimiterCount {
    int NumberofMinLimiters = 0;
    int NumberofMaxLimiters = 0;
};
LimiterCount ActiveLimiters();

/// The value of schedule `n`: a maximum limiter's setting while its schedule is off, else still `x`.
double ReadASchedule(int n, double x);
/// Brings the scheduled limiter settings and the scheduled corrections of the cycle up to date.
void ReadSchedules();
double ReadVGVSchedule(double delta_VG);

struct ScheduleRange {
    int n_min;
    int n_max;
};
/// Takes the schedules' units from the tags in their parameter names.
ScheduleRange FindScheduleUnits();

}  // namespace zuv
