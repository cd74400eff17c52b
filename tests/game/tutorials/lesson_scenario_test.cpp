// The first two levels played as a newcomer at a keyboard would: the intro
// into level 1, the arrow keys to the marked place and Enter past the word;
// in level 2 the weapon picked up, dropped with a right-click, the marked
// hatchet fetched, and the opponent's entry.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/joystick.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/controll.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "game/tutorials/lesson_pilot.h"
#include "game/tutorials/level_one_lesson.h"
#include "game/tutorials/level_two_lesson.h"
#include "support/harness.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Lesson : ::testing::Test {
  support::Harness h{1};
  Lesson() { game::ensureFirstStart(h.runtime().store(), h.world().random()); }

  // The part of the hero that moves, and the one that carries Controll. It exists only once a
  // fight scene is loaded.
  engine::Object& body() { return *h.find("HERO").child("_BodyMain"); }
  bool shown(const char* name) { return static_cast<bool>(h.world().tryFind(name)); }

  void keys(engine::Vec2 d) {
    engine::Input& in = h.input();
    in.injectKey(SDL_SCANCODE_RIGHT, d.x > 0.3f);
    in.injectKey(SDL_SCANCODE_LEFT, d.x < -0.3f);
    in.injectKey(SDL_SCANCODE_UP, d.y > 0.3f);
    in.injectKey(SDL_SCANCODE_DOWN, d.y < -0.3f);
  }
  void steerTo(engine::Vec2 to) {
    const engine::Vec2 d = to - body().position().xy();
    keys(d * (1 / std::max(d.length(), 1e-3f)));
  }
  void press(SDL_Scancode key) {
    h.input().injectKey(key, true);
    h.step(1, kFrame);
    h.input().injectKey(key, false);
    h.step(1, kFrame);
  }
  void enter() { press(SDL_SCANCODE_RETURN); }
  // Steps until done() or the frames run out; false when they ran out.
  template <class Done, class Each>
  bool until(Done done, Each each, int frames = 60 * 60) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      each();
      h.step(1, kFrame);
    }
    return done();
  }
  template <class Done>
  bool until(Done done, int frames = 60 * 60) {
    return until(
        done, [] {}, frames);
  }
  // The body with his limbs, bar and name lies on screen, under the level's
  // caption (the top 15 % of the screen).
  bool framed(const engine::Object& fighter) {
    const engine::Camera& camera = *engine::Camera::findMain(h.world());
    const engine::Vec2 screen = h.input().screenSize();
    const engine::Vec2 at = fighter.position().xy();
    const engine::Vec2 head = camera.worldToScreen(at + engine::Vec2{0, 2}, screen);
    const engine::Vec2 feet = camera.worldToScreen(at - engine::Vec2{0, 1.35f}, screen);
    return head.x > 0 && head.x < screen.x && head.y > 0.15f * screen.y && feet.y < screen.y;
  }
  engine::Object* looseWeapon() {
    engine::Object* best = nullptr;
    for (const engine::ObjectRef& ref : h.world().findAllWithTag("WeaponFree")) {
      engine::Object* w = ref.get();
      if (!w || w->require<game::WeaponMain>().player) continue;
      if (!best || engine::distance(w->position(), body().position()) <
                       engine::distance(best->position(), body().position()))
        best = w;
    }
    return best;
  }
};

