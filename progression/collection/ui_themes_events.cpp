/*
 * Compares the chosen background and bottle theme at closing with copies taken at opening, and
 * passes each difference to the reporter. The screen's open and close signals drive this while the
 * component is enabled; without a screen nothing is connected. Opening has to come first, because
 * until then the copies are empty strings and a non-empty choice would count as a change.
 */
#include "progression/collection/ui_themes_events.h"

#include "engine/scene/node.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {

void UI_ThemesEvents::Describe(Fields& fields) {
    fields.Required("levelVariable", _levelVariable);
    fields.Required("selectedBackground", _selectedBackground);
    fields.Required("selectedBottleModel", _selectedBottleModel);
    fields("uiBehaviour", _uiBehaviour);
    fields("eventsManager", _eventsManager);
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("bottleUnlockingManager", _bottleUnlockingManager);
}

void UI_ThemesEvents::Awake() {
    if (!_uiBehaviour) {
        _uiBehaviour.Reset(GetNode().GetComponentInParent<UIBehaviour>());
    }
}

void UI_ThemesEvents::OnEnable() {
    if (_uiBehaviour) {
        _uiBehaviour->onOpen.Connect(*this, [this] { OnOpen(); });
        _uiBehaviour->onClose.Connect(*this, [this] { OnClose(); });
    }
}

void UI_ThemesEvents::OnDisable() {
    if (_uiBehaviour) {
        _uiBehaviour->onOpen.DisconnectOwner(*this);
        _uiBehaviour->onClose.DisconnectOwner(*this);
    }
}

void UI_ThemesEvents::OnOpen() {
    _cachedSelectedBackground = _selectedBackground->Value();
    _cachedSelectedBottleModel = _selectedBottleModel->Value();
}

void UI_ThemesEvents::OnClose() {
    if (_selectedBackground->Value() != _cachedSelectedBackground) {
        Report(_backgroundsUnlockingManager.Get(), _selectedBackground->Value(), true);
    }
    if (_selectedBottleModel->Value() != _cachedSelectedBottleModel) {
        Report(_bottleUnlockingManager.Get(), _selectedBottleModel->Value(), false);
    }
}

// A missing manager, or an address its table lacks, gives no entry and so counts as
// "progress_unlock"; only an entry whose coins are not 0 makes it "purchase". The level sent is
// the one held at closing time, not at opening.
void UI_ThemesEvents::Report(const UnlockingManager* manager, const std::string& address, bool background) {
    if (!_eventsManager) {
        return;
    }
    const UnlockEntry* entry = manager != nullptr ? manager->Table().Find(address) : nullptr;
    const std::string themeSet = entry != nullptr && entry->coins != 0 ? "purchase" : "progress_unlock";
    // An address without a number is reported as theme 0.
    const int id = AddressNumber(address).value_or(0);
    if (background) {
        _eventsManager->BackgroundSet(_levelVariable->Value(), id, themeSet);
    } else {
        _eventsManager->BottleModelSet(_levelVariable->Value(), id, themeSet);
    }
}

}  // namespace tj
