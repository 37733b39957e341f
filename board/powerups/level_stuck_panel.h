#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class CanvasGroup;
class Image;
class Label;
class LevelStuckHelper;
class LocalizationSystem;
class Rect;

/// The stuck panel on screen: when the stuck detection finds no move left, the panel fades in at its place
/// and arrows bounce towards the buttons that can help (undo, extra bottle); when a move is possible again
/// or the level ends, the arrows stop and everything fades out, and the panel waits at its resting place.
///
/// Data: `stuckHelper`, `arrows`, `positions` (one anchor per arrow), `stuckMessageText`, `stuckMessageKey`,
/// `stuckContainerImage`, `stuckPanelPosition`, `stuckPanelMessage`, `localizationSystem`.
class LevelStuckPanel final : public Component {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;
    static constexpr float MOVE_DURATION = 0.4f;
    static constexpr float BOUNCE_HEIGHT = 65;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleLevelStuck(bool isStuck);
    [[nodiscard]] bool IsShowing() const { return _showing; }

private:
    void StopBounces();

    Ref<LevelStuckHelper> _stuckHelper;
    std::vector<Ref<Image>> _arrows;
    std::vector<Ref<Rect>> _positions;
    Ref<Label> _stuckMessageText;
    std::string _stuckMessageKey = "level_stuck";
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Image> _stuckContainerImage;
    Ref<Rect> _stuckPanelPosition;
    Ref<CanvasGroup> _stuckPanelMessage;

    std::optional<glm::vec2> _defaultPosition;  // where the panel waits while hidden, once it has moved
    std::vector<float> _endPosition;
    bool _showing = false;
    Tween _fadeTween;
    std::vector<Tween> _movingTweens;
    std::vector<Tween> _fadingTweens;
    TimerHandle _bounceStart;
};

}  // namespace tj
