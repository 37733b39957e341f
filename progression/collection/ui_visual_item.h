#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class AssetManagementSystem;
class Image;
class Rect;
class SimpleEvent;
class UI_Toggle;
struct Sprite;
struct UnlockEntry;

/// A cell of the collection's grid, showing the cosmetic at its grid position. The grid's lines give it a
/// position; the kind turns that into an address (empty past the end: the cell shows nothing and ignores
/// taps), and the cell fills its pictures, tells locked from had, marks the selection and answers taps on
/// its toggle. The price, level and locked-button parts inside it ask it for the item's unlock entry and
/// follow `OnAddressChanged`, so they stay right as the grid hands the cell from item to item.
///
/// Data: `toggle`, `incrementImageIndex` (picture i into image i, not picture 0 into every image), `content`
/// (shown only with an address), `targetImages`, `targetImage2` (gets picture 1), `onClearThemes` (raised
/// when the screen closes), `assetManagementSystem`.
class UI_VisualItem : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Activated() override;
    void Deactivated() override;

    /// Shows the cosmetic at grid position `index` (from 1).
    virtual void SetAddress(int index) = 0;
    /// Redraws the locked or had look.
    virtual void OnActivateComplete() {}
    virtual void OnItemToggled(bool /*isOn*/) {}
    /// The unlock rule of the item shown; none for an empty address or one its table lacks.
    [[nodiscard]] virtual const UnlockEntry* Entry() const = 0;
    /// Makes the item the player has just paid for theirs, as its kind does after a purchase.
    virtual void Unlock() = 0;

    [[nodiscard]] const std::string& Address() const { return _address; }
    [[nodiscard]] UI_Toggle* Toggle() const { return _toggle.Get(); }
    /// Whether the item is shown locked.
    [[nodiscard]] bool Locked() const { return _locked; }

    /// The address's art at `address` is here, downloaded and loaded first when it must be, with progress
    /// told on `OnLoadingProgressChanged`; false when it cannot be had.
    Task<bool> CheckDownload(std::string downloadAddress);

    Signal<> OnAddressChanged;
    Signal<bool, float, std::string> OnLoadingProgressChanged;
    Signal<std::string> OnAddressModified;
    Signal<std::string> OnLoadingCompleted;

protected:
    [[nodiscard]] virtual const Sprite* GetSprite(int index) const = 0;
    /// Shows the content only for an address.
    void ShowContent();

    std::string _address;
    bool _locked = false;
    Ref<UI_Toggle> _toggle;
    bool _incrementImageIndex = false;
    Ref<Rect> _content;
    std::vector<Ref<Image>> _targetImages;
    Ref<Image> _targetImage2;
    Ref<SimpleEvent> _onClearThemes;
    Ref<AssetManagementSystem> _assetManagementSystem;
};

/// The part of an address before its first "[" ("Backgrounds/3[1]" is "Backgrounds/3").
[[nodiscard]] std::string BaseAddress(const std::string& address);

}  // namespace tj
