#pragma once

// What compressors and turbines have in common: a map, its scaling and its Reynolds correction.

#include <string>

#include "model/catalogue.h"
#include "thermo/ZUV_GasProp.h"
#include "thermo/ZUV_Mathemat.h"

namespace zuv {

/// Why a map file is refused. A compressor's Reynolds line can also give the position of a bad character in a number.
enum class MapError {
    none = 0,
    no_reynolds_data = 1,
    bad_map_type = 7,
    bad_reference_number = 40,
    too_many_lines = 55,  ///< also too many surge points
    bad_limiting_line_key = 55,
    too_many_betas = 56,  ///< also too many points on a limiting line
    table_sizes_differ = 59,
    speeds_differ = 62,
    line_counts_differ = 63,
    table_missing = 70,
    bad_key_number = 71,
    bad_surge_value = 72,
    too_few_betas = 76,
    bad_reynolds_line_with_comma = 79,
    bad_reynolds_line = 80,
    keyword_missing = 81,
    // 90 to 96 are those of `NumberFault`.
    unreadable = 99,
};

enum class ReynoldsMode { off = 0, rising = 1, falling = 2 };

/// A factor that is linear in the logarithm of the Reynolds number index between two points.
struct ReynoldsLine {
    ReynoldsMode S_RNC = ReynoldsMode::off;  ///< rising: it scales the efficiency; falling: the loss
    double ln_RNI_Low = 0;
    double f_low = 0;
    double ln_RNI_high = 0;
    double f_high = 0;
    double f_wqe = 0;  ///< share of the efficiency factor that also applies to the flow

    /// The factor on the efficiency `eff`. It stays at `f_high` beyond the upper point, and is 1 at level of detail 0.
    double f_eta(double eff, double RNI) const;
};

/// Interpolates or extrapolates `ys` over `xs` linearly; NaN for fewer than two points.
double along_line(double x, int points, const Parameter_Values& xs, const Parameter_Values& ys);

/// Pressure ratios scale by their distance from 1.
constexpr double scaled_ratio(double pqp, double factor) {
    return (pqp - 1) * factor + 1;
}

struct Turbomachine {
    std::string map_name;
    std::string last_map_file_name;
    std::string EngineModelMapName;
    std::string MapTitle;
    bool map_available = false;
    bool map_scaled = false;
    bool rescale = false;
    bool ScaleMap = false;

    int NumberofLines = 0;
    int NumberofBetas = 0;
    map_parameter Speed;
    map_argument MapBeta;
    map_values MassFlow;  ///< corrected
    map_values Efficiency;
    double e_map_max = 0;
    double Map_Ref_Spd = 0;       ///< physical speed at the map's reference point
    double Map_Ref_Corr_Spd = 0;  ///< the map's speed value there
    ReynoldsLine reynolds;

    // The design point: on the map, in the cycle, and the factors that take the one to the other.
    double ds_beta = 0, ds_speed_map = 0;
    double ds_mass_map = 0, ds_eff_map = 0, ds_press_map = 0, ds_f_RN_w = 0;
    double ds_Mass = 0, ds_Eff = 0, ds_Press = 0, RNI_ds = 0;
    double ds_spd = 0;  ///< the divisor that makes the design corrected speed 1
    double ss = 0, sm = 0, se = 0, sp = 0;
    int Stages = 0;

    // The operating point.
    double RNI = 0;
    double f_RN_e = 0, f_RN_w = 0;
    double dEtr = 0;  ///< efficiency change of a transient, points
    MapBand Map_Error = MapBand::inside;
    bool extrapolated = false;

    /// The corrected speed, in the map's units, of the relative speed `XN`. `design_speed` is `ds_spd` off-design.
    double map_speed(double XN, double T, Gas gas, double design_speed) const;

    /// Sets `f_RN_e` and `f_RN_w` for the efficiency `eff` at the Reynolds number index `index`.
    void set_reynolds_factors(const ReynoldsLine& line, double eff, double index);
    /// Sets them at `RNI` and applies them.
    void ReynoldsCorrection(double& eff, double& flow);

    /// Sets the factors that take the map's design point to `ds_Mass`, `eff` and `pqp`, with the Reynolds factors
    /// divided out. False unless all four are finite and positive.
    [[nodiscard]] bool set_scale_factors(double eff, double pqp);

protected:
    /// Flow, efficiency and `third` at speed `s` and beta `b`; NaN while there is no map.
    MapReading read_tables(double s, double b, const map_values& third) const;
    /// Scales speeds, flows and efficiencies.
    void scale_tables();
};

}  // namespace zuv
