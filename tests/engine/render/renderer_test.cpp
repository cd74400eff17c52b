/*
 * Draws small worlds into an offscreen frame and reads single pixels back to check place,
 * stacking, tint and interpolation. Most of the tests fill the fixture's world, call draw() and
 * sample the frame with at(), so a change to the world shows up only after another draw(). World y
 * points up and screen y down, so world (x, y) lands on pixel (160 + 24x, 120 - 24y). One test
 * hands a shape straight to the painter, and the last builds its own world and renderer on a
 * window.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/text_label.h"
#include "render_fixture.h"

namespace rendertest {
namespace {

using engine::ObjectRef;

TEST_F(RenderTest, SpriteIsDrawnWhereItIsAndTheBackdropElsewhere) {
  sprite("square", kRed, {1, 1, 0});  // centred on pixel (184, 96), 24 pixels wide
  draw();
  EXPECT_TRUE(near(at(184, 96), kRed)) << show(at(184, 96));
  // The square reaches 12 pixels from its centre, so 10 pixels off is still red and 14 pixels off
  // is already backdrop.
  EXPECT_TRUE(near(at(184 + 10, 96 - 10), kRed));
  for (auto [x, y] : {std::pair{160, 120}, {184 + 14, 96}, {10, 10}, {319, 239}})
    EXPECT_TRUE(near(at(x, y), backdrop())) << x << "," << y << " " << show(at(x, y));
  EXPECT_EQ(renderer.screenSize(), (Vec2{320, 240}));
}

// Large convex shapes are filled row by row, small ones as triangles: both
// cover the same pixels, translucent or not, turned or not.
TEST_F(RenderTest, LargeAndSmallShapesCoverTheSamePixels) {
  for (float degrees : {0.f, 30.f}) {
    for (Color color : {kRed, Color{1, 0, 0, 0.5f}}) {
      for (float size : {2.f, 8.f}) {  // 48 and 192 pixels across
        SCOPED_TRACE(std::to_string(size) + " " + std::to_string(degrees));
        ObjectRef o = sprite("circle", color, {0, 0, 0}, {size, size});
        o->setRotation(degrees);
        draw();
        // The circle is one unit across before scaling, so its radius is 24 pixels at size 2 and
        // 96 at size 8. The checks below sit 2 pixels either side of that edge, clear of its
        // blended pixels.
        const float r = size * 12;  // pixels
        EXPECT_TRUE(near(at(160, 120), color.a < 1 ? at(160, 120) : kRed));
        EXPECT_FALSE(near(at(160, 120), backdrop()));
        EXPECT_FALSE(near(at(160 + static_cast<int>(r) - 2, 120), backdrop()));
        EXPECT_TRUE(near(at(160 + static_cast<int>(r) + 2, 120), backdrop()));
        EXPECT_FALSE(near(at(160, 120 - static_cast<int>(r) + 2), backdrop()));
        EXPECT_TRUE(near(at(160, 120 - static_cast<int>(r) - 2), backdrop()));
        world.destroy(o);
        // The circle must be gone before the next pass: a size 8 one left behind would cover the
        // pixels that the next size 2 pass expects to be backdrop.
        world.frame(0);
      }
    }
  }
}

// A large convex shape is filled in rows; a row through nothing but its lowest
// corner (here exactly on a pixel centre) has no span and fills nothing.
TEST_F(RenderTest, AConvexShapeWithACornerOnAPixelCentreFillsOnlyItsInside) {
  engine::Shape diamond;
  // Corners in pixels: top, right, bottom, left. Row 100 has its pixel centres at y = 100.5, so it
  // meets the bottom corner and nothing else of the shape.
  diamond.points = {{100, 10.5f}, {190, 55}, {100, 100.5f}, {10, 55}};
  diamond.triangles = {0, 1, 2, 0, 2, 3};
  diamond.convex = true;
  diamond.color = {1, 0, 0, 1};
  engine::Art art;
  art.id = "diamond";
  art.shapes = {diamond};
  // The world holds just the camera, so this leaves a plain backdrop for the painter to draw the
  // diamond over.
  draw();
  engine::Painter& painter = renderer.painter();
  painter.begin({320, 240}, &log);
  painter.art(art, engine::Affine{}, {1, 1, 1, 1});
  painter.end();
  EXPECT_TRUE(near(at(100, 55), {1, 0, 0, 1})) << show(at(100, 55));
  EXPECT_TRUE(near(at(100, 101), backdrop())) << show(at(100, 101));
}

TEST_F(RenderTest, HiddenObjectsAndDisabledSpritesAreNotDrawn) {
  ObjectRef hidden = sprite("square", kRed, {-2, 0, 0});
  ObjectRef parentHidden = world.create("parent");
  ObjectRef child = sprite("square", kRed, {0, 0, 0});
  child->setParent(parentHidden);
  ObjectRef disabled = sprite("square", kRed, {2, 0, 0});
  hidden->setActive(false);
  // The child stays active itself; it has to vanish because its parent is inactive.
  parentHidden->setActive(false);
  disabled->require<engine::SpriteRenderer>().setEnabled(false);
  draw();
  for (int x : {112, 160, 208}) EXPECT_TRUE(near(at(x, 120), backdrop())) << x;
  hidden->setActive(true);
  draw();
  EXPECT_TRUE(near(at(112, 120), kRed));
}

TEST_F(RenderTest, HigherOrderIsOnTopThenNearerZ) {
  ObjectRef low = sprite("square", kRed, {0, 0, 0}, {3, 3});
  // The green square is farther away (z 5 against 0) but gets the higher order, so the first draw
  // shows whether order or depth decides.
  ObjectRef high = sprite("square", kGreen, {0, 0, 5}, {2, 2});
  high->require<engine::SpriteRenderer>().order = 1;
  low->require<engine::SpriteRenderer>().order = 0;
  draw();
  EXPECT_TRUE(near(at(160, 120), kGreen)) << "order beats z";
  high->require<engine::SpriteRenderer>().order = 0;
  draw();
  EXPECT_TRUE(near(at(160, 120), kRed)) << "same order: the smaller z is nearer";
  high->setPosition({0, 0, -1});
  draw();
  EXPECT_TRUE(near(at(160, 120), kGreen));
}

TEST_F(RenderTest, FlipXMirrorsAboutTheObject) {
  // At scale 4 the art runs from 0 to 2 units right of the object, which is 48 pixels, so 30
  // pixels to one side is well inside it and 30 to the other is empty.
  ObjectRef o = sprite("test/right_half", kBlue, {0, 0, 0}, {4, 4});
  draw();
  EXPECT_TRUE(near(at(160 + 30, 120), kBlue));
  EXPECT_TRUE(near(at(160 - 30, 120), backdrop()));
  o->require<engine::SpriteRenderer>().flipX = true;
  draw();
  EXPECT_TRUE(near(at(160 - 30, 120), kBlue));
  EXPECT_TRUE(near(at(160 + 30, 120), backdrop()));
}

TEST_F(RenderTest, TintMultipliesArtColourAndRotationTurnsTheArt) {
  ObjectRef o = sprite("test/right_half", {0.5f, 1, 1, 1}, {0, 0, 0}, {4, 4});
  o->setRotation(90);  // the right half now points up (smaller screen y)
  draw();
  EXPECT_TRUE(near(at(160, 120 - 30), {0.5f, 1, 1, 1}, 0.01f)) << show(at(160, 90));
  EXPECT_TRUE(near(at(160, 120 + 30), backdrop()));
}

TEST_F(RenderTest, BodiesAreDrawnBetweenTheirLastTwoPhysicsPoses) {
  ObjectRef body = sprite("square", kRed, {2, 0, 0});
  ObjectRef arm = sprite("square", kGreen, {2, 2, 0}, {0.5f, 0.5f});
  arm->setParent(body);
  // The earlier pose is (0, 0) and the object's own position (2, 0) the later one. Half a step in,
  // the body is drawn at (1, 0), pixel 184, and covers 172 to 196, so pixel 208 is still backdrop.
  // The arm keeps its offset of (0, 2) and lands on (184, 72).
  body->bodyPose = {true, {0, 0}, 0};
  world.time().accumulator = 0.01f;  // half a step: drawn halfway from (0,0) to (2,0)
  draw();
  EXPECT_TRUE(near(at(160 + 24, 120), kRed));
  EXPECT_TRUE(near(at(160 + 48, 120), backdrop()));
  EXPECT_TRUE(near(at(160 + 24, 120 - 48), kGreen)) << "children move with the body";
  world.time().accumulator = 0.02f;
  draw();
  EXPECT_TRUE(near(at(160 + 48, 120), kRed));
}

TEST_F(RenderTest, TextLabelsDrawInsideTheirBox) {
  ObjectRef o = world.create("label");
  o->setPosition({0, -2, 0});
  auto& label = o->add<engine::TextLabel>();
  label.text = "KO";
  label.color = kGreen;
  label.size = 1;
  float w = label.preferredWidth(), h = label.preferredHeight();
  EXPECT_GT(w, 0.5f);
  EXPECT_LT(w, 3.0f);
  EXPECT_GT(h, 0.9f);
  label.text = "KO KO";
  EXPECT_GT(label.preferredWidth(), 1.9f * w) << "wider with more text";
  label.size = 2;
  EXPECT_NEAR(label.preferredHeight(), 2 * h, 0.05f) << "scales with size";
  label.size = 1;
  // Text and size go back to what w and h were measured with, since the box below is built from
  // them.
  label.text = "KO";
  draw();
  // The box: centred on (160, 168), w x h units of 24 pixels.
  int green = 0, elsewhere = 0;
  // Two pixels of slack for antialiased edges.
  float halfW = w * 12 + 2, halfH = h * 12 + 2;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      bool inBox = std::abs(x - 160) <= halfW && std::abs(y - 168) <= halfH;
      // The wide tolerance leaves out pixels that differ from the backdrop by no more than a faint
      // edge blend.
      bool lit = !near(at(x, y), backdrop(), 0.1f);
      if (lit && inBox) ++green;
      if (lit && !inBox) ++elsewhere;
    }
  EXPECT_GT(green, 40);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(RenderTest, LineRendererCoversItsMidpointAndStaysThin) {
  ObjectRef o = world.create("tether");
  auto& line = o->add<engine::LineRenderer>();
  line.setPoint(0, {-3, -1, 0});
  line.setPoint(1, {3, 1, 0});
  // Half the width is 3 pixels, so a point 8 pixels above the middle or 8 beyond the end lies
  // clear of the line, even with its slope and round cap.
  line.width = 0.25f;  // six pixels
  line.color = kBlue;
  EXPECT_EQ(line.pointCount(), 2);
  EXPECT_EQ(line.point(1), (Vec3{3, 1, 0}));
  EXPECT_THROW(line.point(2), engine::MissingReference);
  draw();
  EXPECT_TRUE(near(at(160, 120), kBlue));
  EXPECT_TRUE(near(at(160 + 72, 120 - 24), kBlue)) << "round cap at the end";
  EXPECT_TRUE(near(at(160, 120 - 8), backdrop())) << "not wider than its width";
  EXPECT_TRUE(near(at(160 + 72 + 8, 120 - 24), backdrop()));
}

TEST_F(RenderTest, LineFollowingObjectsRunsThroughWhereTheyAreDrawn) {
  ObjectRef a = world.create("hand"), b = world.create("weapon");
  a->setPosition({-2, 0, 0});
  b->setPosition({4, 0, 0});
  b->bodyPose = {true, {2, 0}, 0};  // halfway back to (2, 0) this frame
  auto& tether = world.create("tether")->add<engine::LineRenderer>();
  tether.follow = {a, b};
  tether.width = 0.25f;
  tether.color = kGreen;
  world.time().accumulator = 0.01f;
  draw();
  // The line runs from pixel 112 to 232, the drawn (3, 0), and its cap adds 3 more. Pixel 230 is
  // therefore covered and 240 is not; a line to (4, 0) would reach 256 and cover both.
  EXPECT_TRUE(near(at(160 - 40, 120), kGreen));
  EXPECT_TRUE(near(at(160 + 70, 120), kGreen));
  EXPECT_TRUE(near(at(160 + 80, 120), backdrop())) << "ends at the drawn (3, 0), not at (4, 0)";
}

TEST_F(RenderTest, MissingArtDrawsNothingAndIsLoggedOnce) {
  sprite("no/such/art", kRed);
  draw();
  draw();
  int lines = 0;
  for (const auto& l : log.lines()) lines += l.text.find("no/such/art") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(near(at(160, 120), backdrop()));
}

TEST_F(RenderTest, WithoutACameraOnlyTheBackdropIsDrawn) {
  sprite("square", kRed, {0, 0, 0}, {20, 20});
  world.destroy(cameraObject);
  world.frame(0.016f);
  draw();
  // The camera went with its object, so the check uses the engine's constant; backdrop() would
  // read through the fixture's pointer to it.
  EXPECT_TRUE(near(at(160, 120), engine::kBackdrop));
}

TEST_F(RenderTest, ScreenshotWritesAReadablePngOfTheFrame) {
  sprite("square", kRed, {0, 0, 0}, {4, 4});
  draw();
  auto path = std::filesystem::temp_directory_path() / "tetherfight_render_test.png";
  std::string error;
  ASSERT_TRUE(renderer.screenshot(path.string(), &error)) << error;
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 240);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are pitch bytes apart, which may be more than width * 4, and RGBA32 stores the bytes as
  // red, green, blue, alpha on any platform. This is the centre pixel (160, 120).
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + 120 * rgba->pitch + 160 * 4;
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
  EXPECT_FALSE(renderer.screenshot("/nonexistent/dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent/dir/shot.png"), std::string::npos);
}

TEST(RendererWindow, DrawsIntoAWindowThroughTheSameCode) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The inner block ends the renderer's life before the window it draws into is destroyed.
    engine::MemoryStore store;
    engine::FixedClock clock;
    engine::Log log;
    engine::World world(store, clock, log);
    engine::registerRenderTypes();
    world.create("Main Camera")->add<engine::Camera>();
    auto& s = world.create("box")->add<engine::SpriteRenderer>();
    s.art = {"square"};
    s.color = kRed;
    engine::Renderer renderer(window, testArt(), true);
    EXPECT_EQ(renderer.screenSize(), (Vec2{200, 100}));
    renderer.draw(world);
    // The window is 100 pixels high for 10 world units, so the unit square is 10 pixels wide
    // around (100, 50) and pixel (5, 5) lies far outside it.
    EXPECT_TRUE(near(renderer.pixel(100, 50), kRed));
    EXPECT_TRUE(near(renderer.pixel(5, 5), engine::kBackdrop));
    renderer.present();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace rendertest
