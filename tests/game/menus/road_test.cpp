// The loop between the menu and the fights, played by tapping buttons by
// name: the menu loads a fight, the fight's panel leads back to the menu (or
// on to the next level), and the menu shows what the fight paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/set_bot_params.h"
#include "game/opponents/set_bot_story_mode.h"
#include "game/opponents/set_bot_survival.h"
#include "game/tutorials/lesson_pilot.h"
#include "menu_fixture.h"

namespace {

using menu_testing::MenuTest;

constexpr int kSecond = 60;  // frames

constexpr double kArmedWithin = 2;    // s of game time after a fighter enters
constexpr float kParkedAbove = 1000;  // y: where waiting enemies are parked, far above every arena

// Watches the outfitted fighters of one fight as they enter (at the load, or
// shown later by a spawner): the weapon their outfit made lies at the body
// the frame it enters, and within two seconds it is in the fighter's hand; a
// fighter outfitted without weapons gets none. No weapon is ever left at the
// parking place. Faults are collected as lines.
class ArmedEntries {
 public:
  void look(engine::World& w) {
    std::vector<engine::Object*> weapons, outfitted;
    for (const engine::ObjectRef& root : w.roots()) collect(*root, weapons, outfitted);
    const double now = w.time().time;
    for (engine::Object* weapon : weapons)
      if (weapon->position().y > kParkedAbove)
        fault(w, weapon->root().name() + " lies at the parking place");
    for (engine::Object* body : outfitted) {
      if (std::ranges::any_of(entries_, [&](const Entry& e) { return e.body.get() == body; }))
        continue;
      Entry e{body->ref(), {}, now, noWeapon(*body), false};
      e.weapon = body->require<game::Controll>().weapon;
      for (engine::Object* weapon : weapons)
        if (!e.weapon && !std::ranges::count(before_, weapon->ref()) &&
            engine::distance(weapon->position(), body->position()) < kNearBody)
          e.weapon = weapon->ref();
      entries_.push_back(e);
    }
    for (Entry& e : entries_) {
      engine::Object* body = e.body.get();
      if (e.checked || !body || !body->activeInHierarchy()) continue;
      // Armed once is enough: a hit may knock the weapon away again.
      if (e.weapon && body->require<game::Controll>().weapon == e.weapon) e.armed = true;
      if (now - e.at < kArmedWithin) continue;
      e.checked = true;
      const std::string who = body->root().name();
      if (e.unarmed && e.weapon) fault(w, who + " got a weapon in an arena without weapons");
      if (!e.unarmed && !e.weapon) fault(w, who + " entered and no weapon was made beside it");
      if (!e.unarmed && e.weapon && !e.armed) fault(w, who + " never held the weapon made for it");
    }
    before_.clear();
    for (engine::Object* weapon : weapons) before_.push_back(weapon->ref());
  }
  int entered() const { return static_cast<int>(entries_.size()); }
  // A new fight: every fighter of it enters anew.
  void reset() { entries_.clear(), before_.clear(); }
  std::string faults;

