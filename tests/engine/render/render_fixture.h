#pragma once
// A world with a camera at the origin (size 5) drawn offscreen at 320x240,
// so one world unit is 24 pixels and the origin is pixel (160, 120).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"

namespace rendertest {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// The engine's starter art (not the game's, so drawing tests do not hang on
// it) plus a shape that is only right of the origin (for flips).
inline const engine::ArtCatalogue& testArt() {
  static engine::ArtCatalogue art = [] {
    engine::ArtCatalogue a;
    for (const char* file : {"basic", "fighter", "ui", "fx", "bars"})
      a.loadFile(std::string(TF_ASSET_DIR "/art/") + file + ".json");
    a.loadText(R"({"test/right_half": [{"type": "polygon",
                   "points": [[0, -0.5], [0.5, -0.5], [0.5, 0.5], [0, 0.5]]}]})",
               "test art");
    return a;
  }();
  return art;
}

inline bool near(Color a, Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string show(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    engine::registerRenderTypes();
    cameraObject = world.create("Main Camera");
    camera = &cameraObject->add<engine::Camera>();
  }

  engine::ObjectRef sprite(const std::string& art, Color color, Vec3 at = {}, Vec2 scale = {1, 1}) {
    engine::ObjectRef o = world.create(art);
    o->setPosition(at);
    o->setLocalScale({scale.x, scale.y, 1});
    auto& s = o->add<engine::SpriteRenderer>();
    s.art = {art};
    s.color = color;
    return o;
  }

  void draw() { renderer.draw(world); }
  Color at(int x, int y) const { return renderer.pixel(x, y); }
  Color backdrop() const { return camera->background; }

  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 7};
  engine::Renderer renderer{320, 240, testArt()};
  engine::ObjectRef cameraObject;
  engine::Camera* camera = nullptr;
};

}  // namespace rendertest
