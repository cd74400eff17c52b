/*
 * Steps a stored day counter once per new calendar day, colours the day plates to match and pays
 * the day's reward when its button is touched. start writes the new day to the store before
 * anything is claimed, so claim relies on the day field alone. On a day that is already marked,
 * the object destroys itself in start.
 */
#include "game/chests/weekly_reward.h"

#include <string>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/chests/chest_anim_open.h"
#include "game/profile/calendar_days.h"
#include "game/profile/keys.h"
#include "game/rewards/get_resources.h"

namespace game {

namespace {
constexpr int kLastDay = 11;
constexpr int kYellowPlatesUpTo = 9;  // the plates past it keep their scene colour
constexpr engine::Color kPast{1, 1, 0, 1};
constexpr engine::Color kToday{0, 1, 0, 1};

engine::SpriteRenderer& plate(engine::World& w, int n) {
  return w.find("d" + std::to_string(n))->require<engine::SpriteRenderer>();
}
}  // namespace

void weeklyReward::start() {
  engine::World& w = world();
  engine::Store& store = w.store();
  day = store.getInt(keys::kDayNum2);
  const engine::LocalTime today = w.clock().now();
  if (!isNewDay(store, keys::kWeekDay4, today)) {
    w.destroy(object().ref());
    return;
  }
  object().setPosition({0, 0, 0});
  markDay(store, keys::kWeekDay4, today);
  // A stored 0 becomes day 1, 10 becomes 11, and 11 or more wraps to 1.
  day = day >= kLastDay ? 1 : day + 1;
  store.setInt(keys::kDayNum2, day);
  // On day 4 this paints d1 to d3; on day 11 it stops at d9.
  for (int n = 1; n <= kYellowPlatesUpTo && n < day; ++n) plate(w, n).color = kPast;
  engine::SpriteRenderer& current = plate(w, day);
  current.color = kToday;
  w.find("daySelecter")->setPosition(current.object().position());
}

void weeklyReward::update() {
  engine::Object* hit = engine::touchedObject(world());
  if (hit && hit->compareTag("Button") && hit->name() == "b_getRewards") claim();
}

void weeklyReward::claim() {
  engine::World& w = world();
  if (day == 5 || day == 10) {
    // Day 5 sets chest type -105 and day 10 sets -110.
    chestAtCamera(w, ChestOpen).chestType = -100 - day;
  } else {
    engine::ObjectRef bundle = w.instantiate(dailyReward, object().position(), object().rotation());
    bundle->require<GetResources>().DailyReward();
  }
  // The window goes with the claim, so a second touch cannot pay the same day again.
  w.destroy(object().ref());
}

void weeklyReward::describe(engine::TypeBuilder<weeklyReward>& b) {
  using W = weeklyReward;
  b.field("dailyReward", &W::dailyReward)
      .field("ChestOpen", &W::ChestOpen)
      .field("day", &W::day)
      .looksUp({"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11", "daySelecter"});
}

}  // namespace game
