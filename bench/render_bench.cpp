// Drawing time of one 1280x720 frame with the software renderer (the
// headless and low-end path), with 20 labels and 300 shapes either way:
//   BM_FightFrame: 300 shapes as the fight draws them: 20 stick fighters
//     (torso, head with eyes, four limbs, a weapon, its tether, a health bar)
//     in a view 12 units high. Budget: 2 ms.
//   BM_LargeShapes: 300 squares, circles, triangles and limbs of 29 to 72
//     pixels (half the screen covered), for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"

namespace {

using namespace engine;

const ArtCatalogue& art() {
  static ArtCatalogue catalogue = [] {
    ArtCatalogue a;
    for (const char* file : {"basic", "fighter", "weapons", "bars"})
      a.loadFile(std::string(TF_ASSET_DIR "/art/") + file + ".json");
    return a;
  }();
  return catalogue;
}

// The number of shapes the art of a sprite has.
int shapesOf(const std::string& id) {
  return static_cast<int>(art().find(id)->shapes.size());
}

ObjectRef sprite(World& world, const char* id, Vec2 at, float degrees, Vec2 scale, Color color,
                 int order) {
  ObjectRef o = world.create(id);
  o->setPosition({at.x, at.y, 0});
  o->setRotation(degrees);
  o->setLocalScale({scale.x, scale.y, 1});
  auto& s = o->add<SpriteRenderer>();
  s.art = {id};
  s.color = color;
  s.order = order;
  return o;
}

void labels(World& world, int count) {
  Random& random = world.random();
  for (int i = 0; i < count; ++i) {
    ObjectRef o = world.create("label");
    o->setPosition({random.range(-8.0f, 8.0f), random.range(-5.0f, 5.0f), 0});
    auto& label = o->add<TextLabel>();
    char text[16];
    std::snprintf(text, sizeof text, "+%d", 10 + i * 7);
    label.text = text;
    label.size = 0.5f;
    label.order = 5;
  }
}

// Returns the number of shapes made.
int fighter(World& world, Vec2 at, float lean) {
  Random& random = world.random();
  Color skin{random.range(0.3f, 1.0f), random.range(0.3f, 1.0f), random.range(0.3f, 1.0f), 1};
  int shapes = 0;
  auto part = [&](const char* id, Vec2 offset, float degrees, Vec2 scale, Color color) {
    sprite(world, id, at + rotate(offset, lean), lean + degrees, scale, color, 1);
    shapes += shapesOf(id);
  };
  part("fighter/body", {0, 0}, 0, {0.9f, 0.9f}, skin);
  part("fighter/head_round", {0, 0.75f}, 0, {0.5f, 0.5f}, skin);
  for (float side : {-1.0f, 1.0f}) {
    part("fighter/limb", {side * 0.25f, 0.2f}, side * 50, {0.7f, 0.7f}, skin);
    part("fighter/limb", {side * 0.2f, -0.75f}, side * 20, {0.7f, 0.7f}, skin);
  }
  part("weapon/sword", {0.9f, 0.6f}, -60, {1, 1}, {1, 1, 1, 1});
  part("bar/frame", {-0.6f, 1.3f}, -lean, {1.2f, 0.15f}, {1, 1, 1, 1});
  part("bar/fill", {-0.6f, 1.3f}, -lean, {0.8f, 0.15f}, {0.3f, 0.9f, 0.3f, 1});
  auto& tether = world.create("tether")->add<LineRenderer>();
  tether.setPoint(0, {at.x + 0.3f, at.y + 0.3f, 0});
  tether.setPoint(1, {at.x + 0.8f, at.y + 0.3f, 0});
  tether.width = 0.05f;
  return shapes + 1;
}

struct Scene {
  MemoryStore store;
  FixedClock clock;
  Log log;
  World world{store, clock, log, 11};
  Renderer renderer{1280, 720, art()};
};

void drawFrames(benchmark::State& state, Scene& scene) {
  scene.renderer.draw(scene.world);  // labels are cached from the first frame on
  for (auto _ : state) {
    scene.renderer.draw(scene.world);
    benchmark::ClobberMemory();
  }
}

void BM_FightFrame(benchmark::State& state) {
  registerRenderTypes();
  Scene scene;
  scene.world.create("Main Camera")->add<Camera>().size = 6;
  int shapes = 0;
  Random& random = scene.world.random();
  while (shapes < 300)
    shapes += fighter(scene.world, {random.range(-9.0f, 9.0f), random.range(-4.5f, 4.0f)},
                      random.range(-30.0f, 30.0f));
  labels(scene.world, 20);
  state.counters["shapes"] = shapes;
  drawFrames(state, scene);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargeShapes(benchmark::State& state) {
  registerRenderTypes();
  Scene scene;
  scene.world.create("Main Camera")->add<Camera>();
  const char* ids[] = {"square", "circle", "triangle", "fighter/limb"};
  Random& random = scene.world.random();
  for (int i = 0; i < 300; ++i) {
    float s = random.range(0.4f, 1.0f);
    Color c{random.range(0.3f, 1.0f), random.range(0.3f, 1.0f), random.range(0.3f, 1.0f), 1};
    sprite(scene.world, ids[i % 4], {random.range(-8.5f, 8.5f), random.range(-4.8f, 4.8f)},
           random.range(0.0f, 360.0f), {s, s}, c, i % 3);
  }
  labels(scene.world, 20);
  drawFrames(state, scene);
}
BENCHMARK(BM_LargeShapes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