TEST_F(Lesson, LevelOneFromTheIntroToTheFightWithKeysAlone) {
  ASSERT_TRUE(h.load("Intro"));
  ASSERT_TRUE(until([&] { return h.world().sceneName() == "1"; }, 60 * 6));
  h.step(1, kFrame);
  auto& lesson = h.find("_Lesson").require<game::TUTORIAL1new>();
  EXPECT_TRUE(shown("tutorial1")) << "the movement hint greets the player";
  EXPECT_TRUE(shown("ARROW_move"));
  EXPECT_FALSE(shown("BOT")) << "the opponent waits hidden";

  ASSERT_TRUE(until([&] { return lesson.step == 1; }, [&] { steerTo({-20, 3.5f}); }));
  keys({});
  EXPECT_EQ(h.world().timeScale(), 0);
  EXPECT_FALSE(shown("ARROW_move"));
  EXPECT_TRUE(shown("BOT"));

  engine::Object& bot = *h.find("BOT").child("_BodyMain");
  auto inView = [&] { return framed(body()) && framed(bot); };
  // The camera glides to him, keeping the player's fighter in view, and back
  // (from the lesson's first frame on: the fight's camera may lag behind him).
  h.step(1, kFrame);
  ASSERT_TRUE(until([&] { return lesson.step == 2; }, [&] { EXPECT_TRUE(framed(body())); }));
  EXPECT_TRUE(inView());
  EXPECT_TRUE(shown("weapSword")) << "his weapon, shown with its sound";
  EXPECT_NEAR(h.find("Main Camera").position().x, -14.5f, 1) << "the camera went to look at him";
  ASSERT_TRUE(until([&] { return lesson.step == 3; }, [&] { EXPECT_TRUE(inView()); }));
  EXPECT_NEAR(h.find("Main Camera").position().x, body().position().x, 1) << "and came back";
  EXPECT_TRUE(shown("tutorial2"));
  EXPECT_FALSE(shown("weapSword"));
  // The word names him: both stand in view, clear of its card; the stick and
  // the drop button step aside meanwhile.
  EXPECT_FALSE(shown("Joystick"));
  EXPECT_FALSE(shown("releaseButton"));
  engine::Object& card = *h.find("tutorial2").child("card");
  const float cardTop = card.position().y + card.lossyScale().y / 2;
  for (engine::Object* fighter : {&body(), &bot}) {
    EXPECT_TRUE(framed(*fighter)) << fighter->root().name();
    EXPECT_GT(fighter->position().y - 1.35f, cardTop) << fighter->root().name();
  }
  for (int i = 0; i < 4; ++i) enter();  // while the word is read: ignored
  EXPECT_EQ(lesson.step, 3);
  ASSERT_TRUE(until([&] { return shown("tapToContin"); }));
  // Space also drops: the press that goes on, held a moment as a player
  // holds it, must not let go of the weapon as the fight resumes.
  auto& control = body().require<game::Controll>();
  if (!control.weapon) control.SetWeapon(looseWeapon()->ref());
  const engine::ObjectRef held = control.weapon;
  h.input().injectKey(SDL_SCANCODE_SPACE, true);
  h.step(20, kFrame);
  EXPECT_EQ(lesson.step, 5);
  EXPECT_EQ(control.weapon, held) << "going on keeps the weapon in hand";
  h.input().injectKey(SDL_SCANCODE_SPACE, false);
  h.step(2, kFrame);
  h.input().injectKey(SDL_SCANCODE_SPACE, true);
  h.step(2, kFrame);
  h.input().injectKey(SDL_SCANCODE_SPACE, false);
  EXPECT_FALSE(control.weapon) << "a later press of its own drops, as ever";
  EXPECT_EQ(h.world().timeScale(), 1);
  h.step(120, kFrame);
  EXPECT_EQ(engine::Camera::findMain(h.world())->size, 5) << "the fight goes on in the usual view";
  EXPECT_EQ(h.find("Main Camera").localScale().x, 1);
  EXPECT_FALSE(shown("tutorial2"));
  EXPECT_TRUE(h.find("Joystick").require<engine::Joystick>().stayVisible);
  EXPECT_TRUE(shown("releaseButton"));
  enter();  // a finished lesson leaves the game speed alone
  h.world().setTimeScale(0);
  enter();
  EXPECT_EQ(h.world().timeScale(), 0);
}

// The word as he comes down from his ledge says what the player can do now:
// swing the weapon held, or grab one first.
TEST_F(Lesson, LevelOnesWordOnTheWeaponFitsTheHands) {
  ASSERT_TRUE(h.load("1"));
  h.step(2, kFrame);
  auto& control = body().require<game::Controll>();
  if (!control.weapon) control.SetWeapon(looseWeapon()->ref());
  engine::Object& word = *h.find("Main Camera").child("hintSwing");
  word.setActive(true);
  auto says = [&](const char* text) { return word.child(text)->activeInHierarchy(); };
  EXPECT_TRUE(says("t_armed"));
  EXPECT_FALSE(says("t_unarmed"));
  control.ReleaseWeapon();
  h.step(1, kFrame);
  EXPECT_FALSE(says("t_armed"));
  EXPECT_TRUE(says("t_unarmed"));
}

// The first fight is won by anyone who moves: a player who only runs circles
// round the opponent wins, keeps his weapon throughout and takes only small
// hits (the opponent's club never disarms or strikes critically).
TEST_F(Lesson, LevelOneIsWonByRunningRoundTheOpponent) {
  ASSERT_TRUE(h.load("1"));
  game::LessonPilot pilot;
  for (int i = 0; i < 60 * 60 && pilot.answer(h.world(), h.input()); ++i) h.step(1, kFrame);
  auto& control = body().require<game::Controll>();
  ASSERT_TRUE(control.weapon) << "the lesson ends with the weapon in hand";
  const engine::ObjectRef held = control.weapon;
  engine::ObjectRef bot = h.find("BOT").child("_BodyMain")->ref();
  auto& hero = h.find("HERO").require<game::Stats>();
  float worst = 0, lost = 0;
  bool armed = false;
  int frames = 0;
  for (; frames < 120 * 60 && bot && hero.hp > 0; ++frames) {
    const float before = hero.hp;
    const float turn = static_cast<float>(frames) * 0.08f;  // about a turn a second
    steerTo(bot->position().xy() + engine::Vec2{std::cos(turn), std::sin(turn)} * 3);
    h.step(1, kFrame);
    worst = std::max(worst, before - hero.hp);
    lost += std::max(0.f, before - hero.hp);
    ASSERT_EQ(control.weapon, held) << "disarmed after " << frames << " frames";
    if (!bot) break;
    if (engine::Object* club = bot->require<game::Controll>().weapon.get()) {
      const auto& w = club->require<game::WeaponMain>();
      ASSERT_EQ(w.chanceDisarm, 0) << club->name();
      ASSERT_EQ(w.chanceCrit, 0) << club->name();
      armed = true;
    }
  }
  EXPECT_TRUE(armed) << "he fought with his club";
  EXPECT_FALSE(bot) << "the opponent still stands after two minutes";
  EXPECT_GT(lost, 0) << "he struck back";
  EXPECT_LT(worst, 10) << "no hit strikes hard";
}

