#pragma once

// The walk through the catalogue that every look-up by name takes, and the tests that they match names with.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/ZUV_Stations.h"
#include "model/catalogue.h"
#include "support/text.h"

namespace zuv {

/// `Pos(s, name)` where that is the key's columns or the first of the text; otherwise 0.
constexpr int leading_position(std::string_view s, std::string_view name) {
    if (s.empty() || s.size() > name.size()) return 0;
    const std::size_t last = std::min<std::size_t>(short_name_length, name.size() - s.size());
    for (std::size_t i = 0; i <= last; ++i) {
        if (name[i] == s.front() && name.substr(i, s.size()) == s) return static_cast<int>(i) + 1;
    }
    return 0;
}

/// `text` with decimal points for its decimal commas. Only a text that has a comma is copied, into `room`.
inline std::string_view with_decimal_points(std::string_view text, std::string& room) {
    if (text.find(',') == std::string_view::npos) return text;
    room = text;
    AdjustDecimalSeparatorAnsi(room);
    return room;
}

/// `equal_names` for one name that is compared with many. The name must outlive it.
class NameMatch {
public:
    explicit NameMatch(std::string_view name) : name_(name), bare_(without_remark(name)) {}

    bool operator()(std::string_view other) const {
        if (stands_in(name_, other)) return true;
        // Unless it begins with a blank, `other` keeps its columns when it loses its remark.
        const bool may_match = column(other, 1) <= ' ' || shares_initial(bare_, other);
        return may_match && stands_in(bare_, without_remark(other));
    }

private:
    static std::string_view without_remark(std::string_view name) {
        name = name.substr(0, name.find('['));
        return name.size() > short_name_length ? trim(name) : name;
    }
    static bool shares_initial(std::string_view s, std::string_view name) {
        return name.starts_with(column(s, 1)) || column(name, text_column) == column(s, 1);
    }
    static bool stands_in(std::string_view s, std::string_view name) {
        const int position = shares_initial(s, name) ? leading_position(s, name) : 0;
        return position == 1 || position == text_column;
    }

    std::string_view name_;
    std::string_view bare_;
};

/// The parts of the catalogue. Those of the options hold what belongs to each switch's present position.
enum class Domain {
    none,
    basic_inputs,
    off_design_inputs,
    option_inputs,
    switches_and_inputs,  ///< each switch, followed by its inputs
    station_inputs,
    map_references,
    ordinary_outputs,  ///< the basic outputs before the composed values
    composed_values,
    off_design_outputs,
    operating_point_outputs,  ///< those of one off-design group
    option_outputs,
    station_properties,
};

constexpr Domain only_if(bool wanted, Domain domain) {
    return wanted ? domain : Domain::none;
}

struct CatalogueEntry {
    std::string_view name;
    double* value = nullptr;  ///< null for a switch
    char unit = ' ';
    Domain domain = Domain::none;
    int owner = 0;  ///< the off-design group, switch, station or map reference point
    int index = 0;  ///< within the owner's table; for a composed value its number
    const Input* input = nullptr;
};

namespace catalogue_walk {

// Each offers entries to `visit` in order, and gives true as soon as that does.

template <typename Visit>
bool inputs(std::span<Input> table, Domain domain, int owner, Visit& visit) {
    int index = 0;
    for (Input& input : table) {
        if (visit({input.i_name, &input.i_value, input.i_unit, domain, owner, ++index, &input})) return true;
    }
    return false;
}

template <typename Visit>
bool outputs(std::span<Output> table, Domain domain, int owner, Visit& visit) {
    int index = 0;
    for (Output& output : table) {
        if (visit({output.o_name, &output.o_value, output.o_unit, domain, owner, ++index})) return true;
    }
    return false;
}

template <typename Visit>
bool one_owner(Domain domain, int n, Visit& visit) {
    const std::span<Output> basic = catalogue.Basic_Data.outputs();
    const std::size_t ordinary = basic.size() - std::min<std::size_t>(basic.size(), max_compvals);
    switch (domain) {
        case Domain::none: return false;
        case Domain::basic_inputs: return inputs(catalogue.Basic_Data.inputs(), domain, n, visit);
        case Domain::off_design_inputs: return inputs(catalogue.od_data[n].inputs(), domain, n, visit);
        case Domain::switches_and_inputs:
            if (visit({catalogue.option_data[n].switch_name, nullptr, ' ', domain, n})) return true;
            [[fallthrough]];
        case Domain::option_inputs: return inputs(catalogue.option_inputs(n), domain, n, visit);
        case Domain::station_inputs:
            return visit({Station[n].InputNames[1], &Station[n].XMds, ' ', domain, n, 1}) ||
                   visit({Station[n].InputNames[2], &Station[n].AreaDs, 'I', domain, n, 2});
        case Domain::map_references: {
            TMapReferencePt& point = catalogue.MapReferencePt[n];
            return point.MapIndex != Component::none &&
                   (visit({point.MapBetaName, &point.MapBetaValue, ' ', domain, n, 1}) ||
                    visit({point.MapSpdName, &point.MapSpdValue, ' ', domain, n, 2}));
        }
        case Domain::ordinary_outputs: return outputs(basic.first(ordinary), domain, n, visit);
        case Domain::composed_values: return outputs(basic.subspan(ordinary), domain, n, visit);
        case Domain::operating_point_outputs: n = od_group::operating_point; [[fallthrough]];
        case Domain::off_design_outputs: return outputs(catalogue.od_data[n].outputs(), domain, n, visit);
        case Domain::option_outputs: return outputs(catalogue.option_outputs(n), domain, n, visit);
        case Domain::station_properties:
            for (int k = 1; k <= NumberOfStationItems; ++k) {
                TStation& station = Station[n];
                if (visit({station.Names[k], &station.property(k), station.UnitCode[k], domain, n, k})) return true;
            }
    }
    return false;
}

inline int owners(Domain domain) {
    switch (domain) {
        case Domain::off_design_inputs:
        case Domain::off_design_outputs: return max_offdesign_options;
        case Domain::switches_and_inputs:
        case Domain::option_inputs:
        case Domain::option_outputs: return catalogue.NumberofOptions;
        case Domain::station_inputs:
        case Domain::station_properties: return catalogue.NumberOfStations;
        case Domain::map_references: return NumberOfMaps;
        default: return 1;
    }
}

}  // namespace catalogue_walk

/// The first entry of `domains`, in the order given, that `matches`.
template <typename Match>
std::optional<CatalogueEntry> find_entry(std::initializer_list<Domain> domains, Match matches) {
    std::optional<CatalogueEntry> found;
    auto visit = [&](const CatalogueEntry& entry) {
        if (!matches(entry)) return false;
        found = entry;
        return true;
    };
    for (const Domain domain : domains) {
        for (int n = 1, last = catalogue_walk::owners(domain); n <= last; ++n) {
            if (catalogue_walk::one_owner(domain, n, visit)) return found;
        }
    }
    return found;
}

/// Matches the entries whose name has `s` first at `position`.
inline auto name_has(std::string_view s, int position) {
    return [=](const CatalogueEntry& entry) { return leading_position(s, entry.name) == position; };
}

}  // namespace zuv
