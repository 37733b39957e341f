/*
 * Converts the override list between JSON text and records, with a reader and a writer that agree
 * on the key names. A bad row becomes an empty row and spoils only its own level, while a missing
 * Level or a Seed of the wrong type throws, and then the whole text is refused.
 */
#include "puzzle/levels/overwrote_levels_json.h"

#include <nlohmann/json.hpp>

namespace tj {

namespace {

using Json = nlohmann::ordered_json;

// A row that is not a list of whole numbers reads as empty, so that only its own level fails the rules.
std::vector<int> ReadRow(const Json& json) {
    std::vector<int> row;
    if (!json.is_array()) {
        return row;
    }
    for (const Json& entry : json) {
        if (!entry.is_number_integer()) {
            return {};
        }
        row.push_back(entry.get<int>());
    }
    return row;
}

OverwroteLevel ReadLevel(const Json& json) {
    OverwroteLevel level;
    level.Level = json.at("Level").get<int>();
    level.Seed = json.value("Seed", 0);
    const auto bottles = json.find("Bottles");
    // Absent and null both leave Bottles without a value, which the level rules refuse.
    if (bottles != json.end() && !bottles->is_null()) {
        std::vector<std::vector<int>> rows;
        for (const Json& row : *bottles) {
            rows.push_back(ReadRow(row));
        }
        level.Bottles = std::move(rows);
    }
    return level;
}

}  // namespace

std::optional<OverwroteLevels> ParseOverwroteLevels(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) {
            return std::nullopt;
        }
        OverwroteLevels levels;
        const auto list = json.find("overwroteLevels");
        // An absent or null list gives an empty result rather than nothing, so {} reads as a list
        // of no overrides.
        if (list != json.end() && !list->is_null()) {
            if (!list->is_array()) {
                return std::nullopt;
            }
            for (const Json& entry : *list) {
                levels.overwroteLevels.push_back(ReadLevel(entry));
            }
        }
        return levels;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string OverwroteLevelsToText(const OverwroteLevels& levels) {
    Json list = Json::array();
    for (const OverwroteLevel& level : levels.overwroteLevels) {
        Json entry{{"Level", level.Level}, {"Seed", level.Seed}};
        // Writing null for a missing bottle list lets it read back as missing, not as a list of no
        // bottles.
        entry["Bottles"] = level.Bottles ? Json(*level.Bottles) : Json(nullptr);
        list.push_back(std::move(entry));
    }
    return Json{{"overwroteLevels", std::move(list)}}.dump();
}

}  // namespace tj
