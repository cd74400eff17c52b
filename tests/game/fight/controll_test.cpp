// Steering, stun, the speed cap, the mass switch, skins and skills, and
// dropping the weapon (also the tutorial's first drop).
#include "engine/core/scene_source.h"
#include "game/fight/fight_hooks.h"
#include "game/fight/fighter_fixture.h"
#include "game/fight/registered_component.h"
#include "game/profile/keys.h"

namespace fighter_testing {
namespace {

using ControllTest = FighterTest;

// A bot with its fight started, so no input reaches it.
Fighter startedBot(FighterTest& t, float limit = 0) {
  // The default options make a bot. A limit of 0 turns into 999 on the first step.
  Fighter f = t.fighter({});
  f.control->limitVelocity = limit;
  f.control->startFight = true;
  return f;
}

TEST_F(ControllTest, SpeedCapKeepsEachComponentWithinTheLimitAndTheDirection) {
  struct Case {
    Vec2 in, out;
  };
  // The larger component is brought down to 10 and the other shrinks by the same factor: {20, 5}
  // is halved to {10, 2.5}, {4, -30} is divided by 3. {30, 30} gives {10, 10}, about 14 long, so
  // the cap is on the components and not on the length. {5, -5} is within the limit and stays.
  const Case cases[] = {
      {{20, 5}, {10, 2.5f}}, {{4, -30}, {4.0f / 3, -10}}, {{-20, 5}, {-10, 2.5f}},
      {{30, 30}, {10, 10}},  {{5, -5}, {5, -5}},          {{-40, -10}, {-10, -2.5f}},
  };
  Fighter f = startedBot(*this, 10);
  // Lets the controller start up before the velocities are set. The fixture has no gravity and no
  // drag, so a change of velocity in the cases comes from the cap.
  steps();
  for (const Case& c : cases) {
    rb(*f.body).setVelocity(c.in);
    steps();
    EXPECT_NEAR(rb(*f.body).velocity().x, c.out.x, 1e-4f) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(rb(*f.body).velocity().y, c.out.y, 1e-4f) << c.in.x << "," << c.in.y;
  }
}

TEST_F(ControllTest, NoLimitMeans999AndNothingMovesBeforeTheFightStarts) {
  Fighter f = startedBot(*this, 0);
  f.control->startFight = false;
  steps();
  EXPECT_EQ(f.control->limitVelocity, 999);
  // Set after the start-up step. With the cap at work the 50 would drop to 10, as it does at the
  // end once the fight has started.
  f.control->limitVelocity = 10;
  rb(*f.body).setVelocity({50, 0});
  steps();
  EXPECT_NEAR(rb(*f.body).velocity().x, 50, 1e-3f);
  f.control->MovePlayer({0, 1});  // a brain steering before the start is ignored too
  EXPECT_NEAR(rb(*f.body).velocity().y, 0, 1e-3f);
  f.control->StartFight();
  steps();
  EXPECT_NEAR(rb(*f.body).velocity().x, 10, 1e-3f);
}

TEST_F(ControllTest, SteeringSetsTheVelocityFromTheStickEveryFreeStep) {
  Match m = match();
  m.hero.control->startFight = true;
  steps();
  // The speed without any skill. A full stick gives 2, a fifth of it.
  EXPECT_EQ(m.hero.control->speed, 10);
  input.setAxisOverride("Horizontal", 1);
  for (int i = 0; i < 3; ++i) {
    // A velocity the steering has to replace: were it added to, x would not come out at 2 nor y at
    // 0.
    rb(*m.hero.body).setVelocity({7, 7});
    steps();
    EXPECT_NEAR(rb(*m.hero.body).velocity().x, 2, 1e-4f);
    EXPECT_NEAR(rb(*m.hero.body).velocity().y, 0, 1e-4f);
  }
  // The axes are taken separately, without shortening the diagonal: -0.5 gives -1 and 1 gives 2.
  input.setAxisOverride("Horizontal", -0.5f);
  input.setAxisOverride("Vertical", 1);
  steps();
  EXPECT_NEAR(rb(*m.hero.body).velocity().x, -1, 1e-4f);
  EXPECT_NEAR(rb(*m.hero.body).velocity().y, 2, 1e-4f);
}

TEST_F(ControllTest, AStunBlocksEveryStepItsCountdownLeavesAtZeroOrMore) {
  struct Case {
    float stun;
    int blocked;
  };
  // A step takes 0.02 off before the check. 0.05 goes to 0.03 and 0.01, two blocked steps, then to
  // -0.01, which is free. 0 goes straight to -0.02 and blocks nothing; 0.3 needs 15 steps to come
  // down to 0.
  const Case cases[] = {{-1, 0}, {0, 0}, {0.05f, 2}, {0.07f, 3}, {0.3f, 15}};
  Match m = match();
  m.hero.control->startFight = true;
  steps();
  input.setAxisOverride("Horizontal", 1);
  for (const Case& c : cases) {
    m.hero.control->stun = c.stun;
    int blocked = 0;
    // Twice the longest stun, so one that never ends shows up as 30 instead of hanging the test.
    for (int i = 0; i < 30; ++i) {
      // Stopped before the step, so a speed above 1 afterwards means this very step was steered.
      rb(*m.hero.body).setVelocity({0, 0});
      steps();
      if (rb(*m.hero.body).velocity().x > 1) break;
      ++blocked;
    }
    EXPECT_EQ(blocked, c.blocked) << "stun " << c.stun;
  }
}

TEST_F(ControllTest, TheStarsShowWhileMoreThanHalfASecondOfStunIsLeft) {
  Fighter f = startedBot(*this);
  // The fixture creates the stars switched off.
  Object& stars = *f.body->child("bashEffect");
  steps();
  f.control->stun = 0.6f;
  steps();
  EXPECT_TRUE(stars.activeSelf());  // 0.58 left
  steps(10);
  EXPECT_TRUE(stars.activeSelf());  // 0.38 left: the stars keep their state
  // Another 0.5 s takes the 0.38 below zero, so the stun is over by the time the stars must be
  // gone.
  steps(25);
  EXPECT_FALSE(stars.activeSelf());
}

TEST_F(ControllTest, LettingGoOfTheStickSlowsTheWeaponOnceAndLightensTheBody) {
  Match m = match();
  Object& stick = *world.create("Stick");
  stick.setPosition({0, 6, 0});
  // No tether on this weapon, so no joint changes the velocities compared below.
  stick.add<Rigidbody2D>();
  m.hero.control->startFight = true;
  steps();
  m.hero.control->SetWeapon(stick.ref());
  EXPECT_EQ(m.hero.control->weapon, stick.ref());

  input.setAxisOverride("Horizontal", 1);
  steps();
  EXPECT_EQ(rb(*m.hero.body).mass(), 1);
  EXPECT_EQ(m.hero.control->massLow, 1);

  // With no key held the axis falls back to rest, which is the letting go.
  input.clearAxisOverride("Horizontal");
  rb(stick).setVelocity({10, -4});
  steps();
  // The weapon keeps 0.63 of its velocity, 10 to 6.3 and -4 to -2.52, and the body takes over the
  // same velocity.
  EXPECT_NEAR(rb(stick).velocity().x, 6.3f, 1e-4f);
  EXPECT_NEAR(rb(stick).velocity().y, -2.52f, 1e-4f);
  EXPECT_NEAR(rb(*m.hero.body).velocity().x, 6.3f, 1e-4f);
  EXPECT_NEAR(rb(*m.hero.body).velocity().y, -2.52f, 1e-4f);
  EXPECT_EQ(rb(*m.hero.body).mass(), 0.5f);
  EXPECT_EQ(m.hero.control->massLow, 0);

  // A second step at rest must not slow it again, or x would be about 3.97.
  steps();
  EXPECT_NEAR(rb(stick).velocity().x, 6.3f, 1e-4f);
}

TEST_F(ControllTest, SkinAndSkillsMakeThePlayersFighter) {
  store.setInt(game::keys::kCurSkin, 1);
  store.setInt(game::keys::kMaxHp, 3);
  store.setInt(game::keys::kStunLess, 5);
  store.setInt(game::keys::kSpeed, 2);
  store.setInt(game::keys::kChanceRevive, 7);
  store.setInt(game::keys::kRegenHp, 4);
  FighterOptions o;
  o.name = "HERO";
  o.bot = false;
  // The limb option also builds the "HEAD" group, whose sprite is checked at the end.
  o.limb = true;
  Fighter f = fighter(o);
  // Values other than the expected ones, to tell adding from replacing: the skill is added to the
  // stun resistance, while the revive chance of 50 is replaced by the stored 7.
  f.stats->stunResist = -0.1f;
  f.stats->chanceRevive = 50;
  steps();
  // 100 to begin with, 20 from skin 1, and 30 from three levels of the skill.
  EXPECT_EQ(f.stats->maxHp, 150);
  EXPECT_EQ(f.stats->hp, 150);
  EXPECT_FLOAT_EQ(f.stats->coefHp, 1 / 150.0f);
  EXPECT_FLOAT_EQ(f.stats->stunResist, -0.25f);
  // 10 without the skill, so its two levels add 2 apiece.
  EXPECT_EQ(f.control->speed, 14);
  EXPECT_EQ(f.stats->chanceRevive, 7);
  EXPECT_EQ(f.stats->regenHp, 4);
  EXPECT_EQ(f.body->require<engine::SpriteRenderer>().art.id, "skin1/body");
  Object& head = *f.root->child("HEAD")->child("headSprite");
  EXPECT_EQ(head.require<engine::SpriteRenderer>().art.id, "skin1/head");
}

TEST_F(ControllTest, ASkinOutsideTheCatalogueSkipsTheSetUp) {
  // The catalogue holds skins 0 and 1, so 2 is the first index past its end.
  store.setInt(game::keys::kCurSkin, 2);
  store.setInt(game::keys::kMaxHp, 3);
  FighterOptions o;
  o.name = "HERO";
  o.bot = false;
  Fighter f = fighter(o);
  steps();
  // The stored health skill has not been applied, yet the speed limit below still gets its
  // default. The failed step is counted by the world and the frame goes on.
  EXPECT_EQ(f.stats->hp, 100);
  EXPECT_EQ(f.control->limitVelocity, 999);
  EXPECT_GE(world.failures("Controll"), 1);
}

struct Dropping : FighterTest {
  Object* button = nullptr;
  Match m;

