/*
 * Takes one engine case from its data files through the design task to single off-design points.
 * The cycle, the switches and the limiters are global, while the object keeps only the flags that
 * tell how far the case has come. A point is calculated only after prepare_off_design has
 * succeeded, and one preparation serves several points.
 */
#include "cycle/ZUV_Xfanm.h"
#include "interface/ZUVinterface.h"
#include "offdesign/ZUV_ManInpt.h"
#include "offdesign/ZUV_Tit_menu.h"

namespace zuv {

bool EngineCase::open() {
    TTitleMenu::FormCreate();
    if (!TTitleMenu::FormActivate()) return false;
    TTitleMenu::PerformanceBtnClick();
    return TManualInput::FormActivate();
}

void EngineCase::set_test_data(const TestData& pairs) {
    test_data_accepted_ = store_test_data(pairs);
}

void EngineCase::run_design_task() {
    // The click stands first so that the design task runs even when the test data were refused;
    // the result is then still marked as unsolved.
    design_solved_ = TManualInput::OkBtnClick() && test_data_accepted_;
    mode.Converged = design_solved_;
    continue_from_present_inputs();
}

void EngineCase::calculate_design_point() {
    run_design_task();
    fn1 = cycle.FN;
}

void EngineCase::prepare_off_design() {
    if (mode.Design || !prepared_) run_design_task();
    // Cleared before the early return, so that after a failed design task
    // calculate_off_design_point refuses to work instead of using an older preparation.
    prepared_ = false;
    if (!design_solved_) return;
    if (!fn1) fn1 = cycle.FN;
    TTitleMenu::StandardBtnClick();
    OffDesInput.FormActivate();
    prepared_ = mode.ScalingAvailable;
}

void EngineCase::calculate_off_design_point(double p2, double t2, double pamb, double p3_target) {
    // Cleared ahead of the checks, so that a rejected request cannot be read as solved on the
    // strength of the point before it.
    mode.Converged = false;
    if (!prepared_ || !design_solved_ || !all_finite(std::array{p2, t2, pamb, p3_target})) return;
    // Relative to a negative setting every pressure is below the limit, and another limiter would govern unnoticed.
    if (p2 <= 0 || pamb <= 0 || p3_target <= 0) return;

    const SwitchPosition test_bed{Switch::SAmbient, Ambient::test_bed};
    switch_input(test_bed, cycle.ZT1) = t2;
    switch_input(test_bed, cycle.ZP1) = p2;
    switch_input(test_bed, cycle.ZPamb) = pamb;
    limiters[Limiter::P3_max].setting = p3_target;
    limiters[Limiter::P3_max].on = true;
    OffDesInput.RunToMaxBtndown = true;
    OffDesInput.OkBtnClick();
}

bool EngineCase::solved() const {
    return design_solved_ && mode.Converged && mode.ValidCycle;
}

bool EngineCase::off_design_point_solved() const {
    return !mode.Design && solved();
}

}  // namespace zuv
