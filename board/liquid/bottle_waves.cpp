/*
 * Animates the wave vector in a bottle's content material, where y is the wave height and the sign
 * of z its direction. Both kinds of wave follow the same path: PrepareWaves settles the direction
 * and calls StartWaves, which builds the height up and schedules StopWaves for when the create and
 * update shares have passed. Received waves take their height from the number of pours running in,
 * while sent waves take x from the bottle's tilt. Both write the same vector, so each step reads
 * it afresh or works from a saved copy to preserve the other components.
 */
#include "board/liquid/bottle_waves.h"

#include <cmath>

#include "board/animation/bottle_animator.h"
#include "board/liquid/liquid_events.h"
#include "board/manager/bottle_manager.h"
#include "board/views/bottle_view.h"
#include "engine/render/material_values.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/game_log.h"
#include "framework/shell/animation/animation_parameters.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

namespace {

// The default is a flat wave with z at 1. The direction is changed by negating z, so a default of
// 0 there would make that flip do nothing.
glm::vec4 WaveOf(MaterialValues& material) {
    return material.Vector(BottleWavesSettings::WAVE,
                           glm::vec4(BottleWavesSettings::WAVE_X_RECEIVE, 0, 1, 0));
}

}  // namespace

// fmod first removes whole turns, then one correction brings the rest into range: 270 becomes -90,
// -200 becomes 160 and 540 becomes 180. Exactly 180 and -180 stay as they are.
float ToInspectorAngle(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle > 180) {
        angle -= 360;
    } else if (angle < -180) {
        angle += 360;
    }
    return angle;
}

void BottleWaves::Describe(Fields& fields) {
    // The ease is stored by name, so it passes through a string. Just the two modes that bring
    // values in parse it back, and an unknown name is an error rather than a silent default.
    std::string ease(EaseName(_waveEaseType));
    fields("waveEaseType", ease);
    if (fields.GetMode() == Fields::Mode::Read || fields.GetMode() == Fields::Mode::Apply) {
        if (auto parsed = EaseFromName(ease)) {
            _waveEaseType = *parsed;
        } else {
            throw fields.Error("no ease '" + ease + "'");
        }
    }
    fields("createWavesTimePercent", _createWavesTimePercent);
    fields("updateWavesTimePercent", _updateWavesTimePercent);
    fields("stopWavesTimePercent", _stopWavesTimePercent);
    fields("lineDropDuration", _lineDropDuration);
}

void BottleWaves::OnEnable() {
    CheckValues();
}

void BottleWaves::CheckValues() {
    // Looks at the sum alone, so 0.2 each passes unchanged. Shares of 0.5, 0.4 and 0.2 add up to
    // 1.1, and all three become 0.33, even those that were reasonable by themselves. A sum above 1
    // would let the calming phase run past the end of the pour.
    if (_createWavesTimePercent + _updateWavesTimePercent + _stopWavesTimePercent > 1) {
        Log::Warning("Bottle waves received script has wrong percents set. Automatically set to default.");
        _createWavesTimePercent = _updateWavesTimePercent = _stopWavesTimePercent = kDefaultPercent;
    }
}

float BottleWaves::LineDropSeconds() const {
    return _lineDropDuration ? _lineDropDuration->Value() : 0.2f;
}

// Null when the bottle has no view or the view has no content material; callers test for it before
// they touch the wave.
MaterialValues* BottleWaves::Content(BottleController& bottle) {
    BottleView* view = ViewOf(&bottle);
    return view != nullptr ? view->ContentMaterial() : nullptr;
}

void BottleWavesReceived::Describe(Fields& fields) {
    BottleWaves::Describe(fields);
    fields("waveYValues", _waveYValues);
    fields.Required("bottleManager", _bottleManager);
}

void BottleWavesReceived::OnEnable() {
    // The base call checks the shares, so it must stay in this override.
    BottleWaves::OnEnable();
    _initializedSubscription =
        _bottleManager->OnBottlesInitialized.Connect(*this, [this] { StopWaveInstantly(); });
}

void BottleWavesReceived::OnDisable() {
    if (_bottleManager) {
        _bottleManager->OnBottlesInitialized.Disconnect(_initializedSubscription);
    }
}

