// The match controller: when a fight ends, what it writes and pays, the
// in-world buttons and the per-frame repair of the fighter list.
#include <climits>
#include <functional>
#include <set>

#include "engine/render/canvas_button.h"
#include "engine/render/text_label.h"
#include "game/fight/controll.h"
#include "game/fight/stats.h"
#include "game/host/reward_callback.h"
#include "game/profile/keys.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/text_online_unlocked.h"
#include "match_fixture.h"

namespace match_testing {
namespace {

namespace keys = game::keys;
using nlohmann::json;

// Runs the fight to its victory: every opponent down.
void winFight(FightEnv& f, game::MainConfig& mc) {
  // The first frame lets the controller turn a deathForWin of 0 into the number of opponents.
  // Copied before that, deathNum would become 0 as well. The second frame runs the check that sees
  // the two counts equal.
  f.frames();
  mc.deathNum = mc.deathForWin;
  f.frames();
}

// The panel's buttons show once the background has faded in (about 5 s).
void waitForPanelButtons(FightEnv& f) {
  // About 312 frames at 60 Hz, a little more than the fade needs, so a tap that follows finds the
  // buttons in place.
  f.run(5.2f);
}

TEST_F(MatchTest, VictoryComesInTheFirstFrameTheLastNeededOpponentIsDown) {
  game::MainConfig& mc = build({{"deathForWin", 0}}, 2);
  frames();
  EXPECT_EQ(mc.deathForWin, 2) << "0 means every opponent";
  // One of two needed opponents is down, so this frame must leave the fight open and build no
  // panel.
  mc.deathNum = 1;
  frames();
  EXPECT_FALSE(mc.gameEnd);
  EXPECT_EQ(world.tryFind("victoryMainPrefab").get(), nullptr);

  mc.deathNum = 2;
  frames();
  EXPECT_TRUE(mc.gameEnd);
  engine::Object* panel = world.tryFind("victoryMainPrefab").get();
  ASSERT_NE(panel, nullptr);
  // The panel hangs on the camera at local zero, so it fills the view wherever the camera stood
  // when the fight ended.
  EXPECT_EQ(panel->parentObject(), &mainCamera());
  EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(mc.Canvas->activeSelf());
  EXPECT_EQ(hostCalls("ShowInterstitial"), 1);
  frames(5);
  EXPECT_EQ(hostCalls("ShowInterstitial"), 1)
      << "the victory check is blocked once the fight ended";
  // The message is evaluated only when the check fails, and then there is at least one counted
  // failure, so begin() is never read on an empty collection.
  EXPECT_EQ(world.totalFailures(), 0) << world.failureCounts().begin()->first;
}

// One story win: the stored level before and after it, both strings, and whether this very win
// unlocks online play.
struct StoryCase {
  const char* before;
  const char* after;
  bool onlineUnlocked;
};

// MatchTest already derives from ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class StoryVictory : public MatchTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryVictory, AdvancesTheLevelPaysAndUnlocksOnlineAtEleven) {
  const StoryCase& c = GetParam();
  store.setString(keys::kStoryLevel, c.before);
  winFight(*this, build({{"StoryMode", true}}));
  EXPECT_EQ(store.getString(keys::kStoryLevel), c.after);
  // The story payout ran on the panel: gold always comes, shown on its label.
  const int gold = store.getInt(keys::kGold);
  // The store held no gold before the fight, so the total read here is the payout itself and can
  // be compared with the labels. gold2 shows three times the sum: a payout of 300 would read 900.
  EXPECT_GT(gold, 0);
  EXPECT_EQ(world.find("gold")->require<engine::TextLabel>().text, std::to_string(gold));
  EXPECT_EQ(world.find("gold2")->require<engine::TextLabel>().text, std::to_string(gold * 3));
  EXPECT_EQ(store.getInt(keys::kShowOnline), c.onlineUnlocked ? 1 : 0);
  // The label object is found in both cases; what tells them apart is whether it carries the
  // textOnlineUnlocked component.
  EXPECT_EQ(world.find("t_onlineUnlocked")->get<game::textOnlineUnlocked>() != nullptr,
            c.onlineUnlocked);
}

// Only the step from 10 to 11 unlocks online play; 11 to 12 shows that a later win doesn't write
// the flag. The lambda gives names such as From10, since a generated test name must be unique and
// made of plain characters.
INSTANTIATE_TEST_SUITE_P(Levels, StoryVictory,
                         ::testing::Values(StoryCase{"1", "2", false}, StoryCase{"10", "11", true},
                                           StoryCase{"11", "12", false},
                                           StoryCase{"17", "18", false}),
                         [](const auto& c) { return "From" + std::string(c.param.before); });

TEST_F(MatchTest, NextLevelHidesThePanelAndLoadsTheStoryLevelAfterItsCountdown) {
  // The choice follows "StoryLevel" alone, here from an arena.
  store.setString(keys::kStoryLevel, "5");
  winFight(*this, build({{"multiplayerMode", true}}));
  waitForPanelButtons(*this);
  // The victory has already shown an ad of its own, so the count is taken here and the press is
  // judged by the difference.
  const int interstitials = hostCalls("ShowInterstitial");
  engine::Object& rewards = *world.find("GetResourcesPlayMode");
  const float x = rewards.localPosition().x;
  tap(*world.find("b_nextLevel"));
  EXPECT_EQ(hostCalls("ShowInterstitial"), interstitials + 1);
  // The rewards are pushed 9999 units aside rather than destroyed, which takes them out of view
  // while the countdown runs.
  EXPECT_FLOAT_EQ(rewards.localPosition().x, x + 9999);
  // The tap has already used one frame, so nothing may load up to about 1.52 s after the press,
  // and the scene must have been loaded by about 1.72 s.
  run(1.5f);
  EXPECT_TRUE(scenes.loaded.empty());
  run(0.2f);
  EXPECT_EQ(scenes.loaded, (std::vector<std::string>{"5"}));
}

// Each seed gets its own FightEnv, as the seed is fixed when the world is constructed. Thirty
// fixed seeds are enough here to draw each of the five scenes at least once, and none outside
// them.
TEST(MatchNextScene, AfterLevel17TheNextSceneIsDrawnFrom18To22) {
  std::set<std::string> drawn;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    FightEnv f(seed);
    f.store.setString(keys::kStoryLevel, "17");
    winFight(f, f.build({{"StoryMode", true}}));
    ASSERT_EQ(f.store.getString(keys::kStoryLevel), "18");
    waitForPanelButtons(f);
    f.tap(*f.world.find("b_nextLevel"));
    f.run(1.7f);
    // An assertion that stops the test, because the next line reads element 0, which doesn't exist
    // if nothing was loaded.
    ASSERT_EQ(f.scenes.loaded.size(), 1u) << "seed " << seed;
    drawn.insert(f.scenes.loaded[0]);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"18", "19", "20", "21", "22"}));
}

