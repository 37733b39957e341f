/*
 * Runs a level's board on a fixed pool of bottles, of which the first _activeBottles are in play.
 * A level start goes to Initialize, which brings the old board to rest, builds the bottles and
 * announces them; after that, work arrives through shared events. A finished pour lowers the pour
 * count, reports the change and tests for a win, in that order, while an undo recomputes filled
 * marks and colour counts before it reports. GiveExtraBottle takes the next idle slot of the pool.
 * Links to other components are tested before use, so an unset one skips its step.
 */
#include "board/manager/bottle_manager.h"

#include <algorithm>
#include <limits>

#include "board/animation/ball_highlighter.h"
#include "board/animation/bottle_animator.h"
#include "board/layout/bottle_display.h"
#include "board/manager/board_hooks.h"
#include "board/selection/bottle_selector.h"
#include "board/selection/normal_bottle_selector.h"
#include "board/views/ball_models_display_controller.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_configuration_manager.h"
#include "board/views/bottle_view.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/game_log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/level_started_data.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

namespace {

constexpr const char* kRestartPlacement = "level_restart_powerup";

// Code 0 stands for no ball: {0, 0, 0, 0} gives false and {0, 3, 0, 0} gives true. The index isn't
// checked, so it must lie inside level.Bottles.
bool HoldsBalls(const LevelModel& level, int index) {
    const auto& colors = level.Bottles[static_cast<std::size_t>(index)].Colors;
    return std::any_of(colors.begin(), colors.end(), [](int code) { return code != 0; });
}

}  // namespace

// Each string is the key a member is bound under and need not match the member: "extraBottles"
// binds _extraBottlesOwned. The Call entries at the end make methods reachable by name.
void BottleManager::Describe(Fields& fields) {
    fields("bottleControllers", _bottleControllers);
    fields("extraBottles", _extraBottlesOwned);  // the balance named ExtraBottles unless data says otherwise
    fields("extraBottleCurrency", _extraBottleCurrency);  // what the buy offer sells; the balance if unset
    fields("transferringBottles", _transferringBottles);
    fields("isTransferring", _isTransferring);
    fields("canPause", _canPause);
    fields("isGameOn", _isGameOn);
    fields("powerUpsTutorial", _powerUpsTutorial);
    fields("canSelect", _canSelect);
    fields("isCustomPosition", _isCustomPosition);
    fields("isDisplayingCustomPosition", _isDisplayingCustomPosition);
    fields("selectedBottleModel", _selectedBottleModel);
    fields("selectedBottleController", _selectedBottleController);
    fields("restartInterstitialsEnabled", _restartInterstitialsEnabled);
    fields("onShowBottles", _onShowBottles);
    fields("onAddExtraBottle", _onAddExtraBottle);
    fields("onAllBottlesFilled", _onAllBottlesFilled);
    fields("onAllTransfersCompleted", _onAllTransfersCompleted);
    fields("onTutorialStep", _onTutorialStep);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("onLastCommandUndo", _onLastCommandUndo);
    fields("onBottleModified", _onBottleModified);
    fields("onBottleFilled", _onBottleFilled);
    fields("onLevelRestart", _onLevelRestart);
    fields("onExtraBottlesUsedModified", _onExtraBottlesUsedModified);
    fields("onBuyResource", _onBuyResource);
    fields("hiddenColorsController", _hiddenColorsController);
    fields("levelManager", _levelManager);
    fields("bottleConfigurationManager", _bottleConfigurationManager);
    fields("bottleDisplay", _bottleDisplay);
    fields("bottleSelector", _bottleSelector);
    fields("highlighter", _highlighter);
    fields("restartPowerUp", _restartPowerUp);
    fields("extraBottlePowerUp", _extraBottlePowerUp);
    fields("milestonesController", _milestonesController);
    fields.Call("GiveExtraBottle", [this] { GiveExtraBottle(); });
    fields.Call("RestartLevel", [this] { RestartLevel(); });
    fields.Call("RepositionBottles", [this] { RepositionBottles(); });
}

void BottleManager::Awake() {
    // Scripts that wait for the game to settle wait for the board too: a pour, a lift or a drop.
    GetWorld().AddBusyProbe(*this, [this] { return IsMoving(); });
}

bool BottleManager::IsMoving() const {
    if (IsTransferring() || (_highlighter && _highlighter->IsMoving())) {
        return true;
    }
    // A bottle that can't be selected counts as moving even when no pour runs; empty slots are
    // passed over.
    return std::any_of(_bottleControllers.begin(), _bottleControllers.end(),
                       [](const auto& controller) { return controller && !controller->CanSelect(); });
}

