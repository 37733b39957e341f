/*
 * Applies the computed layouts to the scene's bottles and camera, and separately controls whether
 * the board is visible. The bottle manager's repositioning signal leads to SetPosition, which
 * tries the custom grid and then the automatic layout; both read the same switch in opposite
 * senses, so just one gets past it. Each layout measures through Metrics, moves the unused bottles
 * away, sizes the camera, places the rest and records where they stand. Visibility follows the UI
 * states: _bottleDisplayed remembers the last request, so that a board built later can be faded in
 * to match.
 */
#include "board/layout/bottle_display.h"

#include <algorithm>

#include "board/layout/banner_space.h"
#include "board/manager/bottle_manager.h"
#include "board/views/balls_controller.h"
#include "board/views/board_events.h"
#include "board/views/bottle_view.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "platform/platform_services.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

namespace {

constexpr float kAlphaTolerance = 0.01f;

}  // namespace

void BottleDisplay::SpacePercentConfiguration::Describe(Fields& fields) {
    fields("level", level);
    fields("spacePercent", spacePercent);
}

void BottleDisplay::Describe(Fields& fields) {
    fields("maxBottlesPerRow", _settings.maxBottlesPerRow);
    fields("spacePercentX", _settings.spacePercentX);
    fields("spacePercentY", _settings.spacePercentY);
    fields("spacePercentConfigurations", _spacePercentConfigurations);
    fields("singleRawExtraTopPadding", _settings.singleRowExtraTopPadding);
    fields("extraTopPadding", _settings.extraTopPadding);
    fields("singleRawDownPercent", _settings.singleRowDownPercent);
    fields("downPercent", _settings.downPercent);
    fields("bottlesFadeDuration", _bottlesFadeDuration);
    fields("autoBottlesRearrangement", _autoBottlesRearrangement);
    fields("isCustomPosition", _isCustomPosition);
    fields("playingLevel", _playingLevel);
    fields("onHideBottles", _onHideBottles);
    fields("onBottleModelChanged", _onBottleModelChanged);
    fields.Required("topBarSpace", _topBarSpace);
    fields.Required("bottomBarSpace", _bottomBarSpace);
    fields.Required("gameplayCanvas", _gameplayCanvas);
    fields.Required("camera", _camera);
    fields.Required("bottleManager", _bottleManager);
    fields("showBottlesStates", _showBottlesStates);
    UISystemField(fields, _uiSystem);
    fields("canvasHeight", _canvasHeight);
    fields("maxBannerHeight", _maxBannerHeight);
    fields.Call("ShowBottles", [this] { ShowBottles(); });
    fields.Call("HideBottles", [this] { HideBottles(); });
}

void BottleDisplay::Awake() {
    // Records where the scene put the pool before a layout moves it; SendOffScreen returns unused
    // bottles to these places. An empty slot still gets an entry, which keeps the indices in line
    // with the pool.
    for (const auto& bottle : _bottleManager->BottleControllers()) {
        _defaultOffScreenPositions.push_back(bottle ? bottle->GetNode().WorldPosition() : glm::vec2(0));
    }
    _defaultInitializedPosition = _defaultOffScreenPositions;
    // The safe area's insets at the bottom and the top, in screen units.
    if (const auto* platform = GetWorld().Find<PlatformServices>()) {
        const auto screen = Canvas::kScreenSize;
        const auto safe =
            platform->ScreenSafeArea().For(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // Adds the two insets: on a screen 1920 high, a safe area starting at 50 and 1800 high
        // gives 50 + 70 = 120. Without platform services the distance stays 0.
        _safeAreaDistance = safe.y + (screen.y - (safe.height + safe.y));
    }
}

void BottleDisplay::OnEnable() {
    _initializedSubscription = _bottleManager->OnBottlesInitialized.Connect(*this, [this] {
        SetDefaultInitializedPosition();
        // The screen may have been shown before this board was built (Play opens it, then the level
        // starts), or with fewer bottles: every bottle of the new board shows its glass.
        if (_bottleDisplayed) {
            // The toggle is called directly, not through ShowBottles, so OnBottlesViewStateChanged
            // isn't emitted again for a state that hasn't changed.
            ToggleBottlesDisplay(true);
        }
    });
    _repositionSubscription = _bottleManager->OnBottlesRepositioning.Connect(
        *this, [this](BottleList bottles, int active) { SetPosition(bottles, active); });
    if (_onHideBottles) {
        _onHideBottles->Subscribe(*this, [this] { HideBottles(); });
    }
    if (_onBottleModelChanged) {
        // The new model may have other bounds, so the board is fitted again; the type itself isn't
        // used.
        _onBottleModelChanged->Subscribe(*this, [this](int type) { RepositionBottles(type); });
    }
    if (_uiSystem) {
        _stateSubscription = _uiSystem->onStateChanged.Connect(
            *this, [this](UIStateBase* state, bool isPopup) { TriggerBottleDisplay(state, isPopup); });
    }
}

void BottleDisplay::OnDisable() {
    if (_bottleManager) {
        _bottleManager->OnBottlesInitialized.Disconnect(_initializedSubscription);
        _bottleManager->OnBottlesRepositioning.Disconnect(_repositionSubscription);
    }
    if (_onHideBottles) {
        // Event assets are released by owner, unlike the signals, which need the ids kept from
        // OnEnable.
        _onHideBottles->Unsubscribe(*this);
    }
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Unsubscribe(*this);
    }
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
}

