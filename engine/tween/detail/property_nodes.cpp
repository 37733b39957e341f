/*
 * Turns a node's progress through a loop into values for one property's setter. The Make functions
 * build a node around a getter, a setter and its settings, and return it as a plain Node for the
 * timeline to drive. Prepare captures the start value; each Render then works out the whole value
 * from that start, the progress and, for incremental loops, the loop number. Nothing accumulates
 * from frame to frame, so a node can be rendered forwards, backwards or after a jump with the same
 * result.
 */
#include "engine/tween/detail/property_nodes.h"

#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tj::tween_detail {
namespace {

// The weight is eased progress and may leave 0..1 when an ease overshoots, so the result may lie
// beyond either end.
template <typename T>
T Mix(const T& from, const T& to, float weight) {
    return from + (to - from) * weight;
}
// Rounds the step instead of truncating it, so the value doesn't lag behind in either direction: 0
// to 10 at 0.26 gives 3, and 0 to -5 at 0.5 gives -3, because lround takes halves away from zero.
template <>
int Mix(const int& from, const int& to, float weight) {
    return from + static_cast<int>(std::lround(static_cast<float>(to - from) * weight));
}

template <typename T>
T Times(const T& value, Node::Loop count) {
    return value * static_cast<float>(count);
}
// Multiplies in int, so whole-number offsets don't pass through float; the loop count has to fit
// an int.
template <>
int Times(const int& value, Node::Loop count) {
    return value * static_cast<int>(count);
}

// Distances carry no sign, so a speed-based tween takes equally long up or down.
float Distance(float a, float b) {
    return std::abs(b - a);
}
float Distance(int a, int b) {
    return static_cast<float>(std::abs(b - a));
}
// The straight-line length, so a speed applies along the path and not to each component: (0, 0) to
// (3, 4) is 5 units.
template <glm::length_t N, glm::qualifier Q>
float Distance(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::distance(a, b);
}

// Turns a rate into a whole number of swings for the full duration: 10 per second over 0.25 s is
// 2.5, which rounds to 3. The floor of 1 covers very short and zero durations.
int Vibrations(int perSecond, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(perSecond) * duration)));
}

/// A node that writes one property through a setter, and never once the owner is gone.
template <typename T>
class PropertyNode : public Node {
public:
    PropertyNode(const Trackable& owner, std::function<T()> get, std::function<void(T)> set)
        : Node(owner), _get(std::move(get)), _set(std::move(set)) {}

protected:
    // Without a getter the start is a value-initialized T.
    T Read() const { return _get ? _get() : T{}; }
    void Write(const T& value) const {
        // An empty setter is allowed: the node then keeps its timing and writes nothing.
        if (OwnerAlive() && _set) {
            _set(value);
        }
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
};

/// Moves a property from its start to an end value; an incremental loop moves both on by the change.
template <typename T>
class ValueNode final : public PropertyNode<T> {
public:
    ValueNode(const Trackable& owner, std::function<T()> get, std::function<void(T)> set,
              std::optional<T> from, T to)
        : PropertyNode<T>(owner, std::move(get), std::move(set)), _from(from), _to(to) {}

protected:
    // An explicit start takes precedence and the getter isn't called. Otherwise the read happens
    // this late so that the tween picks up whatever earlier tweens left in the property.
    void Prepare() override { _start = _from ? *_from : this->Read(); }
    void Render(Node::Loop loop, float progress, bool) override {
        // From 0 to 10, incremental loop 2 runs from 20 to 30; with the other loop types every
        // loop runs from 0 to 10.
        const T base = this->loopType == LoopType::Incremental ? _start + Times(_to - _start, loop) : _start;
        const T end = base + (_to - _start);
        this->Write(Mix(base, end, this->easing.Evaluate(progress)));
    }
    float Distance() const override {
        // A sequence asks for this while laying the node out, before Prepare has run, so _start
        // may not be captured yet. The getter then supplies the value at that moment, which can
        // differ from the one captured at the first render.
        const T start = this->Prepared() ? _start : (_from ? *_from : this->Read());
        // Qualified because this member hides the free functions of the same name.
        return tween_detail::Distance(start, _to);
    }

private:
    std::optional<T> _from;
    T _to;
    T _start{};
};

/// Swings a property out by the punch and back, ending where it began.
template <typename T>
class PunchNode final : public PropertyNode<T> {
public:
    PunchNode(const Trackable& owner, std::function<T()> get, std::function<void(T)> set, T punch,
              PunchSettings settings)
        : PropertyNode<T>(owner, std::move(get), std::move(set)), _punch(punch), _settings(settings) {}

protected:
    void Prepare() override {
        _start = this->Read();
        // Counted here and not in the constructor, because the duration is assigned after
        // construction.
        _vibrations = Vibrations(_settings.vibrato, this->duration);
    }
    void Render(Node::Loop, float progress, bool) override {
        // The wave is a factor on the punch, added to the start: start 10, punch 4 and wave 0.5
        // write 12. The loop number is ignored, so every loop swings alike.
        const float wave = PunchWave(this->easing.Evaluate(progress), _vibrations, _settings.elasticity);
        this->Write(_start + _punch * wave);
    }

private:
    T _punch;
    PunchSettings _settings;
    T _start{};
    int _vibrations = 1;
};

/// Jolts a property about its start along a path drawn from the random source, ending where it began.
template <typename T>
class ShakeNode final : public PropertyNode<T> {
public:
    ShakeNode(const Trackable& owner, std::function<T()> get, std::function<void(T)> set, T strength,
              ShakeSettings settings, std::function<float()> random)
        : PropertyNode<T>(owner, std::move(get), std::move(set)),
          _strength(strength),
          _settings(settings),
          _random(std::move(random)) {}

protected:
    void Prepare() override {
        _start = this->Read();
        // The path works in three dimensions whatever T is; components that T lacks keep strength
        // 0. The sign of a strength makes no difference.
        glm::vec3 strength(0.0f);
        for (glm::length_t i = 0; i < T::length(); ++i) {
            strength[i] = std::abs(_strength[i]);
        }
        // The path is built once and kept, so later loops and a yoyo's way back follow the same
        // jolts instead of drawing new ones.
        _path = ShakePath(strength, Vibrations(_settings.vibrato, this->duration), _settings, _random);
    }
    void Render(Node::Loop, float progress, bool) override {
        const glm::vec3 offset = _path.Offset(this->easing.Evaluate(progress));
        T value = _start;
        for (glm::length_t i = 0; i < T::length(); ++i) {
            value[i] += offset[i];
            // Snaps the sum and not the offset, so the property lands on whole numbers even from a
            // fractional start: 1.4 plus 0.3 writes 2.
            if (_settings.snapping) {
                value[i] = std::round(value[i]);
            }
        }
        this->Write(value);
    }

private:
    T _strength;
    ShakeSettings _settings;
    std::function<float()> _random;
    T _start{};
    ShakePath _path;
};

}  // namespace

