/*
 * Applies the on/off state of the control schedules to the limiter settings and cycle corrections,
 * and counts which limiters are in use. One running schedule number ties everything together: 1 to
 * 16 are maximum limiters, 17 to 21 the scheduled corrections, 22 the one of ReadVGVSchedule, and
 * the transient ones start at 23. Results go into the shared `limiters`, `cycle` and `schedules`.
 */
#include "model/limiters.h"

#include "model/ZUV_global.h"
#include "support/text.h"

namespace zuv {
namespace {

// The first 16 schedules belong to the maximum limiters, the next to these corrections.
constexpr double CycleState::*scheduled_corrections[] = {&CycleState::d_W41R, &CycleState::d_W45R, &CycleState::d_W48R,
                                                         &CycleState::d_A8, &CycleState::d_A18};
constexpr int IndexofVGVSchedule = 22;
constexpr int first_transient_schedule = 23;

struct UnitTag {
    std::string_view text;
    bool SI;
    bool absolute;
};
constexpr UnitTag unit_tags[] = {
    {"[K]", true, true}, {"[C]", true, false}, {"[R]", false, true}, {"[F]", false, false}};

// A later tag in `unit_tags` overrides an earlier one. A name without a tag leaves `system` as it
// was.
void take_unit_tags(std::string_view name, UnitSystem& system) {
    for (const UnitTag& tag : unit_tags) {
        if (!contains(name, tag.text)) continue;
        system.SI = tag.SI;
        (tag.SI ? system.Kelvin : system.Rankine) = tag.absolute;
    }
}

}  // namespace

void SwitchOffLimiters() {
    for (TLimiter& limiter : limiters.SteadyStateLimiters) limiter.on = false;
}

LimiterCount ActiveLimiters() {
    LimiterCount count;
    for (int k = 1; k <= number_of_limiters; ++k) {
        const bool on = limiters.SteadyStateLimiters[k].on;
        // Only a maximum limiter counts through its schedule alone, since status 17 and up belongs
        // to other schedules.
        if (k > maxNumberOfMaxlimiters) {
            if (on) ++count.NumberofMinLimiters;
        } else if (on || schedules.ContrStatus[k]) {
            ++count.NumberofMaxLimiters;
        }
    }
    return count;
}

double ReadASchedule(int n, double x) {
    const bool is_limiter = n >= 1 && n <= maxNumberOfMaxlimiters;
    return is_limiter && !schedules.ContrStatus[n] ? limiters.SteadyStateLimiters[n].setting : x;
}

void ReadSchedules() {
    int n = 0;
    for (TLimiter& limiter : limiters.SteadyStateLimiters.first(maxNumberOfMaxlimiters)) {
        limiter.scheduled = ReadASchedule(++n, limiter.scheduled);
    }
    // `n` runs on from 16, so the order of `scheduled_corrections` fixes their numbers, 17 to 21.
    for (const auto correction : scheduled_corrections) cycle.*correction = ReadASchedule(++n, cycle.*correction);
}

double ReadVGVSchedule(double delta_VG) {
    return ReadASchedule(IndexofVGVSchedule, delta_VG);
}

ScheduleRange FindScheduleUnits() {
    const ScheduleRange range = mode.TransientSchedules ? ScheduleRange{first_transient_schedule, max_no_of_schedules}
                                                        : ScheduleRange{1, IndexofVGVSchedule};
    schedules.units = unit_system;
    // The last tag decides, and the scan of the transient schedules goes round more than once.
    for (int step = 0; step < range.n_max; ++step) {
        // The transient range has 16 schedules but 38 steps: step 16 is back at 23 and the last,
        // 37, reads 23 + 37 % 16 = 28.
        const int s = range.n_min + step % (range.n_max - range.n_min + 1);
        take_unit_tags(schedules.ContrParName[2 * s - 1], schedules.units);
    }
    return range;
}

}  // namespace zuv
