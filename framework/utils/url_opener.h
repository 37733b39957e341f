#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class World;

/// Opens links in the player's own programs, with "?i=" and a counter of this run's openings appended, so
/// the page can tell repeated visits apart. An empty link only logs.
class UrlOpener {
public:
    static void Open(World& world, const std::string& url);
};

/// A link kept as data (support page, privacy policy); data binds `OpenLink` to a button.
class LinkOpener final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OpenLink();

private:
    std::string _link;
};

}  // namespace tj
