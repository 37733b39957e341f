#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/trackable.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace tj::tween_detail {

/// The timeline behind a tween handle: one tween of a property, a sequence, or a callback placed in one.
///
/// A node plays along a position in seconds that runs from 0 to its loops times its loop length (the delay
/// is kept apart, so the position is what has really played). Moving the position renders the node at the
/// new place: a property node calls its setter, a sequence moves its children. Moving forward in play fires
/// callbacks on the way; moving without firing (a seek, a completion jump, a rewind) only renders.
/// A node at the top is driven by the manager; a node inside a sequence is driven by the sequence, which
/// owns it, and is never driven from outside. Nothing runs once the node's owner, or the owner of any
/// sequence around it, is gone.
class Node {
public:
    using Loop = std::int64_t;

    explicit Node(const Trackable& owner);
    explicit Node(OwnerWatch owner) : _owner(owner) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Settings, written by the handles while the tween is built.
    std::weak_ptr<const Trackable::Token> target;
    std::string id;
    float duration = 0;  // one loop in seconds, or units per second while speed-based
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Easing easing;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool playing = true;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // The sequence that drives this node. It owns the node, so the pointer never outlives it.
    Node* parent = nullptr;

    [[nodiscard]] const OwnerWatch& Owner() const { return _owner; }
    [[nodiscard]] bool OwnerAlive() const { return _owner.Alive(); }
    /// Not killed, and neither its owner nor that of any enclosing sequence is gone.
    [[nodiscard]] bool Running() const;
    [[nodiscard]] bool Killed() const { return _killed; }
    [[nodiscard]] bool Touched() const { return _touched; }
    [[nodiscard]] bool IsComplete() const { return _complete; }
    [[nodiscard]] const Node& Root() const;
    /// Building is over once the node has played or sits in a sequence: its length is fixed then.
    [[nodiscard]] bool Locked() const { return _touched || parent != nullptr || _killed; }

    [[nodiscard]] double Position() const { return _position; }
    [[nodiscard]] float LoopDuration() const { return speedBased ? 0 : duration; }
    [[nodiscard]] double FullDuration() const;
    [[nodiscard]] Loop CompletedLoops() const;

    /// Turns a speed into a length, from the distance the tween has to go. Done when the tween starts, or
    /// when a sequence lays it out.
    void ResolveSpeed();

    // Driving a top-level node.
    void Advance(float delta);
    void Seek(double position, bool andPlay);
    void Finish();
    void Kill(bool complete);
    void Restart();

    // Driving a node inside a sequence; `local` counts from where its delay begins.
    void PlaceAt(double local, bool fire);
    void PlaceEnd(bool fire);
    void Unreach();
    /// Runs the kill callbacks of this node and of everything inside it whose owners still live.
    virtual void NotifyKilled();

protected:
    /// Captures what the node animates from; runs once, when the node first renders.
    virtual void Prepare() {}
    /// Renders the node at `progress` (0..1, already turned around on a yoyo's way back) of loop `loop`.
    virtual void Render(Loop loop, float progress, bool fire) = 0;
    /// Puts everything back as it was before the node played, once it has been prepared.
    virtual void RenderStart();
    /// Called when play crosses into loop `loop` going forward.
    virtual void BeginLoop(Loop /*loop*/) {}
    virtual float Distance() const { return 0; }

    [[nodiscard]] bool Prepared() const { return _prepared; }
    void Fire(const std::function<void()>& callback) const;
    void MoveTo(double position, bool fire);

private:
    [[nodiscard]] Loop LoopAt(double position) const;
    [[nodiscard]] Loop LastLoop() const { return loops > 0 ? loops - 1 : 0; }
    [[nodiscard]] float Progress(Loop loop, float progress) const;
    [[nodiscard]] bool OwnersAlive() const;
    void EnsurePrepared();
    void Sweep(double target, bool fire);
    void AutoKill();

    OwnerWatch _owner;
    double _position = 0;
    double _delayElapsed = 0;
    bool _prepared = false;
    bool _touched = false;
    bool _startFired = false;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace tj::tween_detail
