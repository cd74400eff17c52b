// The Sandbox as a fixture: it replays exactly, its ad button pays out only
// for a watched video, and its drawn frame shows the room and the puppet.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/sandbox_reward_demo.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "support/harness.h"

namespace {

using engine::Vec2;

constexpr float kStep = engine::GameTime::kFixedStep;  // one physics step per frame

// One body at the end of a replay. The name holds the whole path from the root, so that bodies of
// the same name under different parents stay distinguishable in a failure.
struct BodyPose {
  std::string name;
  float x, y, rotation;
  // Compares the floats exactly, with no tolerance: a drift in the last bit counts as a
  // difference, and a NaN pose fails even when both runs produce it.
  bool operator==(const BodyPose&) const = default;
};

// Walks depth first, a parent before its children, and adds only objects that carry a Rigidbody2D.
// The order matters, because two replays are compared entry by entry. A child "Flyer" under the
// root "Pendulum" is listed as "Pendulum/Flyer".
void collectBodies(const engine::Object& o, const std::string& prefix, std::vector<BodyPose>& out) {
  const std::string name = prefix + o.name();
  if (o.get<engine::Rigidbody2D>())
    out.push_back({name, o.position().x, o.position().y, o.rotation()});
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) collectBodies(*c, name + "/", out);
}

// 1000 steps of the Sandbox with keys held and the stick dragged on a script.
std::vector<BodyPose> replay(uint64_t seed) {
  support::Harness h(seed);
  EXPECT_TRUE(h.load("Sandbox"));
  engine::Input& input = h.input();
  // Read once before the first frame, so the drag at frame 610 is an offset from where the touch
  // began.
  const Vec2 stick = h.screenPosition("Joystick");
  for (int frame = 0; frame < 1000; ++frame) {
    // Keys go down and up on these frames; the stick is held from 600 to 800.
    if (frame == 10) input.injectKey(SDL_SCANCODE_D, true);
    if (frame == 150) input.injectKey(SDL_SCANCODE_D, false);
    if (frame == 150) input.injectKey(SDL_SCANCODE_W, true);
    if (frame == 260) input.injectKey(SDL_SCANCODE_W, false);
    if (frame == 300) input.injectKey(SDL_SCANCODE_LEFT, true);
    if (frame == 300) input.injectKey(SDL_SCANCODE_S, true);
    if (frame == 520) input.injectKey(SDL_SCANCODE_LEFT, false);
    if (frame == 520) input.injectKey(SDL_SCANCODE_S, false);
    if (frame == 600) input.injectTouchBegin(stick);
    if (frame == 610) input.injectTouchMove(stick + Vec2{60, -30});
    // The last 200 frames run with no input held, so the poses also cover how the bodies coast and
    // settle.
    if (frame == 800) input.injectTouchEnd();
    h.step(1, kStep);
  }
  std::vector<BodyPose> poses;
  for (const engine::ObjectRef& root : h.world().roots())
    if (const engine::Object* o = root.get()) collectBodies(*o, "", poses);
  // Failed steps are counted, not thrown; without this, two runs that failed alike would still
  // compare equal.
  EXPECT_EQ(h.world().totalFailures(), 0);
  return poses;
}

TEST(Sandbox, TheSameSeedAndInputsGiveTheSamePosesOfEveryBody) {
  const std::vector<BodyPose> first = replay(11);
  const std::vector<BodyPose> second = replay(11);
  // Two empty lists would be equal too, so a minimum size keeps the comparison meaningful.
  ASSERT_GE(first.size(), 20u);
  EXPECT_EQ(first, second);
  // The script did steer: the flown ball left its start (3, 3).
  auto flyer = std::find_if(first.begin(), first.end(),
                            [](const BodyPose& p) { return p.name == "Pendulum/Flyer"; });
  ASSERT_NE(flyer, first.end());
  // Sums the distance along both axes: an end at (3.6, 3.5) gives 1.1 and passes, (3.5, 3.4) gives
  // 0.9 and fails.
  EXPECT_GT(std::abs(flyer->x - 3) + std::abs(flyer->y - 3), 1.0f);
}

std::string text(support::Harness& h, const char* label) {
  return h.find(label).require<engine::TextLabel>().text;
}

