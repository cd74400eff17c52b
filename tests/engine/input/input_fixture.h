/*
 * Sets up the world that the input tests share and gives them helpers to place canvas elements and
 * to run one frame. A test injects touches or keys into input, calls frame() so that they are
 * taken up, and then reads the state back from input or the pixels from renderer.
 */
#pragma once
// A world with Input and drawing at 320x240 (a canvas of that reference
// size, so reference pixels are screen pixels) and a camera at the origin
// (size 5: 24 pixels a unit).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_types.h"
#include "engine/input/joystick.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/render_module.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/store/memory_store.h"

namespace inputtest {

using engine::ObjectRef;
using engine::Vec2;

inline const engine::ArtCatalogue& uiArt() {
  // Loaded on first use and kept until the program ends, so each test's renderer can share one
  // catalogue.
  static engine::ArtCatalogue art = [] {
    engine::ArtCatalogue a;
    for (const char* file : {"basic", "ui"})
      a.loadFile(std::string(TF_ASSET_DIR "/art/") + file + ".json");
    return a;
  }();
  return art;
}

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    engine::registerRenderTypes();
    engine::registerInputTypes();
    world.addModule(input);
    world.addModule(drawing);
    world.create("Main Camera")->add<engine::Camera>();
    canvasObject = world.create("Canvas");
    auto& canvas = canvasObject->add<engine::Canvas>();
    canvas.referenceWidth = 320;
    canvas.referenceHeight = 240;
  }

  // Offsets run from the anchor to the element's centre with y upwards, while screen pixels run
  // downwards. On the 320x240 canvas, "topRight" with offset (-30, -30) and size (40, 40) has its
  // centre at pixel (290, 30).
  ObjectRef element(const std::string& name, const std::string& anchor, Vec2 offset, Vec2 size) {
    ObjectRef o = world.create(name, canvasObject);
    auto& e = o->add<engine::CanvasElement>();
    e.anchor = anchor;
    e.offset = offset;
    e.size = size;
    return o;
  }

  void frame() { world.frame(1 / 60.0f); }

  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 5};
  engine::Input input;
  engine::Renderer renderer{320, 240, uiArt()};
  engine::RenderModule drawing{renderer};
  ObjectRef canvasObject;
};

}  // namespace inputtest
