#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tj {

class BallModelSet;
class BottleModelChangedEvent;
class IntVariable;
class StringVariable;
struct Sprite;

/// Which ball set the board shows, and the ball template new ball objects are made from. The collection
/// screen switches sets through `SetBallSet`; the balls controllers look pictures up here by colour code.
class BallModelsDisplayController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// The picture of a colour code in the current set: the hidden-ball picture for -1. Throws for a code the
    /// set has no model for.
    [[nodiscard]] const Sprite* GetBallSpriteByColor(int code) const;
    /// Stores `index` as the selected set, makes it current and tells the board the theme changed, so the
    /// balls take their size for this set.
    void SetBallSet(int index);
    [[nodiscard]] BallModelSet* BallSet() const;
    [[nodiscard]] int SelectedIndex() const;
    [[nodiscard]] const std::string& BallTemplate() const { return _ballTemplate; }

private:
    std::vector<Ref<BallModelSet>> _ballSets;
    Ref<IntVariable> _selectedBallModel;
    Ref<StringVariable> _selectedBottleModel;
    Ref<BottleModelChangedEvent> _onBottleModelChanged;
    std::string _ballTemplate = "board/ball";
};

/// The bottle type number of a theme address: the number after its first "/", 1 when there is none.
[[nodiscard]] int BottleTypeOf(const std::string& themeAddress);

}  // namespace tj
