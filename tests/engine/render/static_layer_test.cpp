// The scenery drawn from its texture looks as it does drawn afresh: after
// the camera slid, after a piece of it changed, and under what moves on top.
#include "render_fixture.h"

namespace rendertest {
namespace {

struct Scenery : RenderTest {
  engine::Renderer fresh{320, 240, testArt()};

  Scenery() {
    sprite("triangle", kRed, {-1.3f, 0.4f, 0}, {6, 4})
        .get()
        ->require<engine::SpriteRenderer>()
        .order = -9;
    sprite("circle", kBlue, {2.2f, -1.1f, 0}, {3, 3})
        .get()
        ->require<engine::SpriteRenderer>()
        .order = -8;
  }
  // Pixels of the frame that differ from one drawn by a renderer that has
  // never drawn before (so draws everything afresh).
  int differences() {
    fresh.draw(world);
    int n = 0;
    for (int y = 0; y < 240; y += 2)
      for (int x = 0; x < 320; x += 2) n += near(at(x, y), fresh.pixel(x, y), 0.05f) ? 0 : 1;
    return n;
  }
};

TEST_F(Scenery, FromItsTextureLooksAsDrawnAfresh) {
  engine::ObjectRef mover = sprite("square", kGreen, {0, 0, 0});
  for (int frame = 0; frame < 4; ++frame) draw();
  // Half-pixel slides round to whole pixels: only edges may differ.
  const int edges = 2 * 320 / 2;
  cameraObject->setPosition({0.37f, -0.21f, 0});
  mover->setPosition({1, 1, 0});
  draw();
  EXPECT_LT(differences(), edges);
  cameraObject->setPosition({4, 2, 0});  // past the texture's margin
  draw();
  EXPECT_LT(differences(), edges);
  world.find("circle")->require<engine::SpriteRenderer>().color = kGreen;
  draw();
  EXPECT_LT(differences(), edges);
  draw();
  draw();
  EXPECT_LT(differences(), edges);
}

}  // namespace
}  // namespace rendertest
