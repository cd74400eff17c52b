#include "game/rewards/button_achivements.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/profile/wallet.h"
#include "game/rewards/achievement_goals.h"
#include "game/widgets/button_tints.h"

namespace game {

namespace {

// The values of a row's key.
constexpr int kOpen = 0;
constexpr int kWaiting = 1;
constexpr int kCollected = 2;

constexpr engine::Color kWaitingTint{0, 0.7f, 0, 1};  // a reached goal, darker than a shop button
constexpr engine::Vec3 kRewardAway{1.3f, 9999.15f, 0};
// The waiting-reward marker's place beside the achievements button (local).
constexpr engine::Vec3 kMarkerShown{1.7f, -0.66f, 0};

}  // namespace

void buttonAchivements::start() {
  engine::World& w = world();
  object().setName("b_achi");
  engine::Store& store = w.store();
  if (engine::Object* progress = object().child("progress"))
    progress->require<engine::TextLabel>().text = goalProgress(store, achievementGoal(pref));
  const int state = store.getInt(pref);
  if (state > kOpen) {
    w.destroy(locks);
    if (state == kCollected) {
      showCollected();
      return;
    }
    if (state == kWaiting) {
      offerReward();
      w.find("redMarkerAchi")->setLocalPosition(kMarkerShown);
    }
    return;
  }
  // A goal found reached now shows the menu's marker from the next start on.
  if (goalReached(store, achievementGoal(pref))) {
    store.setInt(pref, kWaiting);
    w.destroy(locks);
    offerReward();
  }
}

void buttonAchivements::GetAchiv() {
  engine::World& w = world();
  // Only a waiting reward pays: a row collected a moment ago pays nothing.
  if (w.store().getInt(pref) != kWaiting) return;
  const AchievementGoal& goal = achievementGoal(pref);
  addGoldGem(w, goal.gold, goal.gems);
  object().require<engine::AudioSource>().play();
  w.store().setInt(pref, kCollected);
  object().setTag("Untagged");
  showCollected();
}

void buttonAchivements::showCollected() {
  img_reward->setLocalPosition(kRewardAway);
  buttn->require<engine::SpriteRenderer>().color = kDisabledButtonTint;
}

void buttonAchivements::offerReward() {
  buttn->require<engine::SpriteRenderer>().color = kWaitingTint;
  object().setTag("Button");
}

void buttonAchivements::describe(engine::TypeBuilder<buttonAchivements>& b) {
  b.field("pref", &buttonAchivements::pref)
      .field("locks", &buttonAchivements::locks)
      .field("buttn", &buttonAchivements::buttn)
      .field("img_reward", &buttonAchivements::img_reward)
      .op("GetAchiv", &buttonAchivements::GetAchiv)
      .looksUp({"redMarkerAchi"});
}

}  // namespace game