void BottleManager::OnEnable() {
    // Exactly 16 bottles pass; a 17th throws before anything is subscribed.
    if (static_cast<int>(_bottleControllers.size()) > BottleSettings::MAX_BOTTLES) {
        throw std::logic_error("the board holds at most 16 bottles");
    }
    if (_isTransferring) {
        _isTransferring->SetValue(false);
    }
    if (_canPause) {
        _canPause->SetValue(true);
    }
    if (_levelManager) {
        _levelSubscription = _levelManager->OnLevelStarted.Connect(
            *this, [this](const LevelStartedData& data) { Initialize(data); });
        _levelEndSubscription = _levelManager->OnLevelEnded.Connect(*this, [this] { SetUninitialized(); });
    }
    // Order matters: the filled marks and colour counts are recomputed first, so listeners of the
    // modified event see the board as it stands after the undo. No milestone is reported on this
    // path.
    if (_onLastCommandUndo) {
        _onLastCommandUndo->Subscribe(*this, [this] {
            CheckBottlesFilled();
            SetCurrentColors();
            RaiseBottleModified();
        });
    }
    if (_onTransferCompleted) {
        // The finished pour leaves the count of pours in flight before the change is reported and
        // the win is tested, so listeners of those later steps read up-to-date transfer flags.
        _onTransferCompleted->Subscribe(*this, [this] {
            UpdateScriptableVariables();
            TriggerBottleModifiedEvent();
            CheckWinCondition();
        });
    }
}

void BottleManager::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.Disconnect(_levelSubscription);
        _levelManager->OnLevelEnded.Disconnect(_levelEndSubscription);
    }
    if (_onLastCommandUndo) {
        _onLastCommandUndo->Unsubscribe(*this);
    }
    if (_onTransferCompleted) {
        _onTransferCompleted->Unsubscribe(*this);
    }
}

void BottleManager::StopEverything() {
    if (_highlighter) {
        _highlighter->Reset();
    }
    if (_bottleSelector) {
        // Only a NormalBottleSelector is reset; with any other default algorithm, or none, the
        // cast gives null and the step is skipped.
        if (auto* normal =
                dynamic_cast<NormalBottleSelector*>(_bottleSelector->DefaultSelectionAlgorithm())) {
            normal->Reset();
        }
    }
    // Covers the whole pool, not just the bottles in play, because IsTransferring and IsMoving
    // scan the whole pool too: one flag left set on an idle bottle could keep the board busy.
    for (const auto& controller : _bottleControllers) {
        if (!controller) {
            continue;
        }
        if (auto* animator = controller->GetNode().GetComponent<BottleAnimator>()) {
            animator->CancelAll();
        }
        BottleState& state = controller->State();
        state.NumberOfColorsToTransfer = 0;
        state.NumberOfTotalTransferredColors = 0;
        state.SetBottlesTransferringLiquid(0);
        state.IsTransferringFrom = false;
        state.IsTransferring = false;
    }
    // The shared count and flags are set by hand here, so they agree with the bottle states just
    // cleared without waiting for any pour to report its end.
    if (_transferringBottles) {
        _transferringBottles->SetValue(0);
    }
    if (_isTransferring) {
        _isTransferring->SetValue(false);
    }
    if (_canPause) {
        _canPause->SetValue(true);
    }
}

void BottleManager::Initialize(const LevelStartedData& data) {
    // A one-shot request: the flag is used up and the board stays exactly as it is, with no stop,
    // rebuild or notification. The next level start initializes normally unless the flag is set
    // again.
    if (_isCustomPosition && _isCustomPosition->Value()) {
        _isCustomPosition->SetValue(false);
        return;
    }
    StopEverything();
    // While this is set, TriggerBottleModifiedEvent still tells listeners about the board but
    // reports no milestone, so bottles that are full from the start don't count as the player's
    // work.
    _initialization = true;
    if (_isDisplayingCustomPosition) {
        _isDisplayingCustomPosition->SetValue(false);
    }
    if (_selectedBottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>());
    }
    _extraBottlesUsed = data.GameState != nullptr ? data.GameState->Value().ExtraBottlesUsed : 0;
    _currentLevel = data.LevelModel;
    _availableColors = data.Colors;
    // The smaller number wins: a level of 12 bottles on a pool of 16 plays 12, and one of 18 would
    // play 16. This keeps i valid for both lists in the loop below.
    _activeBottles =
        std::min(static_cast<int>(_currentLevel.Bottles.size()), static_cast<int>(_bottleControllers.size()));
    // Sent before the bottles are built, so a listener may rely on the pool and the number in play
    // but not on what the bottles hold.
    OnBottlesRepositioning.Emit(_bottleControllers, _activeBottles);
    for (int i = 0; i < _activeBottles; ++i) {
        if (BottleController* controller = _bottleControllers[static_cast<std::size_t>(i)].Get()) {
            controller->Initialize(_currentLevel, i, HoldsBalls(_currentLevel, i));
        }
    }
    if (_onShowBottles) {
        _onShowBottles->Invoke();
    }
    if (_canSelect) {
        _canSelect->SetValue(true);
    }
    TriggerBottleModifiedEvent();
    CheckWinCondition();
    _isInitialized = true;
    OnBottlesInitialized.Emit();
    // The baseline that later pours are compared with. It is taken after the bottles are built and
    // before the flag drops, so a level that starts with one full bottle has a baseline of 1.
    _prevFull = CountFullBottles();
    _initialization = false;
}

