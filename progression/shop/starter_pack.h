#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "progression/store/iap_system.h"

namespace tj {

class BoolVariable;
class FloatVariable;
class IntVariable;
class Resource;

/// When the starter pack is offered. From a minimum level on, a window of some hours opens (the first one
/// at the first opening of the game); when it has passed, a player who never paid gets a new one after a
/// pause of some days, and a player who paid never again. A duration of 0 keeps the offer open for good;
/// buying it up to its maximum ends it. The window's start is the only state it keeps. The win screen's
/// popup offer comes at the minimum popup level and then every few levels while the offer is open.
///
/// Data: `firstOpenTimeStamp`, `starterPackDuration` (hours), `starterPackMinLevel`, `starterPackActive`,
/// `starterPackPurchasesCount`, `starterPackMaxPurchase`, `starterPackFrequency` (days of pause),
/// `iapRevenue`, `starterPackStartTimeStamp`, `crazyDealPopupMinLevel`, `crazyDealPopupFrequency`,
/// `currentLevel`.
class StarterPackHandler final : public Asset {
public:
    static constexpr std::int64_t kSecondsPerHour = 3600;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    void Describe(Fields& fields) override;

    /// May open a new window, which is then stored.
    [[nodiscard]] bool IsActive();
    [[nodiscard]] bool ShowStarterPackPopup();
    /// Unix seconds at which the current window ends; none while the offer has no time limit.
    [[nodiscard]] std::optional<std::int64_t> WindowEnd() const;
    [[nodiscard]] std::int64_t Now() const;

private:
    Ref<IntVariable> _firstOpenTimeStamp;
    Ref<IntVariable> _starterPackDuration;
    Ref<IntVariable> _starterPackMinLevel;
    Ref<BoolVariable> _starterPackActive;
    Ref<IntVariable> _starterPackPurchasesCount;
    Ref<IntVariable> _starterPackMaxPurchase;
    Ref<IntVariable> _starterPackFrequency;
    Ref<FloatVariable> _iapRevenue;
    Ref<IntVariable> _starterPackStartTimeStamp;
    Ref<IntVariable> _crazyDealPopupMinLevel;
    Ref<IntVariable> _crazyDealPopupFrequency;
    Ref<IntVariable> _currentLevel;
};

/// The starter pack as a store product: coins and the five power-ups in amounts tuned remotely. Its
/// rewards are those amounts, so the store gives them (and saves them with the purchase) like any pack's,
/// and the purchase is counted in the same award: granted and counted once.
///
/// Data: the pack's fields, `starterPackCoins`, `starterPackHints`, `starterPackUndos`,
/// `starterPackRestarts`, `starterPackInversions`, `starterPackExtraBottles` (amounts), `coinsOwned`,
/// `hintsOwned`, `undosOwned`, `restartsOwned`, `inversionsOwned`, `extraBottlesOwned`,
/// `starterPackPurchasesCount`.
class IAP_StarterPack final : public IAPSystem_Pack {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void InstantAwardItems(const std::string& source) override;
    /// Takes the tuned amounts as the pack's rewards; an amount of 0 or less gives nothing.
    void RefreshRewards();
    [[nodiscard]] int CoinsAmount() const;

private:
    struct Content {
        Ref<IntVariable> amount;
        Ref<Resource> resource;
    };

    Content _coins;
    Content _hints;
    Content _undos;
    Content _restarts;
    Content _inversions;
    Content _extraBottles;
    Ref<IntVariable> _starterPackPurchasesCount;
};

}  // namespace tj
