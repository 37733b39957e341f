#pragma once

#include <glm/vec2.hpp>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/bounds.h"

namespace tj {

class Rect;

/// Scrolls a `content` Rect inside the view's own Rect (the viewport; pair it with a RectMask to clip).
/// Dragging moves the content along the allowed axes; released, it keeps moving and slows down
/// (`inertia`, `decelerationRate`: the share of speed kept per second). With `elastic` movement it can be
/// pulled past its ends and springs back within about `elasticity` seconds; `clamped` stops it at the
/// ends. The mouse wheel scrolls by `wheelStep` units a notch. A drag that begins on a button inside the
/// view becomes the view's once the pointer has moved a few units, and the button is then not pressed.
///
/// Positions: the normalised position is 0..1 along each axis (0 = bottom or left end, 1 = top or right);
/// `ScrollTo` moves the content so that a point of it comes to the viewport's centre. Every change of the
/// content's position tells `OnValueChanged`, with the normalised position.
class ScrollView final : public Component {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Update(float deltaSeconds) override;

    [[nodiscard]] Rect* Content() const { return _content.Get(); }
    void SetContent(Rect* content);
    [[nodiscard]] Rect* Viewport() const;
    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }
    [[nodiscard]] Movement GetMovement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }

    [[nodiscard]] glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    /// Stops the inertia (the content stays where it is).
    void StopMovement() { _velocity = {0, 0}; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    /// Ends the current drag as if the pointer had been released, without inertia.
    void EndDrag();

    [[nodiscard]] glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    /// Moves the content (at once, or over `seconds`) so `contentPoint` (in the content's local space) sits
    /// at the viewport's centre, kept inside the ends.
    void ScrollTo(glm::vec2 contentPoint, float seconds = 0);

    Signal<glm::vec2> OnValueChanged;

    // Called by the Input module.
    void PointerDown();
    void BeginDrag(glm::vec2 screenPoint);
    void Drag(glm::vec2 screenPoint);
    void PointerUp();
    void Wheel(float notches);

private:
    /// The content's box in the viewport's space.
    [[nodiscard]] Bounds ContentBox() const;
    /// How far the content, moved by `shift`, must move back to sit inside its ends (0 when inside).
    [[nodiscard]] glm::vec2 Overshoot(glm::vec2 shift) const;
    void SetContentPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 ClampToEnds(glm::vec2 position) const;
    [[nodiscard]] glm::vec2 AllowedAxes() const;

    Ref<Rect> _content;
    bool _horizontal = false;
    bool _vertical = true;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _wheelStep = 120;

    glm::vec2 _velocity{0, 0};
    bool _dragging = false;
    glm::vec2 _dragStartPointer{0, 0};
    glm::vec2 _dragStartContent{0, 0};
    glm::vec2 _lastContentPosition{0, 0};
    glm::vec2 _springVelocity{0, 0};
    bool _scrolling = false;
    glm::vec2 _scrollFrom{0, 0};
    glm::vec2 _scrollTo{0, 0};
    float _scrollTime = 0;
    float _scrollDuration = 0;
    double _lastRealTime = -1;
};

}  // namespace tj
