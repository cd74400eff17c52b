#include "game/fight/stats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/text_label.h"
#include "game/fight/body_point_fix.h"
#include "game/fight/camera_shake.h"
#include "game/fight/collision_group.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/number_pool.h"
#include "game/profile/keys.h"

namespace game {
namespace {
constexpr float kRegenInterval = 5;    // s between regeneration ticks
constexpr float kHealTextMin = 4;      // heals up to this show no number
constexpr float kHealTextRise = 3.5f;  // the number appears this far above the body
constexpr float kPitchLow = 0.79f;
constexpr float kPitchHigh = 1.15f;
constexpr float kStunFloor = -0.8f;  // no fighter shrugs off more than 80 % of a stun
constexpr float kStunDamageCap = 2;  // hits above 20 stun no longer than a hit of 20
constexpr float kShakePerDamage = 0.05f;
constexpr float kLimbLifetime = 15;  // s the loose limbs lie around after death
constexpr float kBodyImpulse = 0.5f;
constexpr float kWeaponImpulse = 0.4f;
// The revive offer is made when the first opponent is weak enough:
// health below StoryLevel × 2.7 + 15.
constexpr float kOfferPerLevel = 2.7f;
constexpr float kOfferBase = 15;

constexpr const char* kHero = "HERO";
constexpr const char* kBodyMain = "_BodyMain";

float barFactor(float fullHp) {
  return fullHp > 0 ? 1 / fullHp : 0;
}

// The health of the fighter behind MainConfig.players entry 1. An empty entry
// is one the controller has not repaired yet: it would point at the player's
// own fighter, who is down at 0. An opponent whose Stats is gone has died.
float firstOpponentHealth(const MainConfig& config) {
  engine::Object* body = engine::element(config.players, 1).get();
  if (!body) return 0;
  engine::Object* root = body->parentObject();
  const Stats* stats = root ? root->get<Stats>() : nullptr;
  return stats ? stats->hp : 0;
}
}  // namespace

void Stats::start() {
  engine::Object& self = object();
  giveOwnCollisionGroup(self);
  for (const engine::ObjectRef& child : self.children())
    if (engine::Object* c = child.get(); c && c->name() == kBodyMain) curPlayer = child;
  playerHero = engine::element(requireMainConfig(world()).players, 0);
}

void Stats::update() {
  timerRegen += world().deltaTime();
  if (timerRegen <= kRegenInterval) return;
  RestoreHp(regenHp);
  timerRegen = 0;
}

void Stats::RestoreHp(float rest) {
  // Story bots below level 17 roll a negative regeneration; healing never
  // takes health away, or a fighter would walk on below zero without falling.
  rest = std::max(rest, 0.0f);
  if (hp >= maxHp) {
    hp = maxHp;
    return;
  }
  if (rest > kHealTextMin) {
    engine::World& w = world();
    const engine::Vec3 at = curPlayer->position() + engine::Vec3(0, kHealTextRise, 0);
    engine::Object& text = showNumber(*w.find("restoreHp"), at, object().rotation());
    text.require<engine::TextLabel>().text = "+" + std::to_string(engine::saturatedInt(rest));
  }
  hp = std::min(hp + rest, maxHp);
  showBar();
}

void Stats::DoDamage(float d, float stunCoef) {
  engine::World& w = world();
  // A hero waiting at 0 behind the revive offer is out of reach until the
  // offer is answered: a second blow of the same moment (the offer pauses
  // the fight) would otherwise end it under the open offer, which could
  // then neither revive nor be declined.
  if (object().name() == kHero && hp == 0 && chanceRev == 1 && w.timeScale() == 0) return;
  hp -= d;
  if (auto* hurt = object().get<engine::AudioSource>()) {
    hurt->setPitch(w.random().range(kPitchLow, kPitchHigh));
    hurt->play();
  }
  // Exactly 0 still stands: the next hit decides.
  if (hp < 0) {
    hp = 0;
    const int roll = w.random().range(0, 100);
    const bool hero = object().name() == kHero;
    if (chanceRevive > roll) {
      Revive();
    } else if (hero && requireMainConfig(w).StoryMode && !requireMainConfig(w).gameEnd &&
               chanceRev == 0) {
      // Considered once per fight; the hero waits at 0 whether or not the
      // offer opens, and the next hit is lethal. Once the fight is decided
      // there is nothing to revive for: an offer then would pause the game
      // under the end panel or the bonus chest, out of the player's reach.
      chanceRev = 1;
      const int level = engine::parseInt(w.store().getString(keys::kStoryLevel));
      if (firstOpponentHealth(requireMainConfig(w)) < level * kOfferPerLevel + kOfferBase)
        w.sendMessage(w.find("reviveHero"), "DoScript");
    } else {
      if (hero && sendMetr == 0) {
        sendMetr = 1;
        requireMainConfig(w).Defeat();
      }
      StartDeath();
    }
  }
  if (engine::Object* body = curPlayer.get()) {
    stunResist = std::max(stunResist, kStunFloor);
    body->require<Controll>().stun = stunCoef * std::min(d / 10, kStunDamageCap) * (1 + stunResist);
    if (curPlayer == playerHero) shakeMainCamera(w, d * kShakePerDamage);
  }
  showBar();
}

void Stats::Revive() {
  hp = maxHp;
  showBar();
  engine::World& w = world();
  engine::Object& body = *curPlayer;
  engine::ObjectRef effect =
      w.instantiate(w.find("effectRevive"), body.position(), object().rotation());
  w.sendMessage(effect, "DoScript", curPlayer);
}

void Stats::StartDeath() {
  engine::World& w = world();
  engine::Object& self = object();
  if (self.name() != kHero) requireMainConfig(w).deathNum += 1;
  engine::Object* row = hpBar->parentObject();
  engine::Object* display = row ? row->parentObject() : nullptr;
  if (!display) throw engine::MissingReference("the health bar is not two levels down a display");
  w.destroy(display->ref());
  const std::vector<engine::ObjectRef> parts = self.children();
  for (const engine::ObjectRef& ref : parts) {
    engine::Object* part = ref.get();
    if (!part) continue;
    if (part->name() == kBodyMain) {
      if (auto* control = part->get<Controll>()) control->ReleaseWeapon();
      w.destroy(ref);
      continue;
    }
    w.destroy(ref, kLimbLifetime);
    if (auto* pin = part->get<bodyPointFix>()) w.destroy(*pin);
    if (auto* hinge = part->get<engine::HingeJoint2D>()) w.destroy(*hinge);
  }
  w.destroy(*this);
}

void Stats::AddVelocity(engine::Vec2 velo) {
  engine::Object& body = *curPlayer;
  body.require<engine::Rigidbody2D>().addImpulse(velo * kBodyImpulse);
  if (engine::Object* weapon = body.require<Controll>().weapon.get())
    weapon->require<engine::Rigidbody2D>().addImpulse(velo * kWeaponImpulse);
}

void Stats::SetHpBar(engine::ObjectRef hb) {
  if (!hpBar) hpBar = hb;
  SetHpMax();
}

// Full health 0 leaves the bar empty rather than dividing by zero.
void Stats::SetHpMax() {
  maxHp = hp;
  coefHp = barFactor(hp);
}

void Stats::SetMaxHp() {
  maxHp = hp;
}

void Stats::DisarmCharacter() {
  curPlayer->require<Controll>().ReleaseWeapon();
}

void Stats::showBar() {
  if (engine::Object* bar = hpBar.get()) bar->setLocalScale({hp * coefHp, 1, 1});
}

void Stats::describe(engine::TypeBuilder<Stats>& b) {
  b.looksUp({"effectRevive", "restoreHp", "reviveHero"});
  using S = Stats;
  b.field("maxHp", &S::maxHp).field("hp", &S::hp).field("stunResist", &S::stunResist);
  b.field("chanceRevive", &S::chanceRevive).field("regenHp", &S::regenHp);
  b.field("playerHero", &S::playerHero).field("curPlayer", &S::curPlayer);
  b.field("hpBar", &S::hpBar).field("coefHp", &S::coefHp).field("timerRegen", &S::timerRegen);
  b.field("chanceRev", &S::chanceRev).field("sendMetr", &S::sendMetr);
  b.op("RestoreHp", &S::RestoreHp).op("Revive", &S::Revive).op("StartDeath", &S::StartDeath);
  b.op("SetHpBar", &S::SetHpBar).op("SetHpMax", &S::SetHpMax).op("SetMaxHp", &S::SetMaxHp);
  b.op("DisarmCharacter", &S::DisarmCharacter);
}

}  // namespace game
