#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class Node;
class UIBehaviour;

/// How a screen's content comes and goes. Each kind tweens the content node (owned by the screen, so a
/// closed or destroyed screen takes its tween along) over `duration` seconds.
class TransitionBase : public Asset {
public:
    void Describe(Fields& fields) override { fields("duration", _duration); }
    [[nodiscard]] float Duration() const { return _duration; }

    virtual void Activate(UIBehaviour& screen, Node& content) = 0;
    virtual void Deactivate(UIBehaviour& screen, Node& content) = 0;
    virtual void InstantShow(Node& content);
    virtual void InstantHide(Node& content);

private:
    float _duration = 0.25f;
};

/// Shows and hides at once; a close still lasts `duration` before the content goes.
class InstantToggleTransition final : public TransitionBase {
public:
    void Activate(UIBehaviour& screen, Node& content) override;
    void Deactivate(UIBehaviour& screen, Node& content) override;
};

/// Slides the content in from beyond an edge of the screen and back out.
class MoveTransition final : public TransitionBase {
public:
    enum class Direction { Top = 0, Right = 1, Bottom = 2, Left = 3 };
    void Describe(Fields& fields) override;
    void Activate(UIBehaviour& screen, Node& content) override;
    void Deactivate(UIBehaviour& screen, Node& content) override;
    void InstantHide(Node& content) override;
    /// Where the content waits while closed: 100 units beyond the screen's edge.
    [[nodiscard]] glm::vec2 InactivePoint() const;

private:
    Direction _direction = Direction::Bottom;
};

/// Fades the screen in and out through the canvas group on the screen's node.
class FadeTransition final : public TransitionBase {
public:
    void Activate(UIBehaviour& screen, Node& content) override;
    void Deactivate(UIBehaviour& screen, Node& content) override;
};

/// Grows the content from nothing with an overshoot, and shrinks it away.
class ScaleTransition final : public TransitionBase {
public:
    void Activate(UIBehaviour& screen, Node& content) override;
    void Deactivate(UIBehaviour& screen, Node& content) override;
    void InstantShow(Node& content) override;
    void InstantHide(Node& content) override;
};

}  // namespace tj
