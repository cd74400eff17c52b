/*
 * Lets a bot play the hero's body. enableAutoplay() adds the pilot and fills its fields; the
 * pilot's start() then adds the BOT and hands it the difficulty and a steering pivot.
 */
#include "game/opponents/autoplay_pilot.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/main_config.h"
#include "game/opponents/bot_brain.h"

namespace game {
namespace {
// The pivot template of the first bot among the controller's fighters.
engine::ObjectRef scenePivotTemplate(engine::World& world) {
  // Passes over empty entries, fighters without a BOT and bots whose pivot is empty; the first
  // usable one is taken.
  for (const engine::ObjectRef& entry : requireMainConfig(world).players)
    if (engine::Object* body = entry.get())
      if (const BOT* brain = body->get<BOT>(); brain && brain->pivotTemplate().get())
        return brain->pivotTemplate();
  throw engine::MissingReference("no bot in the scene has a steering pivot to borrow");
}
}  // namespace

void autoplayPilot::start() {
  engine::Object& self = object();
  // A body that already has a brain keeps it, with its own difficulty.
  if (self.get<BOT>()) return;
  // Settled before the BOT is added, so a failed search leaves the body without a half-prepared
  // brain.
  const engine::ObjectRef pivot = movePivot.get() ? movePivot : scenePivotTemplate(world());
  BOT& brain = self.add<BOT>();
  brain.Difficult = Difficult;
  brain.movePivot = pivot;
}

void enableAutoplay(engine::World& world, int difficulty, engine::ObjectRef movePivot) {
  // The guard takes in the lookups too, so a missing hero body is handled as a failed step.
  world.guardedCall("autoplayPilot", [&] {
    engine::Object* body = world.find("HERO")->child("_BodyMain");
    if (!body) throw engine::MissingReference("HERO has no _BodyMain");
    auto& pilot = body->add<autoplayPilot>();
    pilot.Difficult = difficulty;
    pilot.movePivot = movePivot;
  });
}

void autoplayPilot::describe(engine::TypeBuilder<autoplayPilot>& b) {
  b.field("Difficult", &autoplayPilot::Difficult).field("movePivot", &autoplayPilot::movePivot);
}

}  // namespace game
