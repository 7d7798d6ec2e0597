#pragma once

namespace zuv {

/// The task that opens an engine case and later takes it from design to off-design.
class TTitleMenu {
public:
    /// Puts the whole model into its start state.
    static void FormCreate();
    /// Selects the turbofan and reads its names file and the gas data; false when either cannot be read.
    [[nodiscard]] static bool FormActivate();
    /// Asks for a design point with every input available.
    static void PerformanceBtnClick();
    /// Asks for off-design points on the standard maps.
    static void StandardBtnClick();
};

}  // namespace zuv
