/*
 * Converts the override levels to and from their stored JSON text.
 */
#include "puzzle/level/levels_configurable.h"

#include "puzzle/levels/overwrote_levels_json.h"

namespace tj {

std::string OverwroteLevelsSerializer::Serialize(const OverwroteLevels& value) const {
    return OverwroteLevelsToText(value);
}

OverwroteLevels OverwroteLevelsSerializer::Deserialize(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    auto levels = ParseOverwroteLevels(text);
    // Throwing keeps unreadable text apart from empty text, which gives an empty list.
    if (!levels) {
        throw SerializerError("not a list of override levels");
    }
    return std::move(*levels);
}

}  // namespace tj