  void arm() {
    // The button has to exist before the first step, in which the controller hides it.
    button = world.create("ButtonReleaseWeap").get();
    m = match();
    m.hero.control->startFight = true;
    steps();
  }
  // Dropped: no tether, no holder, free to be picked up again.
  static void expectFree(const Object& stick) {
    EXPECT_FALSE(stick.require<engine::DistanceJoint2D>().enabled());
    EXPECT_FALSE(stick.require<game::WeaponMain>().player);
    // The fixture's weapon() adds no OnWeapon, so one found here came with the drop.
    EXPECT_NE(stick.get<game::OnWeapon>(), nullptr);
  }
};

TEST_F(Dropping, ReleasingDropsTheWeaponAndHidesTheButton) {
  arm();
  EXPECT_FALSE(button->activeSelf());
  button->setActive(true);
  // With empty hands the call leaves the button as it is.
  m.hero.control->ReleaseWeapon();  // nothing in hand
  EXPECT_TRUE(button->activeSelf());

  button->setActive(false);
  // Taking a weapon brings the button back by itself, hence the hiding just before.
  Object& stick = weapon(*m.hero.body);
  EXPECT_TRUE(button->activeSelf());
  m.hero.control->ReleaseWeapon();
  expectFree(stick);
  EXPECT_FALSE(m.hero.control->weapon);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(Dropping, TheSecondaryButtonDropsThePlayersWeaponButNotABots) {
  arm();
  Object& mine = weapon(*m.hero.body);
  Object& theirs = weapon(*m.enemy.body);
  // The bot's fight is on too, so it keeps its weapon because it is a bot and not because it has
  // yet to start.
  m.enemy.control->startFight = true;
  input.injectSecondary(true);
  steps();
  EXPECT_FALSE(m.hero.control->weapon);
  expectFree(mine);
  EXPECT_EQ(m.enemy.control->weapon, theirs.ref());
}

// Scene names as the build would list them, each an empty scene.
struct EmptyScenes : engine::SceneSource {
  // Accepts any name and builds nothing, so a load changes the scene's name and leaves the
  // furnishing to the test.
  bool contains(const std::string&) const override { return true; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World&, const std::string&) override {}
};

// Stands in for the level-2 lesson when its type is not in this build: it
// waits for the first drop at step 99 and moves on to 3.
struct TutorialStandIn : game::FightLesson {
  int step = 0;
  bool weaponDropped() override {
    // False leaves the drop to run as usual; true tells the controller that the lesson has taken
    // it over.
    if (step != 99) return false;
    step = 3;
    return true;
  }
  void weaponTaken() override {}
};

TEST_F(Dropping, TheTutorialsFirstDropKeepsTheWeaponHeldBySelf) {
  // The registry outlives a single test, so a type already listed under this name is used and not
  // added again.
  const engine::TypeInfo* tutorialType = engine::types().find("TUTORIAL2");
  if (!tutorialType)
    tutorialType = &engine::types().add<TutorialStandIn>(
        "TUTORIAL2",
        [](engine::TypeBuilder<TutorialStandIn>& b) { b.field("step", &TutorialStandIn::step); });
  struct Case {
    const char* scene;
    int step, stepAfter;
    bool heldBySelf;
  };
  // The scene and the step must both match: scene 2 at step 99 moves on to 3, while step 5 there
  // and step 99 in scene 3 are ordinary drops.
  const Case cases[] = {{"2", 99, 3, true}, {"2", 5, 5, false}, {"3", 99, 99, false}};
  static EmptyScenes scenes;  // outlives the fixture's world
  world.setSceneSource(&scenes);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at step " + std::to_string(c.step));
    ASSERT_TRUE(world.loadSceneNow(c.scene));
    // The load has removed the previous objects. furnish() and arm() build new ones and renew the
    // fixture's pointers to them; the camera must exist before the lesson is added to it.
    furnish();
    arm();
    Object& stick = weapon(*m.hero.body);
    engine::Component& tutorial = world.find("Main Camera")->addComponent(*tutorialType);
    // Set by field name, since the type behind the component may be either of the two.
    game::intField(tutorial, "step") = c.step;
    m.hero.control->ReleaseWeapon();
    EXPECT_EQ(game::intField(tutorial, "step"), c.stepAfter);
    const ObjectRef holder = stick.require<game::WeaponMain>().player;
    // In the lesson the weapon becomes its own holder, so it does not count as free; otherwise the
    // holder is empty. The hero's hand and the tether are released either way.
    EXPECT_EQ(holder, c.heldBySelf ? stick.ref() : ObjectRef{});
    EXPECT_FALSE(stick.require<engine::DistanceJoint2D>().enabled());
    EXPECT_FALSE(m.hero.control->weapon);
  }
}

}  // namespace
}  // namespace fighter_testing
