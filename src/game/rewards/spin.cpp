#include "game/rewards/spin.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"
#include "game/rewards/wheel_prizes.h"
#include "game/widgets/reward_card.h"

namespace game {

namespace {

constexpr int kHoursAheadAtMost = 24;  // a free spin is never further away than this
constexpr float kSpinSeconds = 2.5f;
constexpr float kResultSeconds = 2.5f;
constexpr float kDegreesPerSecond = 1500;
constexpr float kEffectScale = 2.5f;
constexpr float kEffectSeconds = 3;  // the stop's burst is gone by then
constexpr float kPlaneAway = 999;    // along the cost panel's own x axis
constexpr float kPlaneAwayForFree = 9999;
constexpr engine::Vec3 kPlaneDuringSpin{0, -2.2f, 0};
constexpr engine::Vec3 kBlockerCovering{0, 0, -3};
constexpr engine::Vec3 kBlockerAway{0, 999, -3};

void moveAlongOwnX(engine::Object& o, float distance) {
  o.setPosition(o.position() + engine::Vec3(o.right() * distance, 0));
}

}  // namespace

void Spin::start() {
  engine::World& w = world();
  spinCircle = w.find("spinCircle");
  engine::Store& store = w.store();
  const engine::LocalTime now = w.clock().now();
  if (store.getString(keys::kSpine).empty())
    store.setString(keys::kSpine, engine::formatStamp(now));
  auto next = engine::parseStamp(store.getString(keys::kSpine));
  // A stamp more than a day ahead was written by a clock set wrong (a year
  // before 2000 reads back a century later): the spin is due, the stamp is
  // rewritten, and the wheel is never locked for years.
  if (next && *next > engine::addHours(now, kHoursAheadAtMost)) {
    store.setString(keys::kSpine, engine::formatStamp(now));
    next = now;
  }
  // A stamp that does not read back (a damaged profile) must not lock the
  // wheel: the free spin is due, and taking it writes a good stamp. Stamps
  // keep whole seconds while the clock runs on, so their own second is later.
  if (!next || now >= *next)
    moveAlongOwnX(*w.find("spinCostPlane"), kPlaneAwayForFree);
  else
    w.destroy(w.find("redMarkerSpin"));
}

void Spin::DoSpin() {
  engine::World& w = world();
  engine::Object& plane = *w.find("spinCostPlane");
  plane.setPosition(kPlaneDuringSpin);
  moveAlongOwnX(plane, kPlaneAway);
  timer = -kSpinSeconds;
  w.find("blockBottons")->setLocalPosition(kBlockerCovering);
}

void Spin::update() {
  engine::World& w = world();
  const float dt = w.deltaTime();
  // A phase ends when its timer reaches 0, not only when it passes it: frames
  // that add up to exactly 2.5 s must not leave the prize unpaid or the
  // buttons covered for good.
  bool stopped = false, shown = false;
  if (timer < 0) {
    timer += dt;
    spinCircle->setRotation(spinCircle->rotation() + kDegreesPerSecond * dt);
    stopped = timer >= 0;
  }
  if (stopped) {
    timer = 0;
    timer2 = -kResultSeconds;
    engine::ObjectRef effect =
        w.instantiate(EffectSpin, spinCircle->position(), spinCircle->rotation());
    effect->setLocalScale(effect->localScale() * kEffectScale);
    w.destroy(effect, kEffectSeconds);
    SelectPrize();
  }
  if (timer2 < 0) {
    timer2 += dt;
    shown = timer2 >= 0;
  }
  if (shown) {
    timer2 = 0;
    moveAlongOwnX(*w.find("spinCostPlane"), -kPlaneAway);
    w.find("blockBottons")->setLocalPosition(kBlockerAway);
  }
}

void Spin::SelectPrize() {
  engine::World& w = world();
  const int prize = drawWheelPrize(w.random());
  spinCircle->setLocalRotation(static_cast<float>(drawWheelAngle(w.random(), prize)));
  const WheelPrize& p = kWheelPrizes[static_cast<size_t>(prize)];
  if (p.key.empty())
    addGoldGem(w, p.amount, 0);
  else
    w.store().addInt(p.key, p.amount);
  if (prize > 0) w.sendMessage(w.find("200.Craft"), "UpdateResourceViewSelected");
  RewardCard::show(w, "prize",
                   {{p.key.empty() ? std::string(keys::kGold) : std::string(p.key), p.amount}});
  spinCircle->require<engine::AudioSource>().play();
}

void Spin::describe(engine::TypeBuilder<Spin>& b) {
  b.field("timer", &Spin::timer)
      .field("timer2", &Spin::timer2)
      .field("EffectSpin", &Spin::EffectSpin)
      .field("spinCircle", &Spin::spinCircle)
      .op("DoSpin", &Spin::DoSpin)
      .op("SelectPrize", &Spin::SelectPrize)
      .looksUp({"spinCircle", "spinCostPlane", "redMarkerSpin", "blockBottons", "200.Craft"});
}

}  // namespace game
