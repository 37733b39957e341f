/*
 * Lays child nodes out along a timeline and turns the sequence's own progress into a position for
 * each of them. While building, Adopt fixes a child's span, and the child goes into _entries,
 * which stays sorted by start time. In play, Render converts eased progress to seconds and
 * MoveChildren walks the entries forwards or backwards, depending on which side of _cursor the new
 * time lies. Accepts is to be asked before a child is handed over, as the adding methods don't
 * repeat its tests.
 */
#include "engine/tween/detail/sequence_node.h"

#include <algorithm>

namespace tj::tween_detail {

// The duration stays 0, so the node completes as soon as play reaches it, and that completion runs
// the callback.
CallbackNode::CallbackNode(OwnerWatch owner, std::function<void()> callback) : Node(owner) {
    onComplete = std::move(callback);
}

SequenceNode::SequenceNode(const Trackable& owner) : Node(owner) {
    easing = Ease::Linear;
}

// A child that already has a parent is locked, so no node gets two parents. The same test prevents
// cycles, since a sequence inside another accepts no more children.
bool SequenceNode::Accepts(const Node& child) const {
    return !Locked() && &child != this && !child.Locked() && child.Running();
}

// Speed is resolved first, because a speed-based node has no loop length until then. The span
// includes the delay: 0.5 s of delay and three loops of 2 s make 6.5 s.
float SequenceNode::Adopt(Node& child) {
    child.parent = this;
    child.ResolveSpeed();
    // An endless child would hide everything after it; in a sequence it plays its loop once.
    if (child.loops < 0) {
        child.loops = 1;
    }
    return child.delay + static_cast<float>(child.FullDuration());
}

void SequenceNode::Place(std::shared_ptr<Node> child, float start) {
    const float span = Adopt(*child);
    // After every entry that starts no later, so that children added at one time render in the order added.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), start,
                                     [](float time, const Entry& entry) { return time < entry.start; });
    const float end = start + span;
    _entries.insert(at, Entry{std::move(child), start, span, end});
    SetLength(std::max(duration, end));
}

void SequenceNode::SetLength(float length) {
    // Never shorter than any child's end as the floats compute it, so reaching the end reaches every child.
    duration = length;
    for (const Entry& entry : _entries) {
        duration = std::max(duration, entry.end);
    }
}

void SequenceNode::Shift(float seconds) {
    for (Entry& entry : _entries) {
        entry.start += seconds;
        // Recomputed from start and span, as Place does, instead of shifted, so the stored end
        // matches the same float sum. Moving all starts equally keeps the order.
        entry.end = entry.start + entry.span;
    }
    SetLength(duration + seconds);
}

void SequenceNode::Append(std::shared_ptr<Node> child) {
    // Noted before Place extends the duration: a 2 s child appended at 3 s leaves the length at 5
    // s, and a following Join starts at 3 s.
    _lastStart = duration;
    Place(std::move(child), duration);
}

void SequenceNode::Join(std::shared_ptr<Node> child) {
    Place(std::move(child), _lastStart);
}

void SequenceNode::Insert(float time, std::shared_ptr<Node> child) {
    _lastStart = std::max(time, 0.0f);
    Place(std::move(child), _lastStart);
}

void SequenceNode::Prepend(std::shared_ptr<Node> child) {
    const float span = Adopt(*child);
    Shift(span);
    // Put in front directly, so that a child without length still comes before others that start
    // at 0; Place would put it after them.
    _entries.insert(_entries.begin(), Entry{std::move(child), 0, span, span});
    _lastStart = 0;
}

void SequenceNode::AppendInterval(float seconds) {
    // An interval has no entry, only length. A Join after it starts where the gap begins.
    _lastStart = duration;
    SetLength(duration + std::max(seconds, 0.0f));
}

void SequenceNode::PrependInterval(float seconds) {
    Shift(std::max(seconds, 0.0f));
    _lastStart = 0;
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration, std::move(callback));
}

void SequenceNode::InsertCallback(float time, std::function<void()> callback) {
    // The callback shares the sequence's owner. Going through Insert also makes its time the start
    // for the next Join.
    Insert(time, std::make_shared<CallbackNode>(Owner(), std::move(callback)));
}

void SequenceNode::Render(Loop, float progress, bool fire) {
    // A sequence without length, such as one holding only callbacks at 0, still moves to time 0 so
    // that its children are reached.
    MoveChildren(duration > 0 ? easing.Evaluate(progress) * duration : 0, fire);
}

void SequenceNode::RenderStart() {
    // Goes backwards so that, where several children animate one property, the earliest one's
    // start value is written last and stays.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        entry->node->Unreach();
    }
    _cursor = 0;
}

void SequenceNode::BeginLoop(Loop) {
    // A yoyo's next loop travels back from where the children are, so they must keep their places.
    if (loopType != LoopType::Yoyo) {
        RenderStart();
    }
}

void SequenceNode::MoveChildren(float to, bool fire) {
    // An equal time counts as forward; otherwise children at 0 would not be reached while the
    // cursor is still 0.
    if (to >= _cursor) {
        for (const Entry& entry : _entries) {
            if (to < entry.start) {
                break;
            }
            if (!entry.node->OwnerAlive()) {
                continue;
            }
            if (to >= entry.end) {
                entry.node->PlaceEnd(fire);
            } else {
                entry.node->PlaceAt(to - entry.start, fire);
            }
            // Moving a child can run user code that kills this sequence or destroys an owner, so
            // this is checked after each child.
            if (!Running()) {
                return;
            }
        }
    } else {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            // Before its start this rewinds the child to untouched, so that it starts afresh next time.
            if (entry->node->OwnerAlive() && to < entry->end) {
                entry->node->PlaceAt(to - entry->start, fire);
            }
            if (!Running()) {
                return;
            }
        }
    }
    _cursor = to;
}

void SequenceNode::NotifyKilled() {
    Node::NotifyKilled();
    for (const Entry& entry : _entries) {
        entry.node->NotifyKilled();
    }
}

}  // namespace tj::tween_detail
