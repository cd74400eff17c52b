#include "game/fight/hp_bar.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/widgets/palette.h"

namespace game {
namespace {
constexpr float kTrailRate = 3;  // fraction of the gap closed per second
}  // namespace

void hpBar::start() {
  engine::Object& self = object();
  engine::Object& bar = *hpbar;
  bar.setLocalScale({1, 1, 1});
  parnt = self.parent();
  self.setParent({});
  self.setRotation(0);
  world().sendMessage(parnt->parent(), "SetHpBar", hpbar);
  // Only the player's own fighter is marked "YOU" and keeps a player's bar:
  // bots and training dummies alike read as targets.
  const engine::Object* root = parnt->parentObject();
  const bool players = root && root->name() == "HERO";
  if (engine::Object* you = self.child("you")) you->setActive(players);
  const Palette colours = palette(world());
  // The standard player's fill is the template's own.
  if (players && colours == Palette::Standard) return;
  const bool bot = !players;
  for (const engine::ObjectRef& r : bar.children()) {
    engine::Object* c = r.get();
    if (!c || c->name() != "levelbar_shkala") continue;
    if (auto* sprite = c->get<engine::SpriteRenderer>()) sprite->color = healthFill(bot, colours);
  }
}

void hpBar::update() {
  object().setPosition(parnt->position());
}

void lerpVector3::update() {
  engine::Object& o = object();
  engine::Vec3 from = o.localScale();
  engine::Vec3 to = mainHpBar->localScale();
  // At 0.1 s per frame t is 0.3, so a gap of 0.5 shrinks to 0.35. The clamp keeps frames longer
  // than a third of a second from overshooting.
  float t = std::clamp(kTrailRate * world().deltaTime(), 0.0f, 1.0f);
  o.setLocalScale(from + (to - from) * t);
}

void hpBar::describe(engine::TypeBuilder<hpBar>& b) {
  b.field("hpbar", &hpBar::hpbar).field("parnt", &hpBar::parnt);
}

void lerpVector3::describe(engine::TypeBuilder<lerpVector3>& b) {
  b.field("mainHpBar", &lerpVector3::mainHpBar);
}

}  // namespace game
