#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "board/layout/board_layout.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

class BoolVariable;
class BottleController;
class BottleModelChangedEvent;
class Camera;
class FloatVariable;
class IBottleManager;
class IntVariable;
class Rect;
class SimpleEvent;
class UISystem;
class UIStateBase;

/// Places the bottles of the level in one or two centred rows and sets the board camera's size so that the
/// rows fit between the HUD's top bar and its bottom bar, above the banner and inside the safe area, with
/// room above for a lifted run. It lays the board out whenever the board manager asks (a level start, an
/// extra bottle) and when the bottle theme changes, fades the board in and out with the screens, and for
/// the developer tools lays out a fixed grid when automatic arrangement is off.
///
/// The space the HUD takes is measured once, at the first layout, through the camera's size at that
/// moment; so the scene starts the camera at a large board's size, and smaller boards keep a little more
/// room around them than they strictly need.
class BottleDisplay final : public Component {
public:
    static constexpr float REFERENCE_BANNER_HEIGHT = 250;
    static constexpr float BANNER_OFFSET = 20;

    /// A gap between bottles used for one playing level.
    struct SpacePercentConfiguration {
        int level = 0;
        float spacePercent = 0.1f;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPosition(BottleList bottles, int activeBottles);
    void SetPositionWithCameraOrthographicSizeWithLimits(BottleList bottles, int activeBottles);
    void RepositionBottles(int bottleType);
    void SetCustomPosition(int rowsAmount, int columnsAmount);
    void SetDefaultInitializedPosition();
    void ShowBottle(int index);
    void ShowBottles();
    void HideBottles();
    void TriggerBottleDisplay(UIStateBase* newState, bool isPopup);

    [[nodiscard]] int RowsNumber() const { return _rowsNumber; }
    [[nodiscard]] int MaxBottlesPerRow() const { return _maxBottlesPerRow; }
    [[nodiscard]] std::array<int, 2> BottlePerRow() const { return _bottlePerRow; }
    [[nodiscard]] int CustomPositionActiveBottles() const { return _customPositionActiveBottles; }
    [[nodiscard]] bool BottleDisplayed() const { return _bottleDisplayed; }
    [[nodiscard]] float VerticalUiSpace() const { return _verticalUISpace; }
    [[nodiscard]] const std::vector<glm::vec2>& DefaultInitializedPositions() const {
        return _defaultInitializedPosition;
    }
    /// What the layout measures now: the bottle's size, the screen, the HUD's room.
    [[nodiscard]] BoardMetrics Metrics();
    [[nodiscard]] const BoardLayoutSettings& Settings() const { return _settings; }

    Signal<> OnCameraRepositioned;
    Signal<> OnBottlesPositionInitialized;
    Signal<> OnCustomPositionSet;
    Signal<bool> OnBottlesViewStateChanged;
    /// Extra room under a two-row board, in bottle heights, for the race event; none when empty.
    std::function<float(int rows)> GetExtraDownSpace;

private:
    void CalculateVerticalUISpace();
    void AdjustBannerHeight();
    void ToggleBottlesDisplay(bool isActive);
    void SendOffScreen(BottleList bottles, int from);
    [[nodiscard]] bool HasBottleSprite() const;
    [[nodiscard]] float SpacePercentX() const;

    BoardLayoutSettings _settings;
    std::vector<SpacePercentConfiguration> _spacePercentConfigurations;
    Ref<FloatVariable> _bottlesFadeDuration;
    Ref<BoolVariable> _autoBottlesRearrangement;
    Ref<BoolVariable> _isCustomPosition;
    Ref<IntVariable> _playingLevel;
    Ref<SimpleEvent> _onHideBottles;
    Ref<BottleModelChangedEvent> _onBottleModelChanged;
    Ref<Rect> _topBarSpace;
    Ref<Rect> _bottomBarSpace;
    Ref<Rect> _gameplayCanvas;
    Ref<Camera> _camera;
    Ref<IBottleManager> _bottleManager;
    std::vector<Ref<UIStateBase>> _showBottlesStates;
    Ref<UISystem> _uiSystem;
    Ref<FloatVariable> _canvasHeight;
    Ref<FloatVariable> _maxBannerHeight;

    std::vector<glm::vec2> _defaultOffScreenPositions;
    std::vector<glm::vec2> _defaultInitializedPosition;
    float _verticalUISpace = 0;
    bool _isUiVerticalSpaceCalculated = false;
    float _bannerHeight = 0;
    float _defaultBannerHeight = 1;
    float _safeAreaDistance = 0;
    int _rowsNumber = 0;
    int _maxBottlesPerRow = 0;
    std::array<int, 2> _bottlePerRow{0, 0};
    int _customPositionRowsAmount = 0;
    int _customPositionColumnsAmount = 0;
    int _customPositionActiveBottles = 0;
    bool _bottleDisplayed = false;
    int _initializedSubscription = 0;
    int _repositionSubscription = 0;
    int _stateSubscription = 0;
};

}  // namespace tj