void BottleWavesReceived::StopWaveInstantly() {
    auto* bottle = GetNode().GetComponentInParent<BottleController>();
    MaterialValues* material = bottle != nullptr ? Content(*bottle) : nullptr;
    if (material == nullptr) {
        return;
    }
    glm::vec4 wave = WaveOf(*material);
    // Flattens the height and leaves density and direction alone.
    wave.y = 0;
    material->SetVector(BottleWavesSettings::WAVE, wave);
}

void BottleWavesReceived::SetDirection(BottleController& bottle) {
    MaterialValues* material = Content(bottle);
    // Turns the wave around half of the time, so that bottles don't all ripple the same way.
    if (material != nullptr && GetWorld().GetRandom().Chance(0.5f)) {
        glm::vec4 wave = WaveOf(*material);
        wave.z = -wave.z;
        material->SetVector(BottleWavesSettings::WAVE, wave);
    }
}

void BottleWavesReceived::PrepareWaves(BottleController& bottle, float dropDuration, int) {
    BottleDroppingLiquid += 1;
    // The direction is drawn for the first pour alone. Flipping it for a second one would reverse
    // waves that are already moving.
    if (BottleDroppingLiquid == 1) {
        SetDirection(bottle);
    }
    // The whole length is the head's fall plus the time the stream runs, and the three shares are
    // fractions of that sum.
    StartWaves(bottle, LineDropSeconds() + dropDuration);
}

void BottleWavesReceived::StartWaves(BottleController& bottle, float duration) {
    _waveTweener.Kill();
    MaterialValues* material = Content(bottle);
    // An empty height list has to leave here, because the clamp below needs an upper bound of at
    // least 0.
    if (material == nullptr || _waveYValues.empty()) {
        return;
    }
    // One pour uses the first height, and pours beyond the end of the list use the last. With the
    // default three values, counts of 1, 2 and 5 give 0.05, 0.08 and 0.1.
    const std::size_t level = static_cast<std::size_t>(
        std::clamp(BottleDroppingLiquid - 1, 0, static_cast<int>(_waveYValues.size()) - 1));
    Ref<MaterialValues> content(material);
    // Grows from the height the wave has now, so a second pour raises running waves instead of
    // restarting them from flat.
    _waveTweener = GetWorld()
                       .GetTweens()
                       .To(
                           *this, [content] { return content ? WaveOf(*content).y : 0.0f; },
                           [content](float y) {
                               if (content) {
                                   glm::vec4 wave = WaveOf(*content);
                                   // A bottle that has poured out still has the tilt-based density
                                   // of its sent waves in x, so the receiving value is put back.
                                   wave.x = BottleWavesSettings::WAVE_X_RECEIVE;
                                   wave.y = y;
                                   content->SetVector(BottleWavesSettings::WAVE, wave);
                               }
                           },
                           _waveYValues[level], _createWavesTimePercent * duration)
                       .SetEase(_waveEaseType);
    Ref<BottleController> target(bottle);
    // With default shares and a length of 1 second, the waves build up for 0.33 seconds, run until
    // 0.66 and then take 0.33 to calm down.
    GetWorld().GetScheduler().After(*this, (_createWavesTimePercent + _updateWavesTimePercent) * duration,
                                    [this, target, duration] {
                                        if (target) {
                                            StopWaves(*target, duration);
                                        }
                                    });
}

void BottleWavesReceived::StopWaves(BottleController& bottle, float duration) {
    MaterialValues* material = Content(bottle);
    // While another pour is still running in, this one just leaves the count and the waves go on;
    // the last one calms them.
    if (BottleDroppingLiquid >= 2 || material == nullptr) {
        BottleDroppingLiquid -= 1;
        return;
    }
    Ref<MaterialValues> content(material);
    _waveTweener = GetWorld()
                       .GetTweens()
                       .To(
                           *this, [content] { return content ? WaveOf(*content).y : 0.0f; },
                           [content](float y) {
                               if (content) {
                                   glm::vec4 wave = WaveOf(*content);
                                   wave.y = y;
                                   content->SetVector(BottleWavesSettings::WAVE, wave);
                               }
                           },
                           0.0f, _stopWavesTimePercent * duration)
                       .SetEase(_waveEaseType)
                       .OnComplete([this] { BottleDroppingLiquid -= 1; });
}

