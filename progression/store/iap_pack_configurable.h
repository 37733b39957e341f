#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "progression/store/iap_system.h"

namespace tj {

class BoolEvent;
class World;

/// One reward of a remote pack: an item of the inventory by name, and how many.
struct PackResource {
    std::string itemName;
    int amount = 0;
};

/// A pack as the remote configuration writes it. Keys missing from the text take these defaults.
struct PackData {
    bool active = false;
    int type = 0;
    std::string code;
    std::string locale;
    float priceUSD = 0;
    float priceEUR = 0;
    std::vector<PackResource> rewards;
    bool noAds = false;
};

/// Reads a remote pack record. Gives nothing for a text that is not a JSON object, or whose keys hold values
/// of the wrong kind; `error` then says what kind of fault it was (never the text itself, which may be long).
[[nodiscard]] std::optional<PackData> ParsePackData(const std::string& text, std::string& error);

/// The inventory's item of this name: a resource of the player's wallet. Null for a name that no item has,
/// and for an item that is not a resource; `known` tells the two apart.
[[nodiscard]] Resource* FindInventoryResource(World& world, const std::string& itemName, bool& known);

/// A pack whose data can be replaced from the remote configuration, so prices and contents can be tuned
/// without a release. It reads the value named `configName` when enabled and after every fetch. An empty
/// value changes nothing, so offline the pack is what the data file says. A value that does not read as a
/// pack record, or one whose rewards name an item that is not a resource, is logged and the pack keeps all
/// of its previous data: half a pack would sell something other than what was meant. A negative `priceEUR`
/// means "as in dollars". An inactive pack is not offered in the shop.
///
/// Data: the pack's fields, `active`, `configName`, `onFetch`.
class IAPSystem_PackConfigurable final : public IAPSystem_Pack {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] const std::string& ConfigName() const { return _configName; }
    /// Reads the remote value again.
    void Sync();
    /// Takes a text as the remote value; false (and the pack unchanged) when it cannot be used.
    bool Apply(const std::string& text);

private:
    bool _active = true;
    std::string _configName;
    Ref<BoolEvent> _onFetch;
};

}  // namespace tj
