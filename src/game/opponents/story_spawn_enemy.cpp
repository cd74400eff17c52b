#include "game/opponents/story_spawn_enemy.h"

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

void StorySpawnEnemy::awake() {
  for (const engine::ObjectRef& entry : Enemys)
    if (!(entry == Enemys.front())) entry->parent()->setActive(false);
  engine::Object* body = world().find("HERO")->child("_BodyMain");
  hero = body ? body->ref() : engine::ObjectRef{};
}

void StorySpawnEnemy::update() {
  if (!engine::element(Enemys, numEnemy).get()) ChechSpawns();
}

void StorySpawnEnemy::ChechSpawns() {
  // The player's fighter is gone once the fight is lost; an enemy falling
  // after that brings on nobody.
  if (!hero.get()) return;
  // The body, not the root: a fighter's root stays where it started while
  // its body goes wherever the fight takes it.
  const engine::Vec3 player = hero->position();
  const float far1 = engine::distance(player, spawn1->position());
  const float far2 = engine::distance(player, spawn2->position());
  const engine::Object& spawn = far1 > far2 ? *spawn1 : *spawn2;
  if (numEnemy + 1 >= static_cast<int>(Enemys.size())) return;
  ++numEnemy;
  engine::Object& next = *engine::element(Enemys, numEnemy)->parent();
  // Moved while still hidden, so whatever it creates as it wakes (its
  // outfitting's weapon) appears at the spawn point too.
  next.setPosition(spawn.position());
  next.setActive(true);
}

void StorySpawnEnemy::describe(engine::TypeBuilder<StorySpawnEnemy>& b) {
  b.looksUp({"HERO"});
  using S = StorySpawnEnemy;
  b.field("Enemys", &S::Enemys).field("spawn1", &S::spawn1).field("spawn2", &S::spawn2);
  b.field("hero", &S::hero).field("numEnemy", &S::numEnemy);
  b.op("ChechSpawns", &S::ChechSpawns);
}

}  // namespace game
