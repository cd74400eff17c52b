/*
 * Keeps an arrow on the player's fighter, turned towards one enemy while that enemy is far away.
 * start stores both ends, and update places the arrow afresh each frame.
 */
#include "game/fight/arrow_enemy.h"

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {
constexpr float kShowBeyond = 20;
constexpr engine::Vec3 kParked{50, 50, 50};

// Turns o about z so that its x axis points at target.
void pointAt(engine::Object& o, engine::Vec2 target) {
  engine::Vec2 d = target - o.position().xy();
  o.setRotation(std::atan2(d.y, d.x) / engine::kDegToRad);
}
}  // namespace

void arrowEnemy::start() {
  engine::Object* body = world().find("HERO")->child("_BodyMain");
  if (!body) throw engine::MissingReference("HERO has no _BodyMain");
  Hero = body->ref();
  // The parent must be read before the detach, which clears it.
  parentBot = object().parent();
  object().setParent({});
}

void arrowEnemy::update() {
  engine::Object* hero = Hero.get();
  if (!hero) return;
  engine::Object& self = object();
  // Moved to the hero first, because the distance and the angle below are both measured from the
  // arrow's own position.
  self.setPosition(hero->position());
  engine::Object* bot = parentBot.get();
  // No longer a child of the enemy, the arrow has to remove itself once the enemy is gone.
  if (!bot) {
    world().destroy(self.ref());
    return;
  }
  if (engine::distance(self.position().xy(), bot->position().xy()) > kShowBeyond)
    pointAt(self, bot->position().xy());
  else
    self.setPosition(kParked);
}

void arrowEnemy::describe(engine::TypeBuilder<arrowEnemy>& b) {
  b.looksUp({"HERO"});
  b.field("parentBot", &arrowEnemy::parentBot).field("Hero", &arrowEnemy::Hero);
}

}  // namespace game