 private:
  static constexpr float kNearBody = 1.5f;  // m: made at the body, a frame or two ago
  struct Entry {
    engine::ObjectRef body;
    engine::ObjectRef weapon;  // the one made for it
    double at;
    bool unarmed;
    bool checked;
    bool armed = false;
  };
  static void collect(engine::Object& o, std::vector<engine::Object*>& weapons,
                      std::vector<engine::Object*>& outfitted) {
    if (!o.activeInHierarchy()) return;
    if (o.get<game::WeaponMain>()) weapons.push_back(&o);
    if (o.get<game::SetBotStoryMode>() || o.get<game::SetBotSurvival>() ||
        o.get<game::SetBotParams>())
      outfitted.push_back(&o);
    for (const engine::ObjectRef& c : o.children())
      if (engine::Object* child = c.get()) collect(*child, weapons, outfitted);
  }
  static bool noWeapon(const engine::Object& body) {
    if (auto* s = body.get<game::SetBotStoryMode>()) return s->noweapon;
    if (auto* s = body.get<game::SetBotSurvival>()) return s->noweapon;
    return body.require<game::SetBotParams>().noweapon;
  }
  void fault(engine::World& w, const std::string& line) {
    const std::string full = "scene " + w.sceneName() + ": " + line + "\n";
    if (faults.find(full) == std::string::npos) faults += full;
  }
  std::vector<Entry> entries_;
  std::vector<engine::ObjectRef> before_;
};

class RoadTest : public MenuTest {
 protected:
  // Every opponent of the fight falls at once.
  void winTheFight() {
    for (int round = 0; round < 10 && !h.world().tryFind("victoryMainPrefab"); ++round) {
      support::knockOutBots(h.world());
      h.step(kSecond);
    }
    ASSERT_TRUE(h.world().tryFind("victoryMainPrefab"))
        << "no victory in " << h.world().sceneName();
    h.step(6 * kSecond);  // the panel's rewards, then its buttons
  }
  // A button of the end-of-fight panel (the pause menu has one of the same name).
  void pressOnPanel(std::string_view button) {
    engine::Object* b = h.find("victoryMainPrefab").descendant(button);
    ASSERT_TRUE(b) << button;
    press(*b);
  }
  // A press remembers the scene it was made in: a menu button loads its fight
  // at the end of the press's own frame, the panel's NEXT 1.6 s later.
  void press(std::string_view name) { press(h.find(name)); }
  void press(const engine::Object& o) {
    pressedIn_ = h.world().sceneName();
    MenuTest::press(o);
  }
  // Runs frames until the scene is another than the one of the last press (or,
  // with no press since the last wait, than the one shown now), so that a
  // fight loaded by the press itself is watched from its first frames. NEXT
  // past level 17 may draw the level just won again: that load is told by the
  // won fight's panel going.
  void waitForScene() {
    const std::string from = pressedIn_.empty() ? h.world().sceneName() : pressedIn_;
    pressedIn_.clear();
    const bool won = static_cast<bool>(h.world().tryFind("victoryMainPrefab"));
    auto loaded = [&] {
      return h.world().sceneName() != from || (won && !h.world().tryFind("victoryMainPrefab"));
    };
    for (int i = 0; i < 6 * kSecond && !loaded(); ++i) h.step(1);
    ASSERT_TRUE(loaded()) << "no scene came after " << from;
    h.step(2);
  }
  std::string pressedIn_;
  // The first two levels are lessons: their hints are answered first, as a
  // self-playing run answers them.
  void passTheLesson() {
    game::LessonPilot pilot;
    for (int i = 0; i < 120 * kSecond && pilot.answer(h.world(), h.input()); ++i) {
      h.step(1);
      watch.look(h.world());
    }
  }
  // Frames of the fight, watched; every few seconds the standing bots fall,
  // long after each has had its time to arm. Ends early once the fight is won.
  void fightWatched(int seconds, bool knockOut = true) {
    constexpr int kEvery = 3 * kSecond;
    for (int i = 1; i <= seconds * kSecond && !h.world().tryFind("victoryMainPrefab"); ++i) {
      h.step(1);
      watch.look(h.world());
      if (knockOut && i % kEvery == 0) support::knockOutBots(h.world());
      if (i % kSecond == 0) declineOffers();
    }
  }
  // The weapon offer pauses the fight, a won chest holds the panel back: a
  // player says no to the one and closes the other.
  void declineOffers() {
    for (const char* button : {"b_notNeedWeap", "b_destroyParent", "b_destroyParent2"})
      if (engine::ObjectRef b = h.world().tryFind(button)) h.tap(*b);
  }
  // A story fight entered by "b_play" or "b_nextLevel", won and watched.
  void winWatched() {
    watch.reset();
    watch.look(h.world());
    passTheLesson();
    fightWatched(90);
    ASSERT_TRUE(h.world().tryFind("victoryMainPrefab"))
        << "no victory in " << h.world().sceneName();
    h.step(6 * kSecond);  // the panel's rewards, then its buttons
  }
  // Leaves a fight still going through the pause menu.
  void exitThroughPause() {
    press("ButtonPause");
    engine::Object* exit = h.find("pauseMenu").descendant("b_exit");
    ASSERT_TRUE(exit);
    press(*exit);
    waitForScene();
  }
  ArmedEntries watch;
};

TEST_F(RoadTest, AStoryFightFromTheMenuBackToTheMenuWithWhatItPaid) {
  openMenu();
  press("b_play");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "Intro") << "the first level begins with the intro";
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "1");
  EXPECT_EQ(store().getInt(game::keys::kGameModes), 1);
  passTheLesson();
  h.step(5 * kSecond);  // the countdown
  winTheFight();
  const int paidGold = gold();
  EXPECT_GT(paidGold, 2000);
  EXPECT_EQ(store().getString(game::keys::kStoryLevel), "2");
  pressOnPanel("b_exit");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  EXPECT_EQ(label("t_gold"), std::to_string(paidGold));
  EXPECT_EQ(label("t_numChapter"), "2");
  EXPECT_EQ(rootX(), 0);
  // The next level straight from the panel.
  press("b_play");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "2");
  passTheLesson();  // its opponent enters at its end
  h.step(5 * kSecond);
  winTheFight();
  pressOnPanel("b_nextLevel");
  waitForScene();
  EXPECT_EQ(h.world().sceneName(), "3");
}