// One arena fight: its outcome and the winCoef stored before and after it.
struct ArenaCase {
  bool won;
  int winCoefBefore;
  int winCoefAfter;
};

TEST(MatchArena, WinCoefStaysWithin0To15AndRankOnlyGrows) {
  // Both limits are met from inside and on the edge: a win takes 14 to 15 and leaves 15, a loss
  // takes 1 to 0 and leaves 0.
  for (const ArenaCase& c : {ArenaCase{true, 14, 15}, ArenaCase{true, 15, 15},
                             ArenaCase{false, 1, 0}, ArenaCase{false, 0, 0}}) {
    SCOPED_TRACE(std::string(c.won ? "win" : "loss") + " at winCoef " +
                 std::to_string(c.winCoefBefore));
    FightEnv f;
    f.store.setInt(keys::kWinCoef, c.winCoefBefore);
    f.store.setInt(keys::kRank, 100);
    game::MainConfig& mc = f.build({{"multiplayerMode", true}});
    if (c.won)
      winFight(f, mc);
    else
      mc.Defeat();
    // After a loss no frame has run since Defeat, so Defeat must write its counters and pay before
    // it returns. A win has had its frames inside winFight.
    EXPECT_EQ(f.store.getInt(keys::kWinCoef), c.winCoefAfter);
    EXPECT_EQ(f.store.getInt(keys::kWins), c.won ? 1 : 0);
    EXPECT_EQ(f.store.getInt(keys::kLose), c.won ? 0 : 1);
    const int rank = f.store.getInt(keys::kRank);
    if (c.won) {
      // From a rank of 100 this allows a gain of 9 to 21 for a win; a loss must leave exactly 100.
      EXPECT_GE(rank, 109);
      EXPECT_LE(rank, 121);
    } else {
      EXPECT_EQ(rank, 100);
    }
    EXPECT_GT(f.store.getInt(keys::kGold), 0) << "the arena payout ran";
  }
}

