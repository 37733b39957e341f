#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "puzzle/hints/hint_view.h"

namespace tj {

class FloatVariable;
class Image;
class IntVariable;
class Label;
class LevelManager;
class Rect;
class SimpleEvent;
struct LevelStartedData;

/// The percentage a hint's progress ring shows: the rounded percent (halves to the even neighbour) and "%".
[[nodiscard]] std::string HintProgressText(float progress);

/// The hint button's progress ring: when a press finds the solver still searching, the icon gives way to a
/// ring that fills towards 99 % over the expected solving time, and once the search ends it fills the rest
/// quickly and the icon returns. While the ring shows, the button takes no press.
///
/// Data: `solvingDuration`, `loadingFinishedFasterDuration`, `hintIcon`, `loadingImage` (a radial fill),
/// `loadingCircle`, `loadingText`, `loadingContainer`, `onStartSolving`, `onEndedSolving`,
/// `onInversionStarted`, `playingLevel`, `levelManager`.
class HintToggler final : public IHintIndicator {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsOn() const override { return _isOn; }
    void OnHintPressed() override;
    void OnSolvingEnded();
    void OnProgressChanged(float progress);
    void ToggleHint(const LevelStartedData& levelStartedData);
    void ToggleHintGraphics(bool isOn);

private:
    Ref<FloatVariable> _solvingDuration;
    Ref<FloatVariable> _loadingFinishedFasterDuration;
    Ref<Image> _hintIcon;
    Ref<Image> _loadingImage;
    std::vector<Ref<Image>> _loadingCircle;
    Ref<Label> _loadingText;
    Ref<Rect> _loadingContainer;
    Ref<SimpleEvent> _onStartSolving;
    Ref<SimpleEvent> _onEndedSolving;
    Ref<SimpleEvent> _onInversionStarted;
    Ref<IntVariable> _playingLevel;
    Ref<LevelManager> _levelManager;

    bool _isOn = true;
    bool _solvingEnded = true;
    int _level = -1;
    Tween _hintProgressTween;
};

}  // namespace tj
