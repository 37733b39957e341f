#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/variables/persistent_variable.h"
#include "framework/variables/serializers.h"

namespace tj {

/// One purchase in the history: the pack, when (Unix seconds) and its US dollar price; the store's
/// transaction id tells a purchase handed over twice from a new one.
struct PurchaseData {
    std::string packCode;
    std::int64_t purchaseTimeStamp = 0;
    float price = 0;
    std::string transactionId;
};

struct PurchasesData {
    std::vector<PurchaseData> purchasesData;
    [[nodiscard]] bool HasTransaction(const std::string& transactionId) const;
};

/// Purchases paid for whose goods have not yet been given: written before the store is told that the
/// purchase is done, removed in the same write as the award, and delivered at the next start when the game
/// stopped in between.
struct UndeliveredPurchases {
    struct Entry {
        std::string packCode;
        std::string transactionId;
    };
    std::vector<Entry> entries;
};

void to_json(nlohmann::ordered_json& json, const PurchasesData& value);
void from_json(const nlohmann::ordered_json& json, PurchasesData& value);
void to_json(nlohmann::ordered_json& json, const UndeliveredPurchases& value);
void from_json(const nlohmann::ordered_json& json, UndeliveredPurchases& value);

class PurchasesDataVariable final
    : public ReactiveVariable_CustomSerialized<PurchasesData, CustomSerializer_JSON_Rich<PurchasesData>> {};
class UndeliveredPurchasesVariable final
    : public ReactiveVariable_CustomSerialized<UndeliveredPurchases,
                                               CustomSerializer_JSON_Rich<UndeliveredPurchases>> {};

}  // namespace tj