TEST_F(MatchTest, ArenaCountersSaturate) {
  // Just 3 are left below the limit. A larger gain added as a plain int would overflow, which is
  // undefined in C++, so the sum has to stop at INT_MAX.
  store.setInt(keys::kRank, INT_MAX - 3);
  store.setInt(keys::kWins, INT_MAX);
  winFight(*this, build({{"multiplayerMode", true}}));
  EXPECT_EQ(store.getInt(keys::kRank), INT_MAX);
  EXPECT_EQ(store.getInt(keys::kWins), INT_MAX);
}

TEST(MatchSurvival, DefeatPaysForTheKillsOnlyRaisesTheBestAndShowsBoth) {
  struct Case {
    int best, after;
    const char* record;
  };
  // The equal case matters: 12 kills against a best of 12 is no new best. With 20 stored, the
  // lower result must not overwrite it.
  for (const auto& [best, after, record] :
       {Case{5, 12, "NEW BEST!"}, Case{12, 12, "BEST 12"}, Case{20, 20, "BEST 20"}}) {
    SCOPED_TRACE("best " + std::to_string(best));
    FightEnv f;
    f.store.setInt(keys::kSurvDeath, best);
    // A deathForWin of 9999 keeps the 12 kills set below from counting as a victory. The extra
    // t_death object gives the controller a label for its running count.
    game::MainConfig& mc =
        f.build({{"survival", true}, {"deathForWin", 9999}}, 2,
                json::array({{{"name", "t_death"}, {"components", {{{"type", "TextLabel"}}}}}}));
    f.frames();
    mc.deathNum = 12;
    f.frames();
    EXPECT_EQ(f.world.find("t_death")->require<engine::TextLabel>().text, "12");
    mc.Defeat();
    EXPECT_EQ(f.store.getInt(keys::kSurvDeath), after);
    // 12 kills pay at least 100 × 12 + 250 gold.
    EXPECT_GE(f.store.getInt(keys::kGold), 1450);
    EXPECT_NE(f.world.tryFind("defeatMainPrefab").get(), nullptr);
    // Under the title, which the panel shows after a second.
    engine::Object& panel = *f.world.find("defeatMainPrefab");
    // No frame has run since Defeat, so the texts are already filled in before the title above
    // them appears.
    EXPECT_EQ(panel.descendant("t_survivalScore")->require<engine::TextLabel>().text, "KILLS 12");
    EXPECT_EQ(panel.descendant("t_survivalBest")->require<engine::TextLabel>().text, record);
  }
}

