#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class ProgressBar;
class SceneLoad;
class SimpleEvent;

/// The loading scene's screen. Its bar creeps towards 90 % while, after a short delay, it fires the events
/// that start the initializers; when every initializer's completion event has arrived it loads the main
/// scene in the background with activation held, fills the bar to 100 % once the load has reached 0.9,
/// waits its end delay, lets the main scene activate and hides its own content.
///
/// Data: `startAnimationDelay`, `endAnimationDelay`, `animationSpeed`, `endAnimationSpeed` (fill per second),
/// `onStartInitializations`, `onInitializersCompleted`, `onAllMainSystemsInitialized`, `progressionBar`,
/// `mainScene` (the scene to load), `content` (the child hidden at the end).
class LoadingScreen final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// Moves the bar to `value` at `speed`; a running animation first finishes its own completion.
    void FakeProgress(float value, float speed, std::function<void()> onComplete = {});
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool InitializersInvoked() const { return _initializersInvoked; }
    [[nodiscard]] bool Done() const { return _done; }

private:
    void AddInitializationProgress();
    Routine StartInitializations();
    Routine LoadMainScene();
    Routine LoadNewScene();
    void SetProgress(float value);

    float _startAnimationDelay = 0.3f;
    float _endAnimationDelay = 0.2f;
    float _animationSpeed = 0.5f;
    float _endAnimationSpeed = 2.0f;
    std::vector<Ref<SimpleEvent>> _onStartInitializations;
    std::vector<Ref<SimpleEvent>> _onInitializersCompleted;
    Ref<SimpleEvent> _onAllMainSystemsInitialized;
    Ref<ProgressBar> _progressionBar;
    std::string _mainScene = "main";
    std::string _content = "Content";

    float _progress = 0;
    int _currentProgress = 0;
    bool _initializersInvoked = false;
    bool _loadingNewScene = false;
    bool _done = false;
    Tween _fakeProgressTween;
    std::function<void()> _fakeProgressComplete;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace tj
