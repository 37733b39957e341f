#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tj::solver {

/// One set of weights of the move heuristic, with the tuning results it earned. The fields keep their stored
/// names and order.
struct HeuristicAdjustment {
    float moves = 0.0f;     // tuning result: average solution length
    float duration = 0.0f;  // tuning result: average solving time in seconds
    int hasSameColor = 3;
    int hasOtherColor = 15;
    int splitColor = 30;
    int firstBottleEmptiness = 6;
    int minimalColorValue = 0;
    int minimalColorChange = 0;
    int solutionDetectedFromHashBonus = 0;
    std::array<int, 4> positionPriority{15, 7, 2, 0};

    /// Orders sets best first: fewer moves, then (within 0.001 moves) less time. It never answers 0 and is no
    /// strict weak order, so it serves the best-set scan only, never a sorted container.
    [[nodiscard]] int CompareTo(const HeuristicAdjustment& other) const;

    /// The same seven weights and position weights (the tuning results aside).
    [[nodiscard]] bool SameWeights(const HeuristicAdjustment& other) const;
};

/// The built-in weights, which every solve uses unless a stored set is better.
inline constexpr HeuristicAdjustment DEFAULT_ADJUSTMENT{};

/// The stored weight sets in the order they were added. The best set is found by scanning with `CompareTo`;
/// with no set stored it is the built-in one.
class HeuristicAdjustments {
public:
    void Add(const HeuristicAdjustment& adjustment) { _sets.push_back(adjustment); }
    [[nodiscard]] HeuristicAdjustment Best() const;
    [[nodiscard]] bool ContainsParamsValues(const HeuristicAdjustment& adjustment) const;
    [[nodiscard]] std::span<const HeuristicAdjustment> Sets() const { return _sets; }
    [[nodiscard]] bool Empty() const { return _sets.empty(); }

    /// A JSON array of the records, each an object of the ten fields.
    [[nodiscard]] std::string ToText() const;
    /// Nothing when the text is not such an array.
    [[nodiscard]] static std::optional<HeuristicAdjustments> FromText(std::string_view text);

private:
    std::vector<HeuristicAdjustment> _sets;
};

void to_json(nlohmann::ordered_json& json, const HeuristicAdjustment& adjustment);
void from_json(const nlohmann::ordered_json& json, HeuristicAdjustment& adjustment);

}  // namespace tj::solver
