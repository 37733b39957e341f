/*
 * Works out when the starter pack is on offer and turns its tuned amounts into store rewards. The
 * handler derives the time window from a stored start stamp and moves that stamp when a new window
 * opens, so asking whether the offer is active can change state. The pack rebuilds its rewards on
 * enable and again at each award, then raises a purchase count of the kind the handler checks
 * against its maximum.
 */
#include "progression/shop/starter_pack.h"

#include <cmath>

#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/resource.h"

namespace tj {

void StarterPackHandler::Describe(Fields& fields) {
    fields("firstOpenTimeStamp", _firstOpenTimeStamp);
    fields("starterPackDuration", _starterPackDuration);
    fields("starterPackMinLevel", _starterPackMinLevel);
    fields("starterPackActive", _starterPackActive);
    fields("starterPackPurchasesCount", _starterPackPurchasesCount);
    fields("starterPackMaxPurchase", _starterPackMaxPurchase);
    fields("starterPackFrequency", _starterPackFrequency);
    fields("iapRevenue", _iapRevenue);
    fields("starterPackStartTimeStamp", _starterPackStartTimeStamp);
    fields("crazyDealPopupMinLevel", _crazyDealPopupMinLevel);
    fields("crazyDealPopupFrequency", _crazyDealPopupFrequency);
    fields("currentLevel", _currentLevel);
}

std::int64_t StarterPackHandler::Now() const {
    return static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()));
}

// Stores nothing, unlike IsActive: without a start stamp it falls back to the first opening, then
// to now. A 48 hour window ends 48 * 3600 = 172800 seconds after its start.
std::optional<std::int64_t> StarterPackHandler::WindowEnd() const {
    const int hours = _starterPackDuration ? _starterPackDuration->Value() : 0;
    if (hours == 0) {
        return std::nullopt;
    }
    std::int64_t start = _starterPackStartTimeStamp ? _starterPackStartTimeStamp->Value() : 0;
    if (start == 0 && _firstOpenTimeStamp) {
        start = _firstOpenTimeStamp->Value();
    }
    if (start == 0) {
        start = Now();
    }
    return start + hours * kSecondsPerHour;
}

// The cheap gates come first, so no window is opened for a player who is below the level or has
// bought the maximum. A missing maximum or minimum level means no such limit.
bool StarterPackHandler::IsActive() {
    if (!_starterPackActive || !_starterPackActive->Value()) {
        return false;
    }
    const int purchases = _starterPackPurchasesCount ? _starterPackPurchasesCount->Value() : 0;
    if (_starterPackMaxPurchase && purchases >= _starterPackMaxPurchase->Value()) {
        return false;
    }
    const int level = _currentLevel ? _currentLevel->Value() : 0;
    if (_starterPackMinLevel && level < _starterPackMinLevel->Value()) {
        return false;
    }
    if (!_starterPackDuration || _starterPackDuration->Value() == 0) {
        return true;
    }
    if (_starterPackStartTimeStamp && _starterPackStartTimeStamp->Value() == 0) {
        // The first window starts at the first opening of the game, or now when that was never stamped.
        const int firstOpen = _firstOpenTimeStamp ? _firstOpenTimeStamp->Value() : 0;
        _starterPackStartTimeStamp->SetValue(firstOpen != 0 ? firstOpen : static_cast<int>(Now()));
    }
    // The duration was found to be nonzero above, so WindowEnd has a value here and the 0 is not
    // used.
    const std::int64_t end = WindowEnd().value_or(0);
    const std::int64_t now = Now();
    if (now <= end) {
        return true;
    }
    if (_iapRevenue && _iapRevenue->Value() != 0) {
        return false;  // a paying player is not offered it again
    }
    const int pauseDays = _starterPackFrequency ? _starterPackFrequency->Value() : 0;
    // Whole days only: with a pause of 3, an end 71 hours ago gives 2 and keeps the offer closed,
    // and 72 hours gives 3 and opens a new window.
    if ((now - end) / kSecondsPerDay < pauseDays) {
        return false;
    }
    if (_starterPackStartTimeStamp) {
        _starterPackStartTimeStamp->SetValue(static_cast<int>(now));
    }
    return true;
}

// Asks IsActive first, so this call too can open and store a window, even when the level rule then
// refuses the popup.
bool StarterPackHandler::ShowStarterPackPopup() {
    if (!IsActive()) {
        return false;
    }
    const int level = _currentLevel ? _currentLevel->Value() : 0;
    const int minLevel = _crazyDealPopupMinLevel ? _crazyDealPopupMinLevel->Value() : 0;
    const int frequency = _crazyDealPopupFrequency ? _crazyDealPopupFrequency->Value() : 0;
    // Has to precede the remainder test, which would also accept levels below the minimum: with
    // minimum 5 and frequency 4, level 1 gives -4 % 4 == 0. From the minimum on, the popup comes
    // at 5, 9, 13.
    if (level < minLevel) {
        return false;
    }
    // Frequency 0 means once, at the minimum level itself, and also keeps the remainder from
    // dividing by zero.
    if (frequency == 0) {
        return level == minLevel;
    }
    return (level - minLevel) % frequency == 0;
}

void IAP_StarterPack::Describe(Fields& fields) {
    IAPSystem_Pack::Describe(fields);
    fields("starterPackCoins", _coins.amount);
    fields("starterPackHints", _hints.amount);
    fields("starterPackUndos", _undos.amount);
    fields("starterPackRestarts", _restarts.amount);
    fields("starterPackInversions", _inversions.amount);
    fields("starterPackExtraBottles", _extraBottles.amount);
    fields("coinsOwned", _coins.resource);
    fields("hintsOwned", _hints.resource);
    fields("undosOwned", _undos.resource);
    fields("restartsOwned", _restarts.resource);
    fields("inversionsOwned", _inversions.resource);
    fields("extraBottlesOwned", _extraBottles.resource);
    fields("starterPackPurchasesCount", _starterPackPurchasesCount);
}

void IAP_StarterPack::OnEnable() {
    RefreshRewards();
}

void IAP_StarterPack::RefreshRewards() {
    std::vector<PackReward> rewards;
    // The power-ups first, in the order of the pack's bursts, then the coins that fly into the counter.
    for (const Content* content : {&_extraBottles, &_inversions, &_restarts, &_undos, &_hints, &_coins}) {
        const int amount = content->amount ? content->amount->Value() : 0;
        if (content->resource && amount > 0) {
            PackReward reward;
            reward.resource = content->resource;
            reward.amount = amount;
            rewards.push_back(std::move(reward));
        }
    }
    SetRewards(std::move(rewards));
}

// Returns the tuned number as it is, while RefreshRewards drops amounts of 0 or less.
int IAP_StarterPack::CoinsAmount() const {
    return _coins.amount ? _coins.amount->Value() : 0;
}

void IAP_StarterPack::InstantAwardItems(const std::string& source) {
    // Amounts may have changed since OnEnable, so the rewards are rebuilt before the base class
    // awards them.
    RefreshRewards();
    IAPSystem_Pack::InstantAwardItems(source);
    if (_starterPackPurchasesCount) {
        _starterPackPurchasesCount->SetValue(_starterPackPurchasesCount->Value() + 1);
    }
}

}  // namespace tj