// The player's fighter is told apart at a glance: an opponent drawn in the
// skin the player wears (the white of a new profile, or one bought) is
// dressed in another look.
TEST_F(Lesson, NoOpponentWearsThePlayersSkin) {
  for (int worn : {0, 3}) {
    SCOPED_TRACE(worn);
    h.runtime().store().setInt(game::keys::kCurSkin, worn);
    ASSERT_TRUE(h.load("1"));
    h.step(1, kFrame);
    engine::Object& botRoot = *h.find("_Lesson").require<game::TUTORIAL1new>().botBody;
    botRoot.setActive(true);
    h.step(1, kFrame);
    const auto& skins = h.find("_SkinCollector").require<game::SkinCollector>();
    const auto art = [&](const char* root) {
      return h.world().find(root).get()->child("_BodyMain")->require<engine::SpriteRenderer>().art;
    };
    EXPECT_EQ(art("HERO"), skins.body[static_cast<size_t>(worn)]);
    EXPECT_NE(art("BOT"), art("HERO"));
    EXPECT_EQ(botRoot.child("_BodyMain")->require<game::Controll>().skin, worn == 0 ? 1 : 0);
  }
}

TEST_F(Lesson, LevelTwoToTheOpponentsEntry) {
  ASSERT_TRUE(h.load("2"));
  auto& lesson = h.find("Main Camera").require<game::TUTORIAL2>();
  EXPECT_FALSE(shown("BOT"));
  ASSERT_TRUE(until([&] { return lesson.step == 1; }));
  EXPECT_TRUE(shown("tutorial1"));
  EXPECT_EQ(h.world().timeScale(), 0);
  enter();
  EXPECT_EQ(lesson.step, 1) << "a press while the word is read is ignored";
  ASSERT_TRUE(until([&] { return shown("tapContin1"); }));
  enter();
  ASSERT_EQ(lesson.step, game::TUTORIAL2::kWaitsForDrop);
  EXPECT_TRUE(shown("tapReleaseHand"));

  auto& control = body().require<game::Controll>();
  ASSERT_TRUE(until([&] { return static_cast<bool>(control.weapon); },
                    [&] {
                      if (engine::Object* w = looseWeapon()) steerTo(w->position().xy());
                    }));
  keys({});
  engine::ObjectRef dropped = control.weapon;
  h.input().injectSecondary(true);
  h.step(2, kFrame);
  h.input().injectSecondary(false);
  ASSERT_TRUE(until([&] { return lesson.step == 5; }));
  EXPECT_FALSE(shown("tapReleaseHand"));
  EXPECT_EQ(dropped->require<game::WeaponMain>().player, dropped) << "stuck for good";
  EXPECT_TRUE(shown("tutorial3"));
  ASSERT_TRUE(until([&] { return shown("tapContin2"); }));
  enter();
  ASSERT_EQ(lesson.step, game::TUTORIAL2::kWaitsForPickUp);
  EXPECT_TRUE(shown("weaponArrow"));

  engine::Object& hatchet = h.find("w02_hatchet");
  // Up first, then onto it from above: the hatchet lies on a plank.
  ASSERT_TRUE(until([&] { return lesson.step == 8; },
                    [&] {
                      const engine::Vec2 above = hatchet.position().xy() + engine::Vec2{0, 1};
                      if (body().position().y < above.y)
                        keys({0, 1});
                      else
                        steerTo(above);
                    }));
  keys({});
  EXPECT_EQ(control.weapon, hatchet.ref());
  EXPECT_TRUE(shown("BOT")) << "the opponent enters";
  EXPECT_FALSE(shown("weaponArrow"));
  h.step(3, kFrame);
  EXPECT_TRUE(shown("hintFight")) << "his arrival brings a word";
}

TEST_F(Lesson, ADropBeforeTheDropHintDoesNotMoveLevelTwoOn) {
  ASSERT_TRUE(h.load("2"));
  auto& lesson = h.find("Main Camera").require<game::TUTORIAL2>();
  // Reached without a press, so the prompt is up but the lesson does not yet wait for the drop.
  ASSERT_TRUE(until([&] { return lesson.step == 2; }));
  auto& control = body().require<game::Controll>();
  engine::Object* weapon = looseWeapon();
  ASSERT_TRUE(weapon);
  control.SetWeapon(weapon->ref());
  // No frame runs between taking and releasing, so a change of step could only come from the drop
  // itself.
  control.ReleaseWeapon();
  EXPECT_EQ(lesson.step, 2);
  EXPECT_FALSE(weapon->require<game::WeaponMain>().player) << "it can be picked up again";
}

}  // namespace
