#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class IAPSystem_Pack;
class Image;
class Label;
class Rect;
class ScrollView;
class LocalizationSystem;
class Resource;

/// The root of a store pack's view: it holds the pack that the parts below show and starts its purchase
/// when the view's buy button calls `BUY`.
///
/// A pack that the remote configuration has switched off is not offered: its view hides whenever the screen
/// opens, and comes back once the pack is active again.
///
/// Data: `pack`; calls `BUY`.
class UI_IAPPack final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void BUY();
    [[nodiscard]] IAPSystem_Pack* Pack() const { return _pack.Get(); }

private:
    Ref<IAPSystem_Pack> _pack;
};

/// Finds the pack view above a part; a part without one shows nothing.
[[nodiscard]] UI_IAPPack* FindParentPack(const Component& part);

/// The pack's price as the store lists it ("-" while the store does not list it), set whenever the screen
/// opens, since the store may have come up since the last time.
///
/// Data: `text`.
class UI_IAPPack_Price final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;

private:
    Ref<Label> _text;
};

/// The pack's name in the player's language (see `LocalizedPackName`); empty while the texts are not
/// there, and filled at the next opening.
///
/// Data: `text`, `localizationSystem`.
class UI_IAPPack_Name final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;

private:
    Ref<Label> _text;
    Ref<LocalizationSystem> _localizationSystem;
};

/// The pack's rewards other than the coins, one cell each, in the pack's order: cell i shows reward i when
/// that is not the coins, and is hidden otherwise or when the pack has no reward i.
///
/// Data: `hc` (the coins), `items` (each `{image, text}`; the cell is the image's parent node).
class UI_IAPPack_BundleGrid final : public UIBehaviour_Component {
public:
    struct Cell {
        Ref<Image> image;
        Ref<Label> text;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Activated() override;
    void UpdateGrid();

private:
    Ref<Resource> _hc;
    std::vector<Cell> _items;
};

/// Brings a scrolled list back to its start whenever its screen opens, so the shop always opens at its
/// first offer.
///
/// Data: `scrollView`, `defaultPosition` (normalised; the top by default).
class UI_ContentRefresher final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;

private:
    void Refresh();

    Ref<ScrollView> _scrollView;
    glm::vec2 _defaultPosition{0, 1};
};

}  // namespace tj
