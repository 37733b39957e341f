#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/trackable.h"
#include "engine/tween/detail/property_nodes.h"
#include "engine/tween/tween.h"
#include "engine/tween/vibration.h"

namespace tj {

/// The kinds of value a tween can move: numbers, points and colours.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;
template <typename T>
concept PunchValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>;
template <typename T>
concept ShakeValue = std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>;

/// The value type a getter yields.
template <typename Get>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Get&>>;

/// Runs every tween of one world. The world calls `Update` once a frame with the game's and the real
/// time step; tweens made during an update first move in the next one, and nothing a tween does shows before
/// its first update. Every tween has an owner, a node or component that outlives it or takes it along: once
/// the owner is gone the tween is dropped without a word, no setter or callback running again. Each tween
/// also has a target (the owner unless set) and may have an id, which are what `KillTarget` and `Kill` match
/// among the top-level tweens. The properties are reached through getters and setters, so a tween never
/// holds a pointer into the object it moves. Shakes draw their jolts from the random source the world
/// hands in, so a run with one seed shakes alike every time.
class Tweens {
public:
    /// A uniform draw in [0, 1).
    using RandomSource = std::function<float()>;

    explicit Tweens(RandomSource random);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Moves a value from what `get` reads when the tween starts to `end`.
    template <typename Get, typename Set>
    requires TweenValue<GetterValue<Get>> && std::invocable<Set&, GetterValue<Get>> Tween
    To(const Trackable& owner, Get get, Set set, GetterValue<Get> end, float duration) {
        using T = GetterValue<Get>;
        return Add(tween_detail::MakeValueNode<T>(owner, std::move(get), std::move(set), std::nullopt, end,
                                                  duration));
    }

    /// Runs a value from `from` to `to` that nothing needs to read back, such as a 0..1 weight.
    template <TweenValue T, typename Set>
    requires std::invocable<Set&, T> Tween Value(const Trackable& owner, T from, std::type_identity_t<T> to,
                                                 float duration, Set set) {
        return Add(tween_detail::MakeValueNode<T>(owner, {}, std::move(set), from, to, duration));
    }

    /// Swings a value out by `punch` and back to where it was, vibrating as `settings` say. Linear unless
    /// eased otherwise, since the swings already die away.
    template <typename Get, typename Set>
    requires PunchValue<GetterValue<Get>> && std::invocable<Set&, GetterValue<Get>> Tween
    Punch(const Trackable& owner, Get get, Set set, GetterValue<Get> punch, float duration,
          PunchSettings settings = {}) {
        using T = GetterValue<Get>;
        return Add(
            tween_detail::MakePunchNode<T>(owner, std::move(get), std::move(set), punch, duration, settings));
    }

    /// Jolts a value about where it was, never further than `strength` on any axis, and ends where it
    /// began.
    template <typename Get, typename Set>
    requires ShakeValue<GetterValue<Get>> && std::invocable<Set&, GetterValue<Get>> Tween
    Shake(const Trackable& owner, Get get, Set set, GetterValue<Get> strength, float duration,
          ShakeSettings settings = {}) {
        using T = GetterValue<Get>;
        return Add(tween_detail::MakeShakeNode<T>(owner, std::move(get), std::move(set), strength, duration,
                                                  settings, _random));
    }

    /// An empty sequence to fill; it plays once filled, at the next update, unless paused.
    Sequence NewSequence(const Trackable& owner);

    void Update(float gameDelta, float realDelta);

    void Kill(std::string_view id, bool complete = false);
    void KillTarget(const Trackable& target, bool complete = false);
    void KillAll(bool complete = false);

    /// Multiplies the game time step of every tween that does not ignore the time scale.
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    /// Top-level tweens and sequences still alive.
    [[nodiscard]] int Count() const;
    /// Whether any of them is playing: a paused one changes nothing on screen.
    [[nodiscard]] bool AnyPlaying() const;

private:
    Tween Add(std::shared_ptr<tween_detail::Node> node);
    void KillWhere(const std::function<bool(const tween_detail::Node&)>& match, bool complete);
    void Sweep();

    RandomSource _random;
    std::vector<std::shared_ptr<tween_detail::Node>> _nodes;
    float _timeScale = 1;
    bool _updating = false;
};

}  // namespace tj