void BottleDisplay::AdjustBannerHeight() {
    if (_canvasHeight) {
        _canvasHeight->SetValue(_gameplayCanvas->Height());
    }
    const auto* banner = GetWorld().Find<IBannerSpace>();
    // Without a banner module the reported height is 0, which the helper raises to its minimum of
    // 200, so room is still kept.
    const float reported = banner != nullptr ? banner->GetBannerHeight(_gameplayCanvas->Height()) : 0;
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // hides the free one.
    const BannerHeights heights = tj::AdjustBannerHeight(reported);
    _bannerHeight = heights.bannerHeight;
    _defaultBannerHeight = heights.defaultBannerHeight;
    if (_maxBannerHeight) {
        _maxBannerHeight->SetValue(heights.maxBannerHeight);
    }
}

void BottleDisplay::CalculateVerticalUISpace() {
    // Later changes to the bars or the banner have no effect on the stored space. The first call
    // must come before a layout resizes the camera, because the conversion below uses the zoom of
    // that moment; both layouts ask for Metrics before they set the size.
    if (_isUiVerticalSpaceCalculated) {
        return;
    }
    _isUiVerticalSpaceCalculated = true;
    AdjustBannerHeight();
    const float top = _topBarSpace->Height();
    const float bottom = _bottomBarSpace->Height();
    // Lifts the bottom bar so that it sits above the banner.
    _bottomBarSpace->SetAnchoredPosition({0, _bannerHeight});
    // The top bar's offset is subtracted, so a bar lowered to y = -60 adds 60 units to the space
    // taken.
    const float units = top + bottom + _bannerHeight - _topBarSpace->AnchoredPosition().y + _safeAreaDistance;
    _verticalUISpace = units / _camera->Zoom();
}

// The first bottle of the pool stands for all of them, here and in Metrics. Without its sprite
// there are no bounds to fit, and the automatic layout does nothing.
bool BottleDisplay::HasBottleSprite() const {
    const auto bottles = _bottleManager->BottleControllers();
    const BottleView* view = bottles.empty() ? nullptr : ViewOf(bottles.front().Get());
    return view != nullptr && view->Outline() != nullptr && view->Outline()->GetSprite() != nullptr;
}

float BottleDisplay::SpacePercentX() const {
    if (_playingLevel) {
        // The first entry for the playing level wins if there are duplicates; a level without an
        // entry uses the general gap.
        for (const auto& configuration : _spacePercentConfigurations) {
            if (configuration.level == _playingLevel->Value()) {
                return configuration.spacePercent;
            }
        }
    }
    return _settings.spacePercentX;
}

