/*
 * Fills a collection cell's pictures when it is activated and checks whether a cosmetic's art can
 * be had. The toggle's signal is tied to OnItemToggled from Awake to OnDestroy, while the address
 * and the sprites come from the derived kinds. CheckDownload reports progress under the base
 * address, so the pictures of one item share one progress.
 */
#include "progression/collection/ui_visual_item.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "progression/collection/ui_toggle.h"
#include "progression/cosmetics/asset_management_system.h"

namespace tj {

std::string BaseAddress(const std::string& address) {
    // Without a "[" find gives npos, and substr then returns the whole address.
    return address.substr(0, address.find('['));
}

void UI_VisualItem::Describe(Fields& fields) {
    fields("toggle", _toggle);
    fields("incrementImageIndex", _incrementImageIndex);
    fields("content", _content);
    fields("targetImages", _targetImages);
    fields("targetImage2", _targetImage2);
    fields("onClearThemes", _onClearThemes);
    fields("assetManagementSystem", _assetManagementSystem);
}

void UI_VisualItem::Awake() {
    if (_toggle) {
        _toggle->onValueChanged.Connect(*this, [this](bool isOn) { OnItemToggled(isOn); });
    }
}

void UI_VisualItem::OnDestroy() {
    if (_toggle) {
        _toggle->onValueChanged.DisconnectOwner(*this);
    }
}

void UI_VisualItem::ShowContent() {
    if (_content) {
        _content->GetNode().SetActive(!_address.empty());
    }
}

void UI_VisualItem::Activated() {
    UIBehaviour_Component::Activated();
    if (_address.empty()) {
        ShowContent();
        return;
    }
    // An empty slot is skipped but still uses up its number: with the middle one of three missing,
    // the third image gets picture 2 when the index is incremented.
    for (std::size_t i = 0; i < _targetImages.size(); ++i) {
        if (_targetImages[i]) {
            _targetImages[i]->SetSprite(GetSprite(_incrementImageIndex ? static_cast<int>(i) : 0));
        }
    }
    if (_targetImage2) {
        _targetImage2->SetSprite(GetSprite(1));
    }
    // Comes last, so the derived kind draws its locked or had look over pictures that are already
    // set.
    OnActivateComplete();
}

void UI_VisualItem::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (_onClearThemes) {
        _onClearThemes->Invoke();
    }
}

Task<bool> UI_VisualItem::CheckDownload(std::string downloadAddress) {
    const std::string base = BaseAddress(downloadAddress);
    if (!_assetManagementSystem) {
        co_return false;
    }
    // The table of loaded assets is keyed by the prefixed path, so the bare address would not be
    // found. Art already held returns at once, with no progress signals.
    if (AssetInMemory* held =
            _assetManagementSystem->InMemory(_assetManagementSystem->Prefixed(downloadAddress));
        held != nullptr && held->asset != nullptr) {
        co_return true;
    }
    Ref<UI_VisualItem> self(this);
    auto load = InjectSprite(*_assetManagementSystem, downloadAddress, this, [self, base](float progress) {
        if (self) {
            self->OnLoadingProgressChanged.Emit(true, progress, base);
        }
    });
    const Sprite* sprite = co_await load;
    // Sent on failure as well as success, so a listener showing the download can stop either way.
    OnLoadingProgressChanged.Emit(false, 0.0f, base);
    // The picture was wanted only to know it can be had; whoever shows it loads it for itself.
    _assetManagementSystem->UnloadAsset(_assetManagementSystem->Prefixed(downloadAddress), this);
    co_return sprite != nullptr;
}

}  // namespace tj
