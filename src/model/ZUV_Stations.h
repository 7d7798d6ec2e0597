#pragma once

// The numbered planes of the gas path. Between passes a station holds the user's units, during a pass SI.

#include <string>
#include <string_view>

#include "support/array1.h"
#include "thermo/ZUV_GasProp.h"

namespace zuv {

inline constexpr int MaxNumberOfStations = 21;
inline constexpr int NumberOfStationItems = 22;
inline constexpr int NumberOfInputItems = 2;

/// A flow and its total state.
struct Stream {
    double W;
    double T;
    double P;
    Gas gas;
};

class TStation {
public:
    Array1<std::string, NumberOfStationItems> Names;
    Array1<char, NumberOfStationItems> UnitCode;
    Array1<std::string, NumberOfInputItems> InputNames;
    std::string ShortName;  ///< "St25"
    std::string LongName;
    std::string StandardLongName;
    std::string LongNameConditionFullfilled;
    std::string ConditionSwitchName;
    std::string comment;
    int Condition = 0;
    int ConditionType = 0;  ///< 0 none, 1 the switch equals `Condition`, 2 it is greater
    bool Exists = false;
    bool IsInput = false;

    double W = 0, T = 0, Ts = 0, P = 0, Ps = 0, V = 0, Area = 0, XM = 0, rho = 0;
    double cpT = 0, cpTs = 0, hT = 0, hTs = 0, eft = 0, efts = 0;  ///< cp, h and phi at T and at Ts
    double exgy = 0, R = 0, far = 0, war = 0;
    double ri = 0, ro = 0, xpos = 0;

    double XMds = 0;  ///< design Mach number; 0 when the area is given
    double XMdsDefault = 0;
    double AreaDs = 0;

    /// Builds the catalogue names from `ShortName`.
    void Initialize();
    void Clear();
    /// As `Clear`, but the area stays.
    void ClearOffDesign();

    /// Property 1 to 22 and design input 1 or 2.
    double& property(int n);
    double& design_input(int n);
    double GetValue(int n) const;
    void SetValue(double x, int n);
    double GetInputValue(int n) const;
    double GetInputValueForName(std::string_view name) const;

    /// Gives a station without design inputs Mach 0.5, and refuses a supersonic one outside the nozzle.
    [[nodiscard]] Error CheckInput();

    /// The static state follows from `Area`.
    void FillStation(const Stream& stream);
    /// The area follows from the Mach number.
    void CalculateArea(double XM_ds, const Stream& stream);
    /// By the Mach number if it is above 0, else by the area.
    void FillStationDesign(double XM_ds, double Area_Ds, const Stream& stream);
    /// Nozzle throat and exit, whose static states the nozzle has found.
    void FillStation8(const Stream& stream, const StaticState& throat);
    void FillStation9(const Stream& stream, double A9, const StaticState& exit);

    void ConvertToCustomerUnits();
    void ConvertToSIUnits();

private:
    void StoreGasProperties();
};

inline Array1<TStation, MaxNumberOfStations> Station;

/// Marks the design inputs of the station with that short name as not the user's, and says why.
void SetIsInput(std::string_view name, std::string_view comment);

}  // namespace zuv
