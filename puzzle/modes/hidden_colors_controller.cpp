/*
 * Runs the mode in which balls below a bottle's top run appear as the code -1 until they reach the
 * top. The shown codes stay in each bottle's state, _bottleColors keeps the real ones by board
 * index, and GetRealColorsInt merges the two for rules that need true colours. SetHideGameMode
 * covers the board; finished pours and inversions lead to UpdateColors, which uncovers new tops.
 * CheckVisibleColors then writes what is revealed into the record of the current saved level, and
 * that record lets a resumed level cover the same balls again.
 */
#include "puzzle/modes/hidden_colors_controller.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_view.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/modes/game_mode_records.h"
#include "puzzle/modes/hidden_colors_rules.h"
#include "puzzle/undo/command.h"

namespace tj {

namespace {
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;
constexpr int kHidden = BottleSettings::INVISIBLE_COLOR_CODE;
}  // namespace

void HiddenColorsController::Describe(Fields& fields) {
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("onBottleFilled", _onBottleFilled);
    fields("onAddExtraBottle", _onAddExtraBottle);
    fields("onBottleInverted", _onBottleInverted);
    fields("onLastCommandUndo", _onLastCommandUndo);
    fields("onHiddenColorsUpdated", _onHiddenColorsUpdated);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("onGameModeTypeChanged", _onGameModeTypeChanged);
    fields("shownColors", _shownColors);
    fields("gameModeVariables", _gameModeVariables);
    fields("levelsLoader", _levelsLoader);
    fields("levelManager", _levelManager);
    fields("board", _board);
}

void HiddenColorsController::OnEnable() {
    if (_onBottleInverted) {
        // The inverted bottle has a new top, so it is uncovered first; the record and the question
        // marks are then taken from the changed slots.
        _onBottleInverted->Subscribe(*this, [this] {
            UpdateColors();
            CheckVisibleColors();
            CheckQuestionMarks();
        });
    }
    if (_onLastCommandUndo) {
        _onLastCommandUndo->Subscribe(*this, [this] {
            CheckVisibleColors();
            CheckQuestionMarks();
        });
    }
    if (_onAddExtraBottle) {
        _onAddExtraBottle->Subscribe(*this, [this] { CheckQuestionMarks(); });
    }
    if (_onTransferCompleted) {
        _onTransferCompleted->Subscribe(*this, [this] { UpdateColors(); });
    }
    if (_onBottleFilled) {
        _onBottleFilled->Subscribe(*this, [this](BottleController* bottle) {
            if (bottle != nullptr) {
                ShowAllColors(*bottle);
            }
        });
    }
    if (_levelManager) {
        // A board being built shows every ball; the activator hides them once the start is complete.
        _levelManager->OnLevelStarted.Connect(*this, [this](const LevelStartedData&) {
            // Clearing the real codes keeps those of the previous level from being merged into the
            // new board.
            SetActive(false, false);
            _bottleColors.clear();
        });
        _levelManager->OnLevelEnded.Connect(*this, [this] { ResetVisibleColors(true); });
    }
}

void HiddenColorsController::OnDisable() {
    // These events carry no argument and share one type, which the list requires; onBottleFilled
    // carries a bottle and is released separately.
    for (auto* event : {_onBottleInverted.Get(), _onLastCommandUndo.Get(), _onAddExtraBottle.Get(),
                        _onTransferCompleted.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    if (_onBottleFilled) {
        _onBottleFilled->Unsubscribe(*this);
    }
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
    }
}

bool HiddenColorsController::OneBall() const {
    return _moveBallsOneByOne && _moveBallsOneByOne->Value();
}

std::vector<Ref<BottleController>> HiddenColorsController::ActiveBottles() const {
    if (!_board) {
        return {};
    }
    const auto all = _board->BottleControllers();
    // The board's own count is held between 0 and the number of controllers, so a negative or too
    // large value cannot run past the list. Entries can be null, so loops over the result test
    // each one.
    const auto count = std::min(all.size(), static_cast<std::size_t>(std::max(_board->ActiveBottles(), 0)));
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

ShownColorsDataVariable* HiddenColorsController::CurrentRecord() const {
    // Records are kept per saved level; the one tied to the level manager's current state is
    // chosen, and null comes back when nothing matches.
    const auto* state = _levelManager ? _levelManager->CurrentState() : nullptr;
    for (const auto& record : _shownColors) {
        if (record && state != nullptr && record->GameState() == state) {
            return record.Get();
        }
    }
    return nullptr;
}

SlotCodes& HiddenColorsController::RealOf(int index) {
    // The list grows on demand with empty codes. The index must not be negative, and the returned
    // reference holds only until the list next grows or is cleared.
    if (index >= static_cast<int>(_bottleColors.size())) {
        _bottleColors.resize(static_cast<std::size_t>(index) + 1, SlotCodes{});
    }
    return _bottleColors[static_cast<std::size_t>(index)];
}

void HiddenColorsController::SetActive(bool active, bool raise) {
    _isActive = active;
    // Only switching on can be announced; a switch to normal mode raises no event, whatever raise
    // says.
    if (active && raise && _onGameModeTypeChanged) {
        _onGameModeTypeChanged->Invoke(GameModeType::HiddenColors);
    }
}

SlotCodes HiddenColorsController::GetRealColorsInt(const Bottle& bottle) const {
    SlotCodes codes = bottle.ShownCodes();
    if (!_board) {
        return codes;
    }
    // The index is looked up among all the board's controllers, not just the active ones. The tj::
    // is needed because the member of the same name hides the free function.
    const int index = tj::GetBottleIndex(_board->BottleControllers(), bottle.Controller());
    // Without stored codes the shown ones go back as they are, hidden marks included.
    if (index < 0 || index >= static_cast<int>(_bottleColors.size())) {
        return codes;
    }
    const SlotCodes& real = _bottleColors[static_cast<std::size_t>(index)];
    for (int slot = 0; slot < kSlots; ++slot) {
        // Only covered slots take the stored code: shown -1,-1,4,0 with real 2,7,9,0 gives
        // 2,7,4,0, so a stale code under a visible ball has no effect.
        if (codes[static_cast<std::size_t>(slot)] == kHidden) {
            codes[static_cast<std::size_t>(slot)] = real[static_cast<std::size_t>(slot)];
        }
    }
    return codes;
}

bool HiddenColorsController::HasHiddenColors(const BottleController& bottle) const {
    const auto& shown = bottle.State().Slots;
    return std::find(shown.begin(), shown.end(), kHidden) != shown.end();
}

int HiddenColorsController::GetBottleIndex(const BottleController& bottle) const {
    const auto active = ActiveBottles();
    const int index = tj::GetBottleIndex(active, &bottle);
    // A bottle that is not active also gives 0, the index of the first one, so pass active bottles
    // only.
    return std::max(index, 0);
}

bool HiddenColorsController::IsVisibleColor(int bottleIndex, int colorIndex) const {
    const auto* record = CurrentRecord();
    if (record == nullptr) {
        return false;
    }
    const auto& grid = record->Value().Grid;
    return std::find(grid.begin(), grid.end(), ColorPosition{bottleIndex, colorIndex}) != grid.end();
}

void HiddenColorsController::ApplyShown(BottleController& bottle, const SlotCodes& shown, bool instant) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots that already match are left alone, so no colour change starts on them.
        if (bottle.State().Slots[static_cast<std::size_t>(slot)] != shown[static_cast<std::size_t>(slot)]) {
            if (instant) {
                bottle.SetColorAtIndexInstant(slot, shown[static_cast<std::size_t>(slot)]);
            } else {
                bottle.SetColorAtIndex(slot, shown[static_cast<std::size_t>(slot)]);
            }
        }
    }
}

void HiddenColorsController::SetHideGameMode(bool resetColors) {
    _bottleColors.clear();
    SetActive(true, true);
    const int level = _levelManager ? _levelManager->PlayingLevel() : 0;
    // A reset forgets what was revealed. Without it the stored record stays and the covering below
    // respects it, as a resumed level needs.
    if (auto* record = CurrentRecord(); record != nullptr && resetColors) {
        auto& grid = record->Edit();
        grid.Grid.clear();
        grid.DefaultShownGrid.clear();
        if (_levelsLoader) {
            const auto& parsed = _levelsLoader->DeserializedCurrentLevelData();
            // The loader's data is used only if it is for the level being played. Its unmarked
            // balls must be recorded before the loop below, which reads them through
            // HideBottleColors.
            if (parsed.LevelNumber == level && !parsed.HiddenColors.empty()) {
                grid.DefaultShownGrid = hidden::UnmarkedPositions(parsed.LevelModel, parsed.HiddenColors);
            }
        }
        record->SetDirty();
    }
    const auto* state = _levelManager ? _levelManager->CurrentState() : nullptr;
    // Only the mode variable of the current saved level changes, so the other saved level keeps
    // its own mode.
    for (const auto& variable : _gameModeVariables) {
        if (variable && state != nullptr && variable->GameState() == state) {
            variable->Edit() = GameModeData{GameModeType::HiddenColors, level};
            variable->SetDirty();
        }
    }
    const auto bottles = ActiveBottles();
    for (int i = 0; i < static_cast<int>(bottles.size()); ++i) {
        HideBottleColors(i, false, true);
    }
    CheckQuestionMarks();
}

void HiddenColorsController::SetNormalMode() {
    // Switching off first makes CheckQuestionMarks below clear the marks, as its test includes
    // _isActive.
    SetActive(false, false);
    _bottleColors.clear();
    const auto* state = _levelManager ? _levelManager->CurrentState() : nullptr;
    for (const auto& variable : _gameModeVariables) {
        if (variable && state != nullptr && variable->GameState() == state) {
            variable->Edit() = GameModeData{GameModeType::Normal, _levelManager->PlayingLevel()};
            variable->SetDirty();
        }
    }
    CheckQuestionMarks();
}

void HiddenColorsController::HideBottleColors(int index, bool ignoreVisibility,
                                              bool enableDefaultVisibility) {
    const auto bottles = ActiveBottles();
    SlotCodes& real = RealOf(index);
    if (index < 0 || index >= static_cast<int>(bottles.size()) || !bottles[static_cast<std::size_t>(index)]) {
        return;
    }
    BottleController& bottle = *bottles[static_cast<std::size_t>(index)];
    // The work is done on a copy, so default visibility can put codes back before the bottle sees
    // any change.
    SlotCodes shown = bottle.State().Slots;
    const auto hiddenNow = hidden::HideBelowTopRun(shown, real, OneBall(), ignoreVisibility,
                                                   [&](int slot) { return IsVisibleColor(index, slot); });
    const bool anyHidden = std::find(hiddenNow.begin(), hiddenNow.end(), true) != hiddenNow.end();
    if (anyHidden && enableDefaultVisibility) {
        if (const auto* record = CurrentRecord()) {
            for (const auto& position : record->Value().DefaultShownGrid) {
                // For bottle 2 with shown -1,-1,6,0 and real 3,4,6,0, a stored position of bottle
                // 2, slot 1 gives -1,4,6,0. The range test is needed because positions can come
                // from saved data.
                if (position.BottleIndex == index && position.ColorIndex >= 0 &&
                    position.ColorIndex < kSlots &&
                    shown[static_cast<std::size_t>(position.ColorIndex)] == kHidden) {
                    shown[static_cast<std::size_t>(position.ColorIndex)] =
                        real[static_cast<std::size_t>(position.ColorIndex)];
                }
            }
        }
    }
    ApplyShown(bottle, shown, true);
    if (anyHidden) {
        bottle.UpdateTopColorValues(true);
    }
}

void HiddenColorsController::UpdateColors() {
    if (!_isActive) {
        return;
    }
    const auto bottles = ActiveBottles();
    for (int i = 0; i < static_cast<int>(bottles.size()); ++i) {
        if (!bottles[static_cast<std::size_t>(i)]) {
            continue;
        }
        BottleController& bottle = *bottles[static_cast<std::size_t>(i)];
        const BottleState& state = bottle.State();
        SlotCodes shown = state.Slots;
        // The promised balls are passed along with the count, because a ball about to leave is not
        // the bottle's real top.
        const auto revealed =
            hidden::RevealTop(shown, GetRealColorsInt(bottle.GetBottle()), state.NumberOfColorsInBottle,
                              state.NumberOfTotalTransferredColors, OneBall());
        if (std::find(revealed.begin(), revealed.end(), true) == revealed.end()) {
            continue;
        }
        ApplyShown(bottle, shown, false);
        bottle.UpdateColorsOnShaderWithTween(FADE_COLOR_DURATION, {});
        bottle.UpdateTopColorValues(false);
    }
    if (_onHiddenColorsUpdated) {
        // Listeners are told even when no ball was uncovered.
        _onHiddenColorsUpdated->Invoke();
    }
    CheckVisibleColors();
}

void HiddenColorsController::ShowAllColors(BottleController& bottle) {
    if (!_isActive) {
        return;
    }
    ApplyShown(bottle, GetRealColorsInt(bottle.GetBottle()), false);
}

void HiddenColorsController::CheckQuestionMarks() {
    for (const auto& bottle : ActiveBottles()) {
        // A bottle in a pour keeps its present marks until a later call finds it at rest.
        if (!bottle || bottle->IsTransferring()) {
            continue;
        }
        if (auto* view = bottle->GetBottle().View()) {
            for (int slot = 0; slot < kSlots; ++slot) {
                // With the mode off the test fails for each slot, so this also removes old marks.
                view->SetQuestionMark(
                    slot, _isActive && bottle->State().Slots[static_cast<std::size_t>(slot)] == kHidden);
            }
        }
    }
}

void HiddenColorsController::CheckVisibleColors() {
    auto* record = CurrentRecord();
    // Outside the mode the record is left as it is, so a normal board cannot overwrite it.
    if (!_isActive || record == nullptr) {
        return;
    }
    // The list is rebuilt from the shown slots rather than extended, so positions that a pour or
    // an undo has changed do not linger.
    std::vector<ColorPosition> grid;
    const auto bottles = ActiveBottles();
    for (int i = 0; i < static_cast<int>(bottles.size()); ++i) {
        if (!bottles[static_cast<std::size_t>(i)]) {
            continue;
        }
        for (const int slot : hidden::RevealedBelowTop(bottles[static_cast<std::size_t>(i)]->State().Slots)) {
            grid.push_back(ColorPosition{i, slot});
        }
    }
    record->Edit().Grid = std::move(grid);
    record->SetDirty();
}

void HiddenColorsController::RegisterExtraBottle(int index) {
    if (_isActive) {
        // The default positions come from the level's own rows and say nothing about an added
        // bottle, so they are switched off here.
        HideBottleColors(index, false, false);
    }
}

void HiddenColorsController::InvertColors(BottleController& bottle) {
    const int index = GetBottleIndex(bottle);
    // The real codes are merged before the shown ones change, since the hidden marks decide which
    // slots need a stored code.
    SlotCodes real = GetRealColorsInt(bottle.GetBottle());
    SlotCodes shown = bottle.State().Slots;
    const auto inverted = hidden::InvertHidden(shown, real, bottle.NumberOfColorsInBottle(), OneBall());
    // The turned real codes are stored before the bottle gets its new slots, so a lookup during
    // that call finds matching codes.
    RealOf(index) = real;
    bottle.SetInvertedCodes(shown, inverted.Count, inverted.Code);
    CheckVisibleColors();
}

void HiddenColorsController::RevertColorsInversion(const data::Command& lastCommand) {
    if (!lastCommand.EndBottleController) {
        return;
    }
    BottleController& bottle = *lastCommand.EndBottleController;
    const int index = GetBottleIndex(bottle);
    SlotCodes real = GetRealColorsInt(bottle.GetBottle());
    SlotCodes shown = bottle.State().Slots;
    // The recorded amount says how many balls go back down; the present top run can be longer when
    // the moved run met balls of its own colour.
    hidden::RevertHidden(shown, real, bottle.NumberOfColorsInBottle(), lastCommand.ColorsAmountTransferred,
                         OneBall());
    RealOf(index) = real;
    bottle.SetRevertedCodes(shown);
    CheckVisibleColors();
}

void HiddenColorsController::ResetVisibleColors(bool levelEnded) {
    if (auto* record = CurrentRecord()) {
        auto& grid = record->Edit();
        grid.Grid.clear();
        // The start positions survive a reset within the level and are dropped just when it ends.
        if (levelEnded) {
            grid.DefaultShownGrid.clear();
        }
        record->SetDirty();
    }
}

}  // namespace tj