TEST_F(RoadTest, SurvivalFromThePlayPage) {
  existingProfile();
  openMenu();
  press("b_arrowRight");
  press("b_play");
  waitForScene();
  const std::string scene = h.world().sceneName();
  EXPECT_EQ(scene.substr(1), "Survival") << scene;
}

TEST_F(RoadTest, AnArenaFromTheMultiplayerPageAndBackOntoIt) {
  existingProfile();
  store().setString(game::keys::kStoryLevel, "11");
  openMenu();
  press("b_online");
  press("b_5players");
  press("b_playMultiplayer");
  waitForScene();
  const std::string scene = h.world().sceneName();
  ASSERT_EQ(scene.substr(1), "multiplayer5") << scene;
  EXPECT_EQ(store().getInt(game::keys::kGameModes), 2);
  h.step(5 * kSecond);
  winTheFight();
  pressOnPanel("b_exit");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  EXPECT_EQ(rootX(), 100);
  EXPECT_GE(store().getInt(game::keys::kWins), 1);
}

// Every story level entered from the menu, as a player enters it after other
// scenes: its outfitted enemies fight with the weapons their outfits made.
TEST_F(RoadTest, EveryStoryLevelFromTheMenuArmsItsEnemies) {
  existingProfile();
  for (int level = 3; level <= 24; ++level) {
    SCOPED_TRACE(level);
    store().setString(game::keys::kStoryLevel, std::to_string(level));
    openMenu();
    press("b_play");
    waitForScene();
    winWatched();
  }
  // Once more straight from the panel of a won fight.
  pressOnPanel("b_nextLevel");
  waitForScene();
  winWatched();
  EXPECT_EQ(watch.faults, "");
  EXPECT_EQ(h.world().totalFailures(), 0) << support::failureSummary(h.world());
}

// A player's evening in one process: the story from its first level through
// the panels' NEXT to level 12, back to the menu, a survival fight, the menu
// again and an arena. No step of ours fails and every fighter enters armed
// as its scene says.
TEST_F(RoadTest, OneEveningFromTheFirstLevelThroughSurvivalToAnArena) {
  openMenu();
  press("b_play");
  waitForScene();  // the intro
  waitForScene();
  for (int level = 1; level <= 12; ++level) {
    ASSERT_EQ(h.world().sceneName(), std::to_string(level));
    winWatched();
    if (level == 12) break;
    pressOnPanel("b_nextLevel");
    waitForScene();
  }
  pressOnPanel("b_exit");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  press("b_arrowRight");
  press("b_play");
  waitForScene();
  ASSERT_EQ(h.world().sceneName().substr(1), "Survival");
  watch.reset();
  fightWatched(20);
  EXPECT_GE(watch.entered(), 3) << "survival brings one bot after every kill";
  exitThroughPause();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  press("b_online");
  press("b_5players");
  press("b_playMultiplayer");
  waitForScene();
  ASSERT_EQ(h.world().sceneName().substr(1), "multiplayer5");
  watch.reset();
  fightWatched(8, false);
  EXPECT_EQ(watch.entered(), 4);
  EXPECT_EQ(watch.faults, "");
  EXPECT_EQ(h.world().totalFailures(), 0) << support::failureSummary(h.world());
}

}  // namespace
