/*
 * Turns physics contacts into damage and keeps the weapon's holder, tether and effects up to date.
 * A contact goes from onCollisionEnter to strike, which works out the amount, and on to DoDamage,
 * which applies it to the victim, heals the striker and shakes the camera. player is the present
 * holder and drives the tether; lastPlayer gets the credit for hits and outlasts a release for a
 * while. The timers fall in update, and some of their negative values double as state marks.
 */
#include "game/fight/weapon_main.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/collision.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/camera_shake.h"
#include "game/fight/fire_damage.h"
#include "game/fight/main_config.h"
#include "game/fight/number_pool.h"
#include "game/fight/stats.h"

namespace game {
namespace {
// A critDamage of 0.5 in the data becomes 2, so a critical hit then doubles the damage.
constexpr float kCritBonus = 1.5f;  // added to the designer's critDamage once
constexpr float kCooldown = 0.5f;
constexpr float kHolderMemory = 2;  // seconds a dropped weapon still counts its holder
constexpr float kHitEffectFlash = 0.1f;
constexpr float kHitEffectAfterHit = 0.5f;
// Must lie below the -10 bound tested in update: the timer keeps falling from here, so the effect
// is stopped once and not again until a contact makes the timer positive. kOwnBodyMark relies on
// the same bound.
constexpr float kHitEffectOff = -11;
constexpr float kOwnBodyMark = -15;
constexpr float kAurasDone = -500;
constexpr float kBurnLife = 10;
constexpr float kShakePerDamage = 0.05f;
// m/s a fighter's body must move for a hit to land in its back: one standing
// still or turning on the spot shows no back.
constexpr float kBackSpeed = 1;
constexpr engine::Vec3 kHeadOffset{0, -1, 0};  // the striking end, in the weapon's space
constexpr engine::Color kCritColor{1, 0, 0, 1};
// The weapon's sound sources: the impact, then (when there is one) the clash
// of weapon on weapon; a weapon with one source uses it for both.
constexpr size_t kHitSound = 0;
constexpr size_t kClashSound = 1;

// dd shown as a whole number, cut toward zero (37.9 shows 37).
std::string truncatedText(float dd) {
  return std::to_string(engine::saturatedInt(dd));
}

// A copy of the scene object that serves as a template, hung on parent at local.
void attachCopy(engine::World& w, std::string_view name, engine::Object& parent,
                engine::Vec3 local) {
  engine::Object& source = *w.find(name);
  engine::ObjectRef copy =
      w.instantiate(source.ref(), parent.position(), parent.rotation(), parent.ref());
  copy->setLocalPosition(local);
}
}  // namespace

void WeaponMain::start() {
  // The auras are chosen about one second from now, from the stats as they stand then; a stat
  // raised later adds no aura.
  timerEffectApply = 1;
  critDamage += kCritBonus;
  // The sprite whose art the Smoke child takes: the weapon's own, unless a child named weap2 comes
  // before Smoke in the child order.
  engine::Object* spriteSource = &object();
  for (engine::ObjectRef ref : object().children()) {
    engine::Object* child = ref.get();
    if (!child) continue;
    const std::string& n = child->name();
    if (n == "freeWeapon")
      freeWeapon = ref;
    else if (n == "effectHitWeapon")
      hitEffect = ref;
    else if (n == "weap2")
      spriteSource = child;
    else if (n == "Smoke")
      child->require<engine::ParticleEffect>().texture =
          spriteSource->require<engine::SpriteRenderer>().art;
  }
  // Has to follow the loop, which is where hitEffect is found.
  StopEffect();
  dmgText = world().find("dmgText");
  playerHero = engine::element(requireMainConfig(world()).players, 0);
}

void WeaponMain::update() {
  float dt = world().deltaTime();
  timerHitEffect -= dt;
  timerDamage -= dt;
  timerEffectApply -= dt;
  // The lower bound makes this run once: kAurasDone is below -100, and the timer only falls from
  // there.
  if (timerEffectApply < 0 && timerEffectApply > -100) {
    timerEffectApply = kAurasDone;
    applyAuras();
  }
  if (timerHitEffect < 0 && timerHitEffect > -10) {
    StopEffect();
    timerHitEffect = kHitEffectOff;
  }
  drawTether();
  expireHolder();
}

void WeaponMain::applyAuras() {
  if (fireDamage > 0) attachCopy(world(), "fireWeapon", object(), kHeadOffset);
  if (stunCoeficient > 1.5f) attachCopy(world(), "electicWeapon", object(), kHeadOffset);
  if (chanceDisarm > 15) attachCopy(world(), "sunWeapon", object(), kHeadOffset);
}

void WeaponMain::drawTether() {
  auto& line = object().require<engine::LineRenderer>();
  engine::Object* holder = player.get();
  if (!holder) {
    line.setEnabled(false);
    return;
  }
  // Hidden while the weapon is held. expireHolder shows it again, but only when the last holder
  // has been forgotten, not at the moment of release.
  if (engine::Object* marker = freeWeapon.get()) marker->setActive(false);
  line.setEnabled(true);
  line.setPoint(0, object().position());
  line.setPoint(1, holder->position());
}

void WeaponMain::expireHolder() {
  // Refilled while the weapon is held, so the countdown starts from the full two seconds at
  // release. Until it runs out, a thrown or dropped weapon still hurts on behalf of its last
  // holder.
  if (player || !lastPlayer) {
    timerLastPlayer = kHolderMemory;
    return;
  }
  timerLastPlayer -= world().deltaTime();
  if (timerLastPlayer >= 0) return;
  lastPlayer = {};
  if (engine::Object* marker = freeWeapon.get()) marker->setActive(true);
}

void WeaponMain::onCollisionEnter(const engine::Collision& collision) {
  StartEffect();
  // Set before strike, which may replace it with the longer time after a hit or with the own-body
  // mark.
  timerHitEffect = kHitEffectFlash;
  // The effect above plays on every contact, but sound and damage wait for the cooldown to fall
  // below 0.
  if (timerDamage >= 0) return;
  engine::Vec2 v = velocity();
  object().forEach<engine::AudioSource>([](engine::AudioSource& source) { source.setVolume(1); });
  engine::Object* other = collision.other.get();
  const std::string& tag = collision.otherTag;
  if (other && (tag == "Hero" || tag == "ForHit")) {
    strike(*other, v);
  } else if (tag == "Weapon") {
    playSound(kClashSound);
  }
  // Whatever was touched starts the cooldown, so a contact with the scenery or the holder's own
  // body also holds back hits for half a second.
  timerDamage = kCooldown;
}

void WeaponMain::strike(engine::Object& part, engine::Vec2 v) {
  engine::Object* striker = lastPlayer.get();
  if (!striker) return;
  // Holder and struck part are both body parts under a fighter root, so a shared parent means the
  // weapon touched its own fighter.
  if (part.parent() == striker->parent()) {
    timerHitEffect = kOwnBodyMark;
    StopEffect();
    return;
  }
  playSound(kHitSound);
  engine::World& w = world();
  engine::Object& numberSource = *dmgText;
  engine::Object& number = showNumber(numberSource, object().position(), numberSource.rotation());
  auto& label = number.require<engine::TextLabel>();
  // At speed 20 with damage 10 this gives 20 / 10 * 10 * 0.7 = 14. A critical hit with critDamage
  // 1.5 makes it 21, and a backDamage of 50 then makes it 31.5.
  float dd = v.length() / 10 * damage * 0.7f;
  // A chance of 0 never passes, because the roll is not below 0.
  if (chanceCrit > static_cast<float>(w.random().range(0, 100))) {
    label.color = kCritColor;
    label.text = "!";
    number.setLocalScale(number.localScale() * 1.2f);
    dd *= critDamage;
  }
  engine::Object* victim = part.parentObject();
  if (victim && backDamage > 0 && inTheBack(*victim)) dd *= 1 + backDamage / 100;
  if (victim) {
    DoDamage(dd, victim->ref());
    // The type name is qualified because the member fireDamage hides it inside this class. A
    // fighter who already carries the component is not lit again, so burns do not stack.
    if (fireDamage > 0 && !victim->get<game::fireDamage>()) ignite(part, *victim);
  }
  // Appended so that a critical hit keeps its mark: 31.5 shows as "!31".
  label.text += truncatedText(dd);
  timerHitEffect = kHitEffectAfterHit;
}

// A fighter's front is where it is going: the weapon lands in its back when
// the fighter's body moves away from the weapon's head.
bool WeaponMain::inTheBack(const engine::Object& victim) const {
  const engine::Object* body = victim.child("_BodyMain");
  const auto* rigid = body ? body->get<engine::Rigidbody2D>() : nullptr;
  if (!rigid) return false;
  const engine::Vec2 going = rigid->velocity();
  if (going.length() < kBackSpeed) return false;
  const engine::Vec2 toWeapon = object().position().xy() - body->position().xy();
  // A body going (3, 0) with the weapon at (-1, 0) from it gives -3, a hit in the back; with the
  // weapon at (1, 0) it gives 3, a hit in the front. Exactly sideways gives 0 and does not count.
  return going.x * toWeapon.x + going.y * toWeapon.y < 0;
}

void WeaponMain::ignite(engine::Object& part, engine::Object& victim) {
  // The burn goes on the fighter root, while the flame hangs on the struck part and has its own
  // lifetime.
  victim.add<game::fireDamage>().dmg = fireDamage;
  engine::World& w = world();
  engine::Object& source = *w.find("flameEffect");
  engine::ObjectRef flame =
      w.instantiate(source.ref(), part.position(), source.rotation(), part.ref());
  flame->setLocalPosition({0, 0, 0});
  w.destroy(flame, kBurnLife);
}

// lastPlayer must be set when pp has Stats, because it is dereferenced below; strike checks this
// before calling.
void WeaponMain::DoDamage(float dd, engine::ObjectRef pp) {
  engine::Object* victim = pp.get();
  Stats* stats = victim ? victim->get<Stats>() : nullptr;
  if (!stats) return;
  engine::World& w = world();
  stats->DoDamage(dd, stunCoeficient);
  stats->AddVelocity(velocity());
  if (chanceDisarm > static_cast<float>(w.random().range(0, 100))) stats->DisarmCharacter();
  engine::Object* strikerRoot = lastPlayer->parentObject();
  if (!strikerRoot) throw engine::MissingReference("the weapon's last holder has no fighter root");
  // A striker that fell earlier in this frame has lost its Stats while its
  // body waits for the frame's end: its weapon still hurts, and heals nobody.
  if (Stats* striker = strikerRoot->get<Stats>()) striker->RestoreHp(dd * lifeSteal / 100);
  // Only hits by the first configured player shake the camera; a hit of 20 shakes with strength 1.
  if (lastPlayer == playerHero) shakeMainCamera(w, dd * kShakePerDamage);
}

// Sets both references. To let go of the weapon, clear player alone: an empty pl here would drop
// the last holder too, and expireHolder would then have nothing to count down and would not show
// the marker.
void WeaponMain::SetPlayer(engine::ObjectRef pl) {
  player = pl;
  lastPlayer = pl;
}

void WeaponMain::StartEffect() {
  engine::Object* effect = hitEffect.get();
  if (!effect) return;
  // Switched off and on again so that the effect restarts even when a contact comes while it is
  // still showing.
  effect->setActive(false);
  effect->setParent(object().ref(), false);
  effect->setLocalPosition(kHeadOffset);
  effect->setActive(true);
  // Shown again, the trail starts over.
  effect->forEach<engine::ParticleEffect>([](engine::ParticleEffect& trail) { trail.Play(); });
}

void WeaponMain::StopEffect() {
  // Detached, not switched off: the effect stops following the weapon, and StartEffect hangs it
  // back on.
  if (engine::Object* effect = hitEffect.get()) effect->setParent({}, true);
}

void WeaponMain::playSound(size_t which) {
  engine::AudioSource* sound = nullptr;  // the source of that number, else the first
  size_t n = 0;
  object().forEach<engine::AudioSource>([&](engine::AudioSource& source) {
    if (n == 0 || n == which) sound = &source;
    ++n;
  });
  if (!sound) throw engine::MissingReference("the weapon has no impact sound");
  sound->setPitch(world().random().range(0.79f, 1.15f));
  sound->play();
}

engine::Vec2 WeaponMain::velocity() const {
  return object().require<engine::Rigidbody2D>().velocity();
}

void WeaponMain::describe(engine::TypeBuilder<WeaponMain>& b) {
  // The scene objects that start, applyAuras and ignite look up by name; keep this list in step
  // with those lookups.
  b.looksUp({"dmgText", "flameEffect", "fireWeapon", "electicWeapon", "sunWeapon"});
  using W = WeaponMain;
  b.field("weaponName", &W::weaponName).field("damage", &W::damage);
  b.field("chanceDisarm", &W::chanceDisarm).field("chanceCrit", &W::chanceCrit);
  b.field("critDamage", &W::critDamage).field("stunCoeficient", &W::stunCoeficient);
  b.field("lifeSteal", &W::lifeSteal).field("backDamage", &W::backDamage);
  b.field("fireDamage", &W::fireDamage).field("player", &W::player);
  b.field("lastPlayer", &W::lastPlayer).field("hitEffect", &W::hitEffect);
  b.field("playerHero", &W::playerHero).field("freeWeapon", &W::freeWeapon);
  b.field("dmgText", &W::dmgText).field("timerDamage", &W::timerDamage);
  b.field("timerLastPlayer", &W::timerLastPlayer).field("timerHitEffect", &W::timerHitEffect);
  b.field("timerEffectApply", &W::timerEffectApply);
  b.op("SetPlayer", &W::SetPlayer).op("StartEffect", &W::StartEffect);
  b.op("StopEffect", &W::StopEffect);
}

}  // namespace game