int BottleManager::CountFullBottles() const {
    int count = 0;
    for (const auto& controller : _bottleControllers) {
        // Both tests are needed: the controller's filled mark is stored state, while IsBottleFull
        // asks the bottle itself.
        if (controller && controller->IsFilled() && controller->GetBottle().IsBottleFull()) {
            ++count;
        }
    }
    return count;
}

bool BottleManager::IsTransferring() const {
    return std::any_of(_bottleControllers.begin(), _bottleControllers.end(),
                       [](const auto& controller) { return controller && controller->IsTransferring(); });
}

// Gives -1 when the bottle isn't in the pool. A null argument would match the first empty slot,
// which is why GetSelectedBottleIndex tests for null before calling.
int BottleManager::IndexOf(const BottleController* bottleController) const {
    for (int i = 0; i < static_cast<int>(_bottleControllers.size()); ++i) {
        if (_bottleControllers[static_cast<std::size_t>(i)].Get() == bottleController) {
            return i;
        }
    }
    return -1;
}

int BottleManager::GetSelectedBottleIndex() const {
    if (!_bottleSelector || _bottleSelector->CurrentSelectionAlgorithm() == nullptr) {
        return -1;
    }
    const BottleController* selected =
        _bottleSelector->CurrentSelectionAlgorithm()->SelectedBottleController();
    return selected != nullptr ? IndexOf(selected) : -1;
}

void BottleManager::Deselect() {
    if (_bottleSelector && _bottleSelector->CurrentSelectionAlgorithm() != nullptr) {
        _bottleSelector->CurrentSelectionAlgorithm()->DeselectBottle();
    }
}

void BottleManager::BlockBottle(int index) {
    // An index outside the pool is ignored, so the -1 that GetSelectedBottleIndex gives for no
    // selection can be passed on without harm. UnblockBottle keeps the same rule.
    if (_bottleSelector && index >= 0 && index < static_cast<int>(_bottleControllers.size())) {
        _bottleSelector->BlockBottle(_bottleControllers[static_cast<std::size_t>(index)].Get());
    }
}

void BottleManager::UnblockBottle(int index) {
    if (_bottleSelector && index >= 0 && index < static_cast<int>(_bottleControllers.size())) {
        _bottleSelector->UnblockBottle(_bottleControllers[static_cast<std::size_t>(index)].Get());
    }
}

void BottleManager::RaiseBottleModified() {
    if (_onBottleModified) {
        _onBottleModified->Invoke(_bottleControllers, _activeBottles);
    }
}

void BottleManager::UpdateScriptableVariables() {
    // The tutorial step is raised only if a check is installed and accepts this pour; without a
    // check, no step is raised.
    if (_isValidTutorialStep && _isValidTutorialStep() && _onTutorialStep) {
        _onTutorialStep->Invoke();
    }
    if (_transferringBottles) {
        // The count must have been raised when the pour began. With two pours in flight, the first
        // to finish leaves 1 and nothing more happens; the second leaves 0, which clears the flag
        // and announces that all transfers are done.
        _transferringBottles->SetValue(_transferringBottles->Value() - 1);
        if (_transferringBottles->Value() == 0) {
            if (_isTransferring) {
                _isTransferring->SetValue(false);
            }
            if (_onAllTransfersCompleted) {
                _onAllTransfersCompleted->Invoke();
            }
        }
    }
    // Pausing depends on the bottles' own state rather than on the shared count, so it stays
    // blocked while any bottle in the pool still reports a transfer.
    if (!IsTransferring() && _canPause) {
        _canPause->SetValue(true);
    }
}

