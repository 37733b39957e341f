/*
 * Compares sets of heuristic weights, picks the best one and carries the sets to and from JSON
 * text. `Best` ranks by the tuning results alone, while `ContainsParamsValues` looks at the
 * weights alone, so the same weights with other results count as already stored. `ToText` and
 * `FromText` rely on the `to_json` and `from_json` pair, which the JSON library finds by overload,
 * and the two must agree on the field names.
 */
#include "puzzle/solver/heuristic_adjustment.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace tj::solver {

int HeuristicAdjustment::CompareTo(const HeuristicAdjustment& other) const {
    if (moves > other.moves) {
        return 1;
    }
    // `moves` is not the larger one here, so a clear gap means fewer moves: 20 against 21 gives
    // -1. At equal moves the duration decides.
    if (std::fabs(moves - other.moves) > 0.001f) {
        return -1;
    }
    // Equal durations also give -1, so a set counts as better than an exact equal.
    return duration > other.duration ? 1 : -1;
}

bool HeuristicAdjustment::SameWeights(const HeuristicAdjustment& other) const {
    return hasSameColor == other.hasSameColor && hasOtherColor == other.hasOtherColor &&
           splitColor == other.splitColor && firstBottleEmptiness == other.firstBottleEmptiness &&
           minimalColorValue == other.minimalColorValue && minimalColorChange == other.minimalColorChange &&
           solutionDetectedFromHashBonus == other.solutionDetectedFromHashBonus &&
           positionPriority == other.positionPriority;
}

// Because a tie answers -1, the last of several sets with equal results wins. The address test
// skips comparing the current best with itself.
HeuristicAdjustment HeuristicAdjustments::Best() const {
    if (_sets.empty()) {
        return DEFAULT_ADJUSTMENT;
    }
    const HeuristicAdjustment* best = &_sets.front();
    for (const HeuristicAdjustment& candidate : _sets) {
        if (candidate.CompareTo(*best) < 0 && &candidate != best) {
            best = &candidate;
        }
    }
    return *best;
}

bool HeuristicAdjustments::ContainsParamsValues(const HeuristicAdjustment& adjustment) const {
    for (const HeuristicAdjustment& stored : _sets) {
        if (stored.SameWeights(adjustment)) {
            return true;
        }
    }
    return false;
}

// The ordered JSON type keeps the fields in the order written here.
void to_json(nlohmann::ordered_json& json, const HeuristicAdjustment& a) {
    json = nlohmann::ordered_json{{"moves", a.moves},
                                  {"duration", a.duration},
                                  {"hasSameColor", a.hasSameColor},
                                  {"hasOtherColor", a.hasOtherColor},
                                  {"splitColor", a.splitColor},
                                  {"firstBottleEmptiness", a.firstBottleEmptiness},
                                  {"minimalColorValue", a.minimalColorValue},
                                  {"minimalColorChange", a.minimalColorChange},
                                  {"solutionDetectedFromHashBonus", a.solutionDetectedFromHashBonus},
                                  {"positionPriority", a.positionPriority}};
}

// `at` throws when a field is missing, which `FromText` turns into an empty result; fields not
// named here are ignored.
void from_json(const nlohmann::ordered_json& json, HeuristicAdjustment& a) {
    a.moves = json.at("moves").get<float>();
    a.duration = json.at("duration").get<float>();
    a.hasSameColor = json.at("hasSameColor").get<int>();
    a.hasOtherColor = json.at("hasOtherColor").get<int>();
    a.splitColor = json.at("splitColor").get<int>();
    a.firstBottleEmptiness = json.at("firstBottleEmptiness").get<int>();
    a.minimalColorValue = json.at("minimalColorValue").get<int>();
    a.minimalColorChange = json.at("minimalColorChange").get<int>();
    a.solutionDetectedFromHashBonus = json.at("solutionDetectedFromHashBonus").get<int>();
    a.positionPriority = json.at("positionPriority").get<std::array<int, 4>>();
}

std::string HeuristicAdjustments::ToText() const {
    // Starting from an explicit array makes an empty collection print as [] and not as null, which
    // `FromText` would refuse.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const HeuristicAdjustment& set : _sets) {
        json.push_back(set);
    }
    return json.dump();
}

// One bad record rejects the whole text, since the sets read so far are dropped with the
// exception. The text [] is valid and gives an empty collection, for which `Best` answers the
// built-in weights.
std::optional<HeuristicAdjustments> HeuristicAdjustments::FromText(std::string_view text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (!json.is_array()) {
            return std::nullopt;
        }
        HeuristicAdjustments sets;
        for (const auto& entry : json) {
            sets.Add(entry.get<HeuristicAdjustment>());
        }
        return sets;
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tj::solver
