#include "game/fight/weapon_arrow.h"

#include "engine/core/world.h"
#include "engine/physics/distance_joint_2d.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/registered_component.h"

namespace game {
namespace {
constexpr int kWeaponTakenStep = 7;

// The tutorial script is a type of its own subsystem, reached by its
// registered name on the main camera. A scene without it has no tutorial to
// advance; the arrow still goes.
void advanceTutorial(engine::World& w) {
  engine::Object* camera = mainCameraObject(w);
  engine::Component* tutorial = camera ? componentNamed(*camera, "TUTORIAL2") : nullptr;
  if (tutorial) intField(*tutorial, "step") = kWeaponTakenStep;
}
}  // namespace

void weaponArrow::update() {
  engine::Object& w = *weapon;
  object().setPosition(w.position());
  auto* joint = w.get<engine::DistanceJoint2D>();
  if (!joint || !joint->enabled()) return;
  advanceTutorial(world());
  world().destroy(object().ref());
}

}  // namespace game
