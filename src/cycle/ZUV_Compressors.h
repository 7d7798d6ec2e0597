#pragma once

#include "cycle/turbomachine.h"

namespace zuv {

struct CompressorPoint {
    double WRstd;  ///< corrected inlet flow
    double eff;
    double pqp;
};

/// Variable geometry multiplies flow, efficiency and pressure rise by these.
struct GeometryFactors {
    double fVGw = 1;
    double fVGe = 1;
    double fVGp = 1;
};

class TCompr : public Turbomachine {
public:
    map_values PressureRatio;
    int SurgePoints = 0;
    Parameter_Values SurgeMass, SurgePress;
    Parameter_Values SurgeBeta;  ///< where each speed line meets the surge line
    double fUnit = 0;            ///< flow unit of a map that is not scaled
    double ds_surge_margin = 0;

    double beta = 0;
    double b_d = 0;              ///< beta of the distorted sector
    double ZXN = 0;              ///< relative speed, as the solver varies it
    double XN_STD = 1;           ///< corrected speed in the map's units
    double S_M = 0;              ///< surge margin at constant flow, percent
    double S_M_N = 0;            ///< and at constant speed
    double dFtr = 0, dSmtr = 0;  ///< flow and surge margin changes of a transient

    // The efficiency correlation.
    double LossFactor = 0;
    double XMex = 0;   ///< exit Mach number
    double RhqRt = 0;  ///< exit hub-tip ratio
    double T_c = 0;    ///< tip clearance, m
    double d_ec = 0;   ///< efficiency lost per relative clearance
    double deClr = 0;  ///< efficiency lost by the clearance

    // The inlet annulus.
    double u_t = 0;   ///< tip speed
    double rri = 0;   ///< hub-tip ratio
    double XM_i = 0;  ///< axial Mach number
    double d_h = 0, d_t = 0, AInlet = 0;
    double XM_u = 0, XMr_t = 0;  ///< circumferential and relative Mach number at the tip
    double WqA = 0;              ///< corrected flow per area

    /// Finds and reads the file `map_name`, which becomes the path found. A failure leaves no map.
    [[nodiscard]] MapError read_compr_map_from_File();
    /// Applies `ss`, `sm`, `se` and `sp` to the tables and the surge line.
    void Scale_map();
    /// Divides all flows by `fUnit`, unless that is 0.
    void AdaptFlowUnits();

    /// The map's values at speed `s` and beta `b`.
    CompressorPoint read_from_map(double s, double b) const;
    /// The same for the operating point: it also sets `extrapolated` and `Map_Error`.
    CompressorPoint read_operating_point(double s, double b);

    // Surge margins, percent. The surge line moves with `f_RN_w` and the variable geometry.
    /// At constant flow: (surge pqp - pqp) / (pqp - 1).
    double surge_margin(const CompressorPoint& point, const GeometryFactors& geometry) const;
    /// On the speed line `s`: by how much pqp / WRstd is greater at surge.
    double surge_margin_const_Speed(double s, const CompressorPoint& point, const GeometryFactors& geometry) const;

    /// The isentropic efficiency that the correlation gives for `Stages` stages and the corrected flow `WRstd`.
    double CompressorEfficiency(double T1, double P1, double war, double pqp, double WRstd);
};

inline TCompr LPC;  ///< fan
inline TCompr IPC;  ///< booster, or inner part of the fan
inline TCompr HPA;  ///< axial front of an axial-radial HP compressor
inline TCompr HPC;
inline TCompr LDC;  ///< load compressor

}  // namespace zuv
