/*
 * Owns the tween nodes of a world and advances, kills and counts them. New nodes go to the end of
 * one list, and callers get weak handles. Update moves the top-level nodes and then sweeps out the
 * ones that have ended or joined a sequence, whose steps come through that sequence instead. Kills
 * that arrive during an update leave the sweep to it, so the list does not shrink under its loop.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/tween/detail/node.h"
#include "engine/tween/detail/sequence_node.h"

namespace tj {

using tween_detail::Node;

Tweens::Tweens(RandomSource random) : _random(std::move(random)) {}

// Out of line, where the node type is complete.
Tweens::~Tweens() = default;

Tween Tweens::Add(std::shared_ptr<Node> node) {
    // The weak handle must be taken first, as the move leaves `node` empty.
    std::weak_ptr<Node> handle = node;
    _nodes.push_back(std::move(node));
    return Tween(std::move(handle));
}

Sequence Tweens::NewSequence(const Trackable& owner) {
    auto node = std::make_shared<tween_detail::SequenceNode>(owner);
    std::weak_ptr<Node> handle = node;
    _nodes.push_back(std::move(node));
    return Sequence(std::move(handle));
}

void Tweens::Update(float gameDelta, float realDelta) {
    // A callback that calls Update again gets no second step; the outer update carries on.
    if (_updating) {
        return;
    }
    _updating = true;
    const float scaled = gameDelta * _timeScale;
    // Only the tweens that existed when the update began; callbacks may add more, which wait a frame.
    const size_t count = _nodes.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add a tween and make the vector reallocate while
        // this node is still advancing.
        const std::shared_ptr<Node> node = _nodes[i];
        if (node->parent == nullptr) {
            // With a time scale of 0.5 and a game step of 0.02, a normal tween advances by 0.01,
            // while one that ignores the scale gets the whole real step.
            node->Advance(node->ignoreTimeScale ? realDelta : scaled);
        }
    }
    _updating = false;
    Sweep();
}

void Tweens::Sweep() {
    std::erase_if(_nodes, [](const std::shared_ptr<Node>& node) {
        return node->parent != nullptr || !node->Running();
    });
}

void Tweens::KillWhere(const std::function<bool(const Node&)>& match, bool complete) {
    // Only the tweens that exist now, by index: kill callbacks may start new ones, which are spared.
    const size_t count = _nodes.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Node> node = _nodes[i];
        if (node->parent == nullptr && node->Running() && match(*node)) {
            node->Kill(complete);
        }
    }
    if (!_updating) {
        Sweep();
    }
}

void Tweens::Kill(std::string_view id, bool complete) {
    KillWhere([id](const Node& node) { return node.id == id; }, complete);
}

void Tweens::KillTarget(const Trackable& target, bool complete) {
    const auto token = target.LifeToken();
    KillWhere(
        [&token](const Node& node) {
            // Neither token ordering before the other means both share one control block, a test
            // that needs no locking and no look at the object itself.
            return !node.target.owner_before(token) && !token.owner_before(node.target);
        },
        complete);
}

void Tweens::KillAll(bool complete) {
    KillWhere([](const Node&) { return true; }, complete);
}

void Tweens::SetTimeScale(float scale) {
    // A negative scale becomes 0, which holds scaled tweens still instead of handing them a
    // reversed step.
    _timeScale = std::max(scale, 0.0f);
}

int Tweens::Count() const {
    // The list may still hold ended or adopted nodes until the next sweep, so its size alone would
    // count too many.
    return static_cast<int>(std::count_if(
        _nodes.begin(), _nodes.end(),
        [](const std::shared_ptr<Node>& node) { return node->parent == nullptr && node->Running(); }));
}

bool Tweens::AnyPlaying() const {
    return std::any_of(_nodes.begin(), _nodes.end(), [](const std::shared_ptr<Node>& node) {
        return node->parent == nullptr && node->playing && node->Running();
    });
}

}  // namespace tj
