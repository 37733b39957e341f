#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"
#include "progression/shop/local_notifications.h"

namespace tj {

class BoolVariable;
class Button;
class DateTimeVariable;
class Image;
class IntVariable;
class Label;
class LocalizationSystem;
class ParticleSystem;
class PauseHandler;
class Rect;
class Resource;
class SimpleEvent;
class UI_CoinFlight;
class UIStateBase;

/// One gift of the comeback gift: how many of a resource.
struct ReawakeningGiftItem {
    Ref<IntVariable> amount;
    Ref<Resource> resource;
    [[nodiscard]] int Amount() const;
    void Describe(Fields& fields);
};

/// One line of the gift popup: the resource's picture and the amount.
///
/// Data: `amountText`, `icon`.
class ReawakeningGiftItemUi final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetItem(int amount, const Resource& resource);

private:
    Ref<Label> _amountText;
    Ref<Image> _icon;
};

/// The comeback gift. At every start of the game it looks how long the player was away, by the date of the
/// last start (which it then rewrites); after enough days, from level 3 on, it fills the gift popup's lines
/// and opens the popup the next time a level is on screen. While it looks and while the gift is shown a
/// shared flag tells other start-up offers to wait. An absent player is reminded of the gift by a local
/// notification, once the game has those.
///
/// Data: `reawakenGiftDays`, `currentLevel`, `reawakeningGiftActive`, `isCheckingReawakeningGift`,
/// `lastAppOpeningDate`, `onGameStarted`, `lines` (the popup's lines, in order), `reawakeningGiftState`,
/// `pauseHandler`, `localNotifSystem`, `localizationSystem`, `items`.
class ReawakeningGiftController final : public Component {
public:
    static constexpr int kMinimumLevel = 3;
    static constexpr double kSecondsPerDay = 86400;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckGiftOffering();
    /// The reminder of the gift: none while the gift is off or no start was ever stored.
    [[nodiscard]] std::optional<ManagedLocalNotification> ReawakeningNotification() const;
    [[nodiscard]] const std::vector<ReawakeningGiftItem>& Items() const { return _items; }
    [[nodiscard]] bool GiftDue() const { return _giftDue; }

private:
    Routine OfferGift();

    bool _notificationAdded = false;
    Ref<IntVariable> _reawakenGiftDays;
    Ref<IntVariable> _currentLevel;
    Ref<BoolVariable> _reawakeningGiftActive;
    Ref<BoolVariable> _isCheckingReawakeningGift;
    Ref<DateTimeVariable> _lastAppOpeningDate;
    Ref<SimpleEvent> _onGameStarted;
    std::vector<Ref<ReawakeningGiftItemUi>> _lines;
    Ref<UIStateBase> _reawakeningGiftState;
    Ref<PauseHandler> _pauseHandler;
    Ref<LocalNotifications> _localNotifSystem;
    Ref<LocalizationSystem> _localizationSystem;
    std::vector<ReawakeningGiftItem> _items;
    bool _giftDue = false;
    Routine _offer;
};

/// The gift popup's collect: the power-ups are given at once and burst out of the popup, the coins fly into
/// the counter and are counted as they land; when the last has landed (at once for a gift without coins)
/// the popup closes, play goes on and the shared flag is cleared.
///
/// Data: `isCheckingReawakeningGift`, `coinFlight`, `itemsParticles`, `coinsOwned`,
/// `lockOnAnimation` (buttons), `startAnimationPoint`, `reawakeningGiftController`, `pauseHandler`;
/// calls `ShowItemsParticles`.
class ReawakenGiftAnimation final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;

    void ShowItemsParticles();
    void OnAnimationCompleted();

private:
    void PlayCoinsParticles(int amount);
    void PlayItemParticle(std::size_t index, int amount, Resource& resource);
    void LockButtons(bool locked);

    Ref<BoolVariable> _isCheckingReawakeningGift;
    Ref<UI_CoinFlight> _coinFlight;
    std::vector<Ref<ParticleSystem>> _itemsParticles;
    Ref<Resource> _coinsOwned;
    std::vector<Ref<Button>> _lockOnAnimation;
    Ref<Rect> _startAnimationPoint;
    Ref<ReawakeningGiftController> _reawakeningGiftController;
    Ref<PauseHandler> _pauseHandler;
    bool _collecting = false;
    bool _collected = false;
};

}  // namespace tj