// The game's own rule: a fight is decided once.
TEST_F(MatchTest, DefeatAfterVictoryDoesNothing) {
  // Starting at 5 makes both directions visible: the win gives 6, and a defeat counted after it
  // would bring the value back to 5.
  store.setInt(keys::kWinCoef, 5);
  game::MainConfig& mc = build({{"multiplayerMode", true}});
  winFight(*this, mc);
  ASSERT_TRUE(mc.gameEnd);
  const int gold = store.getInt(keys::kGold);
  const int interstitials = hostCalls("ShowInterstitial");
  mc.Defeat();
  frames();
  EXPECT_EQ(world.tryFind("defeatMainPrefab").get(), nullptr);
  EXPECT_EQ(store.getInt(keys::kLose), 0);
  EXPECT_EQ(store.getInt(keys::kWinCoef), 6) << "the win's step up stays";
  EXPECT_EQ(store.getInt(keys::kGold), gold);
  EXPECT_EQ(hostCalls("ShowInterstitial"), interstitials);
}

TEST_F(MatchTest, DeadFightersEntriesPointAtThePlayerUntilThePlayerIsGone) {
  game::MainConfig& mc = build({}, 3);
  frames();
  // Copies of the references, because the entries in mc.players are themselves overwritten while
  // the test runs.
  const engine::ObjectRef hero = mc.players[0];
  const engine::ObjectRef bot2 = mc.players[2];
  world.destroy(mc.players[1]);
  world.destroy(mc.players[3]);
  // A destroyed object goes at the end of a frame, so the first frame removes the two bots and the
  // second repairs their entries.
  frames(2);
  EXPECT_EQ(mc.players, (std::vector<engine::ObjectRef>{hero, hero, bot2, hero}));

  world.destroy(hero);
  world.destroy(bot2);
  frames(2);
  for (const engine::ObjectRef& p : mc.players) EXPECT_EQ(p.get(), nullptr);
  // The list keeps its length of four even when no fighter is left, so an index into it stays
  // within range.
  EXPECT_EQ(mc.players.size(), 4u);
}

TEST_F(MatchTest, StartFightWakesTheFightersAndShowsTheControls) {
  game::MainConfig& mc = build();
  frames();
  EXPECT_FALSE(mc.joy->activeSelf()) << "the controls wait for the start";
  auto* drop = world.find("ButtonReleaseWeap")->get<engine::CanvasButton>();
  EXPECT_FALSE(drop->enabled());
  // The flag is a one-time request: the controller clears it in the frame that acts on it and
  // passes the start on to the Controll of each listed fighter.
  mc.startFight = true;
  frames();
  EXPECT_FALSE(mc.startFight);
  EXPECT_TRUE(mc.joy->activeSelf());
  EXPECT_TRUE(drop->enabled());
  for (const engine::ObjectRef& p : mc.players)
    EXPECT_TRUE(p->require<game::Controll>().startFight);
}

TEST_F(MatchTest, ScrollChestClosesAtOnceAndTheVideoPaysLater) {
  game::MainConfig& mc = build();
  // The controller looks the open chest up by name, so an empty object with the name of a template
  // copy is enough.
  world.create("ChestOpenScrollInGame(Clone)");
  mc.tempWin = world.create("endPanel");
  mc.tempWin->setActive(false);
  engine::Object& receive = button("b_receiveScroll", {3, 3});
  frames();
  tap(receive);
  EXPECT_EQ(world.tryFind("ChestOpenScrollInGame(Clone)").get(), nullptr);
  EXPECT_TRUE(mc.tempWin->activeSelf());
  EXPECT_EQ(game::RewardCallback::Instance(world)->rewardName, "get_scroll_playmode");
  EXPECT_EQ(hostCalls("ShowRewardVideoAd"), 1);
  EXPECT_EQ(store.getInt(keys::kScrollUpgrade), 0) << "nothing before the video is watched";

  // The host's answer stands for a video watched to its end. The scroll is paid in the frame after
  // it, not at the press.
  host.answer("AdService", "OnReward", "1");
  frames();
  EXPECT_EQ(store.getInt(keys::kScrollUpgrade), 1);
}

// One button of the table: what to set up, and what the press must leave.
struct ButtonCase {
  std::string name;
  std::function<void(FightEnv&, game::MainConfig&, engine::Object& button)> setUp;
  // The check gets a reference instead of an Object&, since a press may destroy the button;
  // b_receiveRevive does so.
  std::function<void(FightEnv&, game::MainConfig&, engine::ObjectRef button)> check;
};

