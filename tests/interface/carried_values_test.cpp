// Design values that the formulas carry into the off-design set, as a limiter of an operating point sees them.

#include "interface/off_design_fixture.h"

namespace zuv::test {
namespace {

/// A limiter on a share of a design value carried over, and the result that the share is of.
struct Carried {
    const char* share;
    int slot;  ///< of the share in the off-design set, behind the two carried values
    std::size_t od_place;
    std::size_t ds_place;
};

TEST_F(OffDesign, ALimiterOnACarriedDesignValueHoldsItsShareOfTheMatchedPoint) {
    // Measured flow and thrust make the design iteration aim at composed values 1 and 14. The flow carried from
    // slot 13 is evaluated with the pass of each turn, the thrust from slot 15 once after the last pass. Both must
    // be those of the point that the iteration ends on, not of the model's own engine that it starts from.
    const Carried cases[] = {
        {"share=FN/&FNds", 3, od::FN, ds::FN},
        {"flow=W2/&W2ds", 4, od::W2, ds::W2},
    };
    for (const Carried& carried : cases) {
        SCOPED_TRACE(carried.share);
        restore_model();
        set("DS Composed Values", {{"cp_va13", "&W2ds=W2"}, {"cp_va15", "&FNds=FN"}});
        set("OD Composed Values", {{"cp_val" + std::to_string(carried.slot), carried.share}});
        set("Limiter", {{"Limiter1", 1}, {"Limiter1 setting", 0.8}, {"LimiterIndex1", std::to_string(carried.slot)}});
        ASSERT_EQ(init(), 0);
        const DesignPoint own = design_point();
        ASSERT_EQ(own.status, 0);

        Fifteen measured{};
        measured[od::W2] = 0.95 * own[ds::W2];
        measured[od::FN] = 0.9 * own[ds::FN];
        set_test_data(sample_engine.parameters, measured);
        const DesignPoint matched = design_point();
        ASSERT_EQ(matched.status, 0);
        ASSERT_NEAR(matched[ds::FN] / measured[od::FN], 1, 5e-4);
        ASSERT_NEAR(matched[ds::W2] / measured[od::W2], 1, 5e-4);

        prepare_OD();
        // Up to the design P3 the limiter is reached first.
        const OffDesignPoint limited = off_design_point(101.325, 288.15, 101.325, matched[ds::P3]);
        ASSERT_EQ(limited.status, 0);
        EXPECT_NEAR(limited[carried.od_place] / matched[carried.ds_place], 0.8, 0.002);
    }
}

}  // namespace
}  // namespace zuv::test
