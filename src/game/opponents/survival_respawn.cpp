#include "game/opponents/survival_respawn.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/main_config.h"

namespace game {
namespace {
constexpr float kSideLine = -27;  // x that splits the arena between the spawn points
}  // namespace

void survivalRespawn::start() {
  needResp = true;
  HERO = world().find("HERO");
  if (engine::Object* body = HERO->child("_BodyMain")) HERO = body->ref();
}

void survivalRespawn::update() {
  death = object().require<MainConfig>().deathNum;
  if (death != oldDeath) needResp = true;
  // The player's fighter is gone once the run is lost; a bot falling after
  // that brings nobody (there is no side of the arena to choose).
  if (death >= 0 && needResp && HERO.get()) {
    CheckHeroPos();
    const float rotation = botPrefab->rotation();
    world().instantiate(botPrefab, resp->position(), rotation);
    needResp = false;
  }
  oldDeath = death;
}

void survivalRespawn::CheckHeroPos() {
  resp = world().find(HERO->position().x < kSideLine ? "resp2" : "resp1");
}

void survivalRespawn::describe(engine::TypeBuilder<survivalRespawn>& b) {
  b.looksUp({"HERO"});
  using R = survivalRespawn;
  b.field("botPrefab", &R::botPrefab).field("HERO", &R::HERO).field("resp", &R::resp);
  b.field("death", &R::death).field("oldDeath", &R::oldDeath).field("needResp", &R::needResp);
  b.op("CheckHeroPos", &R::CheckHeroPos);
}

}  // namespace game
