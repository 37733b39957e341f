/*
 * Binds a collection cell to a ball set, shows the look that fits its state, and buys or chooses
 * the set on a tap. SetAddress turns a place into an address, an index and a cached entry that the
 * other methods read. IsUnlocked decides ownership, SetSelectState derives the lock and the view
 * from it, and OnItemToggled pays if needed and goes on to Choose. Choose writes the shared
 * selection variable, to which activated cells listen in order to refresh.
 */
#include "progression/collection/ui_ball_item.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "progression/collection/ball_item_views.h"
#include "progression/collection/ui_toggle.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/economy/resource.h"

namespace tj {

void UI_BallItem::Describe(Fields& fields) {
    UI_VisualItem::Describe(fields);
    fields.Required("selectedBallModel", _selectedBallModel);
    fields("selectedBallModelString", _selectedBallModelString);
    fields.Required("unlockedBallsModels", _unlockedBallsModels);
    fields("unlockedBallsModelsString", _unlockedBallsModelsString);
    fields.Required("ballsModelsAvailable", _ballsModelsAvailable);
    fields.Required("levelVariable", _levelVariable);
    fields.Required("coinsVariable", _coinsVariable);
    fields.Required("ballSets", _ballSets);
    fields("onBallModelSet", _onBallModelSet);
    fields("itemLocked", _itemLocked);
    fields("itemUnlocked", _itemUnlocked);
    fields("itemLockedEpic", _itemLockedEpic);
    fields("itemUnlockedEpic", _itemUnlockedEpic);
    fields("itemEpicReward", _itemEpicReward);
}

void UI_BallItem::Activated() {
    // Guards against a second subscription, since SetAddress calls Activated every time.
    if (!_subscribed) {
        _selectedBallModel->Subscribe(*this, [this] { SetSelectState(); });
        _subscribed = true;
    }
    UI_VisualItem::Activated();
}

void UI_BallItem::Deactivated() {
    _selectedBallModel->Unsubscribe(*this);
    _subscribed = false;
    UI_VisualItem::Deactivated();
}

void UI_BallItem::SetAddress(int index) {
    const int available = std::min(_ballsModelsAvailable->Value(), _ballSets->Count());
    if (index <= 0 || index > available) {
        // An empty address marks a cell without a set. Index 0 cannot, because it is also the
        // first set's index, so the methods test the address.
        _address.clear();
        _index = 0;
        _entry = {};
    } else {
        // Place 3 becomes address "3" and index 2: the address counts from 1, the index from 0.
        _address = std::to_string(index);
        _index = index - 1;
        const auto& rule = _ballSets->Sets()[_index].unlock;
        _entry = UnlockEntry{_address, index, rule.level, rule.coins, rule.epicRace};
    }
    ShowContent();
    Activated();
    SetSelectState();
    OnAddressChanged.Emit();
}

const Sprite* UI_BallItem::GetSprite(int index) const {
    if (_address.empty()) {
        return nullptr;
    }
    const auto& balls = _ballSets->Sets()[_index].balls;
    return index >= 0 && index < static_cast<int>(balls.size()) ? balls[index].Get() : nullptr;
}

std::vector<const Sprite*> UI_BallItem::Balls() const {
    std::vector<const Sprite*> sprites;
    if (!_address.empty()) {
        for (const auto& ball : _ballSets->Sets()[_index].balls) {
            sprites.push_back(ball.Get());
        }
    }
    return sprites;
}

const UnlockEntry* UI_BallItem::Entry() const {
    return _address.empty() ? nullptr : &_entry;
}

bool UI_BallItem::Selected() const {
    return !_address.empty() && _selectedBallModel->Value() == _index;
}

bool UI_BallItem::IsUnlocked() const {
    if (_address.empty()) {
        return false;
    }
    const auto& indices = _unlockedBallsModels->Value();
    // The first list holds indices and the second holds numbers, so the third set is found as 2 in
    // one or as "3" in the other.
    if (std::find(indices.begin(), indices.end(), _index) != indices.end()) {
        return true;
    }
    if (!_unlockedBallsModelsString) {
        return false;
    }
    const auto& numbers = _unlockedBallsModelsString->Value();
    return std::find(numbers.begin(), numbers.end(), _address) != numbers.end();
}

void UI_BallItem::SetSelectState() {
    if (_address.empty()) {
        return;
    }
    const bool selected = Selected();
    const bool unlocked = IsUnlocked();
    _locked = !unlocked;
    if (_toggle) {
        _toggle->UpdateView(selected);
    }
    const auto balls = Balls();
    const bool exclusive = _entry.epicRace;
    // The looks are hidden first, so a cell reused for another set does not keep the old one
    // beside the new.
    for (UI_BallItemView* view : std::initializer_list<UI_BallItemView*>{
             _itemLocked.Get(), _itemUnlocked.Get(), _itemLockedEpic.Get(), _itemUnlockedEpic.Get(),
             _itemEpicReward.Get()}) {
        if (view != nullptr) {
            view->SetActive(false);
        }
    }
    if (unlocked && !exclusive && _itemUnlocked) {
        _itemUnlocked->SetActive(true);
        _itemUnlocked->SetData(balls, selected);
    } else if (unlocked && exclusive && _itemUnlockedEpic) {
        _itemUnlockedEpic->SetActive(true);
        _itemUnlockedEpic->SetData(balls, selected);
    } else if (!unlocked && !exclusive && _itemLocked) {
        _itemLocked->SetActive(true);
        // The level is told only while it is ahead; after that the price alone stands between.
        const bool reached = _entry.level < _levelVariable->Value();
        // For a set of level 20 and price 300, player level 20 passes 300 and 20, while 21 passes
        // 300 and 0.
        _itemLocked->SetData(balls, _entry.coins, reached ? 0 : _entry.level);
    } else if (!unlocked && exclusive && _itemLockedEpic) {
        // Until the race offers this set, it shows as a prize still to be won.
        _itemLockedEpic->SetActive(true);
        _itemLockedEpic->SetData(balls);
    }
}

void UI_BallItem::OnActivateComplete() {
    if (_address.empty()) {
        return;
    }
    // A race prize with no price is kept out, or it would be handed over merely for passing its
    // level.
    if (!IsUnlocked() && _entry.level < _levelVariable->Value() && _entry.coins == 0 && !_entry.epicRace) {
        _unlockedBallsModels->Add(_index);
    }
    SetSelectState();
}

void UI_BallItem::Unlock() {
    // Recording the set first makes OnItemToggled see it as had and skip its own purchase; in the
    // other order the coins could be taken again after UI_ItemLockedButton has charged them.
    _unlockedBallsModels->Add(_index);
    OnItemToggled(true);
    OnActivateComplete();
}

void UI_BallItem::OnItemToggled(bool isOn) {
    if (_address.empty()) {
        return;
    }
    if (!IsUnlocked()) {
        if (_entry.epicRace || !isOn) {
            return;
        }
        // A locked set is bought on the spot when the player may have it and can pay.
        if (_coinsVariable->Value() < _entry.coins || _levelVariable->Value() <= _entry.level) {
            // Nothing was bought, so the toggle goes back off. Having exactly the price is enough,
            // but the player's level must be past the set's.
            if (_toggle) {
                _toggle->UpdateView(false);
            }
            return;
        }
        _coinsVariable->SetValue(_coinsVariable->Value() - _entry.coins);
        _unlockedBallsModels->Add(_index);
        OnActivateComplete();
    }
    if (isOn && _selectedBallModel->Value() != _index) {
        Choose();
    } else if (Selected() && _toggle) {
        // Tapping the chosen set must not leave it unmarked, so its toggle is put back on.
        _toggle->UpdateView(true);
    }
}

void UI_BallItem::Choose() {
    if (_selectedBallModelString) {
        // The string form goes first, so listeners to the index variable find both in step; the
        // event comes last, after both are set.
        _selectedBallModelString->SetValue(_address);
    }
    _selectedBallModel->SetValue(_index);
    if (_onBallModelSet) {
        _onBallModelSet->Invoke();
    }
}

}  // namespace tj
