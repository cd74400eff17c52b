#include "app/autoplay.h"

#include <cstdio>

#include "app/fight_result.h"
#include "app/scene_kinds.h"
#include "engine/render/camera.h"
#include "game/fight/camera_movement.h"
#include "game/fight/controll.h"
#include "game/fight/fight_hooks.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/opponents/bot_brain.h"
#include "game/opponents/bot_move_pivot.h"
#include "game/profile/keys.h"
#include "game/rewards/get_resources.h"
#include "game/tutorials/lesson_pilot.h"

namespace app {

namespace {
constexpr double kSecondsAfterPanel = 2.5;  // the panel has shown its rewards by then
constexpr double kStuckSeconds = 20;        // steering without moving this long: stuck
constexpr double kLookInterval = 1;         // s of game time between looks
constexpr float kStillDistance = 0.5f;      // metres that count as not moving
constexpr float kArenaMargin = 20;          // metres past the camera bounds: astray

const char* modeOf(const game::MainConfig& c) {
  if (c.StoryMode) return "story";
  if (c.survival) return "survival";
  if (c.multiplayerMode) return "arena";
  return "training";
}
}  // namespace

Autoplay::Autoplay(Runtime& runtime, int difficulty) : runtime_(runtime), difficulty_(difficulty) {}

void Autoplay::enterStoryLevel(engine::Store& store, const std::string& scene) {
  if (sceneKind(scene) == "story") store.setString(game::keys::kStoryLevel, scene);
}

void Autoplay::afterFrame() {
  engine::World& world = runtime_.world();
  // A lesson is answered by hand first: the brain takes over once it is done.
  if (!piloted_ && !lesson_.answer(world, runtime_.input())) {
    engine::ObjectRef pivot = runtime_.catalog().loadTemplate(world, "fight/bot_pivot");
    world.guardedCall("autoplay", [&] { game::enableAutoplay(world, difficulty_, pivot); });
    piloted_ = true;
  }
  answerPausingOffers();
  aimAtNearestBot();
  watchForStrays();
  game::MainConfig* config = game::findMainConfig(world);
  if (!config) return;
  levelTime_ = config->levelTime;
  if (config->gameEnd && endedAt_ < 0) endedAt_ = world.time().realTime;
  if (endedAt_ >= 0 && world.time().realTime - endedAt_ > kSecondsAfterPanel) finished_ = true;
}

// The revive offer and the weapon offer pause the fight until they are
// answered; the player would watch the video (or decline) as the ad policy says.
void Autoplay::answerPausingOffers() {
  engine::World& world = runtime_.world();
  if (world.timeScale() != 0 || runtime_.host().blocksInput()) return;
  const bool watch = runtime_.host().policy() == engine::AdPolicy::Watch;
  if (world.tryFind("reviveHero") && world.tryFind("b_receiveRevive")) {
    engine::Object& offer = *world.tryFind("reviveHero");
    engine::Camera* camera = engine::Camera::findMain(world);
    if (camera && distance(offer.position().xy(), camera->object().position().xy()) < 1)
      tapObject(watch ? "b_receiveRevive" : "b_notNeedRevive");
  }
  if (world.tryFind("rewardWeapon")) tapObject(watch ? "b_receiveWeapon" : "b_notNeedWeap");
}

void Autoplay::tapObject(const char* name) {
  engine::World& world = runtime_.world();
  engine::ObjectRef target = world.tryFind(name);
  engine::Camera* camera = engine::Camera::findMain(world);
  if (!target || !camera) return;
  engine::Vec2 screen = runtime_.input().screenSize();
  engine::Vec2 at = camera->worldToScreen(target->position().xy(), screen);
  runtime_.input().injectTouchBegin(at);
  runtime_.input().injectTouchEnd();
}

// A brain looks for a new target only among the controller's fighters, and
// survival bots are not in that list at all. So whenever the hero's brain has
// no target the pilot points it at the nearest bot in sight.
void Autoplay::aimAtNearestBot() {
  engine::World& world = runtime_.world();
  game::MainConfig* config = game::findMainConfig(world);
  engine::ObjectRef hero = world.tryFind("HERO");
  engine::Object* body = hero ? hero->child("_BodyMain") : nullptr;
  game::BOT* brain = body ? body->get<game::BOT>() : nullptr;
  if (!config || !brain || brain->targetPlayer) return;
  engine::Object* nearest = nullptr;
  for (const engine::ObjectRef& root : world.roots()) {
    engine::Object* other = root->child("_BodyMain");
    if (!other || other == body || !other->get<game::BOT>() || !other->activeInHierarchy())
      continue;
    if (!nearest || distance(other->position(), body->position()) <
                        distance(nearest->position(), body->position()))
      nearest = other;
  }
  if (!nearest) return;
  brain->targetPlayer = nearest->ref();
  if (engine::Object* pivot = brain->movePivot.get())
    if (auto* steering = pivot->get<game::BotMovePivot>()) steering->target = nearest->ref();
}

// Once a second of game time: every fighter whose brain steered it for 20 s
// of the fight without getting half a metre away, and every fighter or weapon
// that left the arena, is counted once.
void Autoplay::watchForStrays() {
  engine::World& world = runtime_.world();
  const double now = world.time().time;
  if (now < nextLook_) return;
  nextLook_ = now + kLookInterval;
  auto known = [&](const engine::ObjectRef& r) {
    for (const Watched& w : watched_)
      if (w.object == r) return true;
    return false;
  };
  for (const engine::ObjectRef& root : world.roots()) {
    std::vector<engine::Object*> stack{root.get()};
    while (!stack.empty()) {
      engine::Object* o = stack.back();
      stack.pop_back();
      if (!o) continue;
      // Fighters driven by a brain; the training room's dummies stand still on purpose.
      bool fighter = o->get<game::Controll>() && o->get<game::FighterBrain>();
      if ((fighter || o->get<game::WeaponMain>()) && o->activeInHierarchy() && !known(o->ref()))
        watched_.push_back(
            {o->ref(), o->position().xy(), 0, fighter, false, false, o->root().name(), {}});
      for (const auto& c : o->children()) stack.push_back(c.get());
    }
  }
  engine::Camera* camera = engine::Camera::findMain(world);
  game::CameraMovement* bounds = camera ? camera->object().get<game::CameraMovement>() : nullptr;
  game::MainConfig* config = game::findMainConfig(world);
  const bool fighting = config && !config->gameEnd && world.timeScale() > 0;
  // An unarmed brain with no weapon lying free stands still by its rules.
  const bool weaponsLieFree = !world.findAllWithTag("WeaponFree").empty();
  for (Watched& w : watched_) {
    engine::Object* o = w.object.get();
    if (!o || !o->activeInHierarchy()) continue;
    engine::Vec2 p = o->position().xy();
    const bool standsByRule = w.fighter && !o->require<game::Controll>().weapon && !weaponsLieFree;
    if (distance(p, w.lastPlace) > kStillDistance || !fighting || standsByRule) {
      w.lastPlace = p;
      w.stillSteering = 0;
    } else if (w.fighter && o->require<game::BOT>().steering()) {
      // Only seconds spent steering count: a weak brain coasts by its rules.
      w.stillSteering += kLookInterval;
    }
    if (w.fighter && w.stillSteering > kStuckSeconds && !w.stuck) {
      w.stuck = true;
      char where[48];
      std::snprintf(where, sizeof where, "(%.1f, %.1f) after %.0f s", p.x, p.y, now);
      w.where = where;
    }
    const bool outside =
        bounds && (p.x < bounds->minX - kArenaMargin || p.x > bounds->maxX + kArenaMargin ||
                   p.y < bounds->minY - kArenaMargin || p.y > bounds->maxY + kArenaMargin);
    // A weapon never seen inside the arena was made beside a hidden fighter.
    if (outside && !w.fighter && !w.looked) w.parked = true;
    w.looked = true;
    if (outside) w.astray = true;
  }
}

std::string Autoplay::summary() const {
  engine::World& world = runtime_.world();
  game::MainConfig* config = game::findMainConfig(world);
  float heroHp = 0;
  if (engine::ObjectRef hero = world.tryFind("HERO"))
    if (auto* stats = hero->get<game::Stats>()) heroHp = stats->hp;
  const std::string result = fightResult(world);
  char head[256];
  std::snprintf(head, sizeof head, "scene %s, %s, %s, %.1f s, kills %d, hero hp %.0f",
                world.sceneName().c_str(), config ? modeOf(*config) : "none", result.c_str(),
                levelTime_, config ? config->deathNum : 0, heroHp);
  std::string line = head;
  int stuck = 0, astray = 0, parked = 0;
  std::string who;
  for (const Watched& w : watched_) {
    stuck += w.stuck;
    astray += w.astray;
    parked += w.parked;
    if (w.stuck || w.astray) who += " " + w.name + (w.stuck ? " at " + w.where : "");
  }
  line += ", stuck " + std::to_string(stuck) + ", astray " + std::to_string(astray) + ", parked " +
          std::to_string(parked);
  if (!who.empty()) line += " (" + who.substr(1) + ")";
  line += ", paid";
  engine::ObjectRef paid = world.tryFind("GetResourcesPlayMode");
  auto* r = paid ? paid->get<game::GetResources>() : nullptr;
  if (!r) return line + " nothing";
  bool any = false;
  for (const game::GetResources::Row& row : game::GetResources::kRows)
    if (const int amount = r->*row.amount; amount > 0) {
      line += std::string(" ") + row.name + " " + std::to_string(amount);
      any = true;
    }
  return any ? line : line + " nothing";
}

}  // namespace app
