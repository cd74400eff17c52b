// The fight's presentation components in small hand-built scenes: camera
// shake and follow, damage numbers, health bars, dialogs, arrows, markers,
// swings and the play-time counter.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/arrow_enemy.h"
#include "game/fight/camera_movement.h"
#include "game/fight/camera_shake.h"
#include "game/fight/dialog_texts.h"
#include "game/fight/dmg_text_effect.h"
#include "game/fight/fight_hooks.h"
#include "game/fight/fight_types.h"
#include "game/fight/game_manager.h"
#include "game/fight/hp_bar.h"
#include "game/fight/level_text_num.h"
#include "game/fight/line_render_pivots.h"
#include "game/fight/main_config.h"
#include "game/fight/number_pool.h"
#include "game/fight/red_marker.h"
#include "game/fight/registered_component.h"
#include "game/fight/rotate_z.h"
#include "game/fight/weapon_arrow.h"
#include "game/profile/keys.h"
#include "support/harness.h"

namespace {

using engine::Object;
using engine::ObjectRef;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a fighter root's Stats: records the bar it is given.
struct BarProbe : engine::Component {
  // Not registered with the type below, unlike level, so a lookup by field name can't find it. The
  // intField test relies on that.
  ObjectRef bar;
  int level = 0;
  void SetHpBar(ObjectRef b) { bar = b; }
};

class Presentation : public ::testing::Test {
 protected:
  Presentation() {
    engine::registerRenderTypes();
    engine::registerPhysicsTypes();
    game::registerFightTypes();
    // The type is registered under a name of its own, with SetHpBar as a named operation, so code
    // that knows components only by registered names can reach it.
    engine::types().add<BarProbe>("PresentationBarProbe", [](engine::TypeBuilder<BarProbe>& b) {
      b.field("level", &BarProbe::level).op("SetHpBar", &BarProbe::SetHpBar);
    });
  }

  engine::World& world() { return h_.world(); }
  // The position is set in world space after the parent, so nested objects are given the place
  // where they stand, not an offset.
  Object& make(const char* name, Vec3 at = {}, ObjectRef parent = {}) {
    Object& o = *world().create(name, parent);
    o.setPosition(at);
    return o;
  }
  Object& mainCamera(Vec3 at = {0, 0, -10}) {
    Object& cam = make("Main Camera", at);
    cam.add<engine::Camera>();
    return cam;
  }
  void step(int frames = 1, float seconds = kFrame) { h_.step(frames, seconds); }
  // Calling back() on an empty log would be undefined, so an empty log gives an empty text.
  std::string lastLog() { return h_.log().lines().empty() ? "" : h_.log().lines().back().text; }