TEST(Sandbox, TheAdButtonPaysOnlyForAWatchedVideo) {
  // The label is the text expected at the end, after the countdown has had time to run.
  struct Case {
    engine::AdPolicy ads;
    const char* label;
    int rewards;
  };
  for (const Case& c : {Case{engine::AdPolicy::Watch, "Reward received!", 1},
                        Case{engine::AdPolicy::Skip, "No reward yet", 0}}) {
    SCOPED_TRACE(c.label);
    support::HarnessConfig config;
    config.ads = c.ads;
    support::Harness h(config);
    ASSERT_TRUE(h.load("Sandbox"));
    h.step();
    EXPECT_EQ(h.tap("AdButton"), app::Route::Input);
    h.step();
    // A watched video answers only when its countdown has run.
    const bool watching = c.ads == engine::AdPolicy::Watch;
    EXPECT_EQ(h.host().blocksInput(), watching);
    // With the step above this makes 171 frames since the tap, still too early for a reward; the
    // 20 that follow bring it to 191, so the countdown must end within those.
    h.step(170);
    EXPECT_EQ(text(h, "RewardLabel"), "No reward yet");
    h.step(20);
    EXPECT_FALSE(h.host().blocksInput());
    EXPECT_EQ(text(h, "RewardLabel"), c.label);
    EXPECT_EQ(h.find("RewardDemo").require<app::SandboxRewardDemo>().rewards, c.rewards);
    EXPECT_EQ(text(h, "RewardCount"), "Rewards: " + std::to_string(c.rewards));
  }
}

TEST(Sandbox, ATapOnAWorldObjectLandsOnItThroughTheMainCamera) {
  support::Harness h;
  ASSERT_TRUE(h.load("Sandbox"));
  h.step(60);  // the props settle
  EXPECT_EQ(h.tap("StackB1"), app::Route::Input);
  EXPECT_FALSE(h.input().touchBegan()) << "it begins at the next frame";
  h.step();
  // Stops here if no touch began, since the position read next would then mean nothing.
  ASSERT_TRUE(h.input().touchBegan());
  EXPECT_EQ(h.input().hitTest(h.input().touchBeganPosition()), h.find("StackB1").ref());
}

TEST(Sandbox, AScreenPositionNeedsAnObjectAndForTheWorldACamera) {
  support::Harness h;
  ASSERT_TRUE(h.load("Sandbox"));
  EXPECT_THROW(h.tap("Nobody"), engine::MissingReference);
  h.world().destroy(h.world().find("Main Camera"));
  h.step();
  EXPECT_THROW(h.screenPosition("Weight"), engine::MissingReference);
  // A canvas button is placed without the camera, so it still resolves after the camera is gone.
  EXPECT_NO_THROW(h.screenPosition("AdButton"));
}

bool isBackdrop(engine::Color c) {
  const engine::Color b = engine::kBackdrop;
  // Allows for rounding to 8-bit colour: a channel one step off (1/255) still matches, two steps
  // off (2/255) does not.
  auto near = [](float x, float y) { return std::abs(x - y) <= 1.5f / 255; };
  return near(c.r, b.r) && near(c.g, b.g) && near(c.b, b.b);
}

TEST(Sandbox, AnOffscreenFrameShowsTheBackdropAndThePuppet) {
  support::HarnessConfig config;
  config.offscreen = true;
  support::Harness h(config);
  ASSERT_TRUE(h.load("Sandbox"));
  h.step();
  engine::Renderer& r = *h.renderer();
  const Vec2 size = r.screenSize();
  EXPECT_TRUE(isBackdrop(r.pixel(2, 2)));
  // The mirror of x = 2: in a frame 1280 wide this is 1277, two pixels in from the last column.
  EXPECT_TRUE(isBackdrop(r.pixel(static_cast<int>(size.x) - 3, 2)));
  engine::Camera& camera = *engine::Camera::findMain(h.world());
  // The centres are in each part's own space, so transformPoint must bring them into the world
  // before the camera maps them to pixels.
  for (const auto& [part, centre] : {std::pair{"Head", Vec2{0, -0.28f}}, {"Torso", {0, -0.475f}}}) {
    SCOPED_TRACE(part);
    const Vec2 at = camera.worldToScreen(h.find(part).transformPoint(centre), size);
    EXPECT_FALSE(isBackdrop(r.pixel(static_cast<int>(at.x), static_cast<int>(at.y))));
  }
}

}  // namespace
