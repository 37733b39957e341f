#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/trackable.h"
#include "engine/render/gradient.h"
#include "engine/render/renderable.h"
#include "engine/render/sprites.h"

namespace tj {

class BoxCollider;

/// Many small sprites that are emitted, move and fade on their own: confetti, bubbles, flying coins.
///
/// Playing runs the system for `duration` seconds (again and again with `looping`): it emits
/// `rateOverTime` particles a second and each burst's `count` at its `time`. A particle starts at a random
/// place of the emission shape (a point, a box of `shapeSize`, a circle of `radius`), moving at a random
/// `speed` in a direction within `spread` degrees around `direction` (degrees, 90 is up), with random
/// lifetime, size and rotation. It falls with `gravity`, slows with `drag`, is coloured by `color` times
/// `colorOverLife` and sized by `sizeOverLife`, and is drawn with one of `sprites` picked at random.
///
/// Particles live in the frame of the node's world: through the main camera in `world` space, or directly
/// in design units in `screen` space, the frame of UI canvases. With colliders set, a particle that enters
/// one bounces off or ends there (`collision: bounce|die`), and `OnParticleCollision` reports each hit;
/// `attraction` pulls particles towards the first collider, so a flight of coins ends on its counter.
/// Randomness is the system's own (seeded by `seed`, or by the node's path), so effects never change the
/// game's chances.
class ParticleSystem : public Renderable {
public:
    enum class Shape { Point, Box, Circle };
    enum class Space { World, Screen };
    enum class CollisionResponse { None, Bounce, Die };

    struct Burst {
        float time = 0;
        int count = 10;
        void Describe(Fields& fields);
    };

    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;  // degrees
        float angularVelocity;
        int sprite;  // picks one of the sprites (modulo their count)
        Color color;
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaSeconds) override;
    void Draw(DrawContext& context) override;

    /// Starts (or restarts) emission from time 0; live particles stay.
    void Play();
    /// Stops emitting; live particles fly on unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle at once.
    void Clear();
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances the system by `seconds` at once (effects that must start mid-way, tests).
    void Simulate(float seconds);

    [[nodiscard]] bool IsPlaying() const { return _playing; }
    /// Playing, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return _playing || !_particles.empty(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] std::span<const Particle> Particles() const { return _particles; }
    /// Seconds since Play, within the current cycle.
    [[nodiscard]] float Time() const { return _time; }
    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    [[nodiscard]] int BurstCount(int index) const;
    void SetBurstCount(int index, int count);
    [[nodiscard]] Color StartColor() const { return _color; }
    void SetStartColor(Color color) { _color = color; }
    /// Draws every particle, also those alive, with this one sprite from now on.
    void SetSprite(const Sprite* sprite);
    void SetSprites(std::vector<const Sprite*> sprites);
    [[nodiscard]] const Sprite* SpriteAt(int index) const;
    void SetSeed(std::uint64_t seed) { _random.Seed(seed); }
    void SetColliders(std::vector<BoxCollider*> colliders);
    [[nodiscard]] Space GetSpace() const { return _space; }

    /// One report per particle that hit a collider, with that collider.
    Signal<BoxCollider&> OnParticleCollision;

private:
    void Spawn(int count);
    void Step(float dt);
    void Collide(Particle& particle, glm::vec2 before, bool& dies);

    float _duration = 5;
    bool _looping = false;
    bool _playOnAwake = false;
    int _maxParticles = 5000;
    FloatRange _lifetime{1};
    FloatRange _speed{100};
    FloatRange _size{20};
    FloatRange _rotation{0};
    FloatRange _angularVelocity{0};
    Color _color = Color::White();
    ColorGradient _colorOverLife;
    LinearCurve _sizeOverLife;
    glm::vec2 _gravity{0, 0};
    float _drag = 0;
    float _rateOverTime = 0;
    std::vector<Burst> _bursts;
    Shape _shape = Shape::Point;
    glm::vec2 _shapeSize{0, 0};
    float _radius = 0;
    float _direction = 90;
    float _spread = 360;
    std::vector<SpriteRef> _sprites;
    Space _space = Space::World;
    std::vector<Ref<BoxCollider>> _colliders;
    CollisionResponse _collision = CollisionResponse::None;
    float _bounciness = 0.5f;
    float _attraction = 0;
    int _seed = 0;

    Random _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitCarry = 0;
    std::size_t _nextBurst = 0;
};

}  // namespace tj
