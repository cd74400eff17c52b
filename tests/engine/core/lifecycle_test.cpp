/*
 * Drives a World frame by frame and checks which component hooks run, in what order and how often.
 * Recorder components write their hooks to a shared journal, which take() reads and empties;
 * Counter and Fragile keep numbers instead. The later tests turn to time: fixed steps, game speed,
 * callbacks and delayed destruction, with frame lengths chosen so that the expected counts can be
 * worked out by hand.
 */
#include <algorithm>

#include "world_fixture.h"

using testing_components::Counter;
using testing_components::Fragile;
using testing_components::journal;
using testing_components::Recorder;

namespace {

// Copies the journal before clearing it, so each check sees only the lines written since the last
// call.
std::vector<std::string> take() {
  auto lines = journal();
  journal().clear();
  return lines;
}

TEST_F(WorldTest, HooksRunInFrameOrder) {
  auto& o = make("o");
  o.add<Recorder>();
  EXPECT_EQ(take(), (std::vector<std::string>{"r.awake", "r.enable"}));
  world.frame(0.02f);  // exactly one physics step
  EXPECT_EQ(take(), (std::vector<std::string>{"r.start", "r.fixed", "r.update", "r.late"}));
  world.frame(0.01f);  // half a step: no FixedUpdate this frame
  EXPECT_EQ(take(), (std::vector<std::string>{"r.update", "r.late"}));
  // The two frames of 0.01 s add up to one 0.02 s step, so the fixed hook runs again.
  world.frame(0.01f);
  EXPECT_EQ(take(), (std::vector<std::string>{"r.fixed", "r.update", "r.late"}));
  world.destroy(o.ref());
  // Destroying is deferred: the object still gets this frame's update and late update, then
  // disable and destroy. With no time passing there is no fixed step.
  world.frame(0.0f);
  EXPECT_EQ(take(), (std::vector<std::string>{"r.update", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(WorldTest, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  auto& window = make("window");
  window.add<Recorder>().label = "w";
  make("part", window.ref()).add<Recorder>().label = "p";
  auto& other = make("other");
  other.add<Recorder>().label = "o";
  const engine::ObjectRef ref = window.ref();
  world.destroy(ref);  // as another component's awake would
  // Throws away the awake and enable lines, leaving only what the frame itself causes.
  take();
  world.frame(0.0f);
  const auto lines = take();
  for (const char* never : {"w.start", "p.start"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), never), 0) << never;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "o.start"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "w.destroy"), 1);
  EXPECT_FALSE(ref.get());
}

TEST_F(WorldTest, HiddenObjectsSleepAndStartWhenShown) {
  auto& parent = make("parent");
  auto& child = make("child", parent.ref());
  parent.setActive(false);
  // Added under a hidden parent, the component neither updates nor starts until the parent is
  // shown.
  auto& c = child.add<Counter>();
  frames(3);
  EXPECT_EQ(c.updates, 0);
  EXPECT_FALSE(c.started());
  parent.setActive(true);
  frames(2);
  EXPECT_EQ(c.updates, 2);
  c.setEnabled(false);
  frames(2);
  EXPECT_EQ(c.updates, 2);
}

TEST_F(WorldTest, ObjectsCreatedInactiveAwakeWhenFirstShown) {
  auto& o = make("late");
  o.setActive(false);
  o.add<Recorder>().label = "x";
  EXPECT_TRUE(take().empty());
  o.setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"x.awake", "x.enable"}));
  // Awake waited for the first showing; hiding the object afterwards writes a disable and nothing
  // more.
  o.setActive(false);
  EXPECT_EQ(take(), (std::vector<std::string>{"x.disable"}));
}

TEST_F(WorldTest, AStepFailureEndsOnlyThatStepAndIsCounted) {
  auto& o = make("o");
  auto& fragile = o.add<Fragile>();
  auto& after = o.add<Counter>();
  frames(3);
  EXPECT_EQ(fragile.reached, 0);
  // Counter sits on the same object, after Fragile, and still gets all three updates although
  // Fragile's step broke off each time.
  EXPECT_EQ(after.updates, 3);
  EXPECT_EQ(world.failures("Fragile"), 3);
  EXPECT_EQ(world.failures("Counter"), 0);
  EXPECT_TRUE(log.contains("Fragile step ended: no active object named \"nobody-has-this-name\""));
  EXPECT_EQ(log.lines().back().level, engine::LogLevel::Debug);
  fragile.fail = false;
  frames(1);
  EXPECT_EQ(fragile.reached, 1);
}

// Throws a std::logic_error, which the world must pass on to the caller, unlike the failed lookup
// that ends a Fragile step.
struct Broken : engine::Component {
  void update() override { throw std::logic_error("a fault of ours"); }
};

TEST_F(WorldTest, OtherErrorsAreNotSwallowed) {
  engine::types().add<Broken>("Broken");
  make("o").add<Broken>();
  EXPECT_THROW(frames(1), std::logic_error);
}

TEST_F(WorldTest, GameSpeedScalesTimeAndZeroPausesPhysics) {
  auto& c = make("o").add<Counter>();
  frames(50, 0.02f);
  EXPECT_EQ(c.fixed, 50);
  world.setTimeScale(0);
  frames(50, 0.02f);
  EXPECT_EQ(c.fixed, 50);
  EXPECT_EQ(world.deltaTime(), 0);
  EXPECT_FLOAT_EQ(world.time().realDeltaTime, 0.02f);
  world.setTimeScale(2);
  frames(10, 0.02f);
  // At double speed ten frames of 0.02 s make 0.4 s of game time, or 20 steps on top of the 50.
  EXPECT_EQ(c.fixed, 70);
  // A long stall catches up only a few steps.
  world.setTimeScale(1);
  // One second would be 50 steps of 0.02 s; the catch-up limit cuts that short.
  world.frame(1.0f);
  EXPECT_EQ(c.fixed, 70 + engine::GameTime::kMaxCatchUpSteps);
}

TEST_F(WorldTest, TimedSequencesUseGameOrRealTime) {
  auto& o = make("o");
  int game = 0, real = 0, orphan = 0;
  // The last argument is the owner: if it is destroyed first, the callback never runs.
  world.after(
      1.5f, [&] { ++game; }, o.ref());
  world.afterRealtime(
      1.5f, [&] { ++real; }, o.ref());
  auto& doomed = make("doomed");
  world.after(
      0.5f, [&] { ++orphan; }, doomed.ref());
  world.destroy(doomed.ref());
  world.setTimeScale(0);
  frames(100, 0.02f);  // two real seconds, no game time
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  world.setTimeScale(1);
  // 74 frames make 1.48 s of game time, just short of 1.5; the two after them reach 1.52.
  frames(74, 0.02f);
  EXPECT_EQ(game, 0);
  frames(2, 0.02f);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(orphan, 0);  // its owner was gone
}

TEST_F(WorldTest, DelayedDestroyCountsGameTime) {
  auto ref = make("o").ref();
  world.destroy(ref, 1.0f);
  world.setTimeScale(0);
  // The one-second delay does not run down while game time stands still, however many frames pass.
  frames(120);
  EXPECT_TRUE(ref.get());
  world.setTimeScale(1);
  frames(61);
  EXPECT_FALSE(ref.get());
}

}  // namespace