// Not const, because the first call also measures the HUD, moves the bottom bar and publishes the
// canvas and banner heights. The extra space below stays 0 here; the automatic layout fills it in.
BoardMetrics BottleDisplay::Metrics() {
    CalculateVerticalUISpace();
    BoardMetrics metrics;
    const auto bottles = _bottleManager->BottleControllers();
    if (const BottleView* view = bottles.empty() ? nullptr : ViewOf(bottles.front().Get());
        view != nullptr && view->Outline() != nullptr) {
        // Node scale is included, so a scaled bottle is measured as large as it appears. With no
        // view or outline the default size of 1 by 3 remains.
        metrics.bottleSize = view->Outline()->Size() * view->Outline()->GetNode().LossyScale();
    }
    metrics.aspect = Canvas::kScreenSize.y / Canvas::kScreenSize.x;
    metrics.verticalUiSpace = _verticalUISpace;
    // The divisor is at least 200 once the space has been calculated, which the call at the top
    // ensures.
    metrics.bannerRatio = _bannerHeight / _defaultBannerHeight;
    metrics.spacePercentX = SpacePercentX();
    return metrics;
}

void BottleDisplay::SendOffScreen(BottleList bottles, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(bottles.size()); ++i) {
        // Bottles beyond the places recorded in Awake have no home to return to and stay where
        // they are.
        if (bottles[static_cast<std::size_t>(i)] && i < static_cast<int>(_defaultOffScreenPositions.size())) {
            bottles[static_cast<std::size_t>(i)]->GetNode().SetWorldPosition(
                _defaultOffScreenPositions[static_cast<std::size_t>(i)]);
        }
    }
}

void BottleDisplay::SetPosition(BottleList bottles, int activeBottles) {
    // Repeats the last accepted grid. Before one is chosen both amounts are 0, so with automatic
    // arrangement off the whole pool goes off screen.
    SetCustomPosition(_customPositionRowsAmount, _customPositionColumnsAmount);
    SetPositionWithCameraOrthographicSizeWithLimits(bottles, activeBottles);
}

void BottleDisplay::SetPositionWithCameraOrthographicSizeWithLimits(BottleList bottles, int activeBottles) {
    // An unassigned switch counts as automatic arrangement being on.
    if (activeBottles <= 0 || !HasBottleSprite() ||
        (_autoBottlesRearrangement && !_autoBottlesRearrangement->Value())) {
        return;
    }
    BoardMetrics metrics = Metrics();
    // Must agree with the row threshold in AutomaticLayout: the extra space has to be known before
    // that function decides the rows itself.
    const int rows = activeBottles < 6 ? 1 : 2;
    if (rows == 2 && GetExtraDownSpace) {
        metrics.extraDownSpace = GetExtraDownSpace(rows);
    }
    SendOffScreen(bottles, activeBottles);
    const BoardLayout layout = AutomaticLayout(activeBottles, _settings, metrics);
    // These three values describe the last automatic layout; a custom grid doesn't update them.
    _maxBottlesPerRow = layout.maxBottlesPerRow;
    _rowsNumber = layout.rows;
    _bottlePerRow = layout.bottlesPerRow;
    _camera->SetOrthographicSize(layout.orthographicSize);
    for (std::size_t i = 0; i < layout.positions.size() && i < bottles.size(); ++i) {
        if (bottles[i]) {
            bottles[i]->GetNode().SetWorldPosition(layout.positions[i]);
        }
    }
    SetDefaultInitializedPosition();
    // Goes through the scheduler with no delay, whereas OnBottlesPositionInitialized has already
    // been emitted directly by the call above.
    GetWorld().GetScheduler().After(*this, 0, [this] { OnCameraRepositioned.Emit(); });
}

void BottleDisplay::RepositionBottles(int) {
    SetPositionWithCameraOrthographicSizeWithLimits(_bottleManager->BottleControllers(),
                                                    _bottleManager->ActiveBottles());
}

