#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tj {

class BottleController;
class BottleManager;
class FloatVariable;
class MaterialValues;

/// The surface waves of a bottle's liquid during a pour drawn as liquid: they build up, run and calm down
/// over fractions of the pour's length. The fractions are checked when the component is enabled.
class BottleWaves : public Component {
public:
    static constexpr float kDefaultPercent = 0.33f;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    virtual void SetDirection(BottleController& bottle) = 0;
    virtual void PrepareWaves(BottleController& bottle, float dropDuration, int numberOfColorsToTransfer) = 0;
    virtual void StartWaves(BottleController& bottle, float duration) = 0;
    virtual void StopWaves(BottleController& bottle, float duration) = 0;

    /// Resets fractions that add up to more than the whole pour to a third each, with a warning.
    void CheckValues();
    [[nodiscard]] float CreatePercent() const { return _createWavesTimePercent; }
    [[nodiscard]] float UpdatePercent() const { return _updateWavesTimePercent; }
    [[nodiscard]] float StopPercent() const { return _stopWavesTimePercent; }

protected:
    [[nodiscard]] float LineDropSeconds() const;
    [[nodiscard]] static MaterialValues* Content(BottleController& bottle);

    Ease _waveEaseType = Ease::InOutSine;
    float _createWavesTimePercent = kDefaultPercent;
    float _updateWavesTimePercent = kDefaultPercent;
    float _stopWavesTimePercent = kDefaultPercent;
    Ref<FloatVariable> _lineDropDuration;
    Tween _waveTweener;
};

/// The waves of a bottle that liquid runs into: higher while more pours run into it; they calm down when
/// the last one stops. They are flattened at once whenever a level's bottles are built.
class BottleWavesReceived final : public BottleWaves {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetDirection(BottleController& bottle) override;
    void PrepareWaves(BottleController& bottle, float dropDuration, int numberOfColorsToTransfer) override;
    void StartWaves(BottleController& bottle, float duration) override;
    void StopWaves(BottleController& bottle, float duration) override;
    void StopWaveInstantly();

    /// Pours now running into this bottle.
    int BottleDroppingLiquid = 0;

private:
    std::vector<float> _waveYValues{0.05f, 0.08f, 0.1f};
    Ref<BottleManager> _bottleManager;
    int _initializedSubscription = 0;
};

/// The waves of a bottle pouring liquid out: denser the more it tilts.
class BottleWavesSent final : public BottleWaves {
public:
    void Describe(Fields& fields) override;

    void SetDirection(BottleController& bottle) override;
    void PrepareWaves(BottleController& bottle, float dropDuration, int numberOfColorsToTransfer) override;
    void StartWaves(BottleController& bottle, float duration) override;
    void StopWaves(BottleController& bottle, float duration) override;

private:
    AnimationCurve _waveDensity;
};

/// A turn in degrees as an editor shows it, in -180..180.
[[nodiscard]] float ToInspectorAngle(float degrees);

}  // namespace tj
