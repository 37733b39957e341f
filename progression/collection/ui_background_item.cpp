/*
 * Binds a collection cell to a background, draws its lock and selection, and selects it on a tap
 * once its picture has been fetched. SetAddress picks the address from the manager's order and
 * drives the redraw; OnActivateComplete settles whether the item is had. A tap runs OnItemToggled,
 * which starts the Select routine. When the download succeeds, Select writes the shared selection
 * variable, and the cells subscribed to it restyle themselves through SetSelectState.
 * _popupDisplayed spans that wait and turns further taps away.
 */
#include "progression/collection/ui_background_item.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/variables/variable_kinds.h"
#include "progression/collection/ui_item_loading_progress.h"
#include "progression/collection/ui_toggle.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"

namespace tj {
namespace {

constexpr double kSettleSeconds = 0.1;  // a breath between the picture arriving and the selection

void Show(const Ref<Rect>& object, bool shown) {
    if (object) {
        object->GetNode().SetActive(shown);
    }
}

}  // namespace

void UI_BackgroundItem::Describe(Fields& fields) {
    UI_VisualItem::Describe(fields);
    fields.Required("selectedBackground", _selectedBackground);
    fields.Required("unlockedBackgrounds", _unlockedBackgrounds);
    fields.Required("availableBackgrounds", _availableBackgrounds);
    fields.Required("levelsVariable", _levelsVariable);
    fields.Required("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("popupEvent", _popupEvent);
    fields("closePopupEvent", _closePopupEvent);
    fields("highlightImage", _highlightImage);
    fields("selectedImage", _selectedImage);
    fields("lockedContainer", _lockedContainer);
    fields("unlockedContainer", _unlockedContainer);
    fields("loadingContent", _loadingContent);
    fields("loadingProgress", _loadingProgress);
    fields("normalColor", _normalColor);
    fields("highlightColor", _highlightColor);
}

void UI_BackgroundItem::Activated() {
    // The flag keeps repeated calls, such as one from each SetAddress, from subscribing twice;
    // Deactivated clears it so that the next activation subscribes again.
    if (!_subscribed) {
        _selectedBackground->Subscribe(*this, [this] { SetSelectState(false); });
        _subscribed = true;
    }
    UI_VisualItem::Activated();
}

void UI_BackgroundItem::Deactivated() {
    _selectedBackground->Unsubscribe(*this);
    _subscribed = false;
    UI_VisualItem::Deactivated();
}

void UI_BackgroundItem::SetAddress(int index) {
    const auto& order = _backgroundsUnlockingManager->Order();
    // Places count from 1 and both limits hold: with 12 available and 10 in the order, place 10
    // takes order[9], while 0 and 11 give an empty address.
    const int available = std::min(_availableBackgrounds->Value(), static_cast<int>(order.size()));
    _address = index <= 0 || index > available ? std::string() : order[index - 1];
    Show(_loadingContent, false);
    ShowContent();
    Activated();
    // The cell may just have changed items, so the look is set with zero-length tweens instead of
    // being animated from the previous item.
    SetSelectState(true);
    OnAddressChanged.Emit();
    if (!_address.empty()) {
        OnAddressModified.Emit(_address);
    }
}

const Sprite* UI_BackgroundItem::GetSprite(int) const {
    return _backgroundsUnlockingManager->GetPreview(_address);
}

const UnlockEntry* UI_BackgroundItem::Entry() const {
    return _address.empty() ? nullptr : _backgroundsUnlockingManager->Table().Find(_address);
}

bool UI_BackgroundItem::Selected() const {
    return !_address.empty() && _address == _selectedBackground->Value();
}

void UI_BackgroundItem::SetSelectState(bool isInstant) {
    if (_address.empty()) {
        return;
    }
    const float seconds = isInstant ? 0.0f : kSelectSeconds;
    const bool selected = Selected();
    UI_Toggle* toggle = _toggle.Get();
    // Read before the Show at the end of this method changes it; it tells whether the selection
    // differs from what the cell last displayed.
    const bool wasShown = _selectedImage && _selectedImage->GetNode().ActiveSelf();
    auto& tweens = GetWorld().GetTweens();
    // Unless the call is instant, cells that were unselected and stay so start no scale tween, so
    // they do not bounce when the choice moves elsewhere.
    if (_content && (selected != wasShown || isInstant)) {
        _scaleTween.Kill();
        Ref<Rect> content = _content;
        _scaleTween = tweens
                          .To(
                              *this, [content] { return content ? content->GetNode().LocalScale().x : 1.0f; },
                              [content](float scale) {
                                  if (content) {
                                      content->GetNode().SetLocalScale(scale);
                                  }
                              },
                              selected ? 1.05f : 0.95f, seconds)
                          .SetEase(Ease::OutBack);
    }
    if (toggle != nullptr) {
        toggle->UpdateView(selected);
    }
    if (!_targetImages.empty() && _targetImages.front()) {
        _targetImages.front()->SetAlpha(selected ? 1.0f : 0.75f);
    }
    if (_highlightImage) {
        _colorTween.Kill();
        Ref<Image> highlight = _highlightImage;
        // Starting from the present colour lets a tween cut short midway carry on without a jump.
        const Color from = highlight->GetColor();
        const Color to = selected ? _highlightColor : _normalColor;
        _colorTween = tweens.Value(*this, 0.0f, 1.0f, seconds, [highlight, from, to](float t) {
            if (highlight) {
                highlight->SetColor(Lerp(from, to, t));
            }
        });
    }
    if (selected) {
        Show(_loadingContent, false);
    }
    Show(_selectedImage, selected);
}

void UI_BackgroundItem::OnActivateComplete() {
    if (_address.empty()) {
        return;
    }
    const auto& unlocked = _unlockedBackgrounds->Value();
    const UnlockEntry* entry = Entry();
    // An item the table does not know counts as had, which also keeps the null entry from being
    // read in the next test.
    bool had = std::find(unlocked.begin(), unlocked.end(), _address) != unlocked.end() || entry == nullptr;
    if (!had && entry->level < _levelsVariable->Value() && entry->coins == 0) {
        _unlockedBackgrounds->Add(_address);
        had = true;
    }
    _locked = !had;
    for (const auto& image : _targetImages) {
        if (image) {
            image->SetEnabled(true);
        }
    }
    Show(_lockedContainer, _locked);
    Show(_unlockedContainer, !_locked);
}

// The price is neither checked nor taken here; UI_ItemLockedButton does that first. The second
// call finds the address in the list and swaps the containers.
void UI_BackgroundItem::Unlock() {
    _unlockedBackgrounds->Add(_address);
    OnActivateComplete();
}

void UI_BackgroundItem::OnItemToggled(bool isOn) {
    if (_address.empty() || !isOn || _address == _selectedBackground->Value()) {
        return;
    }
    if (_popupDisplayed) {
        if (_toggle) {
            _toggle->UpdateView(false);
        }
        return;
    }
    _selecting = Select(_address);
}

// The address is taken by value because the routine outlives the call, and the cell may be given
// another item during the wait.
Routine UI_BackgroundItem::Select(std::string address) {
    // Raised before the first wait, so that OnItemToggled refuses a tap that comes during the
    // download.
    _popupDisplayed = true;
    _downloadedAddresses.push_back(address);
    const int number = AddressNumber(address).value_or(0);
    if (_loadingProgress) {
        _loadingProgress->SetLoading(number, true);
    }
    auto download = CheckDownload(address + "[1]");
    const bool here = co_await download;
    // From here on the queued address is used, not _address, so the selection follows what was
    // tapped.
    const std::string done = _downloadedAddresses.front();
    _downloadedAddresses.pop_front();
    if (_loadingProgress) {
        _loadingProgress->SetLoading(AddressNumber(done).value_or(0), false);
    }
    co_await Seconds(kSettleSeconds);
    Show(_loadingContent, false);
    if (here) {
        _selectedBackground->SetValue(done);
        _popupDisplayed = false;
        if (_toggle) {
            _toggle->UpdateView(true);
        }
    } else {
        if (_popupEvent) {
            // The button may be pressed much later, so the callback tests its Ref to the cell
            // before using it.
            Ref<UI_BackgroundItem> self(this);
            _popupEvent->Invoke("no_internet_title", "no_internet_message",
                                {GenericPopupButton{GenericButtonColor::None, "ok", [self] {
                                                        if (self) {
                                                            self->ClosePopup();
                                                        }
                                                    }}});
        }
        _popupDisplayed = false;
        if (_toggle) {
            _toggle->UpdateView(false);
        }
    }
    // Emitted after success and failure alike, once the toggle has been given its final state.
    OnLoadingCompleted.Emit(done);
}

void UI_BackgroundItem::RegisterPopupClosed() {
    _popupDisplayed = false;
}

void UI_BackgroundItem::ClosePopup() {
    if (_closePopupEvent) {
        _closePopupEvent->Invoke();
    }
    RegisterPopupClosed();
}

}  // namespace tj