void BottleManager::TriggerBottleModifiedEvent() {
    RaiseBottleModified();
    if (_initialization) {
        return;
    }
    const int filled = CountFullBottles();
    // With one bottle full at level start, a pour that completes another gives 2 > 1 and reports
    // 2: the total on the board, not the number gained.
    if (filled > _prevFull && _milestonesController) {
        _milestonesController->OnBottleFilled(filled);
    }
}

// While a custom position is on show, the display decides how many bottles matter.
// CheckWinCondition caps the result at the pool size before it indexes with it.
int BottleManager::WinCheckCount() const {
    if (_isDisplayingCustomPosition && _isDisplayingCustomPosition->Value() && _bottleDisplay) {
        return _bottleDisplay->CustomPositionActiveBottles();
    }
    return _activeBottles;
}

void BottleManager::CheckWinCondition() {
    const int count = std::min(WinCheckCount(), static_cast<int>(_bottleControllers.size()));
    for (int i = 0; i < count; ++i) {
        const BottleController* controller = _bottleControllers[static_cast<std::size_t>(i)].Get();
        // One unfinished bottle, or one empty slot within the counted range, is enough to rule out
        // a win.
        if (controller == nullptr || !controller->GetBottle().IsBottleFilled()) {
            return;
        }
    }
    if (_onAllBottlesFilled) {
        _onAllBottlesFilled->Invoke();
    }
    if (_milestonesController) {
        _milestonesController->OnLevelEnded(_hiddenColorsController && _hiddenColorsController->IsActive());
    }
}

void BottleManager::CheckBottlesFilled() {
    for (int i = 0; i < _activeBottles && i < static_cast<int>(_bottleControllers.size()); ++i) {
        BottleController* controller = _bottleControllers[static_cast<std::size_t>(i)].Get();
        if (controller == nullptr) {
            continue;
        }
        Bottle& bottle = controller->GetBottle();
        // An undo can take a bottle back out of its finished state, so the mark is dropped as well
        // as set. Setting it also needs a full bottle with no pour running, and the event fires
        // only when the mark goes from off to on.
        if (!bottle.IsBottleFilled()) {
            controller->State().IsFilled = false;
        } else if (!controller->IsFilled() && bottle.IsBottleFull() && !controller->IsTransferring()) {
            controller->State().IsFilled = true;
            if (_onBottleFilled) {
                _onBottleFilled->Invoke(controller);
            }
        }
    }
}

void BottleManager::SetCurrentColors() {
    for (int i = 0; i < _activeBottles && i < static_cast<int>(_bottleControllers.size()); ++i) {
        if (BottleController* controller = _bottleControllers[static_cast<std::size_t>(i)].Get()) {
            controller->GetBottle().CurrentColorsInBottle = controller->NumberOfColorsInBottle();
        }
    }
}

// True means the press must be ignored: the power-up tutorial is running and this button is
// neither active nor in its first-use tutorial. Without a button, or outside the tutorial, nothing
// is held back.
bool BottleManager::Gated(const Ref<IPowerUpButton>& button) const {
    if (!_powerUpsTutorial || !_powerUpsTutorial->Value() || !button) {
        return false;
    }
    return !button->IsActive() && !button->IsInitializing();
}

