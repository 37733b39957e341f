#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/trackable.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace tj {

namespace tween_detail {
class Node;
}
class Sequence;
class Tweens;

/// A weak handle on a running tween or sequence: what every handle can ask and do. It never keeps the tween
/// alive, so a handle to a tween that finished, was killed or lost its owner is stale, and a stale handle
/// is harmless: it reads as inactive and every call on it does nothing. A tween placed inside a sequence is
/// driven by that sequence; its handle still answers questions, but the controls act only on top-level
/// tweens. Positions are in seconds played, loops included and the delay not.
class TweenHandle {
public:
    TweenHandle() = default;

    [[nodiscard]] bool IsActive() const;
    /// Active, not paused and not yet complete; a tween in a sequence plays while its sequence does.
    [[nodiscard]] bool IsPlaying() const;
    /// Only a tween kept after completion (`SetAutoKill(false)`) is ever seen complete.
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] float Position() const;
    /// One loop, or all of them (infinite when endless). A speed-based tween knows it once it has started.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const;

    /// Removes the tween. With `complete`, it first jumps to its end as `Complete` does.
    void Kill(bool complete = false);
    /// Jumps to the end: values land on their end state and the completion callback runs, but nothing in
    /// between (a sequence's callbacks, its children's callbacks) does. An endless tween has no end and
    /// stays as it is.
    void Complete();
    /// Seeks to `position` without running anything in between, then plays on or stays paused there.
    void Goto(float position, bool andPlay = false);
    /// Back to the start, delay included, values as they were when it first started, and playing.
    void Restart();

protected:
    explicit TweenHandle(std::weak_ptr<tween_detail::Node> node) : _node(std::move(node)) {}
    /// The node while it runs, or null.
    [[nodiscard]] std::shared_ptr<tween_detail::Node> Live() const;
    /// The node while it runs at the top level, where it can be controlled, or null.
    [[nodiscard]] std::shared_ptr<tween_detail::Node> Top() const;
    /// The node while its timing can still be set: not started and not in a sequence, or null.
    [[nodiscard]] std::shared_ptr<tween_detail::Node> Unlocked() const;

private:
    std::weak_ptr<tween_detail::Node> _node;
    friend class Sequence;
};

/// The settings every tween and sequence shares, chained: `.SetEase(Ease::OutBack).OnComplete(...)`.
/// Delay, loops and speed count only until the tween first updates or joins a sequence, because by then
/// its place in time is fixed; the other settings and the callbacks can change at any time. Callbacks run
/// on the main thread inside the manager's update, and never once the tween's owner is gone.
template <typename Self>
class TweenBuilder : public TweenHandle {
public:
    /// A name for `Tweens::Kill(id)`.
    Self& SetId(std::string id);
    /// What `Tweens::KillTarget` matches; the owner unless set.
    Self& SetTarget(const Trackable& target);
    Self& SetDelay(float seconds);
    /// `loops` of 1 plays once; `kEndless` (-1) loops until killed.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetEase(Easing easing);
    /// Runs on real time, untouched by the game's time and by the manager's time scale.
    Self& SetIgnoreTimeScale(bool ignore = true);
    /// By default a tween is removed once complete; one that is kept can be restarted or sought.
    Self& SetAutoKill(bool autoKill);
    Self& Pause();
    Self& Play();

    /// When it first plays, after its delay, and again after a restart.
    Self& OnStart(std::function<void()> callback);
    /// After every update that moved it.
    Self& OnUpdate(std::function<void()> callback);
    /// At the end of every loop, the last one included.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    /// When it is removed: killed, or done. Not when its owner is gone.
    Self& OnKill(std::function<void()> callback);

protected:
    TweenBuilder() = default;
    explicit TweenBuilder(const TweenHandle& handle) : TweenHandle(handle) {}
    explicit TweenBuilder(std::weak_ptr<tween_detail::Node> node) : TweenHandle(std::move(node)) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// The handle a tween of a value comes back as, and the one to keep any running tween in: a sequence
/// converts to it.
class Tween final : public TweenBuilder<Tween> {
public:
    Tween() = default;
    Tween(const Sequence& sequence);

    /// Reads the duration given when the tween was made as a speed in units per second; the distance is
    /// measured when the tween starts, or when a sequence takes it in.
    Tween& SetSpeedBased(bool speedBased = true);

private:
    explicit Tween(std::weak_ptr<tween_detail::Node> node) : TweenBuilder(std::move(node)) {}
    friend class Tweens;
};

/// A handle on a sequence: a timeline that plays other tweens, intervals and callbacks at set times and
/// loops, eases and is killed as one tween. Children are added while it has not played yet; a tween that
/// has played, is already in a sequence, or is stale is not taken, and neither is anything once the
/// sequence has played or sits inside another sequence. A child's delay counts as part of its place; an
/// endless child loops once. The sequence's own ease defaults to linear.
class Sequence final : public TweenBuilder<Sequence> {
public:
    Sequence() = default;

    /// At the end.
    Sequence& Append(const TweenHandle& tween);
    /// Starting with the item added last.
    Sequence& Join(const TweenHandle& tween);
    /// At the start, moving everything else later by its length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<tween_detail::Node> node) : TweenBuilder(std::move(node)) {}
    friend class Tweens;
    template <typename Place>
    Sequence& Add(const TweenHandle& tween, Place place);
};

extern template class TweenBuilder<Tween>;
extern template class TweenBuilder<Sequence>;

}  // namespace tj
