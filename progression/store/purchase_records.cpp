/*
 * Looks up store transactions in the purchase history and converts the history and the undelivered
 * purchases to and from JSON. The custom JSON serializers behind the two persistent variables use
 * these converters, so the key names here are the saved format.
 */
#include "progression/store/purchase_records.h"

#include "framework/variables/serializers_json.h"

namespace tj {

bool PurchasesData::HasTransaction(const std::string& transactionId) const {
    for (const auto& purchase : purchasesData) {
        // An empty id never matches, so entries saved without a transaction id are not taken for
        // duplicates of one another.
        if (!transactionId.empty() && purchase.transactionId == transactionId) {
            return true;
        }
    }
    return false;
}

void to_json(nlohmann::ordered_json& json, const PurchasesData& value) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& purchase : value.purchasesData) {
        list.push_back({{"packCode", purchase.packCode},
                        {"purchaseTimeStamp", purchase.purchaseTimeStamp},
                        {"price", purchase.price},
                        {"transactionId", purchase.transactionId}});
    }
    json = {{"purchasesData", list}};
}

// Replaces whatever `value` held. A missing list gives an empty history and a missing key its
// default, so older or partial data still loads. The braces fill `PurchaseData` by position, so
// they must follow its member order.
void from_json(const nlohmann::ordered_json& json, PurchasesData& value) {
    value.purchasesData.clear();
    for (const auto& entry : json.value("purchasesData", nlohmann::ordered_json::array())) {
        value.purchasesData.push_back({entry.value("packCode", ""),
                                       entry.value("purchaseTimeStamp", std::int64_t{0}),
                                       entry.value("price", 0.0f), entry.value("transactionId", "")});
    }
}

void to_json(nlohmann::ordered_json& json, const UndeliveredPurchases& value) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : value.entries) {
        list.push_back({{"packCode", entry.packCode}, {"transactionId", entry.transactionId}});
    }
    json = {{"entries", list}};
}

void from_json(const nlohmann::ordered_json& json, UndeliveredPurchases& value) {
    value.entries.clear();
    for (const auto& entry : json.value("entries", nlohmann::ordered_json::array())) {
        value.entries.push_back({entry.value("packCode", ""), entry.value("transactionId", "")});
    }
}

// The header sees only the forward-declared JSON type, so the serializers are instantiated here,
// where the full type is included.
template struct CustomSerializer_JSON_Rich<PurchasesData>;
template struct CustomSerializer_JSON_Rich<UndeliveredPurchases>;

}  // namespace tj
