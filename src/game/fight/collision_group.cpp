#include "game/fight/collision_group.h"

#include "engine/physics/collider_2d.h"

namespace game {
namespace {
// Box2D keeps the group in 16 bits: -1 .. -32767 are ours to hand out.
constexpr int kGroups = 32767;

void regroup(engine::Object& o, int group) {
  for (engine::Collider2D* c : o.getAll<engine::Collider2D>()) {
    if (c->group == group) continue;
    c->group = group;
    c->refresh();
  }
  for (const engine::ObjectRef& child : o.children())
    if (engine::Object* c = child.get()) regroup(*c, group);
}
}  // namespace

// Live objects hold distinct slots, so the slot of the root tells fighters apart.
int fighterCollisionGroup(const engine::Object& root) {
  return -1 - static_cast<int>(root.ref().index() % kGroups);
}

void giveOwnCollisionGroup(engine::Object& root) {
  regroup(root, fighterCollisionGroup(root));
}

}  // namespace game
