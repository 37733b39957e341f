#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "board/liquid/liquid_events.h"
#include "engine/core/color.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BottleAnimator;
class FloatVariable;
class Line;
class ParticleSystem;

/// The stream of a pour drawn as liquid: a line from the tilted bottle's lip down into the target, whose
/// head falls and whose tail follows, and the bubbles that rise in a bottle. The game pours with balls, so
/// nothing starts a stream; what always runs is the shape data's reading and writing of the lip points and
/// of the bubbles' rotation and arc.
class BottleLineAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs the pour routine into `data`'s target.
    void CallPourLiquid(float dropDuration, LineCallbackData data,
                        std::function<void(BottleController*)> onComplete);
    void PlayParticles(Color color, float yPosition);
    [[nodiscard]] glm::vec2 GetPosition(int index, glm::vec2 start, glm::vec2 end) const;

    [[nodiscard]] glm::vec2 GetLeftLineStartPosition() const { return _lineRendererLeftPosition; }
    void SetLeftLineStartPosition(glm::vec2 position) { _lineRendererLeftPosition = position; }
    [[nodiscard]] glm::vec2 GetRightLineStartPosition() const { return _lineRendererRightPosition; }
    void SetRightLineStartPosition(glm::vec2 position) { _lineRendererRightPosition = position; }
    /// The bubbles' turn about the view axis, 0..360 degrees.
    [[nodiscard]] float GetBubblesRotation() const;
    void SetBubblesRotation(float angle);
    [[nodiscard]] float GetBubblesArc() const { return _bubblesArc; }
    void SetBubblesArc(float arc) { _bubblesArc = arc; }
    [[nodiscard]] ParticleSystem* Bubbles() const { return _bubblesParticle.Get(); }

private:
    Routine PourLiquid(float dropDuration, LineCallbackData data,
                       std::function<void(BottleController*)> onComplete);
    Routine UpdateLine();
    void SetLinePositions(glm::vec2 start);
    [[nodiscard]] float DropSeconds() const;
    [[nodiscard]] float DropEndSeconds() const;

    int _linePoints = 8;
    Ref<FloatVariable> _lineDropDuration;
    Ref<FloatVariable> _lineDropEndDuration;
    Ref<Line> _lineRenderer;
    glm::vec2 _lineRendererLeftPosition{0, 0};
    glm::vec2 _lineRendererRightPosition{0, 0};
    Ref<ParticleSystem> _bubblesParticle;
    Ref<WaterPourAudioEvent> _onStartWaterPouringAudio;
    Ref<WaterPourAudioEvent> _onStopWaterPouringAudio;
    float _bubblesArc = 30;

    std::optional<glm::vec2> _startLinePoint;
    glm::vec2 _endLinePoint{0, 0};
    glm::vec2 _currentLinePosition{0, 0};
    bool _shouldUpdateLine = false;
    Tween _lineTween;
};

}  // namespace tj
