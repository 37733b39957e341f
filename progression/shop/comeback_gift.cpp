/*
 * Decides at game start whether a returning player is due a gift, shows it in a popup and pays it
 * out on collect. The controller compares the stored date of the last start with now, then a
 * routine waits for a free moment, fills the popup's lines and pauses into the popup's state. The
 * animation component reads the controller's items, adds them to the player's resources and
 * unpauses when the coin flight is over. Both sides hold a reference to a checking flag, which the
 * controller raises and, once a gift is shown, the animation lowers.
 */
#include "progression/shop/comeback_gift.h"

#include <chrono>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/resource.h"
#include "progression/shop/ui_coin_flight.h"

namespace tj {
namespace {

/// A stored date before this year was never stored.
constexpr int kFirstStoredYear = 2000;

// A default DateTime is the epoch, 1 January 1970, so a date that was never written falls below
// the year limit. The floor to whole days is needed because year_month_day converts from days, not
// from seconds.
[[nodiscard]] bool WasStored(DateTime date) {
    using namespace std::chrono;
    const year_month_day day{floor<days>(date)};
    return static_cast<int>(day.year()) >= kFirstStoredYear;
}

}  // namespace

// A missing variable counts as 0, which keeps the item out of the popup and out of the payout.
int ReawakeningGiftItem::Amount() const {
    return amount ? amount->Value() : 0;
}

void ReawakeningGiftItem::Describe(Fields& fields) {
    fields("amount", amount);
    fields("resource", resource);
}

void ReawakeningGiftItemUi::Describe(Fields& fields) {
    fields("amountText", _amountText);
    fields("icon", _icon);
}

void ReawakeningGiftItemUi::SetItem(int amount, const Resource& resource) {
    if (_amountText) {
        _amountText->SetText("x" + std::to_string(amount));
    }
    if (_icon) {
        _icon->SetSprite(resource.Image());
    }
}

void ReawakeningGiftController::Describe(Fields& fields) {
    fields("reawakenGiftDays", _reawakenGiftDays);
    fields("currentLevel", _currentLevel);
    fields("reawakeningGiftActive", _reawakeningGiftActive);
    fields("isCheckingReawakeningGift", _isCheckingReawakeningGift);
    fields("lastAppOpeningDate", _lastAppOpeningDate);
    fields("onGameStarted", _onGameStarted);
    fields("lines", _lines);
    fields("reawakeningGiftState", _reawakeningGiftState);
    fields("pauseHandler", _pauseHandler);
    fields("localNotifSystem", _localNotifSystem);
    fields("localizationSystem", _localizationSystem);
    fields("items", _items);
}

// The subscription is renewed on every enable and dropped in OnDisable. The reminder is added once
// only, as LocalNotifications offers no way to remove a source, and a second enable would
// otherwise add it again.
void ReawakeningGiftController::OnEnable() {
    if (_onGameStarted) {
        _onGameStarted->Subscribe(*this, [this] { CheckGiftOffering(); });
    }
    if (_localNotifSystem && !_notificationAdded) {
        _notificationAdded = true;
        _localNotifSystem->AddManagedNotification(*this, [this] { return ReawakeningNotification(); });
    }
}

// Works from the values at the moment it is asked. Without a localization system the raw keys
// serve as text. With 7 gift days the delay is 7 * 86400 = 604800 seconds.
std::optional<ManagedLocalNotification> ReawakeningGiftController::ReawakeningNotification() const {
    const bool active = _reawakeningGiftActive && _reawakeningGiftActive->Value();
    if (!active || !_lastAppOpeningDate || !WasStored(_lastAppOpeningDate->Value())) {
        return std::nullopt;
    }
    ManagedLocalNotification notification;
    notification.title = _localizationSystem ? _localizationSystem->Localize("notification_title_reawak_gift")
                                             : "notification_title_reawak_gift";
    notification.message = _localizationSystem
                               ? _localizationSystem->Localize("notification_body_reawak_gift")
                               : "notification_body_reawak_gift";
    notification.delaySeconds = (_reawakenGiftDays ? _reawakenGiftDays->Value() : 0) * kSecondsPerDay;
    return notification;
}

void ReawakeningGiftController::OnDisable() {
    if (_onGameStarted) {
        _onGameStarted->Unsubscribe(*this);
    }
}

// Raises the checking flag first and lowers it at the end only when no gift is offered; otherwise
// the offer routine takes over. The gift's on/off switch is not tested here but in that routine.
void ReawakeningGiftController::CheckGiftOffering() {
    auto setChecking = [this](bool checking) {
        if (_isCheckingReawakeningGift) {
            _isCheckingReawakeningGift->SetValue(checking);
        }
    };
    setChecking(true);
    const auto now = DateTime(
        std::chrono::seconds(static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()))));
    const DateTime last = _lastAppOpeningDate ? _lastAppOpeningDate->Value() : DateTime{};
    // Days are kept as a fraction: with 7 days needed, 6.9 days away is not enough and exactly 7
    // is.
    const double daysAway = static_cast<double>((now - last).count()) / kSecondsPerDay;
    const int neededDays = _reawakenGiftDays ? _reawakenGiftDays->Value() : 0;
    const int level = _currentLevel ? _currentLevel->Value() : 0;
    // The WasStored test stops a first start: with no stored date, last is 1970 and daysAway runs
    // to many thousands.
    const bool due = daysAway >= neededDays && level >= kMinimumLevel && WasStored(last);
    if (_lastAppOpeningDate) {
        // Must come after last has been read, or the absence would always be 0. It is written even
        // when no gift is due, so the absence counts from the last start, not from the last gift.
        _lastAppOpeningDate->SetValue(now);
    }
    const bool anyItem = std::any_of(_items.begin(), _items.end(),
                                     [](const ReawakeningGiftItem& item) { return item.Amount() >= 1; });
    if (due && anyItem) {
        _giftDue = true;
        _offer = OfferGift();  // the flag stays set until the gift has been collected
        return;
    }
    setChecking(false);
}

