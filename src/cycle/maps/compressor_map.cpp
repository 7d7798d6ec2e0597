// Scaling a compressor map, and reading points and surge margins from it.

#include "cycle/ZUV_Compressors.h"

namespace zuv {

// Fits the map tables in place, either with the scale factors or by the flow unit alone, and
// interpolates points from them. Readings come out uncorrected, so Reynolds and geometry factors
// go on afterwards, and both surge margins expect a point that already carries them. Reading an
// operating point also leaves its error state in the object, which a plain reading does not touch.
void TCompr::Scale_map() {
    scale_tables();
    for (auto& line : PressureRatio.first(NumberofLines)) {
        for (double& pqp : line.first(NumberofBetas)) pqp = scaled_ratio(pqp, sp);
    }
    for (double& flow : SurgeMass.first(SurgePoints)) flow *= sm;
    for (double& pqp : SurgePress.first(SurgePoints)) pqp = scaled_ratio(pqp, sp);
}

void TCompr::AdaptFlowUnits() {
    if (fUnit == 0) return;
    for (auto& line : MassFlow.first(NumberofLines)) {
        for (double& flow : line.first(NumberofBetas)) flow /= fUnit;
    }
    for (double& flow : SurgeMass.first(SurgePoints)) flow /= fUnit;
}

CompressorPoint TCompr::read_from_map(double s, double b) const {
    const MapReading reading = read_tables(s, b, PressureRatio);
    return {.WRstd = reading.y1, .eff = reading.y2, .pqp = reading.y3};
}

CompressorPoint TCompr::read_operating_point(double s, double b) {
    const MapReading reading = read_tables(s, b, PressureRatio);
    extrapolated = reading.extrapolated;
    Map_Error = reading.error;
    return {.WRstd = reading.y1, .eff = reading.y2, .pqp = reading.y3};
}

// Interpolation is linear in the values interpolated, so the factors of a corrected map can go on the result.

double TCompr::surge_margin(const CompressorPoint& point, const GeometryFactors& geometry) const {
    // The surge line is uncorrected, so the flow is first freed of its factors: 98 with f_RN_w
    // 0.98 and fVGw 1 is looked up at 100.
    const double mass_map = point.WRstd / (f_RN_w * geometry.fVGw);
    const double pqpSurge = scaled_ratio(along_line(mass_map, SurgePoints, SurgeMass, SurgePress), geometry.fVGp);
    // Surge at 6 above a point at 5 gives (6 - 5) / (5 - 1) * 100 = 25.
    return (pqpSurge - point.pqp) / (point.pqp - 1) * 100;
}

double TCompr::surge_margin_const_Speed(double s, const CompressorPoint& point, const GeometryFactors& geometry) const {
    const CompressorPoint surge = read_from_map(s, along_line(s, NumberofLines, Speed, SurgeBeta));
    const double wSurge = surge.WRstd * geometry.fVGw * f_RN_w;
    const double pqpSurge = scaled_ratio(surge.pqp, geometry.fVGp);
    return (pqpSurge * point.WRstd / (wSurge * point.pqp) - 1) * 100;
}

}  // namespace zuv
