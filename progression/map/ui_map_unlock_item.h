#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprites.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class BackgroundsUnlockingManager;
class BallUnlockingManager;
class BottleUnlockingManager;
class Image;
class ListVariable_Int;
class ListVariable_String;
class Rect;
class UnlockingManager;

/// What a level of the map gives, beside its button: the free background, bottle theme or ball set that the
/// unlock tables tie to that level (a background first, then a theme, then a set; priced items are bought in
/// the collection and never shown here), in colour with a tick once the player has it and greyed with a lock
/// before. A level that gives nothing shows nothing. A ball set counts as had when either of its lists holds
/// it: the level end records sets by index, the collection by number.
///
/// Data: `backgroundsUnlockingManager`, `bottleUnlockingManager`, `ballUnlockingManager`,
/// `unlockedBackgrounds`, `unlockedBottleModels`, `unlockedBallModels` (numbers from "1"),
/// `unlockedBallIndices` (indices from 0), the containers `backgroundItemContainer`,
/// `bottleModelItemContainer`, `ballItemContainer`, the objects shown when had (`unlockBackgroundObjects`,
/// `unlockBottleModelsObjects`, `unlockBallObjects`) and when not (`lockBackgroundObjects`,
/// `lockBottleModelsObjects`, `lockBallObjects`), `bottleImage`, `backgroundImage` (the plates that grey),
/// `grayButtonSprite`, `normalButtonSprite`.
class UI_MapUnlockItem final : public Component {
public:
    enum class Kind { None, Background, Bottle, Ball };

    void Describe(Fields& fields) override;

    void SetLevel(int level);
    void UpdateView();
    [[nodiscard]] std::string ExistBackground() const;
    [[nodiscard]] std::string ExistBottle() const;
    [[nodiscard]] std::string ExistBall() const;
    [[nodiscard]] bool IsUnlockBackground() const;
    [[nodiscard]] bool IsUnlockBottle() const;
    [[nodiscard]] bool IsUnlockBall() const;

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] Kind Shown() const { return _shown; }
    [[nodiscard]] const std::string& ShownAddress() const { return _shownAddress; }
    [[nodiscard]] bool ShownUnlocked() const { return _shownUnlocked; }
    /// The picture of the item shown; null when the level gives nothing.
    [[nodiscard]] const Sprite* ItemSprite() const { return _itemSprite; }

    Signal<> OnUpdateView;

private:
    /// The first free entry of the manager's table tied to this level.
    [[nodiscard]] std::string FreeAt(const UnlockingManager* manager) const;
    /// Every entry tied to this level is in the list (or passes `alsoHeld`).
    template <typename Held>
    [[nodiscard]] bool AllHeldAt(const UnlockingManager* manager, Held held) const;
    void Show(Kind kind, const std::string& address);

    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    Ref<BallUnlockingManager> _ballUnlockingManager;
    Ref<ListVariable_String> _unlockedBackgrounds;
    Ref<ListVariable_String> _unlockedBottleModels;
    Ref<ListVariable_String> _unlockedBallModels;
    Ref<ListVariable_Int> _unlockedBallIndices;
    Ref<Rect> _backgroundItemContainer;
    Ref<Rect> _bottleModelItemContainer;
    Ref<Rect> _ballItemContainer;
    std::vector<Ref<Rect>> _unlockBackgroundObjects;
    std::vector<Ref<Rect>> _unlockBottleModelsObjects;
    std::vector<Ref<Rect>> _unlockBallObjects;
    std::vector<Ref<Rect>> _lockBackgroundObjects;
    std::vector<Ref<Rect>> _lockBottleModelsObjects;
    std::vector<Ref<Rect>> _lockBallObjects;
    Ref<Image> _bottleImage;
    Ref<Image> _backgroundImage;
    SpriteRef _grayButtonSprite;
    SpriteRef _normalButtonSprite;

    int _level = 0;
    Kind _shown = Kind::None;
    std::string _shownAddress;
    bool _shownUnlocked = false;
    const Sprite* _itemSprite = nullptr;
};

/// The picture of a map item: it follows its item's view while enabled.
///
/// Data: `image` (its own image when left out).
class UI_MapItemPreview final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

private:
    Ref<Image> _image;
    Ref<UI_MapUnlockItem> _item;
};

}  // namespace tj
