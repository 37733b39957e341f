/*
 * Plays the feedback for one shop entry and gives its buttons back when that is over. A success
 * event goes through ShowItemsParticles, which fires the item bursts and hands the summed coins to
 * the coin flight; the landing, or a failed purchase, ends in OnAnimationCompleted. _boughtIapCode
 * links the steps, since unlocking requires it to match the entry's own pack code.
 */
#include "progression/shop/ui_shop_animation.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "progression/economy/resource.h"
#include "progression/shop/ui_coin_flight.h"
#include "progression/shop/ui_iap_pack.h"
#include "progression/store/iap_system.h"

namespace tj {

void UI_ShopAnimation::Describe(Fields& fields) {
    fields("purchaseSucceededEvent", _purchaseSucceededEvent);
    fields("purchaseFailedEvent", _purchaseFailedEvent);
    fields("coinFlight", _coinFlight);
    fields("itemsParticles", _itemsParticles);
    fields("coinsOwned", _coinsOwned);
    fields("buttons", _buttons);
    fields("startAnimationPoint", _startAnimationPoint);
    fields("iapPack", _iapPack);
    fields.Call("LockButtons", [this] { LockButtons(); });
    fields.Call("SetBoughtPack", [this] { SetBoughtPack(); });
    fields.Call("UnlockButtons", [this] { UnlockButtons(); });
}

void UI_ShopAnimation::Awake() {
    // A view set in the data takes precedence over the nearest one above.
    if (!_iapPack) {
        _iapPack.Reset(FindParentPack(*this));
    }
}

void UI_ShopAnimation::Activated() {
    UIBehaviour_Component::Activated();
    if (_purchaseSucceededEvent) {
        _purchaseSucceededEvent->Subscribe(*this,
                                           [this](const std::string& code) { ShowItemsParticles(code); });
    }
    if (_purchaseFailedEvent) {
        // This event carries no pack code, so each shown entry hears it; OnAnimationCompleted
        // sorts out which of them unlock.
        _purchaseFailedEvent->Subscribe(*this, [this] { OnAnimationCompleted(); });
    }
}

void UI_ShopAnimation::Deactivated() {
    // Only the purchase events are dropped; a coin flight already under way is not stopped here.
    UIBehaviour_Component::Deactivated();
    if (_purchaseSucceededEvent) {
        _purchaseSucceededEvent->Unsubscribe(*this);
    }
    if (_purchaseFailedEvent) {
        _purchaseFailedEvent->Unsubscribe(*this);
    }
}

const std::string& UI_ShopAnimation::PackCode() const {
    // Static, because the function returns a reference that must outlive the call when there is no
    // pack.
    static const std::string none;
    return _iapPack && _iapPack->Pack() != nullptr ? _iapPack->Pack()->Code() : none;
}

void UI_ShopAnimation::LockButtons() {
    for (const auto& button : _buttons) {
        if (button) {
            button->SetInteractable(false);
        }
    }
}

void UI_ShopAnimation::SetBoughtPack() {
    // Needed before a purchase can fail: the failure path does not set the code, and without it
    // OnAnimationCompleted would leave the buttons locked.
    _boughtIapCode = PackCode();
}

void UI_ShopAnimation::UnlockButtons() {
    for (const auto& button : _buttons) {
        if (button) {
            button->SetInteractable(true);
        }
    }
}

bool UI_ShopAnimation::ButtonsLocked() const {
    for (const auto& button : _buttons) {
        // One locked button is enough; unset entries do not count, and an empty list reads as
        // unlocked.
        if (button && !button->Interactable()) {
            return true;
        }
    }
    return false;
}

void UI_ShopAnimation::ShowItemsParticles(const std::string& code) {
    // Each shown entry hears each success, so other packs are turned away. The empty test matters
    // because PackCode is empty without a pack; past this line _iapPack and its pack are known to
    // be set.
    if (code.empty() || code != PackCode()) {
        return;
    }
    _boughtIapCode = code;
    int coins = 0;
    const auto& rewards = _iapPack->Pack()->Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto* resource = rewards[i].resource.Get();
        if (resource == nullptr) {
            continue;
        }
        // Coin rewards are added up for a single flight, while other rewards keep their position
        // as burst index. For 500 coins, 3 of an item and 100 coins, burst 1 plays with 3 and the
        // flight carries 600.
        if (resource == _coinsOwned.Get()) {
            coins += rewards[i].amount;
        } else {
            PlayItemParticle(i, rewards[i].amount, *resource);
        }
    }
    PlayCoinsParticles(coins);
}

void UI_ShopAnimation::PlayCoinsParticles(int amount) {
    if (amount <= 0 || !_coinFlight) {
        // No coin will land, so no landing can end the feedback: it ends here.
        OnAnimationCompleted();
        return;
    }
    // The flight takes its coins from the award, so it starts together with it.
    GetWorld().GetScheduler().After(*this, kAwardDelay, [this, amount] {
        // Checked again because the delay lies between the first test and this point; the buttons
        // are released even if the flight is gone.
        if (!_coinFlight) {
            OnAnimationCompleted();
            return;
        }
        const glm::vec2 from =
            _startAnimationPoint ? _startAnimationPoint->GetNode().WorldPosition() : glm::vec2(0);
        _coinFlight->Fly(amount, from, [this] { OnAnimationCompleted(); });
    });
}

void UI_ShopAnimation::PlayItemParticle(std::size_t index, int amount, const Resource& resource) {
    if (amount <= 0 || index >= _itemsParticles.size() || !_itemsParticles[index]) {
        return;  // a pack longer than its bursts still ends through its coins
    }
    auto& burst = *_itemsParticles[index];
    if (_startAnimationPoint) {
        burst.GetNode().SetWorldPosition(_startAnimationPoint->GetNode().WorldPosition());
    }
    burst.SetBurstCount(0, amount);
    burst.SetSprite(resource.Image());
    burst.Play();
}

void UI_ShopAnimation::OnAnimationCompleted() {
    // The code is kept after a match, so a later failure on the same entry unlocks it too.
    if (!_boughtIapCode.empty() && _boughtIapCode == PackCode()) {
        UnlockButtons();
    }
}

}  // namespace tj
