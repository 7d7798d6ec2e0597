#pragma once

// The computations behind the generic functions that take more than one call. All in SI units (K, Pa, N, J/kg);
// `g` is the isentropic exponent. A fault on the way gives NaN.

#include "thermo/ZUV_GasProp.h"

namespace zuv::generic {

double SonicVelocity(double t, Gas gas);

/// The throat of a convergent nozzle; `pqp` is the inlet pressure over the ambient one.
StaticState nozzle_throat(double T, double P, double pqp, Gas gas);
double NozzleFg(double W, double T, double P, double pqp, double cd, Gas gas);
double NozzleArea(double W, double T, double P, double pqp, double cd, Gas gas);
double CDNozzleFg(double W, double T, double P, double pqp, double A9q8, double cd, Gas gas);
/// Thrust of an isentropic expansion to ambient pressure.
double CDNozzleIdealFg(double W, double T, double P, double Pamb, Gas gas);

double TqTs(double g, double Mn);
double PqPs(double g, double Mn);
double WqA(double t, double p, double g, double R, double Mn);
double AqAsonic(double g, double Mn);
/// Fg / (A8 Ps0) of an ideal nozzle at pressure ratio `r`.
double FgIdConv(double r, double g);
double FgIdConDi(double r, double g);
/// Total-pressure ratio across a normal shock.
double PqPshock(double g, double Mn);
double ComprEffConstGamma(double t1, double p1, double t2, double p2, double g);
double TurbEffConstGamma(double t1, double p1, double t2, double p2, double g);

StaticState duct_state(double W, double A, double T, double P, Gas gas);
double ReynoldsNo(double t, double p, double v, double l, Gas gas);
/// The still air of the model's atmosphere: standard, cold or hot day.
FlightCondition ambient(double alt);
double WarFromRh(double rh, double t, double p);
double IdealBurnerExitTemp(double tin, double p, double far);
/// A root of a x^2 + b x + c; `sign` is that of the square root.
double QuadEqu(double a, double b, double c, double sign);

}  // namespace zuv::generic
