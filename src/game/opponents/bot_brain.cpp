#include "game/opponents/bot_brain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/skin_collector.h"
#include "game/opponents/bot_move_pivot.h"
#include "game/opponents/direction_clamp.h"
#include "game/profile/keys.h"

namespace game {
namespace {
// One row of the difficulty table: the decision draw's bounds (upper
// excluded) and the upper bounds of the decisions' durations in seconds.
struct DifficultyRow {
  int rndActionMin;
  int rndActionMax;
  float atkActionDelay;
  float moveActionDelay;
};
constexpr std::array<DifficultyRow, 11> kDifficulty{{
    {-3, 5, 3.0f, 2.5f},
    {-3, 5, 2.0f, 2.5f},
    {-2, 5, 2.0f, 2.0f},
    {-1, 4, 1.0f, 2.0f},
    {-1, 3, 1.0f, 2.0f},
    {-1, 3, 1.5f, 1.8f},
    {-1, 2, 2.5f, 1.5f},
    {0, 2, 3.0f, 1.5f},
    {0, 2, 4.0f, 1.5f},
    {0, 2, 5.0f, 1.7f},
    {0, 1, 1.0f, 1.5f},
}};

// Decisions.
constexpr int kFetch = -100;  // unarmed: head for a free weapon
constexpr int kAttack = 0;
constexpr int kWander = 1;
constexpr int kAfterThrow = -1;

constexpr float kDistanceRate = 3;     // the distance countdown runs 3× game time
constexpr float kWeaponPatience = 10;  // s before an unarmed bot picks another weapon
constexpr float kStuckCheck = 0.7f;    // s between two stuck checks
constexpr float kStuckDistance = 1;    // closer than this to oldPos counts as stuck
constexpr float kLightMass = 0.5f;     // kg: pauses, fetching, after a throw
constexpr float kHeavyMass = 1;        // kg: attacks, wandering, retargeting
constexpr int kDropDraws = 11;         // the throw draw is 0..10; 0 throws
constexpr int kNoThrow = 10;
constexpr float kThrowReach = 27;
constexpr float kSwingReach = 15.1f;
constexpr float kThrowFrom = 22;  // a throw needs the target farther than this
constexpr float kThrowMinSpeed = 1;
constexpr float kThrowSpeed = 20;
constexpr float kFarthest = 999.01f;  // farther fighters are never targeted
constexpr float kWanderMin = 0.2f;    // s
constexpr float kWanderStepMin = 0.1f;
}  // namespace

void BOT::awake() {
  pivotTemplate_ = movePivot;
}

void BOT::start() {
  engine::World& w = world();
  mainConfig_ = w.find("_MainConfig");
  mainConfig_->require<MainConfig>();
  engine::Object& self = object();
  Controll& control = self.require<Controll>();
  control.bot = true;
  const float rotation = movePivot->rotation();
  movePivot = w.instantiate(movePivot, self.position(), rotation);
  pivot().SetParent(self.ref());
  // A body without a rigid body ends the start-up here.
  rb2D();
  SetBotDifficult(Difficult);
  FindTarget();
  if (skinNum >= 1) control.SetSkin(skinNum);
  lookApartFromPlayer(control);
}

// The player's fighter must stand out: a bot drawn in the skin the player
// wears is dressed in the next one's look (its health stays its own skin's).
void BOT::lookApartFromPlayer(Controll& control) const {
  engine::World& w = world();
  const engine::Object* collector = w.tryFind("_SkinCollector").get();
  const auto* skins = collector ? collector->get<SkinCollector>() : nullptr;
  const int count = skins ? static_cast<int>(skins->head.size()) : 0;
  const int players = w.store().getInt(keys::kCurSkin);
  if (count > 1 && control.skin == players) control.ShowSkinLook((players + 1) % count);
}

void BOT::update() {
  engine::World& w = world();
  const float dt = w.deltaTime();
  timerDist -= kDistanceRate * dt;
  timerAction -= dt;
  timerWeapon -= dt;
  engine::Object& self = object();
  if (timerDist < 0) {
    timerDist = 1;
    if (engine::Object* target = targetPlayer.get())
      distance = engine::distance(target->position(), self.position());
  }
  if (timerAction < 0 && !decide(self.require<Controll>())) return;
  wayPos = clampDirection(wayPos);
  if (action == kWander || action == kFetch)
    moveAlongWay();
  else if (action == kAttack)
    attack();
}

bool BOT::decide(const Controll& control) {
  engine::Random& random = world().random();
  engine::Object& self = object();
  action = random.range(rndActionMin, rndActionMax);
  if (control.weapon.get()) {
    targetWeapon = {};
  } else {
    action = kFetch;
    if (!targetWeapon.get() || timerWeapon < 0) {
      if (!findFreeWeapon()) return false;
      timerWeapon = kWeaponPatience;
    }
  }
  oldPosTimer = kStuckCheck;
  oldPos = self.position();
  if (action < 0) {
    timerAction = random.range(moveActionDelay / 3, moveActionDelay);
    rb2D().setMass(kLightMass);
  } else {
    rb2D().setMass(kHeavyMass);
  }
  if (action == kAttack) {
    timerAction = random.range(0.5f * atkActionDelay, atkActionDelay);
    const int drop = random.range(0, kDropDraws);
    rndDropHit = CanDropWeapon ? drop : kNoThrow;
  }
  if (action >= kWander) wander();
  return true;
}

void BOT::wander() {
  engine::Random& random = world().random();
  FindTarget();
  timerAction = random.range(kWanderMin, 0.5f * moveActionDelay);
  const float x = random.range(-1.0f, 1.0f);
  const float y = random.range(-1.0f, 1.0f);
  const float k = random.range(kWanderStepMin, 1.0f);
  wayPos = {k * x, k * y};
}

void BOT::sidestep(engine::Vec2 chase) {
  engine::Random& random = world().random();
  action = kWander;
  FindTarget();
  timerAction = random.range(kWanderMin, 0.5f * moveActionDelay);
  const float side = random.range(0, 2) == 0 ? -1.0f : 1.0f;
  const engine::Vec2 across{-chase.y * side, chase.x * side};
  const float longer = std::max(std::abs(across.x), std::abs(across.y));
  wayPos = longer > 0 ? across / longer : engine::Vec2{0, 1};
}

// A chase runs straight at the target, so a platform's end or a wall in the
// way holds the body against it; at difficulty 10 every decision is another
// chase, and the bot would press there for the rest of the fight.
// Its own clock, not the decisions': a difficulty-10 attack lasts 0.5 to 1 s
// and would often end before a check.
bool BOT::chaseStalled() {
  // Before the match starts and while stunned the body does not steer at all.
  const Controll& control = object().require<Controll>();
  if (!control.startFight || control.stun >= 0) {
    chaseFrom_ = object().position();
    return false;
  }
  chaseCheck_ -= world().deltaTime();
  if (chaseCheck_ >= 0) return false;
  chaseCheck_ = kStuckCheck;
  const bool stalled = engine::distance(object().position(), chaseFrom_) < kStuckDistance;
  chaseFrom_ = object().position();
  return stalled;
}

// Wandering and fetching: a bot still near where it decided is taken to be
// stuck and turns round, every check until it gets away.
void BOT::moveAlongWay() {
  oldPosTimer -= world().deltaTime();
  if (oldPosTimer < 0) {
    if (engine::distance(object().position(), oldPos) < kStuckDistance) wayPos = -wayPos;
    oldPosTimer = kStuckCheck;
  }
  MoveCharacter(wayPos);
}

void BOT::attack() {
  // With its target fallen the pivot stops turning and the attack would fly
  // the body at a fixed point, into the nearest wall, until the next wander:
  // it turns to the nearest other fighter at once.
  if (!targetPlayer.get()) FindTarget();
  const float reach = rndDropHit == 0 ? kThrowReach : kSwingReach;
  if (distance < reach) {
    if (!weaponToTarget()) return;
  } else {
    pivot().timer = kPivotHoldFacing;
    // Held up out of reach: a short step across the chase takes the body
    // round the obstacle, and the next decision chases again from there.
    if (chaseStalled()) {
      sidestep(wayPos);
      moveAlongWay();
      return;
    }
  }
  wayPos = (pivotMove->position() - object().position()).xy();
  MoveCharacter(wayPos);
}

void BOT::SetBotDifficult(int dif) {
  Difficult = dif;
  if (dif < 0 || dif >= static_cast<int>(kDifficulty.size())) return;
  const DifficultyRow& row = kDifficulty[static_cast<size_t>(dif)];
  rndActionMin = row.rndActionMin;
  rndActionMax = row.rndActionMax;
  atkActionDelay = row.atkActionDelay;
  moveActionDelay = row.moveActionDelay;
}

void BOT::FindTarget() {
  engine::Object& self = object();
  float best = kFarthest;
  for (const engine::ObjectRef& entry : players()) {
    engine::Object* other = entry.get();
    if (!other || other == &self) continue;
    const float d = engine::distance(other->position(), self.position());
    if (d < best) {
      targetPlayer = entry;
      pivot().target = entry;
      best = d;
    }
  }
}

bool BOT::findFreeWeapon() {
  engine::Object& self = object();
  const Controll& control = self.require<Controll>();
  if (control.weapon.get()) return true;
  engine::World& w = world();
  // Counted and then walked to the drawn one: no list is made on a fight's frames.
  int count = 0;
  w.forEachWithTag("WeaponFree", [&](engine::Object&) { ++count; });
  if (count == 0) return false;
  const int drawn = w.random().range(0, count);
  int i = 0;
  w.forEachWithTag("WeaponFree", [&](engine::Object& o) {
    if (i++ == drawn) targetWeapon = o.ref();
  });
  wayPos = (targetWeapon->position() - self.position()).xy();
  return true;
}

void BOT::MoveCharacter(engine::Vec2 move) {
  object().require<Controll>().MovePlayer(move);
}

bool BOT::weaponToTarget() {
  engine::Object& self = object();
  Controll& control = self.require<Controll>();
  engine::Object* weapon = control.weapon.get();
  if (!weapon) return false;
  auto& weaponBody = weapon->require<engine::Rigidbody2D>();
  if (!(weaponBody.velocity().length() > kThrowMinSpeed && distance > kThrowFrom)) return true;
  const engine::Vec2 d = clampDirection((targetPlayer->position() - self.position()).xy());
  action = kAfterThrow;
  timerAction = 0;
  rb2D().setMass(kLightMass);
  weaponBody.setVelocity(d * kThrowSpeed);
  control.ReleaseWeapon();
  return true;
}

bool BOT::steering() const {
  return action == kAttack || action == kWander || action == kFetch;
}

const std::vector<engine::ObjectRef>& BOT::players() const {
  return mainConfig_->require<MainConfig>().players;
}

engine::Rigidbody2D& BOT::rb2D() const {
  return object().require<engine::Rigidbody2D>();
}

BotMovePivot& BOT::pivot() const {
  return movePivot->require<BotMovePivot>();
}

void BOT::describe(engine::TypeBuilder<BOT>& b) {
  b.looksUp({"_MainConfig"});
  b.field("Difficult", &BOT::Difficult).field("movePivot", &BOT::movePivot);
  b.field("CanDropWeapon", &BOT::CanDropWeapon).field("targetPlayer", &BOT::targetPlayer);
  b.field("pivotMove", &BOT::pivotMove).field("skinNum", &BOT::skinNum);
  b.field("distance", &BOT::distance).field("wayPos", &BOT::wayPos);
  b.field("action", &BOT::action).field("timerDist", &BOT::timerDist);
  b.field("timerAction", &BOT::timerAction).field("timerWeapon", &BOT::timerWeapon);
  b.field("oldPos", &BOT::oldPos).field("oldPosTimer", &BOT::oldPosTimer);
  b.field("rndActionMin", &BOT::rndActionMin).field("rndActionMax", &BOT::rndActionMax);
  b.field("atkActionDelay", &BOT::atkActionDelay);
  b.field("moveActionDelay", &BOT::moveActionDelay);
  b.field("rndDropHit", &BOT::rndDropHit).field("targetWeapon", &BOT::targetWeapon);
  b.op("SetBotDifficult", &BOT::SetBotDifficult).op("FindTarget", &BOT::FindTarget);
  b.op("FindFreeWeapon", &BOT::FindFreeWeapon).op("WeaponToTarget", &BOT::WeaponToTarget);
}

}  // namespace game
