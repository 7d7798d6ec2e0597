// Main burner and reheat: the fuel that a temperature takes, and the efficiency at a loading.

#include <cmath>
#include <limits>
#include <optional>

#include "thermo/ZUV_GasProp.h"
#include "thermo/gas_tables.h"
#include "thermo/root_finder.h"

namespace zuv {
namespace {

constexpr double T_always_reachable = 2000;  // below it nobody looks for the peak temperature
constexpr double eps = 1e-6;
constexpr int max_scan_steps = 400;  // ends a scan of the fuel-air ratio in tables that never turn

/// Air colder than `coldest` takes the straight line through the tables' exit temperatures from there and from `next`.
struct TableExtension {
    double coldest = -std::numeric_limits<double>::infinity();
    double next = 0;
};

/// A burner with everything given but the fuel-air ratio.
class Burner {
public:
    Burner(const Fuel& fuel, double Tin, double P, double war, const Injection& injection,
           TableExtension extension = {})
        : fuel_(fuel), Tin_(Tin), P_(P), war_(war), injection_(injection), extension_(extension) {
        if (injection.SFR > 0 && injection.TSteamB > 0)
            injection_.TSteamB = at_least(injection.TSteamB, TEvaporation(P));
    }

    double exit_temperature(double far) const { return exit_temperature(far, injection_.SFR * far * (1 + war_)); }

    /// `sar` kg of steam per kg of air warm the inlet by as much as they are hotter than the steam of the tables.
    double exit_temperature(double far, double sar) const {
        const double TsteamRef = gas_tables.TSteamTab == 0 ? Tin_ : gas_tables.TSteamTab;
        const double tin = Tin_ + TempIncrSteamInjection(TsteamRef, air(war_), P_, injection_.TSteamB, sar);
        const auto from_table = [&](double t) {
            return IdealTemperature(fuel_, t, war_, injection_.SFR, injection_.WFR, far, P_);
        };
        if (!(tin < extension_.coldest)) return from_table(tin);
        const double at_coldest = from_table(extension_.coldest);
        return at_coldest + (tin - extension_.coldest) * (from_table(extension_.next) - at_coldest) /
                                (extension_.next - extension_.coldest);
    }

private:
    const Fuel& fuel_;
    double Tin_;
    double P_;
    double war_;
    Injection injection_;
    TableExtension extension_;
};

struct FlamePoint {
    double far;
    double T;
};

struct Peak {
    FlamePoint top;
    Parabola fit;  ///< of the temperature around it

