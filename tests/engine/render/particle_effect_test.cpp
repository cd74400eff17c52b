/*
 * Runs ParticleEffect through world frames and checks its particles: the same seed gives the same
 * paths, bursts and steady emission add up, and particles fall, freeze with the game and die. One
 * test draws them and reads the pixels.
 */
#include "engine/render/particle_effect.h"

#include "render_fixture.h"

namespace rendertest {
namespace {

using engine::ParticleEffect;

ParticleEffect& effect(engine::World& world, int burst, float rate) {
  engine::ObjectRef o = world.create("sparks");
  o->setPosition({0, 0, 0});
  auto& e = o->add<ParticleEffect>();
  e.burst = burst;
  e.rate = rate;
  e.lifetime = 0.5f;
  e.speed = 4;
  e.gravity = 9.81f;
  return e;
}

// Builds a world of its own for each run, so the seed is the one thing that can differ between two
// results.
std::vector<Vec2> positionsAfter(uint64_t seed, int frames) {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world(store, clock, log, seed);
  ParticleEffect& e = effect(world, 12, 0);
  // Ten frames are a sixth of a second, well within the half second of life, so the whole burst is
  // still there to compare.
  for (int i = 0; i < frames; ++i) world.frame(1 / 60.0f);
  std::vector<Vec2> out;
  for (const auto& p : e.particles()) out.push_back(p.position);
  return out;
}

TEST_F(RenderTest, ParticlesRepeatWithTheSameSeed) {
  auto a = positionsAfter(3, 10), b = positionsAfter(3, 10), c = positionsAfter(4, 10);
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(RenderTest, ParticlesBurstEmitAtTheirRateFallAndDie) {
  ParticleEffect& e = effect(world, 5, 20);
  e.spread = 0;  // straight up
  world.frame(1 / 60.0f);
  // One frame at 20 a second is a third of a particle, so none has joined the burst yet.
  EXPECT_EQ(e.particles().size(), 5u) << "the burst at start";
  for (int i = 0; i < 15; ++i) world.frame(1 / 60.0f);  // a quarter second at 20 a second
  EXPECT_NEAR(static_cast<float>(e.particles().size()), 5 + 5, 1);
  // After a quarter second a particle is at about 4 x 0.25 - 9.81 x 0.25² / 2 = 0.69, still above
  // its start.
  for (const auto& p : e.particles()) EXPECT_GE(p.position.y, 0);
  Vec2 before = e.particles().front().position;
  world.setTimeScale(0);
  world.frame(1 / 60.0f);
  EXPECT_EQ(e.particles().front().position, before) << "paused game, frozen particles";
  world.setTimeScale(1);
  e.Stop();
  // Forty frames are two thirds of a second, longer than any particle lives.
  for (int i = 0; i < 40; ++i) world.frame(1 / 60.0f);
  EXPECT_TRUE(e.particles().empty()) << "all lived out their half second";
  EXPECT_FALSE(e.playing());
  // A message can still emit after Stop(), at once and without a frame in between.
  world.sendMessage(e.object().ref(), "Emit", 3);
  EXPECT_EQ(e.particles().size(), 3u);
}

TEST_F(RenderTest, ParticlesAreDrawnWithTheirArt) {
  ParticleEffect& e = effect(world, 1, 0);
  e.speed = 0;
  e.size = 2;
  e.shrink = false;
  e.fade = false;
  e.color = kGreen;
  world.frame(1 / 60.0f);
  draw();
  EXPECT_TRUE(near(at(160, 120), kGreen)) << "a disc without a texture";
  // The living particle takes on the new art at the next draw; no frame is run in between.
  e.texture = {"test/right_half"};
  draw();
  EXPECT_TRUE(near(at(160 + 12, 120), kGreen));
  EXPECT_TRUE(near(at(160 - 12, 120), backdrop()));
}

}  // namespace
}  // namespace rendertest
