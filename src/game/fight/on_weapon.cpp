/*
 * Sorts a weapon into free or held at start by its distance joint, then lets a free one be taken
 * by touch. The component exists just for the free state, so a held weapon and a finished pick-up
 * both destroy it.
 */
#include "game/fight/on_weapon.h"

#include "engine/core/collision.h"
#include "engine/core/world.h"
#include "engine/physics/distance_joint_2d.h"
#include "game/fight/controll.h"
#include "game/fight/weapon_main.h"

namespace game {

void OnWeapon::start() {
  if (!object().require<engine::DistanceJoint2D>().enabled()) {
    object().setTag("WeaponFree");
    return;
  }
  object().setTag("Weapon");
  world().destroy(*this);
}

void OnWeapon::onCollisionEnter(const engine::Collision& collision) {
  if (collision.otherTag != "Hero") return;
  auto& weapon = object().require<WeaponMain>();
  // lastPlayer outlasts the release by about two seconds, so a dropped weapon cannot be taken at
  // once.
  if (weapon.lastPlayer) return;
  engine::Object* fighter = collision.other->parentObject();
  engine::Object* body = fighter ? fighter->child("_BodyMain") : nullptr;
  if (!body) return;  // what is left of a fallen fighter picks nothing up
  if (body->require<Controll>().weapon) return;
  engine::Object& self = object();
  engine::Vec3 at = body->position();
  self.setPosition({at.x, at.y, self.position().z});  // z orders drawing: the weapon keeps its own
  world().sendMessage(body->ref(), "SetWeapon", self.ref());
  auto& tether = self.require<engine::DistanceJoint2D>();
  tether.setConnectedBody(body->ref());
  tether.setEnabled(true);
  // This also fills lastPlayer, so another contact before the component is gone stops at the guard
  // above.
  weapon.SetPlayer(body->ref());
  world().destroy(*this);
}

}  // namespace game
