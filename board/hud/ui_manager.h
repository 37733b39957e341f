#pragma once

#include "engine/scene/component.h"

namespace tj {

class Graphic;
class IWinScreenAnimator;
class LevelManager;
class Selectable;
class SimpleEvent;
struct LevelStartedData;

/// Keeps the gameplay HUD in step with the level: the six buttons stop answering when the win screen's
/// celebration starts and answer again at the next level start (whatever started it: the win screen's next
/// button, Home, the map), and the level caption shows only while a level is played.
class UiManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void EnableUI() { ToggleUI(true); }
    void DisableUI() { ToggleUI(false); }
    void ToggleUI(bool isActive);
    void EnableLevelText(const LevelStartedData& levelStartedData);
    void DisableLevelText();

private:
    Ref<Selectable> _settingsButton;
    Ref<Selectable> _mainMenuButton;
    Ref<Selectable> _shopButton;
    Ref<Selectable> _restartButton;
    Ref<Selectable> _undoButton;
    Ref<Selectable> _extraBottleButton;
    Ref<IWinScreenAnimator> _winScreenAnimator;
    Ref<SimpleEvent> _onStartLevelPress;
    Ref<LevelManager> _levelManager;
    Ref<Graphic> _levelText;
    int _startedSubscription = 0;
    int _endedSubscription = 0;
    int _winSubscription = 0;
};

}  // namespace tj
