/*
 * Emits, moves, collides and draws short-lived particles. Starting playback resets the clock,
 * sorts the bursts and fires those due at once; updates then simulate in short steps, each of
 * which first emits and then ages, moves and collides the particles, closing the gaps left by dead
 * ones. Stopping ends emission, and particles that are not cleared can still be stepped. Drawing
 * leaves the particles unchanged and derives their size and colour from their age.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

namespace {
// Long frames are simulated in steps no longer than this, so fast particles still meet thin colliders.
constexpr float kMaxStep = 1.0f / 60;
// Picks are reduced modulo the number of sprites when drawn; a range far larger than that number
// keeps the choice nearly even.
constexpr int kSpritePick = 1 << 20;
}  // namespace

void ParticleSystem::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", _duration);
    fields("looping", _looping);
    fields("playOnAwake", _playOnAwake);
    fields("maxParticles", _maxParticles);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("size", _size);
    fields("rotation", _rotation);
    fields("angularVelocity", _angularVelocity);
    fields("color", _color);
    fields("colorOverLife", _colorOverLife);
    fields("sizeOverLife", _sizeOverLife);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("rateOverTime", _rateOverTime);
    fields("bursts", _bursts);
    fields.Enum("shape", _shape, {{"point", Shape::Point}, {"box", Shape::Box}, {"circle", Shape::Circle}});
    fields("shapeSize", _shapeSize);
    fields("radius", _radius);
    fields("direction", _direction);
    fields("spread", _spread);
    fields("sprites", _sprites);
    fields.Enum("space", _space, {{"world", Space::World}, {"screen", Space::Screen}});
    fields("colliders", _colliders);
    fields.Enum("collision", _collision,
                {{"none", CollisionResponse::None},
                 {"bounce", CollisionResponse::Bounce},
                 {"die", CollisionResponse::Die}});
    fields("bounciness", _bounciness);
    fields("attraction", _attraction);
    fields("seed", _seed);
    fields("sortingOrder", _sortingOrder);
    fields.Call("Play", [this] { Play(); });
    fields.Call("Stop", [this] { Stop(); });
    fields.Call("Clear", [this] { Clear(); });
}

void ParticleSystem::Awake() {
    // Seed 0 stands for a seed derived from the node's path. Seeding happens here and not in
    // `Play`, so playing again continues the random sequence instead of repeating it.
    _random.Seed(_seed != 0 ? static_cast<std::uint64_t>(_seed) : std::hash<std::string>{}(GetNode().Path()));
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Clearing as well keeps old particles from reappearing when the component is enabled again.
    Stop(true);
}

// Restarts emission from time zero but leaves live particles alone, so playing again adds to what
// is already there.
void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _emitCarry = 0;
    _nextBurst = 0;
    // `_nextBurst` is a cursor that stops at the first burst not yet due, so the list must be in
    // time order. Burst indexes used after this call refer to the sorted list.
    std::stable_sort(_bursts.begin(), _bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at the start go off at once, so the particles exist as soon as Play returns.
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= 0) {
        Spawn(_bursts[_nextBurst++].count);
    }
    GetWorld().MarkChanged();
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    if (!_particles.empty()) {
        _particles.clear();
        GetWorld().MarkChanged();
    }
}

// Works whether or not the system is playing; the particle limit still applies.
void ParticleSystem::Emit(int count) {
    Spawn(count);
    GetWorld().MarkChanged();
}

void ParticleSystem::Simulate(float seconds) {
    while (seconds > 0) {
        // 0.04 s runs as two steps of 1/60 s and one of about 0.0067 s. Zero or negative time does
        // nothing.
        const float step = std::min(seconds, kMaxStep);
        Step(step);
        seconds -= step;
    }
}

void ParticleSystem::Update(float deltaSeconds) {
    // An idle system leaves the world unmarked, so it does not by itself cause redraws.
    if (!IsAlive()) {
        return;
    }
    Simulate(deltaSeconds);
    GetWorld().MarkChanged();
}

int ParticleSystem::BurstCount(int index) const {
    return index >= 0 && index < static_cast<int>(_bursts.size()) ? _bursts[index].count : 0;
}

void ParticleSystem::SetBurstCount(int index, int count) {
    if (index >= static_cast<int>(_bursts.size())) {
        _bursts.resize(index + 1);
        _bursts[index].count = 0;
    }
    // An index past the end has grown the list by now; a negative one turns into a huge unsigned
    // value, for which `at` throws std::out_of_range.
    _bursts.at(index).count = count;
}

void ParticleSystem::SetSprite(const Sprite* sprite) {
    SetSprites(sprite != nullptr ? std::vector<const Sprite*>{sprite} : std::vector<const Sprite*>{});
}

void ParticleSystem::SetSprites(std::vector<const Sprite*> sprites) {
    _sprites.clear();
    for (const Sprite* sprite : sprites) {
        _sprites.emplace_back(sprite);
    }
    GetWorld().MarkChanged();
}

const Sprite* ParticleSystem::SpriteAt(int index) const {
    if (_sprites.empty() || index < 0) {
        return nullptr;
    }
    // Wraps the stored pick onto the current list: pick 7 with 3 sprites gives sprite 1. With an
    // empty list or a null result the particle is drawn as a plain coloured quad.
    return _sprites[index % _sprites.size()].Get();
}

void ParticleSystem::SetColliders(std::vector<BoxCollider*> colliders) {
    _colliders.clear();
    for (auto* collider : colliders) {
        _colliders.emplace_back(collider);
    }
}

void ParticleSystem::Spawn(int count) {
    // The node's position is read at emission only, so particles already in flight do not follow
    // the node.
    const glm::vec2 origin = GetNode().WorldPosition();
    // With 95 of 100 particles alive, a request for 20 adds 5; the rest are dropped, not
    // postponed. At the limit the count is zero or less and the loop does not run.
    count = std::min(count, _maxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) {
        glm::vec2 offset{0, 0};
        switch (_shape) {
            case Shape::Point:
                break;
            case Shape::Box:
                // `_shapeSize` is the full extent: a width of 200 places particles from -100 to
                // 100 around the node.
                offset = {(_random.Unit() - 0.5f) * _shapeSize.x, (_random.Unit() - 0.5f) * _shapeSize.y};
                break;
            case Shape::Circle: {
                // The square root spreads points evenly over the disc rather than crowding the centre.
                const float angle = _random.Range(0.0f, 360.0f);
                const float distance = _radius * std::sqrt(_random.Unit());
                offset = glm::vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * distance;
                break;
            }
        }
        // `_spread` is the whole opening angle in degrees: direction 90 with spread 30 gives
        // headings from 75 to 105, where 0 points along +x.
        const float heading = glm::radians(_direction + (_random.Unit() - 0.5f) * _spread);
        Particle particle{};
        particle.position = origin + offset;
        // Each property takes its own random number, so speed, lifetime and size vary
        // independently. Adding or reordering these draws changes what a fixed seed produces.
        particle.velocity = glm::vec2(std::cos(heading), std::sin(heading)) * _speed.Lerp(_random.Unit());
        particle.age = 0;
        // The floor keeps the lifetime above zero, since `Draw` divides the age by it.
        particle.lifetime = std::max(_lifetime.Lerp(_random.Unit()), 1e-3f);
        particle.size = _size.Lerp(_random.Unit());
        particle.rotation = _rotation.Lerp(_random.Unit());
        particle.angularVelocity = _angularVelocity.Lerp(_random.Unit());
        // Picked now, resolved against the sprites when drawn, so a texture swap reaches live particles too.
        particle.sprite = _random.Range(0, kSpritePick);
        // Copied at birth, so a later change of the base colour reaches new particles only, while
        // the colour over life is looked up at each draw.
        particle.color = _color;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Step(float dt) {
    if (_playing) {
        const float previous = _time;
        _time += dt;
        // One step can pass several bursts. What they spawn is aged and moved by this same step
        // below.
        while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= _time) {
            Spawn(_bursts[_nextBurst++].count);
        }
        // The fraction is carried over so that low rates still emit: 90 per second is 1.5 per 1/60
        // s step, giving 1 particle, then 2, then 1 again.
        _emitCarry += _rateOverTime * dt;
        const int due = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(due);
        Spawn(due);
        // True just for the step that crosses the end. A looping system with duration 2 that
        // reaches 2.01 goes on from 0.01 with the burst cursor rewound, so a burst at time 0 goes
        // off in the next step; otherwise emission ends.
        if (_time >= _duration && previous < _duration) {
            if (_looping && _duration > 0) {
                _time = std::fmod(_time, _duration);
                _nextBurst = 0;
            } else {
                _playing = false;
            }
        }
    }
    // The exponential makes the slowdown independent of how time is cut into steps: drag 2 over
    // 0.5 s leaves about 37% of the speed, in one step or in many.
    const float damping = _drag > 0 ? std::exp(-_drag * dt) : 1;
    const BoxCollider* target = nullptr;
    if (_attraction != 0 && !_colliders.empty()) {
        // The first collider in the list is the attractor, even when collisions are off. A
        // negative attraction pushes particles away.
        target = _colliders.front().Get();
    }
    const glm::vec2 targetPoint = target != nullptr ? target->WorldCenter() : glm::vec2(0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle particle = _particles[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        glm::vec2 acceleration = _gravity;
        if (target != nullptr) {
            const glm::vec2 towards = targetPoint - particle.position;
            const float distance = glm::length(towards);
            // At the target itself there is no direction to pull in, and dividing by the distance
            // would blow up.
            if (distance > 1e-3f) {
                acceleration += towards / distance * _attraction;
            }
        }
        // Velocity is updated before position, so the move already uses this step's acceleration
        // and drag.
        particle.velocity = (particle.velocity + acceleration * dt) * damping;
        const glm::vec2 before = particle.position;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.angularVelocity * dt;
        bool dies = false;
        if (_collision != CollisionResponse::None) {
            Collide(particle, before, dies);
        }
        if (!dies) {
            // `kept` cannot run ahead of `i`, so survivors move forward over entries already read,
            // and their order, which is also the drawing order, stays the same.
            _particles[kept++] = particle;
        }
    }
    _particles.resize(kept);
}

void ParticleSystem::Collide(Particle& particle, glm::vec2 before, bool& dies) {
    for (const auto& ref : _colliders) {
        BoxCollider* collider = ref.Get();
        // The test looks at where the step ended, not at the path between. The first active
        // collider that contains the particle settles the matter, so a step brings at most one
        // response and one event per particle.
        if (collider == nullptr || !collider->IsActiveAndEnabled() ||
            !collider->Contains(particle.position)) {
            continue;
        }
        if (_collision == CollisionResponse::Die) {
            dies = true;
        } else {
            // Reflect off the face that was crossed: the axis, in the collider's frame, on which the
            // particle was outside before this step.
            const Node& node = collider->GetNode();
            const glm::vec2 half = glm::abs(collider->Size()) * 0.5f;
            const glm::vec2 local = node.InverseTransformPoint(before) - collider->Offset();
            // Velocity is carried into the collider's frame as the difference of two transformed
            // points, which cancels the node's translation and keeps its rotation and scale.
            const glm::vec2 velocityEnd = node.InverseTransformPoint(before + particle.velocity);
            glm::vec2 localVelocity = velocityEnd - node.InverseTransformPoint(before);
            // Positive means outside that pair of faces. With half size (50, 10) and a start at
            // (20, 14) the values are -30 and 4, so the particle came through the top and y is
            // flipped.
            const float outsideX = std::abs(local.x) - half.x;
            const float outsideY = std::abs(local.y) - half.y;
            if (outsideX >= outsideY) {
                localVelocity.x = -localVelocity.x;
            } else {
                localVelocity.y = -localVelocity.y;
            }
            // Scales both axes, so a bounciness of 0.5 halves the sliding speed as well as the
            // rebound.
            localVelocity *= _bounciness;
            particle.velocity =
                node.TransformPoint(localVelocity + node.InverseTransformPoint(before)) - before;
            // Going back to where the step began keeps a particle that came from outside from
            // starting the next step inside the box and being flipped again.
            particle.position = before;
        }
        // Listeners run while the step is still walking `_particles`, and a dying particle is
        // dropped only after they return.
        OnParticleCollision.Emit(*collider);
        return;
    }
}

void ParticleSystem::Draw(DrawContext& context) {
    // In screen space the camera is left out: positions count as design units and the zoom stays
    // 1.
    const Camera* camera = _space == Space::World ? context.camera : nullptr;
    const float zoom = camera != nullptr ? camera->Zoom() : 1;
    for (const auto& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * _sizeOverLife.Evaluate(life) * zoom;
        if (size <= 0) {
            continue;
        }
        Color color = particle.color * _colorOverLife.Evaluate(life);
        color.a *= context.alpha;
        const glm::vec2 centre = WorldToScreen(camera, particle.position);
        const float angle = glm::radians(particle.rotation);
        // Half-edge vectors of the rotated square; `up` is `across` turned a quarter left. Size 20
        // without rotation gives (10, 0) and (0, 10), and the corners follow the order `AddQuad`
        // expects.
        const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * (size * 0.5f);
        const glm::vec2 up{-across.y, across.x};
        const glm::vec2 corners[4] = {centre - across - up, centre + across - up, centre + across + up,
                                      centre - across + up};
        const Sprite* sprite = SpriteAt(particle.sprite);
        context.list.AddQuad(sprite != nullptr ? sprite->texture : TextureId{}, corners,
                             sprite != nullptr ? sprite->uv : glm::vec4(0), color);
    }
}

}  // namespace tj
