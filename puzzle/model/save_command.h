#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tj {

/// One completed move in its stored form: the board indices of the bottle the balls left and the bottle they
/// went into (equal for an inversion), how many balls moved, and their colour as the 0-based palette index
/// (code - 1; boards save codes from 1, move lists from 0).
struct SaveCommand {
    int StartBottleControllerIndex = 0;
    int EndBottleControllerIndex = 0;
    int ColorsAmountTransferred = 0;
    int ColorTransferred = 0;

    [[nodiscard]] static SaveCommand FromCode(int start, int end, int count, int code) {
        return {start, end, count, code - 1};
    }
    [[nodiscard]] int Code() const { return ColorTransferred + 1; }
    [[nodiscard]] bool IsInversion() const { return StartBottleControllerIndex == EndBottleControllerIndex; }
    bool operator==(const SaveCommand&) const = default;
};

void to_json(nlohmann::ordered_json& json, const SaveCommand& command);
void from_json(const nlohmann::ordered_json& json, SaveCommand& command);

/// The saved move list as compact JSON, the most recent move first.
[[nodiscard]] std::string SaveCommandsToText(std::span<const SaveCommand> commands);
/// Reads a saved move list by key; nothing when the text is not such a list.
[[nodiscard]] std::optional<std::vector<SaveCommand>> SaveCommandsFromText(std::string_view text);

}  // namespace tj