// Runs over several frames. The switch is read after the first wait, so a value set during the
// starting frame still counts.
Routine ReawakeningGiftController::OfferGift() {
    co_await NextFrame();
    if (!_reawakeningGiftActive || !_reawakeningGiftActive->Value()) {
        _giftDue = false;
        if (_isCheckingReawakeningGift) {
            _isCheckingReawakeningGift->SetValue(false);
        }
        co_return;
    }
    if (_pauseHandler) {
        // The gift comes when a level is on screen and nothing covers it.
        auto unpaused = _pauseHandler->WaitForUnpause();
        co_await unpaused;
    }
    std::size_t line = 0;
    for (const auto& item : _items) {
        if (item.Amount() < 1 || !item.resource || line >= _lines.size()) {
            continue;
        }
        if (_lines[line]) {
            _lines[line]->GetNode().SetActive(true);
            _lines[line]->SetItem(item.Amount(), *item.resource);
        }
        ++line;
    }
    for (; line < _lines.size(); ++line) {
        if (_lines[line]) {
            _lines[line]->GetNode().SetActive(false);
        }
    }
    // GiftDue covers only the wait and ends before the popup opens, while the checking flag stays
    // up until the animation completes.
    _giftDue = false;
    if (_pauseHandler && _reawakeningGiftState) {
        _pauseHandler->Pause(_reawakeningGiftState.Get());
    }
}

void ReawakenGiftAnimation::Describe(Fields& fields) {
    fields("isCheckingReawakeningGift", _isCheckingReawakeningGift);
    fields("coinFlight", _coinFlight);
    fields("itemsParticles", _itemsParticles);
    fields("coinsOwned", _coinsOwned);
    fields("lockOnAnimation", _lockOnAnimation);
    fields("startAnimationPoint", _startAnimationPoint);
    fields("reawakeningGiftController", _reawakeningGiftController);
    fields("pauseHandler", _pauseHandler);
    fields.Call("ShowItemsParticles", [this] { ShowItemsParticles(); });
}

// Each opening of the popup allows one new collect and starts with its buttons enabled.
void ReawakenGiftAnimation::Activated() {
    UIBehaviour_Component::Activated();
    _collecting = false;
    _collected = false;
    LockButtons(false);
}

void ReawakenGiftAnimation::LockButtons(bool locked) {
    for (const auto& button : _lockOnAnimation) {
        if (button) {
            button->SetInteractable(!locked);
        }
    }
}

void ReawakenGiftAnimation::ShowItemsParticles() {
    if (_collecting || _collected || !_reawakeningGiftController) {
        return;  // one gift, one collect
    }
    _collecting = true;
    // Unlike _collecting, this stays set after the animation has ended, so a late second call
    // cannot pay the gift again before the next Activated.
    _collected = true;
    LockButtons(true);
    int coins = 0;
    const auto& items = _reawakeningGiftController->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* resource = items[i].resource.Get();
        if (resource == nullptr) {
            continue;
        }
        if (resource == _coinsOwned.Get()) {
            // Coin entries are summed into a single flight: 50 and 25 fly as 75.
            coins += items[i].Amount();
        } else {
            // The burst is picked by the item's place in the whole list, coins included: with
            // coins at index 1, the items at 0 and 2 use bursts 0 and 2.
            PlayItemParticle(i, items[i].Amount(), *resource);
        }
    }
    PlayCoinsParticles(coins);
}

void ReawakenGiftAnimation::PlayItemParticle(std::size_t index, int amount, Resource& resource) {
    if (amount <= 0) {
        return;
    }
    // The gift is paid before any check on the burst, so a missing burst costs the player nothing.
    resource.SetValue(resource.Value() + amount);
    if (index >= _itemsParticles.size() || !_itemsParticles[index]) {
        return;  // more gifts than bursts: the gift is given, only its burst is left out
    }
    auto& burst = *_itemsParticles[index];
    if (_startAnimationPoint) {
        burst.GetNode().SetWorldPosition(_startAnimationPoint->GetNode().WorldPosition());
    }
    burst.SetBurstCount(0, amount);
    burst.SetSprite(resource.Image());
    burst.Play();
}

void ReawakenGiftAnimation::PlayCoinsParticles(int amount) {
    if (amount <= 0 || !_coinFlight || !_coinsOwned) {
        OnAnimationCompleted();  // no coin to land, so nothing else would close the popup
        return;
    }
    // The gift's coins are the player's from here; the flight carries them into the counter.
    _coinsOwned->SetValue(_coinsOwned->Value() + amount);
    const glm::vec2 from =
        _startAnimationPoint ? _startAnimationPoint->GetNode().WorldPosition() : glm::vec2(0);
    _coinFlight->Fly(amount, from, [this] { OnAnimationCompleted(); });
}

// Reached from the end of the flight, or directly when nothing flies. The flag is lowered last,
// after play has been resumed.
void ReawakenGiftAnimation::OnAnimationCompleted() {
    _collecting = false;
    LockButtons(false);
    if (_pauseHandler) {
        _pauseHandler->Unpause();
    }
    if (_isCheckingReawakeningGift) {
        _isCheckingReawakeningGift->SetValue(false);
    }
}

}  // namespace tj
