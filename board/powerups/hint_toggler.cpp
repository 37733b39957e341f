/*
 * Feeds one progress value into a ring image and a label. OnHintPressed swaps the icon for the
 * ring and starts the slow fill; OnSolvingEnded replaces that fill with a short one to the end,
 * whose completion brings the icon back. Both share a single tween handle, so the running tween is
 * killed before the next is stored. A level start also restores the icon, unless the search for
 * that same level is still going.
 */
#include "board/powerups/hint_toggler.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/level_manager.h"

namespace tj {
namespace {

// The slow fill stops just short of full, so a search that outlasts the expected time holds at 99%
// until OnSolvingEnded finishes the ring.
constexpr float kRingTop = 0.99f;

}  // namespace

std::string HintProgressText(float progress) {
    // With the default rounding mode, 0.125 gives 12.5 and shows "12%", while 0.375 gives 37.5 and
    // shows "38%".
    return std::to_string(static_cast<int>(std::nearbyint(progress * 100.0f))) + "%";
}

void HintToggler::Describe(Fields& fields) {
    fields.Required("solvingDuration", _solvingDuration);
    fields.Required("loadingFinishedFasterDuration", _loadingFinishedFasterDuration);
    fields("hintIcon", _hintIcon);
    fields("loadingImage", _loadingImage);
    fields("loadingCircle", _loadingCircle);
    fields("loadingText", _loadingText);
    fields("loadingContainer", _loadingContainer);
    fields("onStartSolving", _onStartSolving);
    fields("onEndedSolving", _onEndedSolving);
    fields("onInversionStarted", _onInversionStarted);
    fields("playingLevel", _playingLevel);
    fields("levelManager", _levelManager);
}

void HintToggler::OnEnable() {
    // No press is pending yet, so a level start must not be held back by the early return in
    // ToggleHint.
    _solvingEnded = true;
    if (_levelManager) {
        _levelManager->OnLevelStarted.Connect(*this,
                                              [this](const LevelStartedData& data) { ToggleHint(data); });
    }
    for (auto* event : {_onStartSolving.Get(), _onInversionStarted.Get()}) {
        if (event != nullptr) {
            event->Subscribe(*this, [this] { ToggleHintGraphics(true); });
        }
    }
    if (_onEndedSolving) {
        _onEndedSolving->Subscribe(*this, [this] { OnSolvingEnded(); });
    }
    ToggleHintGraphics(true);
}

void HintToggler::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
    }
    for (auto* event : {_onStartSolving.Get(), _onInversionStarted.Get(), _onEndedSolving.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    _hintProgressTween.Kill();
}

void HintToggler::OnHintPressed() {
    // Remembered so that ToggleHint can tell a new start of this level from the start of another
    // one. Without the variable the level counts as 0.
    _level = _playingLevel ? _playingLevel->Value() : 0;
    _solvingEnded = false;
    _hintProgressTween.Kill();
    _hintProgressTween =
        GetWorld().GetTweens().Value(*this, 0.0f, kRingTop, _solvingDuration->Value(),
                                     [this](float progress) { OnProgressChanged(progress); });
    ToggleHintGraphics(false);
}

void HintToggler::OnProgressChanged(float progress) {
    if (_loadingImage) {
        _loadingImage->SetFillAmount(progress);
    }
    if (_loadingText) {
        _loadingText->SetText(HintProgressText(progress));
    }
}

void HintToggler::OnSolvingEnded() {
    _solvingEnded = true;
    _hintProgressTween.Kill();
    // The ring's own fill serves as the stored progress, so the closing run does not jump: caught
    // at 0.4, it goes from 0.4 to 1 in the shorter duration. Without a ring image it starts from
    // 0.99.
    const float from = _loadingImage ? _loadingImage->FillAmount() : kRingTop;
    _hintProgressTween = GetWorld()
                             .GetTweens()
                             .Value(*this, from, 1.0f, _loadingFinishedFasterDuration->Value(),
                                    [this](float progress) { OnProgressChanged(progress); })
                             .OnComplete([this] { ToggleHintGraphics(true); });
}

// When the level the hint was asked on starts again, the ring stays while the search runs. If the
// search has ended, the closing fill is cut short and the icon returns at once.
void HintToggler::ToggleHint(const LevelStartedData& levelStartedData) {
    if (levelStartedData.CurrentLevel == _level) {
        if (!_solvingEnded) {
            return;
        }
        _hintProgressTween.Kill();
    }
    ToggleHintGraphics(true);
}

void HintToggler::ToggleHintGraphics(bool isOn) {
    _isOn = isOn;
    if (_hintIcon) {
        _hintIcon->GetNode().SetActive(isOn);
    }
    if (_loadingImage) {
        _loadingImage->SetAlpha(1);
    }
    for (auto& image : _loadingCircle) {
        if (image) {
            image->SetAlpha(1);
        }
    }
    if (_loadingText) {
        _loadingText->SetAlpha(1);
    }
    if (_loadingContainer) {
        _loadingContainer->GetNode().SetActive(!isOn);
    }
}

}  // namespace tj
