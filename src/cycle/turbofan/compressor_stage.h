#pragma once

// One compression of the turbofan, with or without liquid water.

#include "thermo/ZUV_GasProp.h"

namespace zuv {

/// Air that may carry liquid water.
struct MoistAir {
    double T;
    double P;
    double war;
    double warl;
};

struct Compressed {
    MoistAir exit;
    double pqp;
    double dh;
    double e_is;  ///< both efficiencies are those of the dry compression
    double e_pol;
    double PWqH2Ol = 0;
};

/// `dwarlqt` is the water that evaporates per kelvin of temperature rise.
inline Compressed compress(const MoistAir& in, bool polytropic, double pqp, double eta, double dwarlqt) {
    const Process dry = compression(polytropic, in.T, air(in.war), pqp, eta);
    const double P = in.P * pqp;
    if (!(in.warl > 0)) return {{dry.t2, P, in.war, 0}, pqp, dry.dh, dry.e_is, dry.e_pol};

    const WetProcess wet = WetCompression(in.T, in.P, in.war, in.warl, P, dry.e_pol, dwarlqt);
    return {{wet.T2, P, wet.warg2, wet.warl2}, pqp, wet.dh, dry.e_is, dry.e_pol, wet.PWqH2ol};
}

/// The compression that ends in a measured state.
inline Compressed compress_to(const MoistAir& in, double T_measured, double P_measured) {
    const Process found = CompressorAnalysis(in.T, T_measured, in.P, P_measured, in.war);
    return {{T_measured, P_measured, in.war, in.warl}, found.pqp, found.dh, found.e_is, found.e_pol};
}

}  // namespace zuv
