/*
 * Moves a content rectangle inside its viewport by drag, wheel, timed scroll, inertia and spring.
 * Pointer calls set the target or the state, and Update advances whichever state holds: a drag
 * comes first, then a timed scroll, then free movement. Moves go through SetContentPosition, which
 * drops locked axes and emits the change. Overshoot is the shared measure of the ends: it returns
 * the correction that brings the content back, so its sign is opposite to the overrun. Drag has no
 * effect until BeginDrag has stored the starting points.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

/// How far a drag past the end moves the content: less and less the further it goes, never a full view.
float RubberBand(float overStretch, float viewSize) {
    // An empty view has no length to scale by, and the division below needs one.
    if (viewSize <= 0) {
        return 0;
    }
    // The result keeps the sign of the pull and stays below one view size. A pull of 100 in a view
    // of 1000 gives (1 - 1 / 1.055) * 1000, about 52.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // Leftover speed would carry the value through the target on the next call.
        velocity = 0;
    }
    return result;
}

constexpr float kStopSpeed = 1;        // units per second below which inertia ends
constexpr float kSnapDistance = 0.5f;  // units from an end at which the spring settles

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields.Enum("movement", _movement,
                {{"elastic", Movement::Elastic},
                 {"clamped", Movement::Clamped},
                 {"unrestricted", Movement::Unrestricted}});
    fields("elasticity", _elasticity);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
    fields("wheelStep", _wheelStep);
}

// Drops the drag, the timed scroll and the speed, so none of them resumes when the view is enabled
// again.
void ScrollView::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {0, 0};
}

void ScrollView::SetContent(Rect* content) {
    _content.Reset(content);
}

Rect* ScrollView::Viewport() const {
    return GetNode().GetComponent<Rect>();
}

// A mask of ones and zeros: multiplying a movement by it removes the part along a locked axis.
glm::vec2 ScrollView::AllowedAxes() const {
    return {_horizontal ? 1.0f : 0.0f, _vertical ? 1.0f : 0.0f};
}

// Takes the corners through screen space, so the box also holds when content and view differ in
// scale or rotation. It is empty if either Rect is missing.
Bounds ScrollView::ContentBox() const {
    const Rect* content = _content.Get();
    const Rect* view = Viewport();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    glm::vec2 corners[4];
    content->ScreenCorners(corners);
    // Starting from a real corner keeps the origin out of the box when the content lies away from
    // it.
    Bounds box{view->ScreenToLocal(corners[0]), view->ScreenToLocal(corners[0])};
    for (const auto& corner : corners) {
        const glm::vec2 local = view->ScreenToLocal(corner);
        box.min = glm::min(box.min, local);
        box.max = glm::max(box.max, local);
    }
    return box;
}

// With a view of 0..100, content at 20..320 gives -20 and content at -250..50 gives 50. Locked
// axes and unrestricted movement give 0.
glm::vec2 ScrollView::Overshoot(glm::vec2 shift) const {
    const Rect* view = Viewport();
    if (view == nullptr || _movement == Movement::Unrestricted) {
        return {0, 0};
    }
    const Bounds viewBox = view->LocalBounds();
    Bounds content = ContentBox();
    content.min += shift;
    content.max += shift;
    glm::vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (AllowedAxes()[axis] == 0) {
            continue;
        }
        const float contentSize = content.max[axis] - content.min[axis];
        const float viewSize = viewBox.max[axis] - viewBox.min[axis];
        // Equal sizes land here too, so in the branches below the content is larger than the view
        // and can leave a gap at one end at most.
        if (contentSize <= viewSize) {
            // Content smaller than the view rests at the top, or at the left.
            offset[axis] = axis == 1 ? viewBox.max.y - content.max.y : viewBox.min.x - content.min.x;
        } else if (content.min[axis] > viewBox.min[axis]) {
            offset[axis] = viewBox.min[axis] - content.min[axis];
        } else if (content.max[axis] < viewBox.max[axis]) {
            offset[axis] = viewBox.max[axis] - content.max[axis];
        }
    }
    return offset;
}

// Overshoot expects a shift from the present place, so the absolute position is turned into a
// difference first.
glm::vec2 ScrollView::ClampToEnds(glm::vec2 position) const {
    const Rect* content = _content.Get();
    if (content == nullptr) {
        return position;
    }
    return position + Overshoot(position - content->AnchoredPosition());
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    Rect* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 current = content->AnchoredPosition();
    const glm::vec2 axes = AllowedAxes();
    position = current + (position - current) * axes;
    // Update calls this every frame it moves freely; without the test, listeners would be told of
    // a resting content again and again.
    if (position != current) {
        content->SetAnchoredPosition(position);
        // Emitted after the move, because the normalised position is computed from where the
        // content now lies.
        OnValueChanged.Emit(NormalizedPosition());
    }
}

// A touch halts gliding and timed scrolling at once; the drag itself starts only with BeginDrag.
void ScrollView::PointerDown() {
    _velocity = {0, 0};
    _scrolling = false;
}

void ScrollView::BeginDrag(glm::vec2 screenPoint) {
    if (_content.Get() == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    _dragging = true;
    _scrolling = false;
    _velocity = {0, 0};
    _dragStartPointer = screenPoint;
    _dragStartContent = _content->AnchoredPosition();
    // The release speed is measured from here, so an earlier move does not count towards it.
    _lastContentPosition = _dragStartContent;
}

void ScrollView::Drag(glm::vec2 screenPoint) {
    Rect* content = _content.Get();
    if (!_dragging || content == nullptr) {
        return;
    }
    // Measured from the start of the drag and not from the last step, so the elastic resistance
    // does not pile up and pulling back retraces the same path.
    glm::vec2 target = _dragStartContent + (screenPoint - _dragStartPointer) * AllowedAxes();
    const glm::vec2 offset = Overshoot(target - content->AnchoredPosition());
    if (_movement == Movement::Clamped) {
        target += offset;
    } else if (_movement == Movement::Elastic) {
        const glm::vec2 viewSize = Viewport()->Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // Takes away the whole overrun and puts back the damped part. Pulled 100 past an
                // end in a view of 1000, the offset is -100, the band gives about -52, and the
                // content sits 52 past the end.
                target[axis] += offset[axis] - RubberBand(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentPosition(target);
}

// Keeps the velocity gathered during the drag, which Update then spends as inertia or feeds to the
// spring.
void ScrollView::PointerUp() {
    _dragging = false;
}

void ScrollView::EndDrag() {
    _dragging = false;
    _velocity = {0, 0};
}

// One positive notch with a step of 120 moves the content down by 120. With both axes on, the
// wheel drives the vertical one.
void ScrollView::Wheel(float notches) {
    Rect* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    _scrolling = false;
    _velocity = {0, 0};
    // Only a horizontal view scrolls sideways; the wheel turning away shows what lies above or to the left.
    const glm::vec2 step =
        _vertical ? glm::vec2(0, -notches * _wheelStep) : glm::vec2(notches * _wheelStep, 0);
    glm::vec2 target = content->AnchoredPosition() + step;
    if (_movement != Movement::Unrestricted) {
        // Elastic movement is clamped here as well, so the wheel does not pull the content past an
        // end.
        target = ClampToEnds(target);
    }
    SetContentPosition(target);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Rect* view = Viewport();
    if (view == nullptr || _content.Get() == nullptr) {
        return {0, 0};
    }
    const Bounds viewBox = view->LocalBounds();
    const Bounds content = ContentBox();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (content.max[axis] - content.min[axis]) - (viewBox.max[axis] - viewBox.min[axis]);
        // A view of 0..100 over content at -150..150 has 200 of room and gives 150 / 200 = 0.75.
        // Content without room gives 0, and content pulled past an end gives a value outside 0..1.
        out[axis] = room > 0 ? (viewBox.min[axis] - content.min[axis]) / room : 0;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    Rect* content = _content.Get();
    const Rect* view = Viewport();
    if (view == nullptr || content == nullptr) {
        return;
    }
    const Bounds viewBox = view->LocalBounds();
    const Bounds box = ContentBox();
    glm::vec2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (box.max[axis] - box.min[axis]) - (viewBox.max[axis] - viewBox.min[axis]);
        if (room > 0) {
            // The inverse of NormalizedPosition: 0.75 of a room of 200 puts the content's lower
            // edge 150 below the view's.
            const float wantedMin = viewBox.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
            shift[axis] = wantedMin - box.min[axis];
        }
    }
    _velocity = {0, 0};
    SetContentPosition(content->AnchoredPosition() + shift);
}

void ScrollView::ScrollTo(glm::vec2 contentPoint, float seconds) {
    Rect* content = _content.Get();
    const Rect* view = Viewport();
    if (view == nullptr || content == nullptr) {
        return;
    }
    // The two Rects have separate local spaces, and screen units are the common ground between
    // them.
    const glm::vec2 inView = view->ScreenToLocal(content->LocalToScreen(contentPoint));
    const glm::vec2 target =
        ClampToEnds(content->AnchoredPosition() + (view->LocalBounds().Center() - inView) * AllowedAxes());
    _velocity = {0, 0};
    _dragging = false;
    // Leaving here for zero or less also keeps the duration that Update divides by positive.
    if (seconds <= 0) {
        _scrolling = false;
        SetContentPosition(target);
        return;
    }
    _scrolling = true;
    _scrollFrom = content->AnchoredPosition();
    _scrollTo = target;
    _scrollTime = 0;
    _scrollDuration = seconds;
}

void ScrollView::Update(float deltaSeconds) {
    // Scrolling follows real time, so it keeps working while the game is paused under a popup.
    const double now = GetWorld().RealTime();
    // A negative last time marks the first update, which has no earlier clock reading and uses the
    // frame's own delta.
    const float dt = _lastRealTime < 0 ? deltaSeconds : static_cast<float>(now - _lastRealTime);
    _lastRealTime = now;
    Rect* content = _content.Get();
    // The drag speed below divides by dt.
    if (content == nullptr || dt <= 0) {
        return;
    }
    const glm::vec2 position = content->AnchoredPosition();
    if (_dragging) {
        // The release speed is the recent speed of the drag, smoothed over a few frames.
        const glm::vec2 frameVelocity = (position - _lastContentPosition) / dt;
        _velocity = glm::mix(_velocity, frameVelocity, std::min(1.0f, dt * 10));
        _lastContentPosition = position;
        return;
    }
    _lastContentPosition = position;
    if (_scrolling) {
        _scrollTime += dt;
        const float t = std::min(1.0f, _scrollTime / _scrollDuration);
        // Fast at first and slow at the end: half of the time covers 0.75 of the way.
        const float eased = 1 - (1 - t) * (1 - t);
        SetContentPosition(glm::mix(_scrollFrom, _scrollTo, eased));
        _scrolling = t < 1;
        return;
    }
    const glm::vec2 offset = Overshoot({0, 0});
    glm::vec2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (AllowedAxes()[axis] == 0) {
            continue;
        }
        // Closes the last half unit in one step, which ends the spring's ever smaller moves.
        if (_movement == Movement::Elastic && std::abs(offset[axis]) < kSnapDistance && offset[axis] != 0) {
            next[axis] += offset[axis];
            _velocity[axis] = 0;
        } else if (_movement == Movement::Elastic && offset[axis] != 0) {
            // The spring takes over the present speed, so a fling past an end slows down without a
            // jolt.
            float speed = _velocity[axis];
            next[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
            _velocity[axis] = std::abs(speed) < kStopSpeed ? 0 : speed;
        } else if (_inertia) {
            // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed
            // of 1000 is 135 after one second, however many frames that took.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            if (std::abs(_velocity[axis]) < kStopSpeed) {
                _velocity[axis] = 0;
            }
            next[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0;
        }
    }
    if (_movement == Movement::Clamped) {
        // Tested on the new position, since one inertia step can cross an end; the content then
        // stops exactly there.
        const glm::vec2 past = Overshoot(next - position);
        for (int axis = 0; axis < 2; ++axis) {
            if (past[axis] != 0) {
                next[axis] += past[axis];
                _velocity[axis] = 0;
            }
        }
    }
    SetContentPosition(next);
}

}  // namespace tj