TEST(MatchButtons, EachNameDoesItsAction) {
  // Puts the button two levels below the offer, because b_notNeed removes its grandparent and not
  // just the object it sits on.
  auto inPanel = [](FightEnv& f, engine::Object& b) {
    engine::ObjectRef panel = f.world.create("offer");
    engine::ObjectRef holder = f.world.create("holder", panel);
    b.setParent(holder);
  };
  const std::vector<ButtonCase> cases = {
      {"b_exit", [](FightEnv& f, auto&, auto&) { f.world.setTimeScale(0); },
       [](FightEnv& f, auto&, auto) {
         // The set-up stopped the time, so a scale of 1 shows that leaving the fight starts it
         // again before the menu loads.
         EXPECT_EQ(f.world.timeScale(), 1);
         EXPECT_EQ(f.hostCalls("ShowInterstitial"), 1);
         EXPECT_EQ(f.scenes.loaded, (std::vector<std::string>{"MainMenu"}));
       }},
      {"b_restart", [](FightEnv&, auto&, auto&) {},
       [](FightEnv& f, auto&, auto) {
         EXPECT_EQ(f.hostCalls("ShowInterstitial"), 1);
         EXPECT_EQ(f.scenes.loaded, (std::vector<std::string>{"Fight"}));
       }},
      {"b_receive2", [](FightEnv&, auto&, auto&) {},
       [](FightEnv& f, auto&, auto) {
         EXPECT_EQ(game::RewardCallback::Instance(f.world)->rewardName, "get_resources_playmode");
         EXPECT_EQ(f.hostCalls("ShowRewardVideoAd"), 1);
       }},
      {"b_receiveRevive", [](FightEnv&, auto&, auto&) {},
       [](FightEnv& f, auto&, engine::ObjectRef pressed) {
         EXPECT_EQ(game::RewardCallback::Instance(f.world)->rewardName, "receive_revive");
         EXPECT_EQ(f.hostCalls("ShowRewardVideoAd"), 1);
         EXPECT_EQ(pressed.get(), nullptr) << "the button goes";
       }},
      {"b_notNeed",
       [&](FightEnv& f, auto&, engine::Object& b) {
         inPanel(f, b);
         f.world.setTimeScale(0);
       },
       [](FightEnv& f, auto&, auto) {
         EXPECT_EQ(f.world.tryFind("offer").get(), nullptr);
         EXPECT_EQ(f.world.timeScale(), 1);
       }},
      {"b_equip",
       [](FightEnv& f, game::MainConfig& mc, auto&) {
         // The last item is stored as an int while the equipped weapon is stored as a string, so 7
         // must arrive as "7".
         f.store.setInt(keys::kLastItem, 7);
         f.world.create("ChestOpenInGame(Clone)");
         mc.tempWin = f.world.create("endPanel");
         mc.tempWin->setActive(false);
       },
       [](FightEnv& f, game::MainConfig& mc, auto) {
         EXPECT_EQ(f.store.getString(keys::kWeapon), "7");
         EXPECT_EQ(f.world.tryFind("ChestOpenInGame(Clone)").get(), nullptr);
         EXPECT_TRUE(mc.tempWin->activeSelf());
       }},
      {"b_destroyParent2",
       [](FightEnv& f, game::MainConfig& mc, auto&) {
         f.world.create("ChestOpenScrollInGame(Clone)");
         mc.tempWin = f.world.create("endPanel");
         mc.tempWin->setActive(false);
       },
       [](FightEnv& f, game::MainConfig& mc, auto) {
         EXPECT_EQ(f.world.tryFind("ChestOpenScrollInGame(Clone)").get(), nullptr);
         EXPECT_TRUE(mc.tempWin->activeSelf());
         EXPECT_EQ(f.hostCalls("ShowRewardVideoAd"), 0);
       }},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh environment: some presses load a scene, stop the time or write to
    // the store, and would spoil the next case.
    FightEnv f;
    game::MainConfig& mc = f.build();
    f.frames();
    engine::Object& b = f.button(c.name, {3, 3});
    c.setUp(f, mc, b);
    f.frames();
    // Drops what starting the fight sent to the host, so a count of 1 in a check can only come
    // from the press.
    f.host.clearCalls();
    const engine::ObjectRef pressed = b.ref();
    f.tap(b);
    c.check(f, mc, pressed);
  }
}

