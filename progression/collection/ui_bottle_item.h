#pragma once

#include "progression/collection/ui_visual_item.h"

namespace tj {

class BottleUnlockingManager;
class IntVariable;
class ListVariable_String;
class PopupEvent;
class StringVariable;
class ThemesManager;

/// A bottle theme in the collection, in the themes' display order. It is had as a background is (in the
/// list, unknown to the table, or free and behind the player, when it joins the list). The chosen theme
/// carries a mark. Tapping a had theme chooses it for the board, its art fetched first when it is not in
/// memory; a fetch that fails tells the player so and keeps the old theme.
///
/// Data: the item's fields, `selectedBottleModel`, `unlockedBottleModels`, `levelVariable`,
/// `bottleUnlockingManager`, `themesManager`, `popupEvent`, `closePopupEvent`, `onSelectBottleTheme`,
/// `highlight`, `lockedContainer`, `unlockedContainer`.
class UI_BottleItem final : public UI_VisualItem {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    void SetAddress(int index) override;
    void OnActivateComplete() override;
    void OnItemToggled(bool isOn) override;
    [[nodiscard]] const UnlockEntry* Entry() const override;
    void Unlock() override;
    void SetSelectState();
    [[nodiscard]] bool Selected() const;

protected:
    [[nodiscard]] const Sprite* GetSprite(int index) const override;

private:
    Routine Choose(std::string address);
    void Select(const std::string& address);

    Ref<StringVariable> _selectedBottleModel;
    Ref<ListVariable_String> _unlockedBottleModels;
    Ref<IntVariable> _levelVariable;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    Ref<ThemesManager> _themesManager;
    Ref<PopupEvent> _popupEvent;
    Ref<SimpleEvent> _closePopupEvent;
    Ref<SimpleEvent> _onSelectBottleTheme;
    Ref<Rect> _highlight;
    Ref<Rect> _lockedContainer;
    Ref<Rect> _unlockedContainer;

    bool _popupDisplayed = false;
    bool _subscribed = false;
    Routine _choosing;
};

}  // namespace tj
