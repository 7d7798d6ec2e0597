/*
 * Checks the flow state of a station: static state, area and Mach number found from a stream's
 * flow, total temperature and total pressure, the trip to customer units and back, the check of
 * the design Mach number, and which stations exist under given switches. The tests share station 3
 * of the catalogue, and SetUp must have read the gas properties before a station is filled.
 */
#include <cmath>

#include "common/sample_model.h"
#include "model/ZUV_Engines.h"
#include "support/text.h"

namespace zuv::test {
namespace {

class Stations : public SampleCatalogue {
protected:
    void SetUp() override {
        SampleCatalogue::SetUp();
        ASSERT_EQ(ReadGasProperties(1).error, Error::none);
        cycle.Tamb = T_ref;
        cycle.Pamb = P_ref;
    }

    const Stream inlet{100, T_ref, P_ref, air(0)};
    // A reference into the shared array, so what ClearResults or CheckStations does to the array
    // shows here at once.
    TStation& station = Station[3];
};

TEST_F(Stations, AreaAndMachNumberDetermineEachOther) {
    // Isentropic flow of a perfect gas with gamma 1.4 at Mach 0.5.
    station.FillStationDesign(0.5, 0, inlet);
    // By hand: 288.15 / (1 + 0.2 * 0.5^2) = 274.43 K, and 101325 / 1.05^3.5 = 85419 Pa.
    EXPECT_NEAR(station.Ts, 274.43, 0.05);
    EXPECT_NEAR(station.Ps, 85419, 30);
    EXPECT_NEAR(station.Area, 0.5554, 0.0005);
    EXPECT_NEAR(station.rho * station.V * station.Area, 100, 1e-9);

    const double area = station.Area;
    // The velocity must go but the area must stay, because FillStation finds the Mach number from
    // it.
    ClearResults();
    EXPECT_EQ(station.V, 0);
    station.FillStation(inlet);
    EXPECT_NEAR(station.XM, 0.5, 1e-4);
    // With a Mach number of 0 the given area counts. Twice the area more than halves the Mach
    // number, as the slower flow is also denser.
    station.FillStationDesign(0, 2 * area, inlet);
    EXPECT_NEAR(station.XM, 0.2223, 0.001);
}

TEST_F(Stations, WithoutFlowOrAfterAFaultTheStaticStateIsAtRest) {
    station.Area = 1;
    station.FillStation({0, 500, 3e5, air(0)});
    EXPECT_EQ(station.Ts, 500);
    EXPECT_EQ(station.Ps, 3e5);
    // A flow that is not a number must not spread into the results: the station falls back to the
    // reference state.
    station.FillStation({not_a_number, 500, 3e5, air(0)});
    EXPECT_EQ(station.Ts, T_ref);
    EXPECT_EQ(station.Ps, P_ref);
    EXPECT_EQ(station.V, 0);
}

TEST_F(Stations, ConvertToTheUsersUnitsAndBack) {
    station.FillStationDesign(0.5, 0, inlet);
    const TStation in_SI = station;
    unit_system = {.SI = false, .Rankine = false};
    station.ConvertToCustomerUnits();
    EXPECT_NEAR(station.T, 59, 1e-9);
    EXPECT_NEAR(station.P, 14.696, 1e-3);
    EXPECT_NEAR(station.W, 220.46, 0.01);
    EXPECT_NEAR(station.Area, in_SI.Area * 1550, 0.01);
    EXPECT_NEAR(station.cpT, 0.24, 0.001);

    station.ConvertToSIUnits();
    for (int n = 1; n <= NumberOfStationItems; ++n) {
        // The tolerance is relative to the item, so an item that is zero must come back as exactly
        // zero.
        EXPECT_NEAR(station.GetValue(n), in_SI.GetValue(n), 1e-7 * std::abs(in_SI.GetValue(n))) << station.Names[n];
    }
}

TEST_F(Stations, OnlyANozzleMayBeSupersonic) {
    EXPECT_EQ(station.Names[1], padded("St25_W  Stat25 Mass Flow", 39) + "C");
    station.XMds = 0;
    EXPECT_EQ(station.CheckInput(), Error::none);
    // A design Mach number of 0 is no error: the check replaces it by 0.5.
    EXPECT_EQ(station.XMds, 0.5);
    station.XMds = Station[14].XMds = 1.5;
    EXPECT_EQ(station.CheckInput(), Error::station_mach_above_one);
    EXPECT_EQ(Station[14].CheckInput(), Error::none);
}

TEST_F(Stations, TheSetFollowsTheSwitches) {
    for (const char* key : {"SNozzle ", "SReheat ", "SHPCD   "}) set_switch_value(key, 2);
    CheckStations();
    EXPECT_EQ(catalogue.NumberOfStations, 15);
    EXPECT_TRUE(Station[13].Exists);
    EXPECT_FALSE(Station[13].IsInput);
    EXPECT_EQ(trim(Station[13].comment), "Reheat Selection Switch");
    EXPECT_FALSE(Station[3].IsInput);

    for (const char* key : {"SNozzle ", "SReheat ", "SHPCD   "}) set_switch_value(key, 1);
    CheckStations();
    EXPECT_EQ(catalogue.NumberOfStations, 14);
    EXPECT_FALSE(Station[13].Exists);
    EXPECT_FALSE(Station[15].Exists);
    EXPECT_TRUE(Station[3].IsInput);
}

}  // namespace
}  // namespace zuv::test