void BottleManager::GiveExtraBottle() {
    if (Gated(_extraBottlePowerUp)) {
        return;
    }
    if (IsTransferring() || (_isGameOn && !_isGameOn->Value())) {
        return;
    }
    // In the first-use tutorial the bottle is free: it is given even with a balance of 0, and the
    // balance isn't lowered.
    const bool tutorial = _extraBottlePowerUp && _extraBottlePowerUp->IsInitializing();
    const int owned = _extraBottlesOwned ? _extraBottlesOwned->Value() : 0;
    if (owned <= 0 && !tutorial) {
        if (_onBuyResource) {
            _onBuyResource->Invoke(_extraBottleCurrency ? _extraBottleCurrency.Get()
                                                        : _extraBottlesOwned.Get());
        }
        return;
    }
    if (_extraBottlesUsed >= BottleSettings::MAXIMUM_EXTRA_BOTTLES) {
        return;
    }
    // Bottles in play fill the front of the pool, so their number is also the index of the next
    // idle one: with 9 in play, slot 9 is taken and the count becomes 10.
    const int k = _activeBottles;
    if (k >= static_cast<int>(_bottleControllers.size())) {
        Log::Warning("You probably need to add more bottles.");
        return;
    }
    BottleController* controller = _bottleControllers[static_cast<std::size_t>(k)].Get();
    if (controller == nullptr) {
        return;
    }
    if (_highlighter) {
        _highlighter->StopHighlight();
    }
    // The charge comes after every check that can refuse, so a refused press costs nothing.
    if (!tutorial && _extraBottlesOwned) {
        _extraBottlesOwned->SetValue(owned - 1);
    }
    if (_onHideCurrentPowerUpTutorial) {
        _onHideCurrentPowerUpTutorial->Invoke();
    }
    if (_onPowerUpUsageAllowed) {
        _onPowerUpUsageAllowed->Invoke();
    }
    if (auto* balls = BallsOf(controller)) {
        balls->ClearBalls();
    }
    // The last argument is a plain false because k lies past the end of the level's own bottle
    // list, where HoldsBalls must not look.
    controller->Initialize(_currentLevel, k, false);
    // Registered once the bottle is built, so the hidden-colours mode reads the new, empty bottle.
    if (_hiddenColorsController) {
        _hiddenColorsController->RegisterExtraBottle(k);
    }
    if (_bottleDisplay) {
        _bottleDisplay->ShowBottle(k);
    }
    if (_bottleConfigurationManager) {
        _bottleConfigurationManager->SetBottleConfiguration(
            k, BottleTypeOf(_selectedBottleModel ? _selectedBottleModel->Value() : ""));
        _bottleConfigurationManager->SetBallsConfiguration();
    }
    // Raised only once the bottle is built and shown; the layout and the modified event that
    // follow then include it.
    _activeBottles += 1;
    _extraBottlesUsed += 1;
    OnBottlesRepositioning.Emit(_bottleControllers, _activeBottles);
    if (_onExtraBottlesUsedModified) {
        _onExtraBottlesUsedModified->Invoke(_extraBottlesUsed);
    }
    if (_onAddExtraBottle) {
        _onAddExtraBottle->Invoke();
    }
    // Only the event is raised, without the milestone test, since adding an empty bottle completes
    // none.
    RaiseBottleModified();
}

void BottleManager::RestartLevel() {
    if (Gated(_restartPowerUp)) {
        return;
    }
    // The restart may run after this method has returned, once the interstitial is dealt with, so
    // it holds a Ref and tests it in case the board is gone by then.
    Ref<BottleManager> self(this);
    auto restart = [self] {
        if (self && self->_onLevelRestart) {
            self->_onLevelRestart->Invoke(self->_bottleControllers);
        }
    };
    if (!_restartInterstitialsEnabled || !_restartInterstitialsEnabled->Value()) {
        restart();
        return;
    }
    if (Facade* bus = Facade::Instance(GetWorld())) {
        bus->Execute(AdsCommands::AttemptShowInterstitial, InterstitialRequest{kRestartPlacement, restart},
                     false);
    }
}

void BottleManager::RepositionBottles() {
    if (OnBottlesRepositioning.HasListeners()) {
        OnBottlesRepositioning.Emit(_bottleControllers, _activeBottles);
    }
}

std::optional<ScreenRectangle> BottleManager::GetBottlesRect() const {
    if (_activeBottles == 0) {
        return std::nullopt;
    }
    // The bounds start inside out so that the first corner sets both. If no bottle has a collider
    // they stay that way, and low.x > high.x below gives no rectangle.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < _activeBottles && i < static_cast<int>(_bottleControllers.size()); ++i) {
        const BottleController* controller = _bottleControllers[static_cast<std::size_t>(i)].Get();
        const BoxCollider* collider =
            controller != nullptr ? controller->GetNode().GetComponent<BoxCollider>() : nullptr;
        if (collider == nullptr) {
            continue;
        }
        glm::vec2 corners[4];
        collider->WorldCorners(corners);
        for (const auto& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    if (low.x > high.x) {
        return std::nullopt;
    }
    const Camera* camera = Camera::Main(GetWorld());
    // Order is top left, top right, bottom right, bottom left. With screen corners from (100, 200)
    // to (500, 900), the result is x 100, y 900, width 400 and height 700, so y is the top edge.
    const glm::vec2 corners[4] = {
        WorldToScreen(camera, {low.x, high.y}), WorldToScreen(camera, {high.x, high.y}),
        WorldToScreen(camera, {high.x, low.y}), WorldToScreen(camera, {low.x, low.y})};
    ScreenRectangle rect;
    rect.x = corners[0].x;
    rect.y = corners[0].y;
    rect.width = std::max(corners[2].x - corners[3].x, corners[1].x - corners[0].x);
    rect.height = std::max(corners[0].y - corners[3].y, corners[1].y - corners[2].y);
    return rect;
}

}  // namespace tj
