#pragma once

#include "cycle/turbomachine.h"
#include "model/ZUV_Stations.h"

namespace zuv {

/// What the cycle knows of a turbine when it reads its map.
struct TurbineDuty {
    int TurbineNumber;  ///< 1 HPT, 2 IPT, 3 LPT
    double XN;          ///< relative speed
    double T_in;
    Gas gas;
    double p_in_mea, p_out_mea;  ///< analysis by synthesis takes the pressure ratio from these
    double d_e, d_w;             ///< efficiency and flow capacity changes, points and percent
    double fAnSynW, fAnSynE;
};

struct TurbinePoint {
    double wr;  ///< corrected inlet flow
    double eff;
    double ang;  ///< exit angle; `NotFound` when the map has none
    MapBand error;
};

/// The pressure ratios of a turbine's limiting lines at one speed.
struct PressureRange {
    double pqpl;
    double pqph;

    double ratio_at(double beta) const { return pqpl + beta * (pqph - pqpl); }
    double beta_at(double pqp) const { return (pqp - pqpl) / (pqph - pqpl); }
};

/// A turbine map has no pressure ratio table: the ratio is linear in beta between two limiting lines.
class TTurbine : public Turbomachine {
public:
    map_values ExitAngle;
    bool angle_available = false;
    int LimitPoints = 0;                    ///< of each limiting line
    Parameter_Values LowSpeed, LowPress;    ///< the line of beta 0
    Parameter_Values HighSpeed, HighPress;  ///< and of beta 1
    double ds_ang = 0;
    double ds_cp = 0, ds_gam = 0;

    /// Corrected flow, efficiency, pressure ratio and exit angle of the operating point.
    double wr = 0, eff = 0, pqp = 0, ang = 0;

    /// Cooling air of the first two vane rows and rotors, and the equivalent of a single stage.
    double WClN1 = 0, WClR1 = 0, WClN2 = 0, WClR2 = 0;
    double WClNeq = 0, WClReq = 0;

    /// Finds and reads the file `map_name`, which becomes the path found. A failure leaves no map.
    [[nodiscard]] MapError ReadMapFromFile();
    /// Applies `ss`, `sm`, `se` and `sp` to the tables and the limiting lines.
    void Scale_Map();

    TurbinePoint Read_the_map(double s, double b) const;
    PressureRange PressureLimits(double spd) const;
    /// Specific work over inlet temperature, J/(kg K), with the gas properties of the design point.
    double MapSpecWork(double PqP, double efficiency) const;

    /// Reads the operating point from the map and gives the corrected speed. Only analysis by synthesis changes `beta`.
    double OffDesign(const TurbineDuty& duty, double& beta);

    /// Power, W, that brings `Wcl` to the blade speed at diameter `dia`.
    static double CoolingAirPumping(double Wcl, double Rpm, double dia);
    /// Shaft and pumping power over the ideal power of the gas and both cooling streams expanding to `P45`.
    static double CooledEfficiency(double PWSD, double PWPump, const Stream& gas, double P45, const Stream& cooling1,
                                   const Stream& cooling2);
    void EquivalentCoolingAir();
};

inline TTurbine HPT;
inline TTurbine IPT;
inline TTurbine LPT;

}  // namespace zuv
