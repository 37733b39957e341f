/*
 * Replaces a pack's data with a record read from remote JSON, either completely or not at all.
 * Enabling the pack and each firing of the fetch event both lead to Sync, which hands any
 * non-empty text to Apply. Apply parses the record, checks the product type and resolves the
 * rewards into locals, and writes to the pack only after every check has passed, so an early
 * return leaves the old data in place.
 */
#include "progression/store/iap_pack_configurable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/remote/configurable.h"
#include "progression/economy/resource.h"

namespace tj {
namespace {

constexpr ChannelLogger IAPLogger{"IAP"};

}  // namespace

std::optional<PackData> ParsePackData(const std::string& text, std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        // Reading keys from an array or a number would throw a type error, so a well-formed text
        // of the wrong shape is caught here and gets its own message.
        if (!json.is_object()) {
            error = "not a record";
            return std::nullopt;
        }
        PackData data;
        data.active = json.value("active", data.active);
        data.type = json.value("type", data.type);
        data.code = json.value("code", data.code);
        data.locale = json.value("locale", data.locale);
        data.priceUSD = json.value("priceUSD", data.priceUSD);
        data.priceEUR = json.value("priceEUR", data.priceEUR);
        data.noAds = json.value("noAds", data.noAds);
        for (const auto& item : json.value("rewards", nlohmann::json::array())) {
            if (!item.is_object()) {
                error = "a reward is not a record";
                return std::nullopt;
            }
            data.rewards.push_back({item.value("itemName", std::string()), item.value("amount", 0)});
        }
        return data;
    } catch (const nlohmann::json::parse_error&) {
        // The two specific kinds derive from nlohmann::json::exception, so they have to be caught
        // before it or their messages would never be used.
        error = "parse error";
    } catch (const nlohmann::json::type_error&) {
        error = "type error";
    } catch (const nlohmann::json::exception&) {
        error = "invalid record";
    }
    return std::nullopt;
}

Resource* FindInventoryResource(World& world, const std::string& itemName, bool& known) {
    auto* item = world.Assets().Find(itemName);
    // Set before the cast, because a null result alone cannot tell a missing item from one of
    // another type.
    known = item != nullptr;
    return dynamic_cast<Resource*>(item);
}

void IAPSystem_PackConfigurable::Describe(Fields& fields) {
    IAPSystem_Pack::Describe(fields);
    fields("active", _active);
    fields("configName", _configName);
    fields("onFetch", _onFetch);
}

void IAPSystem_PackConfigurable::OnEnable() {
    IAPSystem_Pack::OnEnable();
    Sync();
    if (_onFetch) {
        // The event's flag is ignored: the value is read again whichever flag arrives. The direct
        // Sync above covers a value that is already present.
        _onFetch->Subscribe(*this, [this](bool) { Sync(); });
    }
}

void IAPSystem_PackConfigurable::OnDisable() {
    if (_onFetch) {
        _onFetch->Unsubscribe(*this);
    }
    IAPSystem_Pack::OnDisable();
}

void IAPSystem_PackConfigurable::Sync() {
    const auto text = RemoteText(GetWorld(), _configName);
    // Apply would treat an empty text as a parse error and log it, so it is dropped here.
    if (!text.empty()) {
        Apply(text);
    }
}

bool IAPSystem_PackConfigurable::Apply(const std::string& text) {
    std::string error;
    const auto data = ParsePackData(text, error);
    if (!data) {
        IAPLogger.Log("Remote pack " + _configName + " could not be read (" + error + "); the pack is kept",
                      LogSeverity::Error);
        return false;
    }
    // The cast further down would accept any integer, so the range is checked while the value is
    // still a plain number.
    if (data->type < 0 || data->type > static_cast<int>(StoreProductType::Subscription)) {
        IAPLogger.Log("Remote pack " + _configName + " has an unknown product type; the pack is kept",
                      LogSeverity::Error);
        return false;
    }
    std::vector<PackReward> rewards;
    for (const auto& reward : data->rewards) {
        bool known = false;
        auto* resource = FindInventoryResource(GetWorld(), reward.itemName, known);
        if (resource == nullptr) {
            IAPLogger.Log(
                "Remote pack " + _configName +
                    (known ? " names an item that is not a resource: " : " names an unknown item: ") +
                    reward.itemName + "; the pack is kept",
                LogSeverity::Error);
            return false;
        }
        PackReward built;
        built.resource = Ref<Resource>(resource);
        built.amount = reward.amount;
        rewards.push_back(std::move(built));
    }
    _active = data->active;
    // With priceUSD 4.99 and priceEUR -1 both prices become 4.99; a priceEUR of 0 is not negative
    // and stays 0.
    SetProduct(static_cast<StoreProductType>(data->type), data->priceUSD,
               data->priceEUR < 0 ? data->priceUSD : data->priceEUR);
    SetData(data->code, data->locale, data->noAds, std::move(rewards));
    return true;
}

}  // namespace tj
