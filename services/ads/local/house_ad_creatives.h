#pragma once

#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

/// One house ad: what it shows of the game, in the game's own words and pictures.
struct HouseAdCreative {
    std::string id;
    /// Localisation keys.
    std::string title;
    std::string message;
    /// Shown side by side, up to as many as the view has room for.
    std::vector<SpriteRef> pictures;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("title", title);
        fields("message", message);
        fields("pictures", pictures);
    }
};

/// The house ads there are, in the order they take turns.
///
/// Data: `creatives`.
class HouseAdCreatives final : public Asset {
public:
    void Describe(Fields& fields) override { fields("creatives", _creatives); }

    [[nodiscard]] const std::vector<HouseAdCreative>& Creatives() const { return _creatives; }
    [[nodiscard]] const HouseAdCreative* Find(const std::string& id) const {
        for (const auto& creative : _creatives) {
            if (creative.id == id) {
                return &creative;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& creative : _creatives) {
            ids.push_back(creative.id);
        }
        return ids;
    }

private:
    std::vector<HouseAdCreative> _creatives;
};

}  // namespace tj
