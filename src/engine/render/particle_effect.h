#pragma once
// Sparks, flames and stars: particles thrown from the object's position in
// world space, simulated in game time (a paused game freezes them) with the
// world's random source, so a seeded run repeats exactly.
//
// Play() throws `burst` particles at once and then `rate` per second for
// `duration` seconds (0: until Stop()). Each flies off within `spread`
// degrees around the object's up direction at `speed` (less up to
// `speedRandom` of it), falls with `gravity` (units/s^2), lives `lifetime`
// seconds, and is drawn as the art `texture` (a disc when empty) of
// diameter `size`, shrinking and fading as it ages when asked.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/render/drawable.h"

namespace engine {

class ParticleEffect : public Drawable {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<ParticleEffect>& b);

  int burst = 10;
  float rate = 0;
  float duration = 0;
  float lifetime = 1;
  float speed = 3;
  float speedRandom = 0.5f;
  float spread = 360;
  float size = 0.2f;
  Color color;
  ArtId texture;
  float gravity = 0;
  bool shrink = true;
  bool fade = true;
  bool playOnAwake = true;
  int order = 0;

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  void start() override;
  void update() override;
  void onDisable() override;

  void Play();
  void Stop();
  void Emit(int count);

  bool playing() const { return live_.playing; }
  const std::vector<Particle>& particles() const { return live_.particles; }

  int drawOrder() const override { return order; }
  void draw(Painter& painter, const View& view) override;

 private:
  // Simulation state; a copied template starts with none.
  struct Live {
    std::vector<Particle> particles;
    bool playing = false;
    float playedFor = 0;
    float pending = 0;  // fractional particles owed to the emission rate
    Live() = default;
    Live(const Live&) {}
  };
  Live live_;
};

}  // namespace engine
