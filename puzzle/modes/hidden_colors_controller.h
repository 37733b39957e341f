#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "puzzle/levels/level_records.h"
#include "puzzle/model/bottle_state.h"

namespace tj {

class BoolVariable;
class Bottle;
class BottleController;
class BottleFilledEvent;
class GameModeTypeEvent;
class GameModeVariable;
class ILevelBoard;
class LevelManager;
class LevelsLoader;
class ShownColorsDataVariable;
class SimpleEvent;
namespace data {
struct Command;
}
struct ShownColorsGrid;

/// The hidden-colours mode: on some levels only the run of equal balls on top of each bottle shows its
/// colour, and every ball below it shows a question mark. A ball that comes to the top is revealed with the
/// balls of its colour below it (in the one-ball mode alone), and a ball once seen stays seen, across undo,
/// inversion and a relaunch: the seen positions are kept per saved level. The mode keeps the real colours,
/// gives them to the completion test, the saved board and the solver, and keeps the question marks in step.
/// A level is played this way when the schedule says so (`HiddenColorsModeActivator`) or when its record
/// marks hidden balls; the activator switches it on once the board of a start is built.
///
/// Data: `moveBallsOneByOne`, the events it hears and raises (see the fields), `shownColors` and
/// `gameModeVariables` (one record each per saved level), `levelsLoader`, `levelManager`, `board`.
class HiddenColorsController final : public Component {
public:
    static constexpr float FADE_COLOR_DURATION = 0.2f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    /// The real codes of a bottle: what its slots show, with the real colour behind each hidden one.
    [[nodiscard]] SlotCodes GetRealColorsInt(const Bottle& bottle) const;
    [[nodiscard]] bool HasHiddenColors(const BottleController& bottle) const;
    /// Its index among the bottles in play, 0 when it is not one of them.
    [[nodiscard]] int GetBottleIndex(const BottleController& bottle) const;

    /// Switches the mode on for the board just built: balls below the top runs are hidden. With
    /// `resetColors` (a fresh start or a restart) nothing counts as seen yet, except what a level with marks
    /// shows from the start; without it (a resume) what was seen stays shown.
    void SetHideGameMode(bool resetColors);
    /// Switches the mode off without showing anything (the board of a normal level).
    void SetNormalMode();
    /// Hides the balls of bottle `index` below its top run and registers its real colours.
    void HideBottleColors(int index, bool ignoreVisibility, bool enableDefaultVisibility);
    /// Reveals the balls that came to the top of any bottle.
    void UpdateColors();
    void ShowAllColors(BottleController& bottle);
    void CheckQuestionMarks();
    /// Records which balls below the top ones are shown, so they stay shown over a relaunch.
    void CheckVisibleColors();
    void RegisterExtraBottle(int index);
    /// An inversion of a bottle with hidden balls, and its undo; both keep seen balls shown.
    void InvertColors(BottleController& bottle);
    void RevertColorsInversion(const data::Command& lastCommand);
    [[nodiscard]] bool IsVisibleColor(int bottleIndex, int colorIndex) const;

private:
    [[nodiscard]] ShownColorsDataVariable* CurrentRecord() const;
    [[nodiscard]] std::vector<Ref<BottleController>> ActiveBottles() const;
    [[nodiscard]] bool OneBall() const;
    [[nodiscard]] SlotCodes& RealOf(int index);
    void SetActive(bool active, bool raise);
    void ApplyShown(BottleController& bottle, const SlotCodes& shown, bool instant);
    void ResetVisibleColors(bool levelEnded);

    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<BottleFilledEvent> _onBottleFilled;
    Ref<SimpleEvent> _onAddExtraBottle;
    Ref<SimpleEvent> _onBottleInverted;
    Ref<SimpleEvent> _onLastCommandUndo;
    Ref<SimpleEvent> _onHiddenColorsUpdated;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<GameModeTypeEvent> _onGameModeTypeChanged;
    std::vector<Ref<ShownColorsDataVariable>> _shownColors;
    std::vector<Ref<GameModeVariable>> _gameModeVariables;
    Ref<LevelsLoader> _levelsLoader;
    Ref<LevelManager> _levelManager;
    Ref<ILevelBoard> _board;

    std::vector<SlotCodes> _bottleColors;  // real codes per board index
    std::vector<int> _updatingBottles;
    bool _isActive = false;
};

}  // namespace tj
