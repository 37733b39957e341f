/*
 * Draws a pour as a vertical line and times it with two tweens and a routine. PourLiquid fixes the
 * start and end points, then the first tween lowers _currentLinePosition while UpdateLine redraws
 * the line from the lip each frame. After a wait, the second tween takes over the drawing and
 * moves the top down to the end point. _shouldUpdateLine hands the line from one to the other, and
 * _startLinePoint holds a value while a stream is shown.
 */
#include "board/liquid/bottle_line_animator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/animation/bottle_animator.h"
#include "board/views/bottle_view.h"
#include "engine/render/line.h"
#include "engine/render/material_values.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/colors_handler.h"

namespace tj {

namespace {

constexpr int kFillSteps = 5;  // the stream measures a bottle's liquid in fifths of its height

// Falls back to white when the bottle has no colour table, so a stream can still be drawn.
Color TopColorOf(BottleController& bottle) {
    const ColorsHandler* colors = bottle.GetBottle().Colors();
    return colors != nullptr ? colors->ColorOf(bottle.TopColor()) : Color::White();
}

}  // namespace

void BottleLineAnimator::Describe(Fields& fields) {
    fields("linePoints", _linePoints);
    fields("lineDropDuration", _lineDropDuration);
    fields("lineDropEndDuration", _lineDropEndDuration);
    fields("lineRenderer", _lineRenderer);
    fields("lineRendererLeftPosition", _lineRendererLeftPosition);
    fields("lineRendererRightPosition", _lineRendererRightPosition);
    fields("bubblesParticle", _bubblesParticle);
    fields("onStartWaterPouringAudio", _onStartWaterPouringAudio);
    fields("onStopWaterPouringAudio", _onStopWaterPouringAudio);
    fields("bubblesArc", _bubblesArc);
}

float BottleLineAnimator::DropSeconds() const {
    return _lineDropDuration ? _lineDropDuration->Value() : 0.2f;
}

float BottleLineAnimator::DropEndSeconds() const {
    return _lineDropEndDuration ? _lineDropEndDuration->Value() : 0.2f;
}

float BottleLineAnimator::GetBubblesRotation() const {
    if (!_bubblesParticle) {
        return 0;
    }
    // fmod keeps the sign of its input, so negative turns need a full circle added: -30 becomes
    // 330, while 750 becomes 30.
    const float angle = std::fmod(_bubblesParticle->GetNode().LocalRotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

void BottleLineAnimator::SetBubblesRotation(float angle) {
    if (_bubblesParticle) {
        _bubblesParticle->GetNode().SetLocalRotation(angle);
    }
}

glm::vec2 BottleLineAnimator::GetPosition(int index, glm::vec2 start, glm::vec2 end) const {
    // Points are numbered from 0, so 8 points span 7 steps: index 0 gives start and index 7 gives
    // end. The lower bound of 1 avoids a division by zero when there is a single point.
    const float steps = static_cast<float>(std::max(_linePoints - 1, 1));
    return start + (end - start) * (static_cast<float>(index) / steps);
}

void BottleLineAnimator::PlayParticles(Color color, float yPosition) {
    if (!_bubblesParticle) {
        return;
    }
    // Old bubbles are cleared before the colour changes and the node moves, so the new burst
    // starts on its own.
    _bubblesParticle->Stop(true);
    _bubblesParticle->SetStartColor(color);
    Node& node = _bubblesParticle->GetNode();
    // The height comes from the caller, but x follows this component's node, which keeps the
    // bubbles in line with the bottle.
    node.SetWorldPosition({GetNode().WorldPosition().x, yPosition});
    _bubblesParticle->Play();
}

void BottleLineAnimator::SetLinePositions(glm::vec2 start) {
    if (!_lineRenderer) {
        return;
    }
    // Giving the lower end the same x as the top keeps the stream vertical, even if the target's
    // bottom point lies to one side.
    _currentLinePosition.x = start.x;
    // At least two points are needed for a line, and count - 1 is the divisor below. With 8 points
    // they lie a seventh of the length apart.
    const int count = std::max(_linePoints, 2);
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        points.push_back(start + (_currentLinePosition - start) *
                                     (static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    _lineRenderer->SetPoints(std::move(points));
}

Routine BottleLineAnimator::UpdateLine() {
    // Ends as soon as one condition fails, so PourLiquid must set the start point, enable the
    // renderer and raise the flag before it starts this routine.
    while (_lineRenderer && _lineRenderer->Enabled() && _startLinePoint && _shouldUpdateLine) {
        SetLinePositions(*_startLinePoint);
        co_await NextFrame();
    }
}

// Returns without waiting for the pour. onComplete reports that the stream's head has reached the
// liquid, which comes before the stream itself has ended.
void BottleLineAnimator::CallPourLiquid(float dropDuration, LineCallbackData data,
                                        std::function<void(BottleController*)> onComplete) {
    (void)PourLiquid(dropDuration, std::move(data), std::move(onComplete));
}

Routine BottleLineAnimator::PourLiquid(float dropDuration, LineCallbackData data,
                                       std::function<void(BottleController*)> onComplete) {
    auto* source = GetNode().GetComponentInParent<BottleController>();
    BottleController* target = data.bottleController;
    if (source == nullptr || target == nullptr || !_lineRenderer) {
        co_return;
    }
    // The colour is read once at the start, so later changes to the source's top layer don't
    // recolour a running stream.
    const Color color = TopColorOf(*source);
    _lineRenderer->SetColor(color);
    if (auto* material = _lineRenderer->GetNode().GetComponent<MaterialValues>()) {
        material->SetColor(BottleWavesSettings::COLOR, color);
    }
    auto* animator = source->GetNode().GetComponent<BottleAnimator>();
    const bool left = animator != nullptr && animator->ChosenRotationPoint == BottleAnimator::TiltSide::Left;
    // The end points below are converted to world coordinates, so the line must not apply its own
    // node's transform to them again.
    _lineRenderer->SetWorldSpace(true);
    _startLinePoint =
        source->GetNode().TransformPoint(left ? _lineRendererLeftPosition : _lineRendererRightPosition);
    BottleView* targetView = ViewOf(target);
    _endLinePoint =
        target->GetNode().TransformPoint(targetView != nullptr ? targetView->BottomPoint() : glm::vec2(0));
    // The head starts at the lip, which gives the line zero length on its first draw.
    _currentLinePosition = *_startLinePoint;
    _lineRenderer->SetEnabled(true);
    _shouldUpdateLine = true;
    // The callback below is copied into both the tween's step and its completion. The shared flag
    // lets those copies agree that onComplete has already run; a bool captured by value would be
    // separate in each.
    auto completed = std::make_shared<bool>(false);

    const float marginHeight =
        targetView != nullptr && targetView->Outline() != nullptr
            ? targetView->Outline()->Size().y * targetView->Outline()->GetNode().LossyScale().y
            : 0;
    // Height of the liquid surface before this pour, taking the arriving layers out of the
    // target's count. With an outline 5 units high, the end point at 0, 3 layers counted and 1
    // arriving, the trigger is 0 + 5 / 5 * 2 = 2.
    const float trigger = _endLinePoint.y + marginHeight / kFillSteps *
                                                static_cast<float>(target->NumberOfColorsInBottle() -
                                                                   data.numberOfColorsToTransfer);
    (void)UpdateLine();
    if (_onStartWaterPouringAudio) {
        _onStartWaterPouringAudio->Invoke(source);
    }
    const glm::vec2 start = *_startLinePoint;
    const glm::vec2 end = _endLinePoint;
    auto finish = [completed, onComplete, data] {
        if (!*completed) {
            *completed = true;
            if (onComplete) {
                onComplete(data.bottleController);
            }
        }
    };
    _lineTween = GetWorld()
                     .GetTweens()
                     .Value(*this, 0.0f, 1.0f, DropSeconds(),
                            [this, start, end, trigger, finish](float x) {
                                _currentLinePosition.y = start.y - (start.y - end.y) * x;
                                // Crossing the surface reports the hit early. In a bottle that was
                                // empty the trigger equals the end height, which the head may not
                                // pass, so the tween's completion calls finish as well.
                                if (_currentLinePosition.y < trigger) {
                                    finish();
                                }
                            })
                     .OnComplete(finish);
    // The head needs DropSeconds to land; dropDuration is how long the full stream then keeps
    // running.
    auto headFallen = Seconds(dropDuration + DropSeconds());
    co_await headFallen;

    // Stops UpdateLine from redrawing the top at the lip while the tail tween moves it down.
    _shouldUpdateLine = false;
    _lineTween =
        GetWorld()
            .GetTweens()
            .Value(*this, 0.0f, 1.0f, DropEndSeconds(),
                   [this, start, end](float x) {
                       // Moves just the top. The bottom stays where the head tween left it, so the
                       // line shrinks to nothing as x reaches 1.
                       SetLinePositions({start.x, start.y + std::clamp(x, 0.0f, 1.0f) * (end.y - start.y)});
                   })
            .OnComplete([this] {
                _startLinePoint.reset();
                if (_lineRenderer) {
                    _lineRenderer->SetEnabled(false);
                }
            });
    auto tailFallen = Seconds(DropEndSeconds());
    co_await tailFallen;
    // The stop sound waits for the tail to fall, so the audio covers the whole visible stream.
    if (_onStopWaterPouringAudio) {
        _onStopWaterPouringAudio->Invoke(source);
    }
    target->GetBottle().BottlesDroppingLiquid -= 1;
}

}  // namespace tj
