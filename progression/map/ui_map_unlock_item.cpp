/*
 * Works out which free item a level gives and draws it as had or not yet had. SetLevel leads to
 * UpdateView, which looks the level up in the three unlock tables, passes the one chosen kind to
 * Show and then emits OnUpdateView. UI_MapItemPreview listens to that signal and copies the sprite
 * Show left behind, so the signal must come after Show. The unlocked lists are read only during an
 * update; a newly gained item appears at the next SetLevel or UpdateView.
 */
#include "progression/map/ui_map_unlock_item.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {
namespace {

// A list that is not set holds nothing, so its items count as not yet had.
template <typename List, typename T>
bool Holds(const List* list, const T& value) {
    return list != nullptr &&
           std::find(list->Value().begin(), list->Value().end(), value) != list->Value().end();
}

void ShowAll(const std::vector<Ref<Rect>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) {
            object->GetNode().SetActive(shown);
        }
    }
}

void ShowOne(const Ref<Rect>& container, bool shown) {
    if (container) {
        container->GetNode().SetActive(shown);
    }
}

}  // namespace

void UI_MapUnlockItem::Describe(Fields& fields) {
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("bottleUnlockingManager", _bottleUnlockingManager);
    fields("ballUnlockingManager", _ballUnlockingManager);
    fields("unlockedBackgrounds", _unlockedBackgrounds);
    fields("unlockedBottleModels", _unlockedBottleModels);
    fields("unlockedBallModels", _unlockedBallModels);
    fields("unlockedBallIndices", _unlockedBallIndices);
    fields("backgroundItemContainer", _backgroundItemContainer);
    fields("bottleModelItemContainer", _bottleModelItemContainer);
    fields("ballItemContainer", _ballItemContainer);
    fields("unlockBackgroundObjects", _unlockBackgroundObjects);
    fields("unlockBottleModelsObjects", _unlockBottleModelsObjects);
    fields("unlockBallObjects", _unlockBallObjects);
    fields("lockBackgroundObjects", _lockBackgroundObjects);
    fields("lockBottleModelsObjects", _lockBottleModelsObjects);
    fields("lockBallObjects", _lockBallObjects);
    fields("bottleImage", _bottleImage);
    fields("backgroundImage", _backgroundImage);
    fields("grayButtonSprite", _grayButtonSprite);
    fields("normalButtonSprite", _normalButtonSprite);
}

void UI_MapUnlockItem::SetLevel(int level) {
    _level = level;
    UpdateView();
}

// An empty string stands for "nothing here", which is what callers test for. If the table has
// several free entries for the level, the first in table order wins; an entry with any price is
// passed over.
std::string UI_MapUnlockItem::FreeAt(const UnlockingManager* manager) const {
    if (manager == nullptr || _level < 1) {
        return {};
    }
    for (const auto& entry : manager->Table().Entries()) {
        if (entry.level == _level && entry.coins == 0) {
            return entry.address;
        }
    }
    return {};
}

// Entries of other levels pass untested, so a level without entries gives true, as does a missing
// manager. True alone therefore does not mean an item exists; Show asks only after FreeAt has
// found one. Only the level is compared here, so priced entries of the same level must be held
// too.
template <typename Held>
bool UI_MapUnlockItem::AllHeldAt(const UnlockingManager* manager, Held held) const {
    if (manager == nullptr) {
        return true;
    }
    const auto& entries = manager->Table().Entries();
    return std::all_of(entries.begin(), entries.end(),
                       [&](const UnlockEntry& entry) { return entry.level != _level || held(entry); });
}

std::string UI_MapUnlockItem::ExistBackground() const {
    return FreeAt(_backgroundsUnlockingManager.Get());
}

std::string UI_MapUnlockItem::ExistBottle() const {
    return FreeAt(_bottleUnlockingManager.Get());
}

std::string UI_MapUnlockItem::ExistBall() const {
    return FreeAt(_ballUnlockingManager.Get());
}

bool UI_MapUnlockItem::IsUnlockBackground() const {
    return AllHeldAt(_backgroundsUnlockingManager.Get(), [this](const UnlockEntry& entry) {
        return Holds(_unlockedBackgrounds.Get(), entry.address);
    });
}

bool UI_MapUnlockItem::IsUnlockBottle() const {
    return AllHeldAt(_bottleUnlockingManager.Get(), [this](const UnlockEntry& entry) {
        return Holds(_unlockedBottleModels.Get(), entry.address);
    });
}

