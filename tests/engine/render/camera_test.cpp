/*
 * Checks how a camera maps the world to pixels and back, which camera the world picks as its main
 * one, and that a drawn frame follows both. The mapping is tried on several screen shapes and
 * zooms. The choice of camera is tested by flagging, hiding, copying and destroying cameras beside
 * the fixture's own, which carries no flag and is found by its name. The final test reads pixels
 * from real frames.
 */
#include <cmath>

#include "render_fixture.h"

namespace rendertest {
namespace {

struct View {
  Vec2 position;
  float size;
  Vec2 screen;
};

class CameraViews : public RenderTest, public ::testing::WithParamInterface<View> {};

TEST_P(CameraViews, ScreenAndWorldRoundTrip) {
  View v = GetParam();
  cameraObject->setPosition({v.position.x, v.position.y, -10});
  camera->size = v.size;
  // The camera's position is the screen's centre, to the half pixel the view
  // moves to land on whole pixels; size is half the view's height.
  const engine::Affine m = camera->worldToScreen(v.screen);
  // A whole-pixel translation is what allows the half pixel of tolerance in the checks below.
  EXPECT_EQ(m.tx, std::round(m.tx));
  EXPECT_EQ(m.ty, std::round(m.ty));
  Vec2 centre = camera->worldToScreen(v.position, v.screen);
  EXPECT_NEAR(centre.x, v.screen.x / 2, 0.5f);
  EXPECT_NEAR(centre.y, v.screen.y / 2, 0.5f);
  Vec2 top = camera->worldToScreen(v.position + Vec2{0, v.size}, v.screen);
  EXPECT_NEAR(top.y, 0, 0.5f) << "up in the world is up on screen";
  // The points include the far corner and one off the screen, since the mapping must also invert
  // outside the visible area.
  for (Vec2 p : {Vec2{0, 0}, Vec2{13, 7}, Vec2{v.screen.x, v.screen.y}, Vec2{-5, 400}}) {
    Vec2 w = camera->screenToWorld(p, v.screen);
    Vec2 back = camera->worldToScreen(w, v.screen);
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraViews,
                         ::testing::Values(View{{0, 0}, 5, {320, 240}},
                                           View{{3, -2}, 5, {1280, 720}},
                                           View{{-40, 12}, 8.5f, {2400, 1080}},
                                           View{{0, 0}, 0.5f, {100, 400}}));

TEST_F(RenderTest, MainCameraIsTheFlaggedOneElseTheOneNamedMainCamera) {
  EXPECT_EQ(engine::Camera::findMain(world), camera);
  engine::ObjectRef other = world.create("Other");
  auto& flagged = other->add<engine::Camera>();
  EXPECT_EQ(engine::Camera::findMain(world), camera) << "not flagged yet";
  flagged.main = true;
  EXPECT_EQ(engine::Camera::findMain(world), &flagged);
  other->setActive(false);
  EXPECT_EQ(engine::Camera::findMain(world), camera) << "a hidden camera does not count";
  // With the flagged camera hidden and the fixture's renamed, neither rule finds one, and the
  // answer is null.
  cameraObject->setName("Side Camera");
  EXPECT_EQ(engine::Camera::findMain(world), nullptr);
}

TEST_F(RenderTest, TheMainCameraFollowsCamerasComingAndGoing) {
  // The world keeps its cameras listed: what comes, goes or is copied counts
  // at once, and a tie goes to the first in the scene's order.
  engine::ObjectRef early = world.create("Early");
  engine::ObjectRef late = world.create("Late");
  // The later object gets its camera first, so the tie below can tell the scene's order from the
  // order in which cameras were added.
  auto& second = late->add<engine::Camera>();
  second.main = true;
  EXPECT_EQ(engine::Camera::findMain(world), &second);
  auto& first = early->add<engine::Camera>();
  first.main = true;
  EXPECT_EQ(engine::Camera::findMain(world), &first) << "two flagged: the scene's first";
  world.destroy(early);
  world.frame(0);
  EXPECT_EQ(engine::Camera::findMain(world), &second) << "a destroyed camera is forgotten";
  // The copy is made while the original is still flagged, so it carries the flag too. It is moved
  // under another object and the original destroyed, which leaves the copy as the one flagged
  // camera.
  engine::ObjectRef copy = world.instantiate(late, {}, 0);
  copy->setParent(cameraObject);
  world.destroy(late);
  world.frame(0);
  EXPECT_EQ(engine::Camera::findMain(world), copy->get<engine::Camera>()) << "a copy is listed";
  // With no enabled flagged camera left, the choice falls back to the name.
  copy->get<engine::Camera>()->setEnabled(false);
  EXPECT_EQ(engine::Camera::findMain(world), camera) << "a disabled camera does not count";
  engine::ObjectRef twin = world.create("Main Camera");
  twin->add<engine::Camera>();
  EXPECT_EQ(engine::Camera::findMain(world), camera) << "two named: the scene's first";
}

TEST_F(RenderTest, TheViewFollowsTheMainCamera) {
  sprite("square", kRed, {4, 0, 0});
  camera->size = 2.5f;  // 48 pixels a unit
  cameraObject->setPosition({4, 0, 0});
  // The unit square now sits at the view's centre and spans 48 pixels, from x = 136 to 184. So 180
  // is red and 190 shows the background.
  draw();
  EXPECT_TRUE(near(at(160 + 20, 120), kRed));
  EXPECT_TRUE(near(at(160 + 30, 120), backdrop()));
  camera->background = {0.2f, 0.4f, 0.6f, 1};
  draw();
  EXPECT_TRUE(near(at(5, 5), {0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
}  // namespace rendertest