    bool fitted() const { return fit.a < 0; }
};

/// Steps past the highest exit temperature, back over it in finer steps, and lays a parabola through it.
Peak MaxTemp(const Burner& burner, double SFR) {
    const auto at = [&](double far) { return FlamePoint{.far = far, .T = burner.exit_temperature(far, SFR * far)}; };

    FlamePoint rich = at(gas_tables.farsto - 0.02);
    for (int step = 0; step < max_scan_steps; ++step) {
        const double previous = rich.T;
        rich = at(rich.far + 0.005);
        if (!(rich.T >= previous) || rich.far > 1.3 * gas_tables.farsto) break;
    }
    FlamePoint top = rich;
    FlamePoint lean = rich;
    for (int step = 0; step < max_scan_steps; ++step) {
        const double previous = lean.T;
        lean = at(lean.far - 0.001);
        if (lean.T > top.T) top = lean;
        if ((lean.T < previous && lean.T < top.T - 10) || lean.far < 0.001 || std::isnan(lean.T)) break;
    }
    Peak peak{.top = top, .fit = parabel_coeff(rich.far, rich.T, top.far, top.T, lean.far, lean.T)};
    if (peak.fitted()) peak.top = at(peak.fit.vertex());
    return peak;
}

/// Close to the peak the temperature is too flat for a search, and beyond it there is no solution.
std::optional<Combustion> near_peak(const Peak& peak, double Tout, bool Design) {
    const double Tmax = peak.top.T;
    if (Tout > Tmax) {
        // A tenth of the excess remains, so that an outer iteration still feels a slope.
        return Combustion{.Tout = Tmax + 0.1 * (Tout - Tmax),
                          .FuelGasRatio = peak.top.far,
                          .error = Design ? Error::t4_not_achievable : Error::none};
    }
    if (!(Tout > Tmax - 10 && peak.fitted())) return std::nullopt;
    const double vertex = peak.fit.vertex();
    const double lean_root = vertex - std::sqrt(std::abs(square(vertex) - (peak.fit.c - Tout) / peak.fit.a));
    return Combustion{.Tout = Tout, .FuelGasRatio = lean_root, .error = Error::none};
}

struct FarRange {
    double lower;
    double upper;
    bool holds_solution = true;
};

/// With steam the temperature peaks early, so the solution is enclosed from the lean side.
FarRange scan_with_steam(const Burner& burner, double Tout) {
    constexpr double far_step = 0.0025;
    double far = 1e-5;
    double T = burner.exit_temperature(far);
    bool reached = false;
    for (int step = 0; step < max_scan_steps && !reached; ++step) {
        const double previous = T;
        far += far_step;
        T = burner.exit_temperature(far);
        if (T < previous) break;
        reached = !(T <= Tout);
    }
    return {.lower = far - far_step, .upper = far, .holds_solution = reached};
}

}  // namespace

double EKW(double FHV, double t) {
    return FHV + 416127 + 67080 -
           t * polynomial(t, {2.3271075e-20, -2.7110868e-16, 1.3457137e-12, -3.6939336e-09, 6.0811655e-06,
                              -0.0062231363, 4.6061438, 278.2402});
}

double TempIncrSteamInjection(double T1, Gas gas, double p, double TSteam, double sar) {
    if (sar == 0 || TSteam == 0) return 0;
    double t2 = T1;
    for (int pass = 0; pass < 20; ++pass) {
        const double of_steam = sar * CPDrySteam((TSteam + t2) / 2, p);
        const double of_gas = (1 + gas.war + gas.far) * cpg((T1 + t2) / 2, gas);
        const double mixed = (of_steam * TSteam + of_gas * T1) / (of_steam + of_gas);
        if (std::abs(t2 / mixed - 1) < eps) break;
        t2 = mixed;
    }
    return t2 - T1;
}

namespace {

Combustion burn(const Burner& burner, const Fuel& fuel, double Tin, const Injection& injection, bool Design,
                const BurnerDemand& demand) {
    if (demand.far_given) {
        const double far = demand.FuelGasRatio;
        return {.Tout = burner.exit_temperature(far), .FuelGasRatio = far, .error = Error::none};
    }
    const double Tout = demand.Tout;
    if (Tout < Tin) return {.Tout = Tout, .FuelGasRatio = 1e-20, .error = Error::none};

    FlamePoint ceiling{.far = 0.9 * gas_tables.farsto, .T = T_always_reachable};
    if (Tout >= T_always_reachable) {
        const Peak peak = MaxTemp(burner, injection.SFR);
        if (const std::optional<Combustion> result = near_peak(peak, Tout, Design)) return *result;
        ceiling = peak.top;
    }
    const FarRange range = injection.SFR > 0 ? scan_with_steam(burner, Tout) : FarRange{0, ceiling.far};
    if (!range.holds_solution) {
        return {.Tout = Tout,
                .FuelGasRatio = (range.lower + range.upper) / 2,
                .error = Error::burner_temperature_not_achievable};
    }

    const double estimate = (hg(Tout, {}) - hg(Tin, {})) / EKW(fuel.FHV, Tout);
    const Root root = find_root({.name = "FuelGasRatio",
                                 .lower = range.lower,
                                 .upper = range.upper,
                                 .start = estimate,
                                 .step = 0.001,
                                 .eps = eps},
                                [&](double far) { return (Tout - burner.exit_temperature(far)) / ceiling.T; });
    return {.Tout = Tout, .FuelGasRatio = root.x, .error = root.found() ? Error::none : Error::burner_search_failed};
}

}  // namespace

Combustion CombustionChamber(const Fuel& fuel, double Tin, double P, double war, const Injection& injection,
                             bool Design, const BurnerDemand& demand) {
    return burn(Burner(fuel, Tin, P, war, injection), fuel, Tin, injection, Design, demand);
}

Combustion AfterBurner(const Fuel& fuel, double Tin, Gas inlet, double P, const Injection& injection, bool Design,
                       const BurnerDemand& demand) {
    const auto burnt_from = [&](double t) { return IdealTemperature(fuel, t, inlet.war, 0, 0, inlet.far, P); };
    // The tables start from air, so all the fuel is burnt at once in air that the first burner would bring to Tin.
    // Where that air would be colder than the tables begin, they go on in a straight line: the equivalent
    // temperature then carries the enthalpy that the gas lacks against their coldest air.
    const Axis<MaxTins>& tables = gas_tables.dry.plain.tin;
    TableExtension extension;
    double Tineq = 0;
    if (tables.count >= 2 && burnt_from(tables.values[1]) > Tin) {
        extension = {.coldest = tables.values[1], .next = tables.values[2]};
        const double at_coldest = burnt_from(extension.coldest);
        const double rise_per_kelvin = (burnt_from(extension.next) - at_coldest) / (extension.next - extension.coldest);
        Tineq = extension.coldest - (at_coldest - Tin) / rise_per_kelvin;
    } else {
        Tineq =
            find_root(
                {.name = "Tineq", .lower = 0, .upper = Tin, .start = Tin - 30000 * inlet.far, .step = 10, .eps = eps},
                [&](double t) { return (Tin - burnt_from(t)) / 2000; })
                .x;
    }

    Combustion result =
        burn(Burner(fuel, Tineq, P, inlet.war, injection, extension), fuel, Tineq, injection, Design, demand);
    if (result.error == Error::t4_not_achievable) result.error = Error::t7_not_achievable;
    return result;
}

BurnerLoading BurnerEfficiency(bool Design, double W3, double P3, double T3, double e34C, double Omegads,
                               double e34ds) {
    constexpr double e34min = 0.75;
    const double Omega = W3 / (RaiseXtoE(P3 / bar, 1.8) * std::exp(T3 / 300));
    if (Design) Omegads = Omega;
    const double loading = at_least(Omega / Omegads, 0.01);

    const auto power_law = [&](double x) { return 1 - RaiseXtoE(x, e34C) * (1 - e34ds); };
    double e34 = power_law(loading);
    if (e34 < e34min && e34C != 0) {
        // From the loading x0 on the efficiency falls along a straight line, and from twice that it levels off.
        const double x0 = RaiseXtoE((1 - e34min) / (1 - e34ds), 1 / e34C);
        const double de34 = e34min - power_law(2 * x0);
        const double excess = (loading - x0) / x0;
        e34 = excess < 1 ? e34min - de34 * excess : e34min - de34 - (1 - RaiseXtoE(excess, -0.5)) * de34;
    }
    return {.Omegads = Omegads, .Omega = loading, .e34 = e34};
}

}  // namespace zuv