void BottleWavesSent::Describe(Fields& fields) {
    BottleWaves::Describe(fields);
    fields("waveDensity", _waveDensity);
}

void BottleWavesSent::SetDirection(BottleController& bottle) {
    MaterialValues* material = Content(bottle);
    auto* animator = bottle.GetNode().GetComponent<BottleAnimator>();
    if (material == nullptr || animator == nullptr) {
        return;
    }
    glm::vec4 wave = WaveOf(*material);
    // Direction follows the side the bottle tilts to, so unlike received waves it is not random.
    wave.z = animator->ChosenRotationPoint == BottleAnimator::TiltSide::Left ? 1.0f : -1.0f;
    material->SetVector(BottleWavesSettings::WAVE, wave);
}

void BottleWavesSent::PrepareWaves(BottleController& bottle, float dropDuration, int) {
    // Must come before StartWaves, whose steps read z back from the material and write it again
    // unchanged.
    SetDirection(bottle);
    StartWaves(bottle, dropDuration);
}

void BottleWavesSent::StartWaves(BottleController& bottle, float dropDuration) {
    MaterialValues* material = Content(bottle);
    if (material == nullptr) {
        return;
    }
    // The fall time is added here, whereas the received waves add it in PrepareWaves. This method
    // therefore expects the bare dropDuration, and passing a full length would count the fall
    // twice.
    const float duration = LineDropSeconds() + dropDuration;
    Ref<MaterialValues> content(material);
    Ref<Node> pivot(bottle.GetNode());
    // Points into this component, so it is valid for the callback only while the component exists.
    const AnimationCurve* density = &_waveDensity;
    _waveTweener.Kill();
    _waveTweener = GetWorld()
                       .GetTweens()
                       .Value(*this, BottleWavesSettings::START_Y_WAVE, BottleWavesSettings::END_Y_WAVE_SEND,
                              duration * _createWavesTimePercent,
                              [content, pivot, density](float y) {
                                  if (!content || !pivot) {
                                      return;
                                  }
                                  glm::vec4 wave = WaveOf(*content);
                                  // Density is sampled anew at each step as the bottle turns.
                                  // Folding the angle and dropping its sign makes both sides read
                                  // the curve alike: a rotation of 300 becomes -60 and is looked
                                  // up at 60.
                                  wave.x =
                                      density->Evaluate(std::abs(ToInspectorAngle(pivot->LocalRotation())));
                                  wave.y = y;
                                  content->SetVector(BottleWavesSettings::WAVE, wave);
                              })
                       .SetEase(_waveEaseType);
    Ref<BottleController> source(bottle);
    GetWorld().GetScheduler().After(*this, (_createWavesTimePercent + _updateWavesTimePercent) * duration,
                                    [this, source, duration] {
                                        if (source) {
                                            StopWaves(*source, duration);
                                        }
                                    });
}

void BottleWavesSent::StopWaves(BottleController& bottle, float duration) {
    MaterialValues* material = Content(bottle);
    if (material == nullptr) {
        return;
    }
    Ref<MaterialValues> content(material);
    // Density and direction are frozen here, so the bottle turning back doesn't alter the waves
    // while they calm down.
    const glm::vec4 kept = WaveOf(*material);
    _waveTweener.Kill();
    // Runs the build-up in reverse. It can start from the full height because the scheduled stop
    // comes after the create share has passed.
    _waveTweener =
        GetWorld()
            .GetTweens()
            .Value(*this, BottleWavesSettings::END_Y_WAVE_SEND, BottleWavesSettings::START_Y_WAVE,
                   _stopWavesTimePercent * duration,
                   [content, kept](float y) {
                       if (content) {
                           content->SetVector(BottleWavesSettings::WAVE, {kept.x, y, kept.z, kept.w});
                       }
                   })
            .SetEase(_waveEaseType);
}

}  // namespace tj
