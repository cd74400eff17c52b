#include "game/fight/fire_damage.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/stats.h"

namespace game {
namespace {
constexpr float kLifetime = 10;
constexpr float kTickInterval = 2;
}  // namespace

void fireDamage::awake() {
  engine::World& w = world();
  engine::ObjectRef owner = object().ref();
  const Component* self = this;
  w.after(
      kLifetime,
      [&w, owner, self] {
        for (fireDamage* burn : owner->getAll<fireDamage>())
          if (burn == self) w.destroy(*burn);
      },
      owner);
}

void fireDamage::update() {
  timer += world().deltaTime();
  if (timer <= kTickInterval) return;
  timer = 0;
  // A fighter who died while burning has no health left to take: the flames
  // go out with it.
  Stats* stats = object().get<Stats>();
  if (!stats) return world().destroy(*this);
  stats->DoDamage(dmg, 0);
  dmg /= 2;
}

void fireDamage::describe(engine::TypeBuilder<fireDamage>& b) {
  b.field("timer", &fireDamage::timer).field("dmg", &fireDamage::dmg);
}

}  // namespace game
