/*
 * Flies particle effects described in YAML and checks their number, motion, collisions and looks.
 * Load starts the scene without letting time pass, the test calls Play, and Run advances the world
 * in fixed steps, so that the results can be worked out from speeds and lifetimes. Curves and
 * gradients are checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_types.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "tests/engine/render_fixtures.h"

namespace tj {
namespace {

struct Registered {
    Registered() { RegisterRenderTypes(Types::Global()); }
} registered;

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        sprites.Add("coin", testing::SolidBitmap(8, 8, 0xffff00ff));
        sprites.Add("gem", testing::SolidBitmap(8, 8, 0x00ffffff));
        world.Provide(sprites);
    }
    // Expects a node called Effect with a ParticleSystem and dereferences it without a check, so
    // each YAML text must have one.
    ParticleSystem& Load(const std::string& yaml) {
        Node& scene = world.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test");
        world.Update(0);  // start
        return *scene.Find("Effect")->GetComponent<ParticleSystem>();
    }
    void Run(double seconds, double step = 1.0 / 60) {
        // The small margin absorbs rounding in the running sum; without it a total that lands just
        // below the target would add one more step.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            world.Update(step);
        }
    }
    World world{WorldOptions{}};
    Textures textures;
    Sprites sprites{textures, 128};
};

TEST_F(ParticlesTest, ABurstEmitsThousandsAtOnceAndTheyDieAfterTheirLifetime) {
    auto& effect = Load(R"y(
nodes:
  - name: Effect
    components:
      - {type: ParticleSystem, duration: 1, lifetime: [0.5, 1], speed: [100, 300], bursts: [{time: 0, count: 3000}, {time: 0.25, count: 500}]}
)y");
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    EXPECT_EQ(effect.ParticleCount(), 3000) << "bursts at time 0 are there as soon as Play returns";
    Run(0.3);
    EXPECT_EQ(effect.ParticleCount(), 3500);
    // At 1.1 s the first burst is dead, as its longest life is 1 s. The second was born at 0.25 s
    // and dies between 0.75 and 1.25 s, so part of it is left.
    Run(0.8);
    EXPECT_FALSE(effect.IsPlaying()) << "a system that does not loop stops after its duration";
    EXPECT_GT(effect.ParticleCount(), 0);
    EXPECT_LT(effect.ParticleCount(), 3500);
    Run(1.0);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticlesTest, RateEmissionGravityAndDragShapeTheFlight) {
    auto& effect = Load(R"y(
nodes:
  - name: Effect
    position: [100, 100]
    components:
      - {type: ParticleSystem, duration: 10, rateOverTime: 30, lifetime: 20, speed: 0, gravity: [0, -100], colorOverLife: [[0, "#FFFFFF"], [1, "#FFFFFF00"]], sizeOverLife: [[0, 1], [1, 0]]}
)y");
    effect.Play();
    Run(1.0);
    // 30 a second for one second; one either way allows for a particle due right at the boundary.
    // The 20 s lifetime keeps age from removing any.
    EXPECT_NEAR(effect.ParticleCount(), 30, 1);
    for (const auto& particle : effect.Particles()) {
        // Speed is 0 and gravity acts on y alone, so x must stay exactly at the node's position.
        EXPECT_FLOAT_EQ(particle.position.x, 100);
        EXPECT_LT(particle.position.y, 100.0f);
        EXPECT_LT(particle.velocity.y, 0.0f);
    }
    effect.Clear();
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticlesTest, AParticleThatEntersAColliderEndsThereAndIsReported) {
    auto& effect = Load(R"y(
nodes:
  - name: Counter
    position: [0, 500]
    components: [{type: BoxCollider, size: [200, 50]}]
  - name: Effect
    components:
      - type: ParticleSystem
        lifetime: 10
        speed: 400
        direction: 90
        spread: 20
        bursts: [{count: 25}]
        colliders: [/Counter]
        collision: die
)y");
    int hits = 0;
    Trackable listener;
    // The counter spans y 475 to 525 and x -100 to 100. Particles rise at 400 units a second and
    // reach it after about 1.2 s. A spread of 20 is 10 degrees to either side, at most 84 units
    // sideways at that height, so none can miss.
    effect.OnParticleCollision.Connect(listener, [&](BoxCollider& collider) {
        EXPECT_EQ(collider.GetNode().Name(), "Counter");
        ++hits;
    });
    // Replaces the 25 of the first burst in the data and must precede Play, which emits it.
    effect.SetBurstCount(0, 40);
    effect.Play();
    EXPECT_EQ(effect.ParticleCount(), 40);
    Run(2.0);
    // As many hits as particles: each is reported once and then removed, and a second report of
    // the same one would raise the count.
    EXPECT_EQ(hits, 40);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticlesTest, AttractionBringsAScatteredFlightToItsTarget) {
    auto& effect = Load(R"y(
nodes:
  - name: Counter
    position: [300, 900]
    components: [{type: BoxCollider, size: [80, 80]}]
  - name: Effect
    components:
      - {type: ParticleSystem, lifetime: 10, speed: [200, 400], spread: 360, drag: 2, attraction: 3000, bursts: [{count: 50}], colliders: [/Counter], collision: die}
)y");
    effect.Play();
    // The particles live for 10 s, so after 5 s only the collision can have removed them. They
    // start in all directions; the drag takes away the sideways speed that could keep them
    // circling the target.
    Run(5.0);
    EXPECT_EQ(effect.ParticleCount(), 0) << "every coin reached the counter";
}

TEST_F(ParticlesTest, AParticleBouncesOffTheFaceItHits) {
    auto& effect = Load(R"y(
nodes:
  - name: Floor
    position: [0, -100]
    components: [{type: BoxCollider, size: [1000, 20]}]
  - name: Effect
    components:
      - {type: ParticleSystem, lifetime: 10, speed: 300, direction: -90, spread: 0, bursts: [{count: 1}], colliders: [/Floor], collision: bounce, bounciness: 0.5}
)y");
    effect.Play();
    // The floor's top is at -100 + 10 = -90, reached after 0.3 s at 300 units a second. The bounce
    // reverses the speed and halves it to 150 upwards, and 0.2 s remain to climb clear of the
    // face.
    Run(0.5);
    ASSERT_EQ(effect.ParticleCount(), 1);
    const auto& particle = effect.Particles()[0];
    EXPECT_NEAR(particle.velocity.y, 150, 1);
    EXPECT_GT(particle.position.y, -90.0f);
}

TEST_F(ParticlesTest, SwappingTheTextureReachesLiveParticlesAndTheSeedRepeatsAFlight) {
    const std::string yaml = R"y(
nodes:
  - name: Effect
    components:
      - {type: ParticleSystem, seed: 7, lifetime: [1, 2], speed: [10, 90], sprites: [coin, gem], bursts: [{count: 20}]}
)y";
    auto& effect = Load(yaml);
    effect.Play();
    std::set<const Sprite*> used;
    for (const auto& particle : effect.Particles()) {
        used.insert(effect.SpriteAt(particle.sprite));
    }
    // Twenty particles pick from two sprites, and the fixed seed makes the pick the same in each
    // run.
    EXPECT_EQ(used.size(), 2u);
    // Particles hold an index that SpriteAt resolves when asked, so the swap also shows on those
    // already flying.
    effect.SetSprite(sprites.Find("gem"));
    for (const auto& particle : effect.Particles()) {
        EXPECT_EQ(effect.SpriteAt(particle.sprite), sprites.Find("gem"));
    }

    // A second world keeps the twin apart from the first effect. Neither is updated after Play, so
    // the loop compares starting velocities, which must match exactly for the same seed.
    World other{WorldOptions{}};
    other.Provide(sprites);
    Node& scene = other.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test");
    auto& twin = *scene.Find("Effect")->GetComponent<ParticleSystem>();
    twin.Play();
    ASSERT_EQ(twin.ParticleCount(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(twin.Particles()[i].velocity, effect.Particles()[i].velocity);
    }
}

TEST_F(ParticlesTest, ColourAndSizeFollowTheParticlesLife) {
    ColorGradient gradient{{{0, Color::Rgb(0xff0000)}, {1, Color::Rgb(0x0000ff, 0)}}};
    EXPECT_EQ(gradient.Evaluate(0), Color::Rgb(0xff0000));
    // Halfway from red to transparent blue, blue has risen to 0.5 and alpha has fallen to 0.5.
    // Beyond the last key, as at 2, the last colour holds.
    EXPECT_NEAR(gradient.Evaluate(0.5f).b, 0.5f, 1e-5);
    EXPECT_NEAR(gradient.Evaluate(0.5f).a, 0.5f, 1e-5);
    EXPECT_EQ(gradient.Evaluate(2), Color::Rgb(0x0000ff, 0));
    LinearCurve curve{{{0, 0}, {0.2f, 1}, {1, 0}}};
    // 0.1 is halfway up from 0 to 0.2, and 0.6 is halfway down from 0.2 to 1, so both give 0.5
    // although the slopes differ.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 0.5f);
    // A curve without keys gives 1, which leaves a value multiplied by it unchanged.
    EXPECT_FLOAT_EQ(LinearCurve{}.Evaluate(0.3f), 1);
}

}  // namespace
}  // namespace tj
