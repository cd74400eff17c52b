/*
 * Turns the player's input, or outside calls to MovePlayer for a bot, into body velocity, and
 * manages the fighter's stun, weapon, skin and skills. start sets up the look and stats of the
 * player only, and no steering happens until StartFight sets its flag. The order inside
 * fixedUpdate matters: stun counts down first, then release, steering or coasting change the
 * velocity, and the cap comes last so that it bounds whatever they set.
 */
#include "game/fight/controll.h"

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/fight_hooks.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_hooks.h"
#include "game/profile/keys.h"

namespace game {
namespace {
constexpr float kNoLimit = 999;
constexpr float kStunEffectAfter = 0.5f;  // s of stun left that show the stars
constexpr float kSteerMass = 1;           // kg while steering
constexpr float kCoastMass = 0.5f;        // kg once the stick is let go
constexpr float kWeaponCarry = 0.63f;     // share of the weapon's speed kept on letting go
constexpr float kSteerFactor = 10;        // velocity = axis × speed × step × this
constexpr float kHpPerLevel = 10;
constexpr float kStunPerLevel = -0.03f;
constexpr float kSpeedPerLevel = 2;
// The scene whose lesson hears of the player's drops.
constexpr const char* kTutorialScene = "2";

engine::Object& fighterRoot(const engine::Object& body) {
  engine::Object* root = body.parentObject();
  if (!root) throw engine::MissingReference("the fighter's main body has no root");
  return *root;
}

void showSkinPart(const engine::Object& group, const engine::ArtId& art) {
  for (const engine::ObjectRef& ref : group.children())
    if (engine::Object* part = ref.get())
      if (auto* sprite = part->get<engine::SpriteRenderer>()) sprite->art = art;
}

// Each component of the velocity is kept within ±limit; the other component
// shrinks in proportion, so the direction survives the cap.
engine::Vec2 capVelocity(engine::Vec2 v, float limit) {
  // The other component is scaled before this one is overwritten, since the ratio needs the old
  // value. With limit 10, (20, 30) first becomes (10, 15) and then about (6.67, 10), still 2 to 3.
  if (v.x > limit) {
    v.y *= limit / v.x;
    v.x = limit;
  }
  if (v.x < -limit) {
    v.y *= -limit / v.x;
    v.x = -limit;
  }
  if (v.y > limit) {
    v.x *= limit / v.y;
    v.y = limit;
  }
  if (v.y < -limit) {
    v.x *= -limit / v.y;
    v.y = -limit;
  }
  return v;
}

bool tellLessonOfDrop(engine::World& w) {
  if (w.sceneName() != kTutorialScene) return false;
  engine::Object* camera = mainCameraObject(w);
  auto* lesson = camera ? camera->get<FightLesson>() : nullptr;
  // True only when the lesson accepts the drop; ReleaseWeapon then marks the weapon as held again.
  return lesson && lesson->weaponDropped();
}
}  // namespace

engine::Rigidbody2D& Controll::rb2D() const {
  return object().require<engine::Rigidbody2D>();
}

void Controll::start() {
  // A limit left at 0 means no cap in practice; taken literally it would pin the fighter in place.
  if (limitVelocity == 0) limitVelocity = kNoLimit;
  engine::Object& self = object();
  engine::Object* bash = self.child("bashEffect");
  bashEffect = bash ? bash->ref() : engine::ObjectRef{};
  // Bots stop here: the stored skin, the skill levels and the release button belong to the player.
  if (bot) return;
  engine::World& w = world();
  ButtonReleaseWeap = w.tryFind("ButtonReleaseWeap");
  if (engine::Object* button = ButtonReleaseWeap.get()) button->setActive(false);
  SetSkin(w.store().getInt(keys::kCurSkin));
  SetCharStats();
}

void Controll::SetSkin(int skn) {
  engine::World& w = world();
  auto& skins = w.find("_SkinCollector")->require<SkinCollector>();
  engine::Object& self = object();
  engine::Object& root = fighterRoot(self);
  auto& stats = root.require<Stats>();
  // The bonus is added to the current health, so setting a skin twice pays it twice. ShowSkinLook
  // is the call for a change of look alone.
  stats.hp += static_cast<float>(engine::element(skins.hpBonus, skn));
  stats.SetHpMax();
  ShowSkinLook(skn);
}

void Controll::ShowSkinLook(int skn) {
  engine::World& w = world();
  auto& skins = w.find("_SkinCollector")->require<SkinCollector>();
  engine::Object& self = object();
  engine::Object& root = fighterRoot(self);
  self.require<engine::SpriteRenderer>().art = engine::element(skins.body, skn);
  skin = skn;
  // Limb groups are matched by name among the root's direct children; children with other names
  // keep their art.
  for (const engine::ObjectRef& ref : root.children()) {
    engine::Object* group = ref.get();
    if (!group) continue;
    if (group->name() == "FOOT")
      showSkinPart(*group, engine::element(skins.leg, skn));
    else if (group->name() == "HAND")
      showSkinPart(*group, engine::element(skins.hand, skn));
    else if (group->name() == "HEAD")
      showSkinPart(*group, engine::element(skins.head, skn));
  }
}

void Controll::SetCharStats() {
  engine::Store& store = world().store();
  auto& stats = fighterRoot(object()).require<Stats>();
  // Three levels add 30 health. Like the stun and speed bonuses below it is added on each call,
  // whereas chanceRevive and regenHp are overwritten.
  stats.hp += kHpPerLevel * static_cast<float>(store.getInt(keys::kMaxHp));
  stats.SetHpMax();
  stats.stunResist += kStunPerLevel * static_cast<float>(store.getInt(keys::kStunLess));
  speed += kSpeedPerLevel * static_cast<float>(store.getInt(keys::kSpeed));
  stats.chanceRevive = static_cast<float>(store.getInt(keys::kChanceRevive));
  stats.regenHp = static_cast<float>(store.getInt(keys::kRegenHp));
}

void Controll::StartFight() {
  startFight = true;
}

void Controll::fixedUpdate() {
  if (!startFight) return;
  engine::World& w = world();
  // Zero still counts as stunned; the fighter is free once the countdown drops below it, which is
  // why the field starts at -1.
  if (stun >= 0) {
    stun -= w.deltaTime();
    // A stun of 0.5 s or less never lights the effect. Once lit, it stays on until the stun has
    // run out, not just down to this mark.
    if (stun > kStunEffectAfter) bashEffect->setActive(true);
  } else {
    bashEffect->setActive(false);
  }
  engine::Rigidbody2D& body = rb2D();
  if (!bot) {
    const auto* input = w.module<engine::Input>();
    if (input && input->secondaryHeld()) ReleaseWeapon();
    const engine::Vec2 axes =
        input ? engine::Vec2{input->axis("Horizontal"), input->axis("Vertical")} : engine::Vec2{};
    if (axes.x != 0 || axes.y != 0) {
      MovePlayer(axes);
      body.setMass(kSteerMass);
      // Records that the fighter was steered, so that the coasting branch below runs once, on the
      // first step without input.
      massLow = 1;
    } else if (massLow == 1) {
      if (engine::Object* held = weapon.get()) {
        auto& weaponBody = held->require<engine::Rigidbody2D>();
        // Body and weapon get the same velocity so that they drift on together: a weapon moving at
        // 10 leaves both at 6.3.
        const engine::Vec2 carried = weaponBody.velocity() * kWeaponCarry;
        weaponBody.setVelocity(carried);
        body.setVelocity(carried);
      }
      massLow = 0;
      body.setMass(kCoastMass);
    }
  }
  // Applies to bots as well, whose velocity may have been set outside this step.
  body.setVelocity(capVelocity(body.velocity(), limitVelocity));
}

// Steering sets the velocity outright, upward as well as sideways, with the
// physics step whatever phase calls it (the bot brain steers from its update).
void Controll::MovePlayer(engine::Vec2 move) {
  // A fighter does nothing before the match starts, whoever steers it.
  if (!startFight || stun >= 0) return;
  // With speed 10 a full axis gives 100 times the fixed step. Using the frame time instead would
  // make a bot's speed depend on the frame rate.
  const float scale = speed * engine::GameTime::kFixedStep * kSteerFactor;
  rb2D().setVelocity({move.x * scale, move.y * scale});
}

void Controll::SetWeapon(engine::ObjectRef gg) {
  weapon = gg;
  // A bot's start returns before the button is looked up, so there is nothing to show.
  if (bot) return;
  if (engine::Object* button = ButtonReleaseWeap.get()) button->setActive(true);
}

void Controll::ReleaseWeapon() {
  engine::Object* held = weapon.get();
  // Makes repeated calls harmless: fixedUpdate calls this on every step while the secondary button
  // is held, and only the first finds a weapon.
  if (!held) return;
  releaseWeaponFromHolder(*held);
  // The lesson's first drop: the weapon keeps counting as held, so it is
  // never picked up again and the lesson moves on.
  if (tellLessonOfDrop(world())) holdWeaponBySelf(*held);
  // Cleared even when the lesson marked the weapon as held, so the hand is empty either way.
  weapon = {};
  if (bot) return;
  if (engine::Object* button = ButtonReleaseWeap.get()) button->setActive(false);
}

void Controll::describe(engine::TypeBuilder<Controll>& b) {
  b.looksUp({"_SkinCollector"});
  using C = Controll;
  b.field("limitVelocity", &C::limitVelocity).field("speed", &C::speed);
  b.field("weapon", &C::weapon).field("stun", &C::stun).field("massLow", &C::massLow);
  b.field("bashEffect", &C::bashEffect).field("startFight", &C::startFight);
  b.field("bot", &C::bot).field("ButtonReleaseWeap", &C::ButtonReleaseWeap);
  b.op("SetSkin", &C::SetSkin).op("SetCharStats", &C::SetCharStats);
  b.op("StartFight", &C::StartFight).op("SetWeapon", &C::SetWeapon);
  b.op("ReleaseWeapon", &C::ReleaseWeapon);
}

}  // namespace game