bool UI_MapUnlockItem::IsUnlockBall() const {
    return AllHeldAt(_ballUnlockingManager.Get(), [this](const UnlockEntry& entry) {
        // The two lists count differently: the set numbered 1 is index 0 in _unlockedBallIndices,
        // hence the subtraction. Either list is enough.
        return Holds(_unlockedBallModels.Get(), entry.address) ||
               Holds(_unlockedBallIndices.Get(), entry.number - 1);
    });
}

void UI_MapUnlockItem::UpdateView() {
    const std::string background = ExistBackground();
    const std::string bottle = ExistBottle();
    const std::string ball = ExistBall();
    // Each kind found adds 1, so a level with a background and a bottle sums to 2 and is logged.
    // Drawing goes on regardless.
    if (static_cast<int>(!background.empty()) + static_cast<int>(!bottle.empty()) +
            static_cast<int>(!ball.empty()) >
        1) {
        UILogger.Log(
            "Level " + std::to_string(_level) + " gives more than one item; the map shows the first.",
            LogSeverity::Error);
    }
    if (!background.empty()) {
        Show(Kind::Background, background);
    } else if (!bottle.empty()) {
        Show(Kind::Bottle, bottle);
    } else if (!ball.empty()) {
        Show(Kind::Ball, ball);
    } else {
        Show(Kind::None, {});
    }
    // Emitted for a level that gives nothing as well; listeners then find a null ItemSprite.
    OnUpdateView.Emit();
}

// Everything from the previous level is cleared before the switch, because the same view is given
// new levels. Kind::None can then return at once, leaving the containers hidden, the sprite null
// and the unlocked flag false.
void UI_MapUnlockItem::Show(Kind kind, const std::string& address) {
    _shown = kind;
    _shownAddress = address;
    ShowOne(_backgroundItemContainer, false);
    ShowOne(_bottleModelItemContainer, false);
    ShowOne(_ballItemContainer, false);
    _itemSprite = nullptr;
    _shownUnlocked = false;
    Image* target = nullptr;
    switch (kind) {
        case Kind::None:
            return;
        case Kind::Background:
            // The managers are used without a null check in this switch because UpdateView passes
            // a kind only with an address from FreeAt, which finds one only in a manager that is
            // set.
            _itemSprite = _backgroundsUnlockingManager->GetPreview(address);
            _shownUnlocked = IsUnlockBackground();
            ShowOne(_backgroundItemContainer, true);
            ShowAll(_unlockBackgroundObjects, _shownUnlocked);
            ShowAll(_lockBackgroundObjects, !_shownUnlocked);
            target = _backgroundImage.Get();
            break;
        case Kind::Bottle:
            _itemSprite = _bottleUnlockingManager->GetMarginPreview(address);
            _shownUnlocked = IsUnlockBottle();
            ShowOne(_bottleModelItemContainer, true);
            ShowAll(_unlockBottleModelsObjects, _shownUnlocked);
            ShowAll(_lockBottleModelsObjects, !_shownUnlocked);
            target = _bottleImage.Get();
            break;
        case Kind::Ball:
            _itemSprite = _ballUnlockingManager->GetPreview(address);
            _shownUnlocked = IsUnlockBall();
            ShowOne(_ballItemContainer, true);
            ShowAll(_unlockBallObjects, _shownUnlocked);
            ShowAll(_lockBallObjects, !_shownUnlocked);
            // Ball sets grey the same plate as bottles; there is no separate image field for them.
            target = _bottleImage.Get();
            break;
    }
    // An unset plate sprite leaves the image as it was.
    const SpriteRef& plate = _shownUnlocked ? _normalButtonSprite : _grayButtonSprite;
    if (target != nullptr && plate) {
        target->SetSprite(plate.Get());
    }
}

void UI_MapItemPreview::Describe(Fields& fields) {
    fields("image", _image);
}

void UI_MapItemPreview::Awake() {
    if (!_image) {
        _image.Reset(GetNode().GetComponent<Image>());
    }
    // The item is looked up here, before OnEnable needs it to connect.
    _item.Reset(GetNode().GetComponentInParent<UI_MapUnlockItem>());
}

void UI_MapItemPreview::OnEnable() {
    if (_item) {
        _item->OnUpdateView.Connect(*this, [this] { UpdateView(); });
    }
    // Signals emitted while this was disabled were missed, so the picture is brought up to date by
    // hand.
    UpdateView();
}

// Disconnecting here pairs with the Connect in OnEnable; without it each new enabling would add
// another handler.
void UI_MapItemPreview::OnDisable() {
    if (_item) {
        _item->OnUpdateView.DisconnectOwner(*this);
    }
}

void UI_MapItemPreview::UpdateView() {
    // With no sprite to show, the last picture stays on the image.
    if (_image && _item && _item->ItemSprite() != nullptr) {
        _image->SetSprite(_item->ItemSprite());
    }
}

}  // namespace tj
