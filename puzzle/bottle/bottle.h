#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "puzzle/levels/level_records.h"
#include "puzzle/model/bottle_state.h"

namespace tj {

class BoolVariable;
class BottleController;
class ColorsHandler;
class HiddenColorsController;
class IBottleView;

/// The state of one bottle on the board: its four slots, how many balls it holds, the counters of the pours
/// in flight into and out of it, its top colour and whether it has been reported complete. The board is a
/// fixed set of bottles placed in the scene, each reused from level to level and built again at each level
/// start. The rules live in the `BottleController` beside it; this component decides only how the state is
/// built from a level row and how completion and the liftable top run are counted. Slots hold codes (slot 0
/// at the bottom); in the hidden-colours mode a slot may show -1, and the real colour behind it comes from
/// the mode.
class Bottle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the bottle from row `currentBottle` of a level board (four codes, top first). `isFilled` tells
    /// whether the row holds any ball.
    void Initialize(const LevelModel& levelModel, int currentBottle, bool isFilled);
    [[nodiscard]] static int CountNumberOfColorsInBottle(const LevelModel& levelModel, int currentBottle);

    /// Complete: empty (unless a pour into it runs), or four balls of one real colour and no pour running.
    [[nodiscard]] bool IsBottleFilled() const;
    /// Complete and holding four balls.
    [[nodiscard]] bool IsBottleFull() const;
    /// How many balls the lift raises: the run on top, not counting the latest pour's balls.
    [[nodiscard]] int CountTopColors() const;
    [[nodiscard]] bool MoveBallsOneByOne() const;

    [[nodiscard]] BottleState& State() { return _state; }
    [[nodiscard]] const BottleState& State() const { return _state; }
    /// What each slot shows, and the real codes behind hidden slots.
    [[nodiscard]] const SlotCodes& ShownCodes() const { return _state.Slots; }
    [[nodiscard]] SlotCodes RealCodes() const;
    [[nodiscard]] std::array<Color, 4> BottleColors() const;

    /// Balls as the animations count them (they land one by one), and the move animation's own counter.
    int CurrentColorsInBottle = 0;
    int BottlesDroppingLiquid = 0;

    [[nodiscard]] BottleController* Controller() const;
    /// The bottle's views, or none on a board without them.
    [[nodiscard]] IBottleView* View() const;
    [[nodiscard]] ColorsHandler* Colors() const { return _colorsHandler.Get(); }
    [[nodiscard]] HiddenColorsController* HiddenColors() const { return _hiddenColorsController.Get(); }

private:
    BottleState _state;
    Ref<ColorsHandler> _colorsHandler;
    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<HiddenColorsController> _hiddenColorsController;
    mutable Ref<IBottleView> _view;
    mutable bool _viewLooked = false;
};

}  // namespace tj