  support::Harness h_;
};

// --- camera shake ---

TEST_F(Presentation, ShakeRequestIsCappedAndReplacesTheCurrentOne) {
  struct Case {
    std::vector<float> requests;
    float strength;
  };
  // The last request wins even when it is weaker: 0.3 and then 0.2 leaves 0.2. The cap of 0.55
  // applies to each request, so 0.5 and then 2.0 leaves 0.55.
  for (const Case& c : {Case{{1.0f}, 0.55f}, Case{{0.3f, 0.2f}, 0.2f}, Case{{0.1f, 0.4f}, 0.4f},
                        Case{{0.5f, 2.0f}, 0.55f}}) {
    // The component belongs to no object here; a request only changes its own fields, so no world
    // is needed.
    game::CameraShake shake;
    for (float r : c.requests) shake.ShakeCamera(r);
    EXPECT_FLOAT_EQ(shake.shakeStrange, c.strength);
  }
}

TEST_F(Presentation, ShakeJumpsAlongTheCameraXAxisAndLastsAboutPoint61Seconds) {
  Object& cam = mainCamera({0, 0, -10});
  cam.setRotation(90);  // the camera's x axis is the world's y axis
  auto& shake = cam.add<game::CameraShake>();
  step();
  game::shakeMainCamera(world(), 1.0f);
  EXPECT_FLOAT_EQ(shake.shakeStrange, 0.55f);

  step();
  // The first jump flips to side 1: along -x of the camera by the faded strength.
  EXPECT_NEAR(cam.position().x, 0, 1e-5);
  // The strength fades by 0.9 per second before it is used: 0.55 - 0.015 = 0.535 after one frame.
  // The camera is turned by 90 degrees, so its -x is the world's -y.
  EXPECT_NEAR(cam.position().y, -(0.55f - 0.9f * kFrame), 1e-5);
  EXPECT_EQ(shake.side, 1);

  float lastMove = kFrame;
  Vec3 before = cam.position();
  // Two seconds of frames, well past the expected end at 0.55 / 0.9 = 0.61 s. A jump after that
  // time would move lastMove out of its tolerance.
  for (int i = 2; i <= 120; ++i) {
    step();
    if (!(cam.position() == before)) lastMove = static_cast<float>(i) * kFrame;
    before = cam.position();
  }
  EXPECT_NEAR(lastMove, 0.55f / 0.9f, 0.04f);  // jumps come every 0.03 s at most
  EXPECT_LE(shake.shakeStrange, 0);
}

TEST_F(Presentation, ShakeMainCameraIsHarmlessWithoutCameraOrShake) {
  game::shakeMainCamera(world(), 1);
  Object& cam = mainCamera();
  // Now there is a camera but no CameraShake on it; the request must be dropped and the camera
  // left where it is.
  game::shakeMainCamera(world(), 1);
  EXPECT_EQ(cam.position(), Vec3(0, 0, -10));
}

// --- camera follow ---

class CameraFollow : public Presentation {
 protected:
  // The base class is constructed first, so the component types are registered before the camera
  // and the hero are made. cam_ and hero_ refer to objects owned by the world.
  CameraFollow() : cam_(mainCamera({0, 0, -10})), hero_(make("hero")) {
    follow_ = &cam_.add<game::CameraMovement>();
    follow_->hero = hero_.ref();
    follow_->minX = -10;
    follow_->maxX = 10;
    follow_->minY = -5;
    follow_->maxY = 5;
    step();  // start: the framing offset (0, 0, -10) is taken
  }
  Object& cam_;
  Object& hero_;
  game::CameraMovement* follow_;
};

TEST_F(CameraFollow, SpeedGrowsWithTheGap) {
  EXPECT_EQ(follow_->posCorrection, Vec3(0, 0, -10));
  hero_.setPosition({3, 0, 0});
  step();
  // The speed is the gap divided by 1.5, so 3 / 1.5 = 2. In one frame the camera covers 2 / 60 of
  // the gap, which is 3 × 2 / 60 = 0.1.
  EXPECT_NEAR(follow_->speed, 2, 1e-5);
  EXPECT_NEAR(cam_.position().x, 0.1f, 1e-5);
  EXPECT_NEAR(cam_.position().z, -10, 1e-5);
}

TEST_F(CameraFollow, StaysInsideItsBounds) {
  struct Case {
    Vec3 hero;
    float x, y;
  };
  for (const Case& c : {Case{{100, 0}, 10, 0}, Case{{-100, 0}, -10, 0}, Case{{0, 100}, 0, 5},
                        Case{{0, -100}, 0, -5}, Case{{100, 100}, 10, 5}}) {
    cam_.setPosition({0, 0, -10});
    hero_.setPosition(c.hero);
    // A gap of 100 gives a speed of about 66.7 and a share of 66.7 / 60 = 1.11 in one frame. That
    // is more than the whole gap, so only the bounds hold the camera back.
    step();  // the gap is so large that the camera reaches the target at once
    EXPECT_FLOAT_EQ(cam_.position().x, c.x) << c.hero.x << "," << c.hero.y;
    EXPECT_FLOAT_EQ(cam_.position().y, c.y) << c.hero.x << "," << c.hero.y;
    EXPECT_FLOAT_EQ(cam_.position().z, -10);
  }
}

TEST_F(CameraFollow, StandsStillOnceTheHeroIsGone) {
  hero_.setPosition({3, 0, 0});
  step();
  world().destroy(hero_.ref());
  step();  // the hero goes at the end of this frame
  // Read after the frame in which the hero goes, since the camera may still follow during that
  // frame.
  Vec3 at = cam_.position();
  step(10);
  EXPECT_EQ(cam_.position(), at);
  EXPECT_EQ(world().totalFailures(), 0);
}

TEST_F(CameraFollow, TheShakeOfAFrameIsPulledBackByTheFollow) {
  auto& shake = cam_.add<game::CameraShake>();
  step();
  shake.ShakeCamera(0.5f);
  step();
  // Jumped by about -0.5 on x, then a gap of 0.5 closes by 0.5 / 1.5 / 60 of itself.
  float jumped = -(0.5f - 0.9f * kFrame);
  float gap = -jumped;
  // The shake moves the camera to -0.485 and the follow then takes back 0.485 × 0.485 / 1.5 / 60 =
  // 0.0026. With the two in the opposite order the camera would end at the full jump.
  EXPECT_NEAR(cam_.position().x, jumped + gap * (gap / 1.5f * kFrame), 1e-5);
}

// --- damage numbers ---

TEST_F(Presentation, CriticalNumberPopsSettlesFadesAndGoes) {
  ObjectRef shelf = world().createTemplate("dmgText");
  shelf->setLocalScale({0.5f, 0.5f, 0.5f});
  shelf->add<engine::TextLabel>().color = {1, 0.5f, 0, 1};
  // Switched off on the template, so a copy stays still until whoever shows it has set its size
  // and enables the effect.
  shelf->add<game::dmgTextEffect>().setEnabled(false);

  ObjectRef copy = world().instantiate(shelf, {0, 3.5f}, 0);
  copy->setLocalScale(copy->localScale() * 1.2f);  // a critical hit's number
  copy->get<game::dmgTextEffect>()->setEnabled(true);
  world().setTimeScale(0);
  step();  // start, with no growth in a frame of no game time
  // The effect begins at 80 % of the size it finds: 1.2 × 0.8 = 0.96 of the template's 0.5. Time
  // stands still in this frame, so the starting size can be read before any growth.
  EXPECT_NEAR(copy->localScale().x, 0.96f * 0.5f, 1e-5);
  EXPECT_NEAR(copy->localScale().y, 0.96f * 0.5f, 1e-5);
  world().setTimeScale(1);

  float peak = 0;
  int frames = 0, fadeStart = -1;
  // The limit of 600 frames, 10 s, ends the loop if the number never goes; the check after it then
  // fails.
  while (copy.get() && frames < 600) {
    step();
    ++frames;
    // The step may have destroyed the copy, and the lines below would then use an empty reference.
    if (!copy.get()) break;
    peak = std::max(peak, copy->localScale().x);
    auto* label = copy->get<engine::TextLabel>();
    if (fadeStart < 0 && label->color.a < 1) {
      fadeStart = frames;
      // When the fade begins the pop is over and the number is back at its critical size, 1.2 ×
      // 0.5 = 0.6.
      EXPECT_NEAR(copy->localScale().x, 1.2f * 0.5f, 1e-5);
      EXPECT_FLOAT_EQ(label->color.r, 1);
      EXPECT_FLOAT_EQ(label->color.g, 0.5f);
    }
  }
  EXPECT_FALSE(copy.get());
  // The largest size is 1.1 times the critical one: 1.2 × 1.1 = 1.32 of the template's 0.5.
  EXPECT_NEAR(peak, 1.32f * 0.5f, 1e-5);
  ASSERT_GE(fadeStart, 0);
  // fadeStart is already a faded frame, so it is counted too. The fade takes about 0.9 s, or 54
  // frames, give or take two.
  EXPECT_NEAR(static_cast<float>(frames - fadeStart + 1) * kFrame, 0.9f, 2 * kFrame);
  EXPECT_TRUE(shelf.get());  // the template itself never animates
  EXPECT_FLOAT_EQ(shelf->localScale().x, 0.5f);
}

TEST_F(Presentation, NumbersComeFromThePoolAndGoBackToItFresh) {
  ObjectRef source;
  {
    // Inside the scope the components aren't woken as they are added, so size is already 2 when
    // awaken below lets the pool make its copies.
    engine::BuildScope scope(world());  // as the scene loader builds it
    source = world().create("dmgText");
    source->setPosition({0, 999});
    source->setLocalScale({0.5f, 0.5f, 0.5f});
    source->add<engine::TextLabel>().color = {1, 0.5f, 0, 1};
    source->add<game::dmgTextEffect>().setEnabled(false);
    source->add<game::NumberPool>().size = 2;
  }
  world().awaken(source);
  // Counts the top-level objects directly, because a search by name doesn't see the hidden copies.
  auto copies = [&] {
    int n = 0;
    for (ObjectRef r : world().roots()) n += r->name() == "dmgText(Clone)";
    return n;
  };
  EXPECT_EQ(copies(), 2);
  EXPECT_FALSE(world().tryFind("dmgText(Clone)"));  // hidden until shown

  Object& first = game::showNumber(*source, {1, 2}, 0);
  first.require<engine::TextLabel>().text = "12";
  first.setLocalScale(first.localScale() * 1.2f);
  game::showNumber(*source, {3, 2}, 0);
  game::showNumber(*source, {5, 2}, 0);  // the pool ran dry: one copy more
  EXPECT_EQ(copies(), 3);
  // Ends as soon as the first number has been hidden. The limit of 10 s keeps an unfinished one
  // from looping for good.
  for (int i = 0; i < 600 && first.activeSelf(); ++i) step();
  ASSERT_FALSE(first.activeSelf()) << "the number never finished";
  EXPECT_EQ(copies(), 3) << "a finished number is hidden, not destroyed";

  const uint64_t made = world().creations();
  Object& again = game::showNumber(*source, {7, 2}, 0);
  // The same object comes back and no new one is made, so references from its first showing now
  // point to the new number.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(world().creations(), made);
  const auto& label = again.require<engine::TextLabel>();
  EXPECT_EQ(label.text, "");
  EXPECT_FLOAT_EQ(label.color.a, 1);
  EXPECT_NEAR(again.position().x, 7, 1e-5);
  world().setTimeScale(0);
  step();  // begins again from 80 % of the template's size
  // It measures 0.8 × 0.5 = 0.4 and not 0.48, which shows that the critical hit's factor of 1.2
  // from the first use is gone.
  EXPECT_NEAR(again.localScale().x, 0.8f * 0.5f, 1e-5);
  EXPECT_TRUE(again.require<game::dmgTextEffect>().enabled());
  EXPECT_EQ(world().totalFailures(), 0);
}

// --- health bars ---

class HealthBar : public Presentation {
 protected:
  HealthBar()
      : root_(make("BOT_1", {0, 0})),
        body_(make("_BodyMain", {1, 2}, root_.ref())),
        display_(make("hpBarDisplay", {1, 3}, body_.ref())),
        frame_(make("frame", {0.5f, 3}, display_.ref())),
        bar_(make("bar", {0.5f, 3}, frame_.ref())),
        fill_(make("levelbar_shkala", {0.5f, 3}, bar_.ref())) {
    // The starting values are chosen to be wrong, so that each change shows: the body is turned by
    // 30 degrees, the bar is at 0.3 of its length and the fill is green.
    probe_ = &root_.add<BarProbe>();
    body_.setRotation(30);
    bar_.setLocalScale({0.3f, 1, 1});
    fill_.add<engine::SpriteRenderer>().color = {0, 1, 0, 1};
    display_.add<game::hpBar>().hpbar = bar_.ref();
  }
  Object& root_;
  Object& body_;
  Object& display_;
  Object& frame_;
  Object& bar_;
  Object& fill_;
  BarProbe* probe_;
};

TEST_F(HealthBar, LeavesTheBodyBindsItsBarAndFollows) {
  step();
  EXPECT_FALSE(display_.parent().get());
  EXPECT_FLOAT_EQ(display_.rotation(), 0);
  EXPECT_EQ(bar_.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(probe_->bar, bar_.ref());
  EXPECT_EQ(display_.get<game::hpBar>()->parnt, body_.ref());
  // Not the player's fighter ("HERO"): even without a bot brain (a training
  // dummy) its bar reads as a target's.
  EXPECT_EQ(fill_.get<engine::SpriteRenderer>()->color, (engine::Color{1, 0, 0, 1}));

  // The display has left the body and copies its place each frame. It takes the position only, so
  // it stays upright while the body turns.
  body_.setPosition({-4, 7});
  body_.setRotation(120);
  step();
  EXPECT_EQ(display_.position(), body_.position());
  EXPECT_FLOAT_EQ(display_.rotation(), 0);
}

TEST_F(HealthBar, TrailingBarLagsBehindTheMainBar) {
  Object& trail = make("trail", {}, frame_.ref());
  trail.add<game::lerpVector3>().mainHpBar = bar_.ref();
  // This first step sets the bar to its full length; a length set before it would be overwritten.
  step();  // the bar is reset to full
  bar_.setLocalScale({0.5f, 1, 1});
  step();
  // Each frame closes 3 / 60 of the gap: from 1 towards 0.5 that is 0.025, leaving 0.975. After
  // 200 more frames at a factor of 0.95 the rest is below 0.0001.
  EXPECT_NEAR(trail.localScale().x, 1 - 0.5f * 3 * kFrame, 1e-5);
  step(200);
  EXPECT_NEAR(trail.localScale().x, 0.5f, 1e-4);
}

// "YOU" and a green bar over the player's own fighter only.
TEST_F(HealthBar, TheShippedBarMarksOnlyThePlayersFighter) {
  ObjectRef shelf = h_.catalog().loadTemplate(world(), "fight/hp_bar");
  ASSERT_TRUE(shelf.get()) << lastLog();
  // A second fighter whose root is named "HERO"; the name of the root is what makes a bar the
  // player's.
  Object& heroBody = make("_BodyMain", {5, 2}, make("HERO", {5, 2}).ref());
  ObjectRef mine = world().instantiate(shelf, heroBody.position(), 0, heroBody.ref());
  ObjectRef theirs = world().instantiate(shelf, body_.position(), 0, body_.ref());
  step();
  auto fill = [](ObjectRef bar) {
    return bar->descendant("levelbar_shkala")->get<engine::SpriteRenderer>()->color;
  };
  EXPECT_TRUE(mine->child("you")->activeSelf());
  EXPECT_FALSE(theirs->child("you")->activeSelf());
  EXPECT_EQ(fill(theirs), (engine::Color{1, 0, 0, 1}));
  // The player's colour comes from the template and may change there, so the test only asks that
  // it isn't the red of a target.
  EXPECT_NE(fill(mine), (engine::Color{1, 0, 0, 1}));
}

TEST_F(HealthBar, TheShippedBarBindsItsBarToTheFighter) {
  ObjectRef shelf = h_.catalog().loadTemplate(world(), "fight/hp_bar");
  ASSERT_TRUE(shelf.get()) << lastLog();
  ObjectRef shipped = world().instantiate(shelf, body_.position(), 0, body_.ref());
  step();
  Object* bar = shipped->descendant("bar");
  ASSERT_NE(bar, nullptr);
  // The fixture's own display hands its bar to the same probe in this step; the shipped one, added
  // later, is the one that remains.
  EXPECT_EQ(probe_->bar, bar->ref());
  EXPECT_EQ(bar->parentObject()->parentObject(), shipped.get());  // what dies with the fighter
  EXPECT_NE(bar->child("levelbar_shkala"), nullptr);
  EXPECT_EQ(world().totalFailures(), 0);
}

TEST_F(Presentation, ShippedTemplatesLoad) {
  for (const char* path :
       {"fight/dmg_text", "fight/restore_hp", "fight/level_caption", "fight/hp_bar",
        "fight/arrow_enemy", "fight/weapon_arrow", "fight/red_marker"}) {
    ObjectRef t = h_.catalog().loadTemplate(world(), path);
    EXPECT_TRUE(t.get()) << path << ": " << lastLog();
  }
  for (const char* path : {"fight/dmg_text", "fight/restore_hp"}) {
    ObjectRef t = h_.catalog().loadTemplate(world(), path);
    ASSERT_TRUE(t.get());
    // A number template must carry its effect switched off, as showing a number is what starts it.
    EXPECT_FALSE(t->get<game::dmgTextEffect>()->enabled()) << path;
    EXPECT_NE(t->get<engine::TextLabel>(), nullptr) << path;
  }
}

TEST_F(Presentation, ComponentsAreFoundByTheirRegisteredName) {
  Object& o = make("o");
  EXPECT_EQ(game::componentNamed(o, "PresentationBarProbe"), nullptr);
  auto& probe = o.add<BarProbe>();
  EXPECT_EQ(game::componentNamed(o, "PresentationBarProbe"), &probe);
  EXPECT_EQ(game::componentNamed(o, "NoSuchTypeAnywhere"), nullptr);
  // intField returns a reference into the component, so the assignment writes straight through to
  // probe.level.
  game::intField(probe, "level") = 7;
  EXPECT_EQ(probe.level, 7);
  // bar exists in the struct but isn't a registered field, and it is refused with the same
  // exception as a name that doesn't exist at all.
  EXPECT_THROW(game::intField(probe, "bar"), engine::MissingReference);
  EXPECT_THROW(game::intField(probe, "nothing"), engine::MissingReference);
}

// --- story caption ---

class Caption : public Presentation {
 protected:
  Caption() {
    game::registerFightTypes();
    config_ = &make("_MainConfig").add<game::MainConfig>();
    h_.store().setString(game::keys::kStoryLevel, "7");
    caption_ = &make("levelCaption", {3, 3});
    auto& num = caption_->add<game::levelTextNum>();
    // Runs over the addresses of the three fields, so each one is given a label of its own below
    // the caption.
    for (ObjectRef* field : {&num.texts, &num.texts1, &num.texts2}) {
      Object& label = make("t_level", {3, 3}, caption_->ref());
      label.add<engine::TextLabel>();
      *field = label.ref();
    }
  }
  game::MainConfig* config_;
  Object* caption_;
};

TEST_F(Caption, StoryFightsHangTheLevelOnTheCamera) {
  config_->StoryMode = true;
  Object& cam = mainCamera({4, 1, -10});
  step();
  EXPECT_EQ(caption_->parent(), cam.ref());
  // The caption was made at (3, 3) and the camera stands at (4, 1), so a local zero shows that it
  // was really moved to the camera.
  EXPECT_EQ(caption_->localPosition(), Vec3(0, 0, 0));
  for (const ObjectRef& label : caption_->children())
    EXPECT_EQ(label->get<engine::TextLabel>()->text, "LEVEL 7");
}

TEST_F(Caption, OtherFightsHaveNone) {
  // StoryMode was left as it is by default, so the caption removes itself. The reference can still
  // be asked afterwards, unlike caption_.
  ObjectRef caption = caption_->ref();
  mainCamera();
  step();
  EXPECT_FALSE(caption.get());
}

// --- dialogs ---

class Dialogs : public Presentation {
 protected:
  game::dialogTexts& dialog(const char* name) { return make(name).add<game::dialogTexts>(); }
  void touch() { h_.input().injectTouchBegin({640, 360}); }
  void release() { h_.input().injectTouchEnd(); }
};

TEST_F(Dialogs, AlwaysOnNeverPausesAndIgnoresTouches) {
  game::dialogTexts& box = dialog("hint");
  // Set before the first step, because that is when an ordinary box stops the time.
  box.alwaysOn = true;
  step(60);
  EXPECT_FLOAT_EQ(world().timeScale(), 1);
  touch();
  step();
  EXPECT_TRUE(box.object().activeSelf());
  EXPECT_FLOAT_EQ(world().timeScale(), 1);
}

TEST_F(Dialogs, TouchesInTheFirstPoint6SecondsOfRealTimeAreIgnored) {
  game::dialogTexts& box = dialog("box");
  step();
  EXPECT_FLOAT_EQ(world().timeScale(), 0);
  step(32);  // about 0.55 s of real time while paused
  touch();
  step();
  // The finger is lifted so that the later touch counts as a new one.
  release();
  EXPECT_TRUE(box.object().activeSelf());
  EXPECT_FLOAT_EQ(world().timeScale(), 0);

  // The frames so far add up to 34 + 5 = 39, or 0.65 s, so the next touch comes after the limit.
  step(5);  // past 0.6 s
  touch();
  step();
  EXPECT_FALSE(box.object().activeSelf());
  EXPECT_FLOAT_EQ(world().timeScale(), 1);
}

TEST_F(Dialogs, TheTouchThatClosesABoxDoesNotCloseTheNextOne) {
  game::dialogTexts& first = dialog("first");
  game::dialogTexts& second = dialog("second");
  // The second box hides itself when it starts and waits to be shown by the first one.
  second.falseActive = true;
  first.nextObject = second.object().ref();
  step();
  EXPECT_FALSE(second.object().activeSelf());
  step(40);
  touch();
  step();
  release();
  EXPECT_FALSE(first.object().activeSelf());
  // The closing touch has shown the second box but not shut it. It counts its own 0.6 s from being
  // shown, which is why 40 frames, about 0.67 s, pass before the next touch.
  EXPECT_TRUE(second.object().activeSelf());
  step();
  EXPECT_FLOAT_EQ(world().timeScale(), 0);  // the next box pauses again
  step(40);
  touch();
  step();
  EXPECT_FALSE(second.object().activeSelf());
  EXPECT_FLOAT_EQ(world().timeScale(), 1);
}

// --- arrows ---

class EnemyArrow : public Presentation {
 protected:
  EnemyArrow()
      : hero_(make("HERO")),
        body_(make("_BodyMain", {2, 1}, hero_.ref())),
        enemy_(make("BOT_1", {2, 1})),
        arrow_(make("arrow", {2, 1}, enemy_.ref())) {
    arrow_.add<game::arrowEnemy>();
  }
  Object& hero_;
  Object& body_;
  Object& enemy_;
  Object& arrow_;
};

TEST_F(EnemyArrow, PointsAtFarEnemiesAndParksForNearOnes) {
  struct Case {
    Vec3 enemyOffset;
    bool shown;
    float degrees;
  };
  step();
  EXPECT_FALSE(arrow_.parent().get());
  // What counts is the straight distance: (-18, -18) is about 25.5 away and gets an arrow, though
  // neither part reaches 20. An enemy exactly 20 away is still near.
  for (const Case& c :
       {Case{{25, 0}, true, 0}, Case{{0, 25}, true, 90}, Case{{-25, 0}, true, 180},
        Case{{-18, -18}, true, -135}, Case{{15, 0}, false, 0}, Case{{0, -20}, false, 0}}) {
    enemy_.setPosition(body_.position() + c.enemyOffset);
    step();
    if (!c.shown) {
      // A parked arrow isn't switched off but put at (50, 50, 50), so it goes on checking and can
      // return.
      EXPECT_EQ(arrow_.position(), Vec3(50, 50, 50)) << c.enemyOffset.x << "," << c.enemyOffset.y;
      continue;
    }
    EXPECT_EQ(arrow_.position(), body_.position());
    // Angles that differ by whole turns are the same direction: 225 against -135 gives 360, and
    // the remainder is 0.
    float turn = std::remainder(arrow_.rotation() - c.degrees, 360.0f);
    EXPECT_NEAR(turn, 0, 1e-3) << c.enemyOffset.x << "," << c.enemyOffset.y;
  }
}

TEST_F(EnemyArrow, GoesWithItsEnemy) {
  step();
  world().destroy(enemy_.ref());
  ObjectRef arrow = arrow_.ref();
  // The arrow is no longer a child of its enemy, so it doesn't go along with it. The enemy goes in
  // the first frame and the arrow finds it missing in the second.
  step(2);
  EXPECT_FALSE(arrow.get());
}

// Stands in for the tutorial script, which lives in its own subsystem: a
// taken weapon moves it to step 7.
struct TutorialStandIn : game::FightLesson {
  int step = 0;
  bool weaponDropped() override { return false; }
  void weaponTaken() override { step = 7; }
};

TEST_F(Presentation, WeaponArrowFollowsUntilTheWeaponIsPickedUp) {
  const engine::TypeInfo* tutorialType = engine::types().find("TUTORIAL2");
  if (!tutorialType)
    tutorialType = &engine::types().add<TutorialStandIn>(
        "TUTORIAL2",
        [](engine::TypeBuilder<TutorialStandIn>& b) { b.field("step", &TutorialStandIn::step); });
  engine::Component& tutorial = mainCamera().addComponent(*tutorialType);
  game::intField(tutorial, "step") = 6;

  Object& weapon = make("sword", {3, -1});
  auto& joint = weapon.add<engine::DistanceJoint2D>();
  // An enabled joint means that the weapon is held. Switched off, the weapon lies free and the
  // arrow stays with it.
  joint.setEnabled(false);
  Object& arrow = make("weaponArrow");
  arrow.add<game::weaponArrow>().weapon = weapon.ref();
  ObjectRef arrowRef = arrow.ref();
  step();
  EXPECT_EQ(arrow.position(), Vec3(3, -1));
  weapon.setPosition({5, 0});
  step();
  EXPECT_EQ(arrow.position(), Vec3(5, 0));
  EXPECT_EQ(game::intField(tutorial, "step"), 6);

  joint.setEnabled(true);
  step();
  EXPECT_FALSE(arrowRef.get());
  EXPECT_EQ(game::intField(tutorial, "step"), 7);
}

TEST_F(Presentation, WeaponArrowGoesWithoutATutorialToo) {
  Object& weapon = make("sword");
  weapon.add<engine::DistanceJoint2D>();
  ObjectRef arrow = make("weaponArrow").ref();
  arrow->add<game::weaponArrow>().weapon = weapon.ref();
  // The joint is enabled from the start and there is no camera to carry a tutorial, so the arrow
  // must go in its first frame without reporting to anyone.
  step();
  EXPECT_FALSE(arrow.get());
}

// --- markers, lines, swings ---

TEST_F(Presentation, RedMarkerGoesWithItsGiftOnceEveryWatchedObjectIsGone) {
  Object& a = make("a");
  Object& b = make("b");
  ObjectRef gift = make("gift").ref();
  Object& marker = make("marker");
  ObjectRef markerRef = marker.ref();
  auto& red = marker.add<game::redMarker>();
  red.timer = 1;
  red.objects = {a.ref(), b.ref()};
  red.gift = gift;
  world().destroy(a.ref());
  world().destroy(b.ref());
  // 20 frames take the timer from 1 to about 0.67. The 15 that follow bring it to about 0.42,
  // below the 0.5 at which the marker may go.
  step(20);  // both gone, but the timer is still above 0.5
  EXPECT_TRUE(markerRef.get());
  step(15);
  EXPECT_FALSE(markerRef.get());
  EXPECT_FALSE(gift.get());
}

TEST_F(Presentation, RedMarkerWaitsForTheLastWatchedObject) {
  Object& a = make("a");
  Object& b = make("b");
  Object& marker = make("marker");
  auto& red = marker.add<game::redMarker>();
  red.objects = {a.ref(), b.ref()};
  world().destroy(a.ref());
  step(5);
  // nullNum counts the watched objects that are gone, here one of two, and the marker stays until
  // it covers the whole list.
  EXPECT_EQ(red.nullNum, 1);
  EXPECT_TRUE(marker.ref().get());
  EXPECT_EQ(world().totalFailures(), 0);  // the gift is optional
}

TEST_F(Presentation, OnRedMarkerHangsOnItsGrandparentUntilItsParentGoes) {
  Object& top = make("top");
  Object& holder = make("holder", {4, 0}, top.ref());
  Object& mark = make("mark", {4, 1}, holder.ref());
  mark.add<game::onRedMarker>();
  ObjectRef markRef = mark.ref();
  step();
  // The mark moves up one level but keeps its place in the world. As a child of top it isn't
  // destroyed along with holder and has to notice the loss itself.
  EXPECT_EQ(mark.parent(), top.ref());
  EXPECT_EQ(mark.position(), Vec3(4, 1));
  world().destroy(holder.ref());
  step(2);
  EXPECT_FALSE(markRef.get());
}

TEST_F(Presentation, LineEndsFollowTheirPivots) {
  Object& a = make("a", {1, 2});
  Object& b = make("b", {-3, 4});
  Object& line = make("line");
  auto& renderer = line.add<engine::LineRenderer>();
  auto& pivots = line.add<game::lineRenderPivots>();
  pivots.a = a.ref();
  pivots.b = b.ref();
  step();
  // Moved after the first frame, so the check fails if the ends are read only once at the start.
  b.setPosition({6, -1});
  step();
  EXPECT_EQ(renderer.pointCount(), 2);
  EXPECT_EQ(renderer.point(0), Vec3(1, 2));
  EXPECT_EQ(renderer.point(1), Vec3(6, -1));
}

TEST_F(Presentation, PingPongSwingReturnsToItsStartAngle) {
  // The lengths 0.037 and 0.11 don't divide the half second evenly, so the turning points fall
  // inside a frame, where a simple sum of steps would drift.
  for (float frame : {kFrame, 1.0f / 30, 0.037f, 0.11f}) {
    Object& o = make("swing");
    o.setRotation(10);
    auto& swing = o.add<game::rotatePingPongZ>();
    swing.maxTime = 0.5f;
    swing.speed = 200;
    int swings = 0;
    int lastSide = 0;
    for (int i = 0; i < static_cast<int>(3.2f / frame); ++i) {
      step(1, frame);
      // Out and back by the same area under timer: the angle depends on timer
      // alone, so it is the start angle whenever timer is back at 0.
      EXPECT_NEAR(o.rotation(), 10 - 100 * swing.timer * swing.timer, 1e-3) << "frame " << frame;
      // A change of side from 1 to 0 marks a finished return. Without this count the angle check
      // would also pass for a swing that never turned back.
      if (lastSide == 1 && swing.side == 0) ++swings;
      lastSide = swing.side;
    }
    EXPECT_GE(swings, 2) << "frame " << frame;
    world().destroy(o.ref());
    step();
  }
}

TEST_F(Presentation, RotateZTurns300DegreesPerSecond) {
  Object& o = make("wheel");
  o.add<game::rotateZ>();
  step(30);
  // 30 frames are half a second, and 300 × 0.5 = 150 degrees.
  EXPECT_NEAR(o.localRotation(), 150, 1e-2);
}

// --- play time ---

TEST_F(Presentation, GameManagerSavesPlayTimeEvery10SecondsOfRealTimeAlsoWhilePaused) {
  namespace keys = game::keys;
  h_.store().setInt(keys::kBigTimer, 100);
  Object& keeper = make("GameManager");
  auto& manager = keeper.add<game::GameManager>();
  world().setTimeScale(0);
  step();
  EXPECT_EQ(h_.store().getInt(keys::kBigTimer), 100);  // the first frame saves what it read

  step(19, 0.5f);  // 9.5 s more
  EXPECT_EQ(h_.store().getInt(keys::kBigTimer), 100);
  // Now 10.5 s have passed since the first save, so a second one is due. The fraction is cut off
  // and 110 is stored.
  step(2, 0.5f);
  EXPECT_EQ(h_.store().getInt(keys::kBigTimer), 110);
  EXPECT_NEAR(manager.bigGameTimerTemp, 110.3f, 0.3f);
  step(21, 0.5f);
  // In all, 42 frames of half a second have followed the first one, and 100 + 21 = 121.
  EXPECT_EQ(h_.store().getInt(keys::kBigTimer), 121);

  // A second one, as from a reloaded scene, gives way to the first.
  ObjectRef second = make("GameManager").ref();
  second->add<game::GameManager>();
  step();
  // The newcomer goes and the first keeps its running total, so the play time isn't counted twice.
  EXPECT_FALSE(second.get());
  EXPECT_TRUE(keeper.ref().get());
}

TEST_F(Presentation, PlayTimePastThe32BitLimitIsSavedAsTheLimit) {
  namespace keys = game::keys;
  // 12.5 s of play would take the total past INT_MAX, so the value must be limited before it is
  // turned into an int.
  h_.store().setInt(keys::kBigTimer, INT_MAX - 5);
  make("GameManager").add<game::GameManager>();
  step(25, 0.5f);
  EXPECT_EQ(h_.store().getInt(keys::kBigTimer), INT_MAX);
}

}  // namespace