template <typename T>
std::shared_ptr<Node> MakeValueNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, std::optional<T> from, T to, float duration) {
    auto node = std::make_shared<ValueNode<T>>(owner, std::move(get), std::move(set), from, to);
    node->duration = duration;
    return node;
}

template <typename T>
std::shared_ptr<Node> MakePunchNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, T punch, float duration,
                                    PunchSettings settings) {
    auto node = std::make_shared<PunchNode<T>>(owner, std::move(get), std::move(set), punch, settings);
    node->duration = duration;
    // The wave dies away by itself; easing it as well would crowd the swings into the start.
    node->easing = Ease::Linear;
    return node;
}

template <typename T>
std::shared_ptr<Node> MakeShakeNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, T strength, float duration,
                                    ShakeSettings settings, std::function<float()> random) {
    auto node = std::make_shared<ShakeNode<T>>(owner, std::move(get), std::move(set), strength, settings,
                                               std::move(random));
    node->duration = duration;
    // Replaces the out-quad default, so the path is read at an even pace unless another ease is
    // set afterwards.
    node->easing = Ease::Linear;
    return node;
}

// The templates are defined only in this source file, so each supported type needs an explicit
// instantiation here; using a maker with an unlisted type fails at link time.
#define TJ_VALUE_NODE(T)                                                                  \
    template std::shared_ptr<Node> MakeValueNode<T>(const Trackable&, std::function<T()>, \
                                                    std::function<void(T)>, std::optional<T>, T, float);
#define TJ_PUNCH_NODE(T)                                                                  \
    template std::shared_ptr<Node> MakePunchNode<T>(const Trackable&, std::function<T()>, \
                                                    std::function<void(T)>, T, float, PunchSettings);
#define TJ_SHAKE_NODE(T)                                                                             \
    template std::shared_ptr<Node> MakeShakeNode<T>(const Trackable&, std::function<T()>,            \
                                                    std::function<void(T)>, T, float, ShakeSettings, \
                                                    std::function<float()>);

// A shake needs a type with components to index, and no more than three of them, because its
// strength and offset are vec3.
TJ_VALUE_NODE(float)
TJ_VALUE_NODE(int)
TJ_VALUE_NODE(glm::vec2)
TJ_VALUE_NODE(glm::vec3)
TJ_VALUE_NODE(glm::vec4)
TJ_PUNCH_NODE(float)
TJ_PUNCH_NODE(glm::vec2)
TJ_PUNCH_NODE(glm::vec3)
TJ_SHAKE_NODE(glm::vec2)
TJ_SHAKE_NODE(glm::vec3)

}  // namespace tj::tween_detail
