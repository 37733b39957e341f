/*
 * Turns calls on handles into reads and changes of the node behind them. A handle holds only a
 * weak pointer, so the methods first lock it through one of three filters: Live for a running
 * node, Top for one outside a sequence, Unlocked for one whose timing is still open. When the
 * filter yields null, getters return false or zero and setters change nothing, yet builders still
 * return themselves so that a chain goes on. Sequence methods that take a tween go through Add,
 * which lets the sequence node decide whether to accept the child.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/tween/detail/node.h"
#include "engine/tween/detail/sequence_node.h"

namespace tj {

using tween_detail::Node;
using tween_detail::SequenceNode;

// The shared pointer returned keeps the node in existence for the rest of the caller's work, even
// if a callback run by that work ends the tween. A node that still exists but no longer runs, such
// as one killed during an update and not yet swept, counts as gone.
std::shared_ptr<Node> TweenHandle::Live() const {
    auto node = _node.lock();
    return node && node->Running() ? node : nullptr;
}

std::shared_ptr<Node> TweenHandle::Top() const {
    auto node = Live();
    return node && node->parent == nullptr ? node : nullptr;
}

std::shared_ptr<Node> TweenHandle::Unlocked() const {
    auto node = Live();
    return node && !node->Locked() ? node : nullptr;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

// Pause and Play reach only top-level nodes, so the answer comes from the root: a child whose own
// part is over still reads as playing while its sequence runs on.
bool TweenHandle::IsPlaying() const {
    auto node = Live();
    if (!node) {
        return false;
    }
    const Node& root = node->Root();
    return root.playing && !root.IsComplete();
}

bool TweenHandle::IsComplete() const {
    auto node = Live();
    return node && node->IsComplete();
}

// A stale handle reads 0, just like a tween that has not moved yet; IsActive tells the two apart.
float TweenHandle::Position() const {
    auto node = Live();
    return node ? static_cast<float>(node->Position()) : 0;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto node = Live();
    if (!node) {
        return 0;
    }
    return includeLoops ? static_cast<float>(node->FullDuration()) : node->LoopDuration();
}

int TweenHandle::CompletedLoops() const {
    auto node = Live();
    if (!node) {
        return 0;
    }
    // The node counts in its own Loop type, so the count is capped at the largest int before the
    // cast narrows it.
    return static_cast<int>(std::min<Node::Loop>(node->CompletedLoops(), std::numeric_limits<int>::max()));
}

void TweenHandle::Kill(bool complete) {
    if (auto node = Top()) {
        node->Kill(complete);
    }
}

void TweenHandle::Complete() {
    if (auto node = Top()) {
        node->Finish();
    }
}

void TweenHandle::Goto(float position, bool andPlay) {
    if (auto node = Top()) {
        node->Seek(position, andPlay);
    }
}

void TweenHandle::Restart() {
    if (auto node = Top()) {
        node->Restart();
    }
}

template <typename Self>
Self& TweenBuilder<Self>::SetId(std::string id) {
    if (auto node = Live()) {
        node->id = std::move(id);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetTarget(const Trackable& target) {
    if (auto node = Live()) {
        // Stores the life token rather than an address; KillTarget later compares tokens.
        node->target = target.LifeToken();
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetDelay(float seconds) {
    if (auto node = Unlocked()) {
        node->delay = std::max(seconds, 0.0f);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetLoops(int loops, LoopType type) {
    if (auto node = Unlocked()) {
        // A negative count means endless and 0 is raised to one loop: -5 gives kEndless, 0 gives
        // 1, 3 stays 3.
        node->loops = loops < 0 ? kEndless : std::max(loops, 1);
        node->loopType = type;
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetEase(Easing easing) {
    // Live rather than Unlocked, because a new ease does not move the tween's place in time and
    // may arrive while it runs or sits in a sequence.
    if (auto node = Live()) {
        node->easing = std::move(easing);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetIgnoreTimeScale(bool ignore) {
    if (auto node = Live()) {
        node->ignoreTimeScale = ignore;
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::SetAutoKill(bool autoKill) {
    if (auto node = Live()) {
        node->autoKill = autoKill;
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::Pause() {
    // A child in a sequence is left alone, since the flag that IsPlaying reads is the root's.
    if (auto node = Top()) {
        node->playing = false;
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::Play() {
    if (auto node = Top()) {
        node->playing = true;
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::OnStart(std::function<void()> callback) {
    if (auto node = Live()) {
        node->onStart = std::move(callback);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::OnUpdate(std::function<void()> callback) {
    if (auto node = Live()) {
        node->onUpdate = std::move(callback);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto node = Live()) {
        node->onStepComplete = std::move(callback);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::OnComplete(std::function<void()> callback) {
    if (auto node = Live()) {
        node->onComplete = std::move(callback);
    }
    return Me();
}

template <typename Self>
Self& TweenBuilder<Self>::OnKill(std::function<void()> callback) {
    if (auto node = Live()) {
        node->onKill = std::move(callback);
    }
    return Me();
}

// The member templates are defined only in this source file and the header declares these two
// instantiations extern, so other files link against the code generated here. A further Self type
// would need its own line in both places.
template class TweenBuilder<Tween>;
template class TweenBuilder<Sequence>;

// Copies the weak pointer, so both handles refer to the same node; the cast picks the builder's
// constructor that takes a plain handle.
Tween::Tween(const Sequence& sequence) : TweenBuilder(static_cast<const TweenHandle&>(sequence)) {}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto node = Unlocked()) {
        node->speedBased = speedBased;
    }
    return *this;
}

// Shared path of Append, Join, Prepend and Insert. `place` runs only when both nodes exist and the
// sequence accepts the child; otherwise the call leaves the timeline as it was.
template <typename Place>
Sequence& Sequence::Add(const TweenHandle& tween, Place place) {
    auto self = std::static_pointer_cast<SequenceNode>(Live());
    auto child = tween._node.lock();
    if (self && child && self->Accepts(*child)) {
        place(*self, std::move(child));
    }
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Add(tween, [](SequenceNode& self, std::shared_ptr<Node> child) { self.Append(std::move(child)); });
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    return Add(tween, [](SequenceNode& self, std::shared_ptr<Node> child) { self.Join(std::move(child)); });
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    return Add(tween,
               [](SequenceNode& self, std::shared_ptr<Node> child) { self.Prepend(std::move(child)); });
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    // Add hands over only the two nodes, so the time travels in the capture.
    return Add(tween, [time](SequenceNode& self, std::shared_ptr<Node> child) {
        self.Insert(time, std::move(child));
    });
}

Sequence& Sequence::AppendInterval(float seconds) {
    // With no child there is nothing for Accepts to judge, so Unlocked alone turns the call away
    // once the sequence has started or joined another.
    if (auto self = std::static_pointer_cast<SequenceNode>(Unlocked())) {
        self->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto self = std::static_pointer_cast<SequenceNode>(Unlocked())) {
        self->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto self = std::static_pointer_cast<SequenceNode>(Unlocked())) {
        self->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto self = std::static_pointer_cast<SequenceNode>(Unlocked())) {
        self->InsertCallback(time, std::move(callback));
    }
    return *this;
}

}  // namespace tj
