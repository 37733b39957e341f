#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Image;
class Label;
class LocalizationSystem;
class Rect;
struct Sprite;

/// The looks of a ball-set cell: each shows the set's balls in its images, and the cell shows exactly one.
///
/// Data: `images`.
class UI_BallItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActive(bool active);

protected:
    void Fill(const std::vector<const Sprite*>& sprites);

private:
    std::vector<Ref<Image>> _images;
};

/// A set the player has, marked while it is the chosen one.
///
/// Data: `images`, `highlight`.
class UI_BallItemUnlocked : public UI_BallItemView {
public:
    void Describe(Fields& fields) override;
    void SetData(const std::vector<const Sprite*>& sprites, bool selected);

private:
    Ref<Rect> _highlight;
};

/// A race prize the player has.
class UI_BallItemUnlockedEpic final : public UI_BallItemUnlocked {};

/// A set still to be had: its price and the level it opens at, each shown (with its plate) only when it has
/// one.
///
/// Data: `images`, `coinsText`, `levelsText`, `coinsContainer` and `levelsContainer` (the plates, shown with
/// their texts), `localizationSystem`.
class UI_BallItemLocked final : public UI_BallItemView {
public:
    void Describe(Fields& fields) override;
    void SetData(const std::vector<const Sprite*>& sprites, int coins, int level);

private:
    Ref<Label> _coinsText;
    Ref<Label> _levelsText;
    Ref<Rect> _coinsContainer;
    Ref<Rect> _levelsContainer;
    Ref<LocalizationSystem> _localizationSystem;
};

/// A race prize not yet won, and the one the running race offers.
class UI_BallItemLockedEpic final : public UI_BallItemView {
public:
    void SetData(const std::vector<const Sprite*>& sprites) { Fill(sprites); }
};
class UI_BallItemEpicReward final : public UI_BallItemView {
public:
    void SetData(const std::vector<const Sprite*>& sprites) { Fill(sprites); }
};

/// A price in coins as the labels show it: the number and the coin.
[[nodiscard]] std::string CoinsText(int coins);

}  // namespace tj
