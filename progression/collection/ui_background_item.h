#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "progression/collection/ui_visual_item.h"

namespace tj {

class BackgroundsUnlockingManager;
class IntVariable;
class ListVariable_String;
class PopupEvent;
class StringVariable;
class UI_ItemLoadingProgress;

/// A background in the collection, in the backgrounds' display order. It is had when the unlocked list holds
/// it, when the table does not know it, or once its level is behind the player and it is free (it joins the
/// list the first time it is shown so). The selected one stands out larger with a lit frame; the others
/// are a little smaller and paler. Tapping a had background fetches its gameplay picture first and selects it
/// when that is here; meanwhile the cell takes no second tap, and a picture that cannot be had tells the
/// player so and keeps the old selection.
///
/// Data: the item's fields, `selectedBackground`, `unlockedBackgrounds`, `availableBackgrounds`,
/// `levelsVariable`, `backgroundsUnlockingManager`, `popupEvent`, `closePopupEvent`, `highlightImage`,
/// `selectedImage`, `lockedContainer`, `unlockedContainer`, `loadingContent`, `loadingProgress`,
/// `normalColor`, `highlightColor`.
class UI_BackgroundItem final : public UI_VisualItem {
public:
    static constexpr float kSelectSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    void SetAddress(int index) override;
    void OnActivateComplete() override;
    void OnItemToggled(bool isOn) override;
    [[nodiscard]] const UnlockEntry* Entry() const override;
    void Unlock() override;
    void SetSelectState(bool isInstant);
    [[nodiscard]] bool Selected() const;
    [[nodiscard]] bool Downloading() const { return _popupDisplayed; }
    void RegisterPopupClosed();
    void ClosePopup();

protected:
    [[nodiscard]] const Sprite* GetSprite(int index) const override;

private:
    Routine Select(std::string address);

    Ref<StringVariable> _selectedBackground;
    Ref<ListVariable_String> _unlockedBackgrounds;
    Ref<IntVariable> _availableBackgrounds;
    Ref<IntVariable> _levelsVariable;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<PopupEvent> _popupEvent;
    Ref<SimpleEvent> _closePopupEvent;
    Ref<Image> _highlightImage;
    Ref<Rect> _selectedImage;
    Ref<Rect> _lockedContainer;
    Ref<Rect> _unlockedContainer;
    Ref<Rect> _loadingContent;
    Ref<UI_ItemLoadingProgress> _loadingProgress;
    Color _normalColor = Color::Rgb(0xFFFFFF);
    Color _highlightColor = Color::Rgb(0x7CE36B);

    std::deque<std::string> _downloadedAddresses;
    bool _popupDisplayed = false;
    bool _subscribed = false;
    Tween _colorTween;
    Tween _scaleTween;
    Routine _selecting;
};

}  // namespace tj
