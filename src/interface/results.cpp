// The results in the order of the exports' arguments.

#include "cycle/ZUV_Xfanm.h"
#include "interface/ZUVinterface.h"

namespace zuv {

// Both functions copy values out of the shared `cycle` into flat lists without names, so an entry
// is known only by its position, and swapping two of the same type still compiles. Neither runs a
// pass; the results are those of whatever last filled `cycle` and the stations.
DesignResults design_results(double FN) {
    const CycleState& c = cycle;
    const auto area = [](Plane plane) { return station(plane).Area; };
    // clang-format off
    return std::array{
        FN, c.FG, c.SFC, c.FNqW2, c.WBHDq21, c.WBLDq25, c.WF, c.WFRH, c.WF_total, c.P3q2, c.P4q44, c.P45q5,
        c.e221is, c.e221pol, c.e213is, c.e213pol, c.e253is, c.e253pol, c.e444is, c.e444pol, c.e444th, c.e455is,
        c.e455pol,
        c.Pamb, c.T1, c.P1, c.T2, c.P2, c.Ps2, c.T21, c.P21, c.T13, c.P13, c.P16, c.P25, c.Ps25, c.T3, c.P3, c.Ps3,
        c.P4, c.T4, c.T41, c.P44, c.P45, c.T45, c.T5, c.P5, c.T64, c.P64, c.T7, c.T8, c.P8,
        c.A8, c.CD8, c.ang8, c.XM8, c.P8qamb,
        c.W2, c.W2RSTD, c.W21, c.W02RSTD, c.W13, c.W12RSTD, c.W25, c.W25RSTD, c.W3, c.W3RSTD, c.W4, c.W41, c.W41RSTD,
        c.W45, c.W45RSTD, c.W5, c.W5RSTD, c.W6, c.W16, c.W64, c.W8, c.W8RSTD,
        area(Plane::St2), area(Plane::St21), area(Plane::St25), area(Plane::St3), area(Plane::St4), area(Plane::St44),
        area(Plane::St45), area(Plane::St5), area(Plane::St6), area(Plane::St13), area(Plane::St16), area(Plane::St64),
        area(Plane::St8)};
    // clang-format on
}

// Thrust is read from the state here, while `design_results` puts its argument first.
OffDesignResults off_design_results() {
    const CycleState& c = cycle;
    // The element type is deduced from the list, so an entry of another type, such as an int, does
    // not compile.
    return std::array{c.W2, c.WF, c.T5, c.P3, c.T3, c.P21, c.P13, c.T21, c.T13, c.P44, c.P5, c.P16, c.T16, c.FN, c.A8};
}

}  // namespace zuv
