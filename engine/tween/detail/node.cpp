/*
 * Moves a tween through its delay, loops and completion, firing callbacks on the way. Advance
 * steps by elapsed time, Seek jumps, and PlaceAt and PlaceEnd set a place from outside; they go
 * through MoveTo, which prepares the node on first use and has Sweep render the loops passed.
 * `_position` is time over all loops, without the delay. A callback may kill the node or an
 * ancestor, so Running is asked again before further work.
 */
#include "engine/tween/detail/node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tj::tween_detail {

Node::Node(const Trackable& owner) : target(owner.LifeToken()), _owner(owner) {}

// A killed node or a dead owner further up the parent chain stops this node as well.
bool Node::Running() const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
        if (node->_killed || !node->_owner.Alive()) {
            return false;
        }
    }
    return true;
}

// Leaves out the killed flag, because NotifyKilled asks after Kill has already set it.
bool Node::OwnersAlive() const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
        if (!node->_owner.Alive()) {
            return false;
        }
    }
    return true;
}

const Node& Node::Root() const {
    const Node* node = this;
    while (node->parent != nullptr) {
        node = node->parent;
    }
    return *node;
}

// The zero length test comes first, so endless loops of no length last 0 rather than forever.
double Node::FullDuration() const {
    const float length = LoopDuration();
    if (length <= 0) {
        return 0;
    }
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(length) * loops;
}

// The end of the last loop belongs to that loop: with length 2 and 3 loops, position 6 gives 3 and
// is capped to 2.
Node::Loop Node::LoopAt(double position) const {
    const float length = LoopDuration();
    if (length <= 0) {
        return 0;
    }
    auto loop = static_cast<Loop>(std::floor(position / length));
    if (loops > 0) {
        loop = std::min<Loop>(loop, loops - 1);
    }
    return std::max<Loop>(loop, 0);
}

Node::Loop Node::CompletedLoops() const {
    if (_complete) {
        return loops > 0 ? loops : 1;
    }
    return LoopAt(_position);
}

// Odd loops of a yoyo run backwards, so 0.25 into loop 1 gives 0.75.
float Node::Progress(Loop loop, float progress) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress;
}

// Until this runs, `duration` holds a speed: a distance of 10 at speed 5 becomes a duration of 2.
// Clearing the flag keeps the result from being converted again.
void Node::ResolveSpeed() {
    if (!speedBased) {
        return;
    }
    const float speed = duration;
    speedBased = false;
    duration = speed > 0 ? Distance() / speed : 0;
}

void Node::Fire(const std::function<void()>& callback) const {
    if (callback && Running()) {
        // A copy, because the callback may replace itself through its handle while it runs.
        auto call = callback;
        call();
    }
}

void Node::RenderStart() {
    if (_prepared) {
        Render(0, Progress(0, 0), false);
    }
}

void Node::EnsurePrepared() {
    if (!_prepared) {
        _prepared = true;
        Prepare();
        ResolveSpeed();
    }
}

void Node::MoveTo(double position, bool fire) {
    EnsurePrepared();
    _touched = true;
    if (fire && !_startFired) {
        _startFired = true;
        Fire(onStart);
        if (!Running()) {
            return;
        }
    }
    const double full = FullDuration();
    const double target = std::clamp(position, 0.0, full);
    if (target < _position) {
        // Going back: restart from the beginning and replay silently, which lands every child of a
        // sequence where it belongs, however many loops lie in between.
        RenderStart();
        _position = 0;
        Sweep(target, false);
    } else {
        Sweep(target, fire);
    }
    if (!Running()) {
        return;
    }
    if (fire) {
        Fire(onUpdate);
        if (!Running()) {
            return;
        }
    }
    if (target < full) {
        _complete = false;
    } else if (!_complete) {
        // Set before the callbacks, so a Finish called from one of them returns at once. The last
        // loop's onStepComplete fires here, since Sweep fires it just for the loops before the
        // last.
        _complete = true;
        if (fire) {
            Fire(onStepComplete);
            if (Running()) {
                Fire(onComplete);
            }
        }
    }
}

