/*
 * Fills the parts of a store pack's view each time their screen opens. The price, name and reward
 * parts hold no pack of their own: they climb the node tree with FindParentPack to the UI_IAPPack
 * above them and read its pack, so they must sit on or below that node. The last class is
 * independent of packs and resets a scroll view.
 */
#include "progression/shop/ui_iap_pack.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/localization/localization_system.h"
#include "progression/economy/resource.h"
#include "progression/store/iap_pack_configurable.h"
#include "progression/store/iap_system.h"
#include "progression/store/test_purchase_sheet.h"

namespace tj {

void UI_IAPPack::Describe(Fields& fields) {
    fields("pack", _pack);
    fields.Call("BUY", [this] { BUY(); });
}

void UI_IAPPack::Activated() {
    UIBehaviour_Component::Activated();
    const auto* configurable = dynamic_cast<const IAPSystem_PackConfigurable*>(_pack.Get());
    // Only a configurable pack can be switched off; for another kind of pack, or none, the cast
    // gives null and the view is shown.
    GetNode().SetActive(configurable == nullptr || configurable->Active());
}

void UI_IAPPack::BUY() {
    // The outcome is not handled here; UI_ShopAnimation reacts to the purchase events.
    if (_pack) {
        _pack->TryPurchase();
    }
}

UI_IAPPack* FindParentPack(const Component& part) {
    // The search starts at the part's own node and the nearest view wins, so a part may share a
    // node with its view.
    for (const Node* node = &part.GetNode(); node != nullptr; node = node->Parent()) {
        if (auto* pack = node->GetComponent<UI_IAPPack>()) {
            return pack;
        }
    }
    return nullptr;
}

void UI_IAPPack_Price::Describe(Fields& fields) {
    fields("text", _text);
}

void UI_IAPPack_Price::Activated() {
    UIBehaviour_Component::Activated();
    const auto* view = FindParentPack(*this);
    // Without a view, a pack or a label the text is left as it was.
    if (view == nullptr || view->Pack() == nullptr || !_text) {
        return;
    }
    _text->SetText(view->Pack()->LocalizedPriceString());
}

void UI_IAPPack_Name::Describe(Fields& fields) {
    fields("text", _text);
    fields("localizationSystem", _localizationSystem);
}

void UI_IAPPack_Name::Activated() {
    UIBehaviour_Component::Activated();
    const auto* view = FindParentPack(*this);
    if (view == nullptr || view->Pack() == nullptr || !_text) {
        return;
    }
    const auto* pack = view->Pack();
    if (!_localizationSystem) {
        _text->SetText("");  // no texts yet: the next opening fills it
        return;
    }
    // Set at each opening in both directions, so a label last shown in Arabic turns back after a
    // change of language.
    _text->SetRightToLeft(_localizationSystem->CurrentLanguage() == Language::Arabic);
    _text->SetText(LocalizedPackName(*pack, *_localizationSystem));
}

void UI_IAPPack_BundleGrid::Cell::Describe(Fields& fields) {
    fields("image", image);
    fields("text", text);
}

void UI_IAPPack_BundleGrid::Describe(Fields& fields) {
    fields("hc", _hc);
    fields("items", _items);
}

void UI_IAPPack_BundleGrid::Activated() {
    UIBehaviour_Component::Activated();
    UpdateGrid();
}

void UI_IAPPack_BundleGrid::UpdateGrid() {
    const auto* view = FindParentPack(*this);
    if (view == nullptr || view->Pack() == nullptr) {
        return;
    }
    const auto& rewards = view->Pack()->Rewards();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto& cell = _items[i];
        // The cell's node is reached through its image, so an entry without one can be neither
        // shown nor hidden.
        if (!cell.image) {
            continue;
        }
        Node* cellNode = cell.image->GetNode().Parent();
        // The size test must come first, as it guards the indexing after it. For rewards of coins,
        // A and B on four cells, cells 0 and 3 hide while 1 and 2 show A and B; cells do not close
        // up over the coins. Rewards beyond the last cell are not shown.
        const bool shown =
            i < rewards.size() && rewards[i].resource && rewards[i].resource.Get() != _hc.Get();
        if (cellNode != nullptr) {
            cellNode->SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        cell.image->SetSprite(rewards[i].resource->Image());
        if (cell.text) {
            cell.text->SetText("x" + std::to_string(rewards[i].amount));
        }
    }
}

void UI_ContentRefresher::Describe(Fields& fields) {
    fields("scrollView", _scrollView);
    fields("defaultPosition", _defaultPosition);
}

void UI_ContentRefresher::Activated() {
    UIBehaviour_Component::Activated();
    Refresh();
    // Once more after this frame's layout, which may have resized the list.
    GetWorld().GetScheduler().After(*this, 0, [this] { Refresh(); });
}

void UI_ContentRefresher::Refresh() {
    if (_scrollView) {
        // Stopped first, so that leftover scrolling speed does not carry the list away from the
        // position set next.
        _scrollView->StopMovement();
        _scrollView->SetNormalizedPosition(_defaultPosition);
    }
}

}  // namespace tj