TEST_F(MatchTest, OnlyButtonsRespondAndAnUnknownNameOnlyGetsTheClickEffect) {
  build();
  frames();
  engine::Object& untagged = button("b_exit", {3, 2}, "Untagged");
  engine::Object& unknown = button("b_mystery", {-3, 2});
  frames();
  host.clearCalls();
  tap(untagged);
  tapAt({0, 4});  // nothing there
  EXPECT_EQ(untagged.get<game::ButtonClickEffect>(), nullptr);
  tap(unknown);
  tap(unknown);
  // The effects pile up: two presses leave two components on the button, while the untagged one
  // above received none.
  EXPECT_EQ(unknown.getAll<game::ButtonClickEffect>().size(), 2u) << "one effect per press";
  EXPECT_TRUE(scenes.loaded.empty());
  EXPECT_TRUE(host.calls().empty());
  EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(MatchTest, PauseButtonBringsThePauseMenuAndBPlayResumes) {
  game::MainConfig& mc = build();
  frames(10);
  engine::Object& menu = *world.find("pauseMenu");
  // The pause button, top right on the controls canvas, in a frame too short
  // for a physics step: nothing steps between the pause and the next tap.
  input.injectTouchBegin({input.screenSize().x - 70, 70});
  frames(1, 0.0001f);
  input.injectTouchEnd();
  EXPECT_EQ(world.timeScale(), 0);
  EXPECT_FALSE(mc.Canvas->activeSelf());
  EXPECT_EQ(menu.parentObject(), &mainCamera());
  EXPECT_EQ(menu.localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(hostCalls("ShowInterstitial"), 1);

  tap(*world.find("b_play"));
  EXPECT_EQ(world.timeScale(), 1);
  // Closing parks the menu at y 999, out of view, instead of destroying it, so the same object can
  // be brought back.
  EXPECT_EQ(menu.localPosition(), (engine::Vec3{0, 999, 0}));
  EXPECT_TRUE(mc.Canvas->activeSelf());
}

TEST_F(MatchTest, DecliningTheReviveOfferEndsTheStoryFightAsLost) {
  store.setString(keys::kStoryLevel, "4");
  game::MainConfig& mc = build({{"StoryMode", true}}, 1);
  // The hero is down at 0 with the offer made; its bar sits two levels down
  // a display, as the fighters' are.
  engine::Object& hero = *world.find("HERO");
  auto& stats = hero.add<game::Stats>();
  stats.hp = 0;
  stats.chanceRev = 1;
  engine::ObjectRef display = world.create("hud");
  stats.hpBar = world.create("bar", world.create("row", display));
  frames(10);
  // The message makes the offer, which stops the time. The tap below must therefore work at a time
  // scale of 0.
  world.sendMessage(world.find("reviveHero"), "DoScript");
  EXPECT_EQ(world.timeScale(), 0);

  tap(*world.find("b_notNeedRevive"));
  frames();
  EXPECT_EQ(world.tryFind("reviveHero").get(), nullptr);
  EXPECT_EQ(world.timeScale(), 1);
  EXPECT_TRUE(mc.gameEnd);
  EXPECT_NE(world.tryFind("defeatMainPrefab").get(), nullptr);
  // For story level 4 the payout is at least 25 × 4 + 250 = 350 gold.
  EXPECT_GE(store.getInt(keys::kGold), 25 * 4 + 250) << "the story defeat payout";
}

}  // namespace
}  // namespace match_testing
