#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class Button;
class ParticleSystem;
class Rect;
class Resource;
class SimpleEvent;
class StringEvent;
class UI_IAPPack;
class UI_CoinFlight;

/// The feedback of a bought shop pack: each power-up of the pack bursts out of the entry and the pack's
/// coins fly into the coin counter, while the entry's buttons stay locked.
///
/// The goods themselves are the store's award, given 0.1 s after the success event in one save with the
/// clearing of the purchase's undelivered mark. The feedback never grants on its own: at the award its
/// coin flight moves the pack's coins from the balance into the coins in flight, both written in one save,
/// and the landing coins move them back. So the balance plus the coins in flight is the award at every frame,
/// and a game stopped at any moment gives the pack exactly once: the undelivered mark, or the coins in
/// flight, brings the rest at the next start. The power-ups are the award's alone (raising them for the burst
/// and taking them back would leave a moment in which a stop counts them twice).
///
/// The feedback ends when the last coin has landed, at once when the pack has no coins, and on every failed
/// purchase while the entry is shown; the end unlocks the buttons.
///
/// Data: `purchaseSucceededEvent`, `purchaseFailedEvent`, `coinFlight`, `itemsParticles` (one burst per
/// reward position), `coinsOwned`, `buttons`, `startAnimationPoint`, `iapPack` (the view above when left
/// out); calls `LockButtons`, `SetBoughtPack`, `UnlockButtons`.
class UI_ShopAnimation : public UIBehaviour_Component {
public:
    static constexpr double kAwardDelay = 0.1;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Activated() override;
    void Deactivated() override;

    void LockButtons();
    void SetBoughtPack();
    void UnlockButtons();
    [[nodiscard]] const std::string& BoughtIapCode() const { return _boughtIapCode; }
    [[nodiscard]] bool ButtonsLocked() const;

protected:
    virtual void ShowItemsParticles(const std::string& code);
    virtual void OnAnimationCompleted();
    [[nodiscard]] const std::string& PackCode() const;
    void PlayCoinsParticles(int amount);
    void PlayItemParticle(std::size_t index, int amount, const Resource& resource);

private:
    Ref<StringEvent> _purchaseSucceededEvent;
    Ref<SimpleEvent> _purchaseFailedEvent;
    Ref<UI_CoinFlight> _coinFlight;
    std::vector<Ref<ParticleSystem>> _itemsParticles;
    Ref<Resource> _coinsOwned;
    std::vector<Ref<Button>> _buttons;
    Ref<Rect> _startAnimationPoint;
    Ref<UI_IAPPack> _iapPack;
    std::string _boughtIapCode;
};

}  // namespace tj
