// Scaling a turbine map, and a turbine at an operating point.

#include <cmath>

#include "cycle/ZUV_turbines.h"
#include "cycle/maps/map_coordinates.h"
#include "model/configuration.h"
#include "thermo/interpolation.h"

namespace zuv {
namespace {

/// Below this pressure ratio the ideal work is too small to be divided by.
constexpr double idling_ratio = 1.001;

// Zero at pressure ratio 1 and negative below it; at 1.001 it is only about 0.00023, so a quotient
// of two such works is very sensitive there.
double relative_ideal_work(double pqp) {
    return 1 - RaiseXtoE(1 / pqp, 0.23);
}

// Serves as a divisor, so a tiny work is pushed out to 1e-6 with its sign kept: -3e-8 becomes
// -1e-6.
double away_from_zero(double work) {
    constexpr double least = 1e-6;
    return std::abs(work) < least ? std::copysign(least, work) : work;
}

/// The efficiency has a pole at pressure ratio 1, so there the ideal and the actual work are extrapolated instead.
double idling_efficiency(const TTurbine& turbine, const PressureRange& range, double XNR, double beta) {
    // Two map points, at pressure ratio 1.001 and one beta step above it, fix straight lines for
    // both works, which stay finite through ratio 1 where their quotient does not.
    const double beta1 = range.beta_at(idling_ratio);
    const double beta2 = beta1 + 1.0 / turbine.NumberofBetas;
    const double his1 = relative_ideal_work(idling_ratio);
    const double his2 = relative_ideal_work(range.ratio_at(beta2));
    const double heff1 = his1 * turbine.Read_the_map(XNR, beta1).eff;
    const double heff2 = his2 * turbine.Read_the_map(XNR, beta2).eff;

    const double t = fraction(beta, beta1, beta2);
    const double heff = between(heff1, heff2, t);
    const double his = between(his1, his2, t);
    // At or below ratio 1 the quotient is turned over, as in OffDesign. This reads the member pqp,
    // so the caller must have set it first.
    return turbine.pqp <= 1 ? his / away_from_zero(heff) : heff / away_from_zero(his);
}

}  // namespace

// Needs ss and sp from set_scale_factors. The limit lines take the same speed factor as the
// tables, or PressureLimits would no longer match the scaled speeds. Everything is scaled in
// place, so a second call would scale it twice.
void TTurbine::Scale_Map() {
    scale_tables();
    for (int n = 1; n <= LimitPoints; ++n) {
        LowSpeed[n] *= ss;
        HighSpeed[n] *= ss;
        LowPress[n] = scaled_ratio(LowPress[n], sp);
        HighPress[n] = scaled_ratio(HighPress[n], sp);
    }
}

TurbinePoint TTurbine::Read_the_map(double s, double b) const {
    // Without an angle table the efficiency table fills the third place, and its reading is
    // dropped for NotFound.
    const MapReading reading = read_tables(s, b, angle_available ? ExitAngle : Efficiency);
    return {
        .wr = reading.y1, .eff = reading.y2, .ang = angle_available ? reading.y3 : NotFound, .error = reading.error};
}

PressureRange TTurbine::PressureLimits(double spd) const {
    return {.pqpl = along_line(spd, LimitPoints, LowSpeed, LowPress),
            .pqph = along_line(spd, LimitPoints, HighSpeed, HighPress)};
}

double TTurbine::MapSpecWork(double PqP, double efficiency) const {
    // The floor of 0.001 keeps a zero or negative pressure ratio out of the division.
    return efficiency * ds_cp * (1 - RaiseXtoE(1 / at_least(PqP, 0.001), (ds_gam - 1) / ds_gam));
}

double TTurbine::OffDesign(const TurbineDuty& duty, double& beta) {
    const double XNR = map_speed(duty.XN, duty.T_in, duty.gas, ds_spd);
    const PressureRange range = PressureLimits(XNR);
    // In this mode the measured pressure ratio gives beta, which goes back to the caller;
    // otherwise the caller's beta gives the pressure ratio.
    if (mode.An_Syn) {
        pqp = duty.p_in_mea / duty.p_out_mea;
        beta = range.beta_at(pqp);
    } else {
        pqp = range.ratio_at(beta);
    }

    const MapReading reading = read_tables(XNR, beta, angle_available ? ExitAngle : Efficiency);
    wr = reading.y1;
    eff = pqp < 1 ? 1 / reading.y2 : reading.y2;  // Below 1 the turbine compresses.
    ang = reading.y3;
    extrapolated = reading.extrapolated;
    Map_Error = reading.error;
    if (beta < 0 && pqp < idling_ratio) eff = idling_efficiency(*this, range, XNR, beta);
    // Published before the factors and corrections below, so the point shows the plain map
    // reading.
    publish_turbine_point(duty.TurbineNumber, wr, pqp, XNR, MapSpecWork(pqp, eff));

    if ((!mode.An_Syn && mode.ApplyAnSynFactors) || mode.Test_Correction) {
        wr *= duty.fAnSynW;
        eff *= duty.fAnSynE;
    }
    ReynoldsCorrection(eff, wr);
    // d_e adds efficiency points while d_w is a percentage of the flow: 1 turns an efficiency of
    // 0.90 into 0.91, but a flow of 50 into 50.5.
    eff += (duty.d_e + (mode.Transient ? dEtr : 0)) / 100;
    wr *= 1 + duty.d_w / 100;
    return XNR;
}

}  // namespace zuv
