// The exports for compressors, turbines and their bleeds.

#include "entholib/boundary.h"

using namespace zuv::entholib;

namespace {

// Hands the results of a process to the caller's variables. An export passes nullptr in the place
// of a quantity that it takes as input and has no output parameter for. The pointers share one
// type, so the compiler would not notice two of them swapped.
void put_process(const zuv::Process& process, double* t2, double* pqp, double* dh, double* e_is, double* e_pol) {
    put(t2, process.t2);
    put(pqp, process.pqp);
    put(dh, process.dh);
    put(e_is, process.e_is);
    put(e_pol, process.e_pol);
}

}  // namespace

void ENTHOLIB_CALL compression(EntholibFlag polytropic, double t1, double fuel_air, double war, double pqp, double eta,
                               double* t2, double* dh, double* e_is, double* e_pol) {
    barrier([&] {
        // The pressure ratio is given and `dh` is a result, so nullptr stands in the place of
        // `pqp`.
        put_process(zuv::compression(polytropic != 0, t1, {fuel_air, war}, pqp, eta), t2, nullptr, dh, e_is, e_pol);
    });
}

void ENTHOLIB_CALL expansion(EntholibFlag polytropic, double t1, double fuel_air, double war, double dh, double eta,
                             double* t2, double* pqp, double* e_is, double* e_pol) {
    barrier([&] {
        // The reverse of `compression`: `dh` is given and `pqp` is worked out, so nullptr moves
        // one place on.
        put_process(zuv::expansion(polytropic != 0, t1, {fuel_air, war}, dh, eta), t2, pqp, nullptr, e_is, e_pol);
    });
}

void ENTHOLIB_CALL power_turbine(EntholibFlag polytropic, double t1, double fuel_air, double war, double pqp,
                                 double eta, double* t2, double* dh, double* e_is, double* e_pol) {
    barrier([&] {
        // Takes `pqp` and returns `dh`, so its outputs line up with those of `compression` and not
        // with those of `expansion`.
        put_process(zuv::power_turbine(polytropic != 0, t1, {fuel_air, war}, pqp, eta), t2, nullptr, dh, e_is, e_pol);
    });
}

void ENTHOLIB_CALL CompressorAnalysis(double t1, double t2, double p1, double p2, double war, double* pqp, double* dh,
                                      double* e_is, double* e_pol) {
    // Both temperatures are inputs, so `t2` has no output here, while `pqp` and `dh` are both
    // results. The gas is given by `war` alone.
    barrier([&] { put_process(zuv::CompressorAnalysis(t1, t2, p1, p2, war), nullptr, pqp, dh, e_is, e_pol); });
}

void ENTHOLIB_CALL TurbineAnalysis(double t1, double t2, double p1, double p2, double fuel_air, double war, double* pqp,
                                   double* dh, double* e_is, double* e_pol) {
    // Differs from `CompressorAnalysis` in passing the fuel-air ratio too, paired with `war` in
    // that order.
    barrier([&] { put_process(zuv::TurbineAnalysis(t1, t2, p1, p2, {fuel_air, war}), nullptr, pqp, dh, e_is, e_pol); });
}

void ENTHOLIB_CALL DeltaComprEffHqTconst(double t1, double fuel_air, double war, double dePercent, double* eta,
                                         double* pqp) {
    barrier([&] {
        // `eta` and `pqp` are input and output at once: the caller must fill them beforehand and
        // finds the changed values in them afterwards.
        const auto changed = zuv::DeltaComprEffHqTconst(t1, {fuel_air, war}, dePercent, get(eta), get(pqp));
        put(eta, changed.eta);
        put(pqp, changed.pqp);
    });
}

void ENTHOLIB_CALL WetCompression(double T1, double P1, double warg1, double warl1, double P2, double epol,
                                  double dwarlqt, double* T2, double* dh, double* warg2, double* warl2,
                                  double* PWqH2ol) {
    barrier([&] {
        // The inputs arrive by value and the results are complete before the first `put`, so a
        // caller may use one variable for `T1` and `T2`.
        const auto wet = zuv::WetCompression(T1, P1, warg1, warl1, P2, epol, dwarlqt);
        put(T2, wet.T2);
        put(dh, wet.dh);
        put(warg2, wet.warg2);
        put(warl2, wet.warl2);
        put(PWqH2ol, wet.PWqH2ol);
    });
}

void ENTHOLIB_CALL BleedTandP(double T1, double P1, double war, double dh, double e, double* TBld, double* PBld) {
    barrier([&] {
        const auto bleed = zuv::BleedTandP(T1, P1, war, dh, e);
        put(TBld, bleed.TBld);
        put(PBld, bleed.PBld);
    });
}

void ENTHOLIB_CALL MixCoolingAir(double W1, double far1, double war1, double Wcl, double farc, double warc, double* W2,
                                 double* far2, double* war2) {
    barrier([&] {
        // Each stream is a flow followed by its gas, and the mixture comes back in the same shape.
        const auto mixed = zuv::MixCoolingAir({W1, {far1, war1}}, {Wcl, {farc, warc}});
        put(W2, mixed.W);
        put(far2, mixed.gas.far);
        put(war2, mixed.gas.war);
    });
}

double ENTHOLIB_CALL BleedRecirculationError(uint8_t FromCompressor, uint8_t ToStation, double T1, double W2A,
                                             double H2, double war2, double war21, double W22A, double H22,
                                             double war22, double W25A, double H25, double war25, double W_reci,
                                             double DH_Reci) {
    return barrier([&] {
        // The values fill the argument's fields by position, so their order here must follow that
        // of the fields.
        return zuv::BleedRecirculationError(
            {FromCompressor, ToStation, T1, W2A, H2, war2, war21, W22A, H22, war22, W25A, H25, war25, W_reci, DH_Reci});
    });
}