void BottleDisplay::SetCustomPosition(int rowsAmount, int columnsAmount) {
    // Works only when the switch is assigned and off, the reverse of the automatic layout's test.
    if (!_autoBottlesRearrangement || _autoBottlesRearrangement->Value()) {
        return;
    }
    const auto bottles = _bottleManager->BottleControllers();
    const BoardMetrics metrics = Metrics();
    const auto layout = CustomGridLayout(rowsAmount, columnsAmount, static_cast<int>(bottles.size()), metrics,
                                         _settings.spacePercentY);
    if (!layout) {
        return;  // more bottles than the pool holds: nothing can be placed
    }
    // Stored only once the grid is accepted, so a refused one leaves the previous grid in force
    // for the next SetPosition.
    _customPositionRowsAmount = rowsAmount;
    _customPositionColumnsAmount = columnsAmount;
    _customPositionActiveBottles = rowsAmount * columnsAmount;
    SendOffScreen(bottles, _customPositionActiveBottles);
    _camera->SetOrthographicSize(layout->orthographicSize);
    for (std::size_t i = 0; i < layout->positions.size() && i < bottles.size(); ++i) {
        if (bottles[i]) {
            bottles[i]->GetNode().SetWorldPosition(layout->positions[i]);
        }
    }
    SetDefaultInitializedPosition();
    OnCustomPositionSet.Emit();
}

// Runs after each layout and when the manager reports its bottles initialized, so listeners can
// hear the signal more than once for one level. An empty slot keeps its earlier entry.
void BottleDisplay::SetDefaultInitializedPosition() {
    const auto bottles = _bottleManager->BottleControllers();
    _defaultInitializedPosition.resize(bottles.size());
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        if (bottles[i]) {
            _defaultInitializedPosition[i] = bottles[i]->GetNode().WorldPosition();
        }
    }
    OnBottlesPositionInitialized.Emit();
}

void BottleDisplay::ShowBottle(int index) {
    const auto bottles = _bottleManager->BottleControllers();
    if (index < 0 || index >= static_cast<int>(bottles.size())) {
        return;
    }
    if (BottleView* view = ViewOf(bottles[static_cast<std::size_t>(index)].Get())) {
        // A fade of zero seconds shows the glass at once. This affects one bottle and leaves
        // _bottleDisplayed alone.
        view->FadeMargin(1, 0);
        view->Balls().Show();
    }
}

void BottleDisplay::ShowBottles() {
    // The flag is set before the signal, so a listener that asks BottleDisplayed gets the new
    // state; the fades start after it.
    _bottleDisplayed = true;
    OnBottlesViewStateChanged.Emit(true);
    ToggleBottlesDisplay(true);
}

void BottleDisplay::HideBottles() {
    _bottleDisplayed = false;
    OnBottlesViewStateChanged.Emit(false);
    ToggleBottlesDisplay(false);
}

void BottleDisplay::ToggleBottlesDisplay(bool isActive) {
    const auto bottles = _bottleManager->BottleControllers();
    // Hiding covers the whole pool, so bottles left from a larger board go too. Showing covers
    // just the bottles in use: with 7 active and a custom grid of 2 by 5, the first 10 are shown.
    int count = static_cast<int>(bottles.size());
    if (isActive) {
        count = _bottleManager->ActiveBottles();
        if (_isCustomPosition && _isCustomPosition->Value()) {
            count = std::max(count, _customPositionActiveBottles);
        }
    }
    const float target = isActive ? 1.0f : 0.0f;
    const float seconds = _bottlesFadeDuration ? _bottlesFadeDuration->Value() : 0.25f;
    for (int i = 0; i < count && i < static_cast<int>(bottles.size()); ++i) {
        BottleView* view = ViewOf(bottles[static_cast<std::size_t>(i)].Get());
        if (view == nullptr) {
            continue;
        }
        // The balls switch whatever the glass's alpha is; only the glass fades.
        view->Balls().Toggle(isActive);
        // Glass already at its target starts no new fade, so showing a visible board again doesn't
        // restart it. Otherwise the running fade is stopped before the new one begins.
        if (std::abs(view->OutlineAlpha() - target) > kAlphaTolerance) {
            view->StopMarginFade();
            view->FadeMargin(target, seconds);
        }
    }
}

void BottleDisplay::TriggerBottleDisplay(UIStateBase* newState, bool isPopup) {
    // A popup opens over the current screen, so the board keeps its state.
    if (isPopup) {
        return;
    }
    // States are matched by identity. With an empty list, every state that isn't a popup hides the
    // board.
    const bool shown = std::any_of(_showBottlesStates.begin(), _showBottlesStates.end(),
                                   [newState](const auto& state) { return state.Get() == newState; });
    if (shown) {
        ShowBottles();
    } else {
        HideBottles();
    }
}

}  // namespace tj
