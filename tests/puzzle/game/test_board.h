#pragma once

#include <functional>
#include <set>
#include <vector>

#include "puzzle/bottle/bottle_view.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_started_data.h"
#include "puzzle/level/power_up_state.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BottleSelectedEvent;
class ExtraBottlesUsedModifiedEvent;
class HiddenColorsController;
class IntIntEvent;
class IntVariable;
class LevelManager;
class LevelRestartEvent;
class SimpleEvent;
class TestBoard;

/// Ball views that only count: a pour takes its flying balls off the source at once and hands them to the
/// board, which lands them when the test says so.
class TestBottleView final : public IBottleView {
public:
    void Start() override;
    void BuildBalls(std::span<const int> codes) override { _balls = static_cast<int>(codes.size()); }
    [[nodiscard]] int BallsAmount() const override { return _balls; }
    void CreateBallsOnTop(int count, int) override { _balls += count; }
    void DestroyTopBalls(int count) override { _balls -= count; }
    void SetBallCode(int, int, bool) override {}
    void ResetBallCodes() override {}
    void RefreshContent(float, std::function<void()> onComplete) override {
        if (onComplete) {
            onComplete();
        }
    }
    void SetQuestionMark(int slot, bool visible) override {
        questionMarks[static_cast<std::size_t>(slot)] = visible;
    }
    void FadeContent(float, float) override {}
    void FadeMargin(float, float) override {}

    void Arrive(int count) { _balls += count; }
    std::array<bool, 4> questionMarks{};

private:
    int _balls = 0;
};

/// A power-up button whose state the test sets.
class TestPowerUp final : public IPowerUpState {
public:
    [[nodiscard]] bool IsActive() const override { return active; }
    [[nodiscard]] bool IsInitializing() const override { return initializing; }
    bool active = true;
    bool initializing = false;
};

/// The board as the game's board manager runs it, reduced to the rules: it builds the bottles at each level
/// start, turns taps into selections and pours as the normal policy does, lands flying balls on request, and
/// after each pour and undo tells the saved level and checks for the win.
class TestBoard final : public ILevelBoard {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] BottleList BottleControllers() const override { return _bottles; }
    [[nodiscard]] int ActiveBottles() const override { return _active; }
    [[nodiscard]] bool IsTransferring() const override;
    [[nodiscard]] int GetSelectedBottleIndex() const override { return _selected; }
    void Deselect() override { _selected = -1; }
    void BlockBottle(int index) override { _blocked.insert(index); }
    void UnblockBottle(int index) override { _blocked.erase(index); }
    [[nodiscard]] bool IsBlocked(int index) const { return _blocked.contains(index); }

    /// A tap on bottle `index`, through the click event as the input sends it.
    void Tap(int index);
    void Pour(int from, int to);
    /// Ends every pour in flight, or only the oldest one.
    void Land();
    void LandFirst();
    void PourAndLand(int from, int to) {
        Pour(from, to);
        Land();
    }
    void GiveExtraBottle();
    void Restart();

    /// What each bottle in play shows, and its real codes, as rows top first.
    [[nodiscard]] std::vector<std::vector<int>> ShownRows() const;
    [[nodiscard]] std::vector<std::vector<int>> RealRows() const;
    [[nodiscard]] BottleController& At(int index) const {
        return *_bottles.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] TestBottleView& ViewAt(int index) const;
    [[nodiscard]] int InFlight() const { return static_cast<int>(_inFlight.size()); }
    [[nodiscard]] int Starts() const { return _starts; }
    [[nodiscard]] const LevelStartedData& LastStart() const { return _lastStart; }

    struct Flight {
        Ref<TestBottleView> target;
        int count = 0;
        std::function<void()> end;
    };
    void AddFlight(Flight flight) { _inFlight.push_back(std::move(flight)); }

private:
    void Initialize(const LevelStartedData& data);
    void Select(BottleController* bottle);
    void AfterPour();
    void AfterUndo();
    void CheckWin();
    [[nodiscard]] int IndexOf(const BottleController* bottle) const;

    std::vector<Ref<BottleController>> _bottles;
    Ref<LevelManager> _levelManager;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<SimpleEvent> _onLastCommandUndo;
    Ref<BottleModifiedEvent> _onBottleModified;
    Ref<SimpleEvent> _onAllBottlesFilled;
    Ref<SimpleEvent> _onAddExtraBottle;
    Ref<ExtraBottlesUsedModifiedEvent> _onExtraBottlesUsedModified;
    Ref<LevelRestartEvent> _onLevelRestart;
    Ref<BottleClickEvent> _onBottleClick;
    Ref<BottleSelectedEvent> _onBottleSelected;
    Ref<IntIntEvent> _onMakingMove;
    Ref<BoolVariable> _isTransferring;
    Ref<IntVariable> _transferringBottles;
    Ref<HiddenColorsController> _hiddenColorsController;

    int _active = 0;
    int _selected = -1;
    int _extraBottlesUsed = 0;
    int _starts = 0;
    std::set<int> _blocked;
    LevelModel _level;
    LevelStartedData _lastStart;
    std::vector<Flight> _inFlight;
};

}  // namespace tj
