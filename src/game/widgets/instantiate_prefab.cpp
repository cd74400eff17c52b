/*
 * Puts a copy of a template under this object, limits the object's life and moves it along with
 * the followed one.
 */
#include "game/widgets/instantiate_prefab.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kLifetime = 4;  // seconds of game time
}  // namespace

void InstantiatePrefab::DoScript(engine::ObjectRef ob) {
  obj = ob;
  engine::Object& self = object();
  // As a child the copy moves with this object and goes with it. prefabs must be set by now, since
  // its rotation is read.
  world().instantiate(prefabs, self.position(), prefabs->rotation(), self.ref());
  world().destroy(self.ref(), kLifetime);
}

void InstantiatePrefab::update() {
  const engine::Object* followed = obj.get();
  // Once the followed object is gone the effect stays where it last was until its time is up.
  if (!followed) return;
  // z only orders drawing: the effect keeps its own.
  engine::Object& self = object();
  const engine::Vec3 at = followed->position();
  self.setPosition({at.x, at.y, self.position().z});
}

void InstantiatePrefab::describe(engine::TypeBuilder<InstantiatePrefab>& b) {
  b.field("prefabs", &InstantiatePrefab::prefabs)
      .field("obj", &InstantiatePrefab::obj)
      .op("DoScript", &InstantiatePrefab::DoScript);
}

}  // namespace game
