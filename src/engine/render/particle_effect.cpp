/*
 * Simulates and draws particles that leave an object and then move on their own in world space.
 * Play() emits the burst and opens a period in which update() adds more through Emit(); draw()
 * only reads what they left. Particles in flight keep moving and ageing after that period, so an
 * effect can still be visible when playing() is false.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"

namespace engine {

namespace {
// A runaway rate must not eat the frame: particles past this are not made.
constexpr size_t kMaxParticles = 2000;
}  // namespace

void ParticleEffect::start() {
  if (playOnAwake) Play();
}

void ParticleEffect::onDisable() {
  live_.particles.clear();
  live_.playing = false;
}

// Playing again resets the clock and the owed fraction but keeps particles still in flight, so the
// new burst joins them.
void ParticleEffect::Play() {
  live_.playing = true;
  live_.playedFor = 0;
  live_.pending = 0;
  Emit(burst);
}

void ParticleEffect::Stop() {
  live_.playing = false;
}

// Stops early at the cap, and a count of zero or less makes nothing. With speed 3 and speedRandom
// 0.5, start speeds fall between 1.5 and 3.
void ParticleEffect::Emit(int count) {
  Random& random = world().random();
  Vec2 origin = object().position().xy();
  Vec2 up = object().up();
  for (int i = 0; i < count && live_.particles.size() < kMaxParticles; ++i) {
    float turn = random.range(-spread / 2, spread / 2);
    float s = speed * (1 - random.range(0.0f, std::clamp(speedRandom, 0.0f, 1.0f)));
    live_.particles.push_back({origin, rotate(up, turn) * s, 0});
  }
}

void ParticleEffect::update() {
  float dt = world().deltaTime();
  if (dt <= 0) return;
  for (Particle& p : live_.particles) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(live_.particles, [&](const Particle& p) { return p.age >= lifetime; });
  if (!live_.playing) return;
  live_.playedFor += dt;
  if (duration > 0 && live_.playedFor >= duration) {
    live_.playing = false;
    return;
  }
  // The fraction carries over: at rate 50 and a step of 0.016 s, 0.8 is owed and none made, then
  // 1.6 makes one and leaves 0.6. Particles refused by the cap are not owed later.
  live_.pending += rate * dt;
  int due = static_cast<int>(live_.pending);
  live_.pending -= static_cast<float>(due);
  Emit(due);
}

void ParticleEffect::draw(Painter& painter, const View& view) {
  const Art* art = texture.id.empty() ? nullptr : painter.lookup(texture.id);
  for (const Particle& p : live_.particles) {
    float left = lifetime > 0 ? std::clamp(1 - p.age / lifetime, 0.0f, 1.0f) : 0;
    float d = size * (shrink ? left : 1);
    if (d <= 0) continue;
    Color c = color;
    if (fade) c.a *= left;
    // The disc has radius 0.5, so d becomes its diameter: size 0.2 at half its lifetime gives 0.1
    // when shrinking.
    Affine m = view.worldToScreen * Affine::trs(p.position, 0, {d, d});
    if (art)
      painter.art(*art, m, c);
    else if (texture.id.empty())
      painter.disc({}, 0.5f, m, c);
  }
}

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& b) {
  using P = ParticleEffect;
  b.field("burst", &P::burst).field("rate", &P::rate).field("duration", &P::duration);
  b.field("lifetime", &P::lifetime).field("speed", &P::speed);
  b.field("speedRandom", &P::speedRandom).field("spread", &P::spread);
  b.field("size", &P::size).field("color", &P::color).field("texture", &P::texture);
  b.field("gravity", &P::gravity).field("shrink", &P::shrink).field("fade", &P::fade);
  b.field("playOnAwake", &P::playOnAwake).field("order", &P::order);
  b.op("Play", &P::Play).op("Stop", &P::Stop).op("Emit", &P::Emit);
}

}  // namespace engine