void Node::Sweep(double target, bool fire) {
    const float length = LoopDuration();
    // Without length there is nothing to divide by, so the end of the last loop is shown and the
    // position stays 0.
    if (length <= 0) {
        const Loop last = LastLoop();
        Render(last, Progress(last, 1), fire);
        _position = 0;
        return;
    }
    const Loop last = LoopAt(target);
    // Loops left behind are rendered at their end, so a long step skips none: with length 1, going
    // from 0.5 to 2.5 ends loops 0 and 1, then shows loop 2 halfway.
    for (Loop loop = LoopAt(_position); loop < last; ++loop) {
        Render(loop, Progress(loop, 1), fire);
        if (fire && Running()) {
            Fire(onStepComplete);
        }
        if (!Running()) {
            return;
        }
        BeginLoop(loop + 1);
    }
    // In doubles the end of the last loop comes out at exactly 1, so a finished tween sits on its end value.
    const double into = (target - static_cast<double>(last) * length) / length;
    Render(last, Progress(last, std::clamp(static_cast<float>(into), 0.0f, 1.0f)), fire);
    _position = target;
}

void Node::Advance(float delta) {
    if (!playing || _complete || !Running()) {
        return;
    }
    double step = std::max(delta, 0.0f);
    if (_delayElapsed < delay) {
        _delayElapsed += step;
        if (_delayElapsed < delay) {
            return;
        }
        // Time beyond the delay goes into the tween: with a delay of 1, 0.75 elapsed and a step of
        // 0.5, it moves by 0.25.
        step = _delayElapsed - delay;
    }
    MoveTo(_position + step, true);
    AutoKill();
}

// Skips the delay and moves silently, so of the callbacks for progress just onUpdate and, on newly
// reaching the end, onComplete fire. onStart stays due for a later Advance.
void Node::Seek(double position, bool andPlay) {
    if (!Running()) {
        return;
    }
    _delayElapsed = delay;
    const bool wasComplete = _complete;
    MoveTo(position, false);
    Fire(onUpdate);
    if (_complete && !wasComplete) {
        Fire(onComplete);
    }
    playing = andPlay;
    AutoKill();
}

// Endless loops have no end to jump to, so they are left as they are.
void Node::Finish() {
    if (!Running() || _complete || loops < 0) {
        return;
    }
    // A speed-based tween that never ran learns its length here.
    EnsurePrepared();
    Seek(FullDuration(), playing);
}

void Node::AutoKill() {
    if (_complete && autoKill && Running()) {
        Kill(false);
    }
}

void Node::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete) {
        Finish();
        // Finish may already have killed the node through autoKill; going on would fire onKill
        // twice.
        if (_killed) {
            return;
        }
    }
    _killed = true;
    NotifyKilled();
}

void Node::NotifyKilled() {
    if (onKill && OwnersAlive()) {
        auto call = onKill;
        call();
    }
}

void Node::Restart() {
    if (!Running()) {
        return;
    }
    // Shows the start value at once, then the delay and onStart are due again.
    RenderStart();
    _position = 0;
    _delayElapsed = 0;
    _complete = false;
    _startFired = false;
    playing = true;
}

void Node::PlaceAt(double local, bool fire) {
    if (local < delay) {
        Unreach();
        return;
    }
    MoveTo(local - delay, fire);
}

void Node::PlaceEnd(bool fire) {
    // Already at its end, so repeated calls do not fire the callbacks again.
    if (_touched && _complete) {
        return;
    }
    MoveTo(FullDuration(), fire);
}

// Puts a node that was moved back to its start, as if not yet reached, so onStart can fire on the
// next pass. An untouched node renders nothing.
void Node::Unreach() {
    if (!_touched) {
        return;
    }
    RenderStart();
    _position = 0;
    _complete = false;
    _startFired = false;
    _touched = false;
}

}  // namespace tj::tween_detail
