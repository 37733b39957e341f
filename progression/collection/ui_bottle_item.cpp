/*
 * Binds a collection cell to a bottle model, shows whether it is locked or selected, and selects
 * it on a tap, fetching its theme first if needed. SetAddress picks the address from the manager's
 * order, and OnActivateComplete settles whether the item is had. OnItemToggled starts Choose,
 * which either goes straight to Select or waits for the themes manager's download and reports
 * progress by signal. Select writes the shared variable, to which activated cells listen to
 * refresh their highlight.
 */
#include "progression/collection/ui_bottle_item.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/variables/variable_kinds.h"
#include "progression/collection/ui_toggle.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {
namespace {

void Show(const Ref<Rect>& object, bool shown) {
    if (object) {
        object->GetNode().SetActive(shown);
    }
}

}  // namespace

void UI_BottleItem::Describe(Fields& fields) {
    UI_VisualItem::Describe(fields);
    fields.Required("selectedBottleModel", _selectedBottleModel);
    fields.Required("unlockedBottleModels", _unlockedBottleModels);
    fields.Required("levelVariable", _levelVariable);
    fields.Required("bottleUnlockingManager", _bottleUnlockingManager);
    fields("themesManager", _themesManager);
    fields("popupEvent", _popupEvent);
    fields("closePopupEvent", _closePopupEvent);
    fields("onSelectBottleTheme", _onSelectBottleTheme);
    fields("highlight", _highlight);
    fields("lockedContainer", _lockedContainer);
    fields("unlockedContainer", _unlockedContainer);
}

void UI_BottleItem::Activated() {
    if (!_subscribed) {
        _selectedBottleModel->Subscribe(*this, [this] { SetSelectState(); });
        _subscribed = true;
    }
    UI_VisualItem::Activated();
}

void UI_BottleItem::Deactivated() {
    _selectedBottleModel->Unsubscribe(*this);
    _subscribed = false;
    UI_VisualItem::Deactivated();
}

void UI_BottleItem::SetAddress(int index) {
    const auto& order = _bottleUnlockingManager->Order();
    // Places count from 1: with 8 models, place 8 takes order[7], and 0 or 9 leaves the cell
    // empty.
    _address = index <= 0 || index > static_cast<int>(order.size()) ? std::string() : order[index - 1];
    ShowContent();
    Activated();
    SetSelectState();
    OnAddressChanged.Emit();
}

const Sprite* UI_BottleItem::GetSprite(int) const {
    return _bottleUnlockingManager->GetMarginPreview(_address);
}

const UnlockEntry* UI_BottleItem::Entry() const {
    return _address.empty() ? nullptr : _bottleUnlockingManager->Table().Find(_address);
}

bool UI_BottleItem::Selected() const {
    return !_address.empty() && _address == _selectedBottleModel->Value();
}

void UI_BottleItem::SetSelectState() {
    if (_address.empty()) {
        return;
    }
    if (_toggle) {
        _toggle->UpdateView(false);
    }
    Show(_highlight, Selected());
}

void UI_BottleItem::OnActivateComplete() {
    if (_address.empty()) {
        return;
    }
    const auto& unlocked = _unlockedBottleModels->Value();
    const UnlockEntry* entry = Entry();
    // A missing entry counts as had, so the test below reads the entry only when it exists.
    bool had = std::find(unlocked.begin(), unlocked.end(), _address) != unlocked.end() || entry == nullptr;
    // A free item of level 20 joins the list at player level 21, not at 20.
    if (!had && entry->level < _levelVariable->Value() && entry->coins == 0) {
        _unlockedBottleModels->Add(_address);
        had = true;
    }
    _locked = !had;
    Show(_lockedContainer, _locked);
    Show(_unlockedContainer, !_locked);
}

void UI_BottleItem::Unlock() {
    _unlockedBottleModels->Add(_address);
    // This also selects the new bottle, which may start a download; the call after it redraws the
    // lock without waiting for that to end.
    OnItemToggled(true);
    OnActivateComplete();
}

void UI_BottleItem::OnItemToggled(bool isOn) {
    if (_address.empty()) {
        return;
    }
    if (!isOn || Selected()) {
        // A selected bottle tapped again keeps its toggle on and starts nothing.
        if (Selected() && _toggle) {
            _toggle->UpdateView(true);
        }
        return;
    }
    if (_popupDisplayed) {
        if (_toggle) {
            _toggle->UpdateView(false);
        }
        return;
    }
    _choosing = Choose(_address);
}

void UI_BottleItem::Select(const std::string& address) {
    // The value is set before the event, so the event's listeners can read the new choice.
    _selectedBottleModel->SetValue(address);
    if (_onSelectBottleTheme) {
        _onSelectBottleTheme->Invoke();
    }
}

// The address is a copy because the cell may be given another item while the download is awaited.
Routine UI_BottleItem::Choose(std::string address) {
    const int id = AddressNumber(address).value_or(0);
    if (!_themesManager || _themesManager->ThemeDownloaded(id)) {
        Select(address);
        co_return;
    }
    OnLoadingProgressChanged.Emit(true, 0.0f, address);
    Ref<UI_BottleItem> self(this);
    auto download = _themesManager->DownloadTheme(id, [self, address](float progress) {
        if (self) {
            self->OnLoadingProgressChanged.Emit(true, progress, address);
        }
    });
    const bool here = co_await download;
    // Sent for success and failure alike, so that listeners learn of the end in either case.
    OnLoadingProgressChanged.Emit(false, 1.0f, address);
    if (here) {
        Select(address);
        co_return;
    }
    // Raised before Invoke, so that an answer arriving at once is not overwritten; taps are then
    // refused until the button is pressed.
    _popupDisplayed = true;
    if (_popupEvent) {
        _popupEvent->Invoke("no_internet_title", "no_internet_message",
                            {GenericPopupButton{GenericButtonColor::None, "ok", [self] {
                                                    if (!self) {
                                                        return;
                                                    }
                                                    if (self->_closePopupEvent) {
                                                        self->_closePopupEvent->Invoke();
                                                    }
                                                    self->_popupDisplayed = false;
                                                }}});
    } else {
        // With no popup there is no button to clear the flag, and the cell would refuse taps from
        // then on.
        _popupDisplayed = false;
    }
    if (_toggle) {
        _toggle->UpdateView(false);
    }
}

}  // namespace tj
