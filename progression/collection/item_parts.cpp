/*
 * Shows an item's price or opening level in its cell and sells the item when its button is
 * pressed. The parts find the UI_VisualItem above them in Awake, listen to its address signal
 * while enabled and redraw from its Entry. The price and level parts use one strict level test, so
 * at most one of them shows for an item as long as they share a level variable. The button checks
 * level and coins, takes the price and hands over to the cell's Unlock.
 */
#include "progression/collection/item_parts.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/localization/localization_system.h"
#include "framework/logging/log.h"
#include "framework/ui/pause_handler.h"
#include "framework/variables/variable_kinds.h"
#include "progression/collection/ball_item_views.h"
#include "progression/collection/ui_visual_item.h"
#include "progression/cosmetics/unlock_table.h"
#include "progression/economy/resource.h"

namespace tj {
namespace {

void Show(const Ref<Rect>& object, bool shown) {
    if (object) {
        object->GetNode().SetActive(shown);
    }
}

}  // namespace

void UI_ItemPart::Awake() {
    _item.Reset(GetNode().GetComponentInParent<UI_VisualItem>());
}

void UI_ItemPart::OnEnable() {
    if (_item) {
        _item->OnAddressChanged.Connect(*this, [this] { UpdateView(); });
    }
    // Address changes made while the part was disabled were not heard, so it redraws once on
    // enabling.
    UpdateView();
}

void UI_ItemPart::OnDisable() {
    if (_item) {
        _item->OnAddressChanged.DisconnectOwner(*this);
    }
}

bool UI_ItemPart::LevelReached(int entryLevel, const Ref<IntVariable>& level) {
    // The test is strict: an item of level 48 is closed at player level 48 and open at 49. Without
    // a level variable it counts as not reached.
    return level && entryLevel < level->Value();
}

void UI_ItemCoins::Describe(Fields& fields) {
    fields.Required("coinsContainer", _coinsContainer);
    fields("coinsText", _coinsText);
    fields.Required("levelVariable", _levelVariable);
}

void UI_ItemCoins::UpdateView() {
    const UnlockEntry* entry = Item() != nullptr ? Item()->Entry() : nullptr;
    if (entry == nullptr) {
        return;
    }
    const bool priced = entry->coins != 0 && LevelReached(entry->level, _levelVariable);
    Show(_coinsContainer, priced);
    if (priced && _coinsText) {
        _coinsText->SetText(CoinsText(entry->coins));
    }
}

void UI_ItemLevel::Describe(Fields& fields) {
    fields.Required("levelContainer", _levelContainer);
    fields("levelText", _levelText);
    fields.Required("levelVariable", _levelVariable);
    fields("localizationSystem", _localizationSystem);
}

void UI_ItemLevel::UpdateView() {
    const UnlockEntry* entry = Item() != nullptr ? Item()->Entry() : nullptr;
    if (entry == nullptr) {
        return;
    }
    if (LevelReached(entry->level, _levelVariable)) {
        Show(_levelContainer, false);
        return;
    }
    Show(_levelContainer, true);
    if (_levelText) {
        _levelText->SetText(_localizationSystem ? _localizationSystem->LocalizeFormatted(
                                                      "lvl", TextCase::Capitalized, {entry->level})
                                                : std::to_string(entry->level));
    }
}

void UI_ItemLockedButton::Describe(Fields& fields) {
    fields.Required("coinsVariable", _coinsVariable);
    fields.Required("levelVariable", _levelVariable);
    fields.Required("pauseHandler", _pauseHandler);
    fields("shopState", _shopState);
}

void UI_ItemLockedButton::Awake() {
    _item.Reset(GetNode().GetComponentInParent<UI_VisualItem>());
}

void UI_ItemLockedButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    const UnlockEntry* entry = _item ? _item->Entry() : nullptr;
    // A non-null entry implies that _item is set, so it can be used here without its own test.
    if (entry == nullptr || !_item->Locked() || entry->level >= _levelVariable->Value()) {
        return;
    }
    if (_coinsVariable->Value() < entry->coins) {
        if (auto* shop = GetWorld().Assets().Find<UIStateBase>(_shopState)) {
            _pauseHandler->Pause(shop);
        } else {
            UILogger.Log("There is no shop '" + _shopState + "' to open.", LogSeverity::Warning);
        }
        // Leaves before the charge, whether or not the shop was found.
        return;
    }
    // The button takes the price because the ball, bottle and background cells charge nothing in
    // Unlock; 500 coins and a price of 300 leave 200.
    _coinsVariable->SetValue(_coinsVariable->Value() - entry->coins);
    _item->Unlock();
}

void UI_BallToggler::Describe(Fields& fields) {
    fields.Required("ballsModelsAvailable", _ballsModelsAvailable);
    fields("index", _index);
}

void UI_BallToggler::Awake() {
    // The index counts from 0: with 5 sets, index 4 shows and index 5 hides. The count is read
    // once, so later changes to it are not followed.
    GetNode().SetActive(_index < _ballsModelsAvailable->Value());
}

}  // namespace tj
