#include "game/fight/weapon_arrow.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/distance_joint_2d.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/fight_hooks.h"

namespace game {
namespace {
// A scene without a lesson on its main camera has none to tell; the arrow
// still goes.
void tellLesson(engine::World& w) {
  engine::Object* camera = mainCameraObject(w);
  if (auto* lesson = camera ? camera->get<FightLesson>() : nullptr) lesson->weaponTaken();
}
}  // namespace

void weaponArrow::update() {
  engine::Object& w = *weapon;
  object().setPosition(w.position());
  auto* joint = w.get<engine::DistanceJoint2D>();
  if (!joint || !joint->enabled()) return;
  tellLesson(world());
  world().destroy(object().ref());
}

void weaponArrow::describe(engine::TypeBuilder<weaponArrow>& b) {
  b.field("weapon", &weaponArrow::weapon);
}

}  // namespace game
