#include "game/fight/body_point_fix.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"

namespace game {
namespace {
// Moving a physics body by code teleports it and clears its velocities, which
// would freeze a limb's swing every frame. A part with a body of its own is
// therefore only put back once its hinge has let it drift this far (m); the
// hinge keeps it much closer than that in ordinary play.
constexpr float kDrift = 0.05f;
}  // namespace

void bodyPointFix::update() {
  engine::Object& self = object();
  const engine::Vec3 at = self.position();
  const engine::Vec2 target = pivot->position().xy();
  const auto* body = self.get<engine::Rigidbody2D>();
  if (body && body->bodyType() == "dynamic" && engine::distance(at.xy(), target) <= kDrift) return;
  self.setPosition({target.x, target.y, at.z});
}

void bodyPointFix::describe(engine::TypeBuilder<bodyPointFix>& b) {
  b.field("pivot", &bodyPointFix::pivot);
}

}  // namespace game
