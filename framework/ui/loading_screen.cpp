/*
 * Runs the loading scene as two routines started together in Awake: one fires the start events
 * after a delay, the other waits for the completions and then loads the main scene. They meet
 * through the counter in AddInitializationProgress and the flag it sets. A tween drives the bar
 * alongside, and the completion of its last stretch leads to the scene's activation.
 */
#include "framework/ui/loading_screen.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/ui/progress_bar.h"

namespace tj {

void LoadingScreen::Describe(Fields& fields) {
    fields("startAnimationDelay", _startAnimationDelay);
    fields("endAnimationDelay", _endAnimationDelay);
    fields("animationSpeed", _animationSpeed);
    fields("endAnimationSpeed", _endAnimationSpeed);
    fields("onStartInitializations", _onStartInitializations);
    fields("onInitializersCompleted", _onInitializersCompleted);
    fields("onAllMainSystemsInitialized", _onAllMainSystemsInitialized);
    fields("progressionBar", _progressionBar);
    fields("mainScene", _mainScene);
    fields("content", _content);
}

void LoadingScreen::Awake() {
    // Subscribes before the start events can fire, so no completion is missed.
    for (const auto& event : _onInitializersCompleted) {
        event->Subscribe(*this, [this] { AddInitializationProgress(); });
    }
    FakeProgress(0.9f, _animationSpeed);
    (void)StartInitializations();
    (void)LoadMainScene();
}

void LoadingScreen::OnDestroy() {
    for (const auto& event : _onInitializersCompleted) {
        if (event) {
            event->Unsubscribe(*this);
        }
    }
}

void LoadingScreen::SetProgress(float value) {
    _progress = value;
    if (_progressionBar) {
        _progressionBar->SetFillAmountInstant(value);
    }
}

// Starts from the present progress, so a new target carries on without a jump. The speed is fill
// per second: 0 to 0.9 at 0.5 takes 1.8 s, and 0.9 to 1 at 2 takes 0.05 s.
void LoadingScreen::FakeProgress(float value, float speed, std::function<void()> onComplete) {
    if (_fakeProgressTween.IsActive() && _fakeProgressComplete) {
        // Moved out before the call, so the callback runs from a local copy while the member is
        // free to be replaced.
        auto finish = std::move(_fakeProgressComplete);
        finish();
    }
    _fakeProgressTween.Kill();
    _fakeProgressComplete = onComplete;
    _fakeProgressTween = GetWorld()
                             .GetTweens()
                             .Value(*this, _progress, value, speed, [this](float at) { SetProgress(at); })
                             .SetSpeedBased()
                             .SetEase(Ease::Linear)
                             .OnComplete([this] {
                                 if (auto finish = std::move(_fakeProgressComplete)) {
                                     _fakeProgressComplete = nullptr;
                                     finish();
                                 }
                             });
}

void LoadingScreen::AddInitializationProgress() {
    ++_currentProgress;
    // Counts arrivals, not which event came. With three events the third arrival sets the flag;
    // the equality keeps a fourth from announcing it again.
    if (_currentProgress == static_cast<int>(_onInitializersCompleted.size())) {
        _initializersInvoked = true;
        if (_onAllMainSystemsInitialized) {
            _onAllMainSystemsInitialized->Invoke();
        }
    }
}

Routine LoadingScreen::StartInitializations() {
    auto wait = Seconds(_startAnimationDelay);
    co_await wait;
    for (const auto& event : _onStartInitializations) {
        event->Invoke();
    }
}

Routine LoadingScreen::LoadMainScene() {
    // With no completion events to wait for, loading begins without the counter, and the
    // all-systems event is not invoked.
    auto invoked = Until([this] { return _initializersInvoked || _onInitializersCompleted.empty(); });
    co_await invoked;
    _load = GetWorld().LoadSceneAsync(_mainScene, false);
    while (!_load->IsDone()) {
        // The flag starts the final fill once, though this loop passes here every frame.
        // Activation is held, so the loop goes on until LoadNewScene, run when the fill completes,
        // allows it.
        if (_load->Progress() >= 0.9f && !_loadingNewScene) {
            _loadingNewScene = true;
            FakeProgress(1.0f, _endAnimationSpeed, [this] { (void)LoadNewScene(); });
        }
        auto frame = NextFrame();
        co_await frame;
    }
    _done = true;
    if (Node* content = GetNode().Find(_content)) {
        content->SetActive(false);
    }
}

Routine LoadingScreen::LoadNewScene() {
    auto wait = Seconds(_endAnimationDelay);
    co_await wait;
    _fakeProgressTween.Kill();
    if (_load) {
        _load->AllowActivation();
    }
}

}  // namespace tj
