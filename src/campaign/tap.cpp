/*
 * Turns menu actions into touch and wheel input at screen positions. An action projects a world
 * position through the main camera, injects the input there and leaves it to settle() to run the
 * frames that answer it. Those frames have already run when the call returns, so objects looked up
 * before a tap may be gone after it.
 */
#include "campaign/tap.h"

#include "engine/render/camera.h"

namespace campaign {

namespace {
constexpr int kLongestAdFrames = 60 * 60;  // no card plays longer than a minute
}  // namespace

void settle(app::Runtime& runtime, int frames) {
  engine::World& world = runtime.world();
  // A frame for the touch to land, then the card, then frames for its answer.
  world.frame(kFrame);
  // Gives up after 3600 frames and goes on even if the input is still blocked. With no
  // advertisement and the default argument, settle() runs 1 + 0 + 3 = 4 frames.
  for (int i = 0; i < kLongestAdFrames && runtime.host().blocksInput(); ++i) world.frame(kFrame);
  for (int i = 0; i < frames; ++i) world.frame(kFrame);
}

bool tapObject(app::Runtime& runtime, engine::Object* object) {
  engine::Camera* camera = engine::Camera::findMain(runtime.world());
  // A finger reaches only what the screen shows (the menu parks hidden buttons off it).
  if (!object || !camera || !onScreen(runtime, *object)) return false;
  const engine::Vec2 at =
      camera->worldToScreen(object->position().xy(), runtime.input().screenSize());
  runtime.input().injectTouchBegin(at);
  runtime.input().injectTouchEnd();
  settle(runtime);
  return true;
}

bool tapNamed(app::Runtime& runtime, const char* name) {
  return tapObject(runtime, runtime.world().tryFind(name).get());
}

void wheelAt(app::Runtime& runtime, engine::Vec2 world, float notches) {
  engine::Camera* camera = engine::Camera::findMain(runtime.world());
  if (!camera) return;
  // The pointer moves first so that the wheel turns over the wanted place.
  runtime.input().injectTouchMove(camera->worldToScreen(world, runtime.input().screenSize()));
  runtime.input().injectWheel(notches);
  settle(runtime);
}

bool onScreen(app::Runtime& runtime, const engine::Object& object) {
  engine::Camera* camera = engine::Camera::findMain(runtime.world());
  if (!camera) return false;
  const engine::Vec2 size = runtime.input().screenSize();
  const engine::Vec2 at = camera->worldToScreen(object.position().xy(), size);
  // Only the object's position counts, not its extent; on a screen 800 wide, x = 0 is inside and x
  // = 800 is not.
  return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
}

}  // namespace campaign

namespace campaign {

engine::Object* visibleButton(app::Runtime& runtime, std::string_view name,
                              const engine::Object* within) {
  for (const engine::ObjectRef& ref : runtime.world().findAllWithTag("Button")) {
    engine::Object* button = ref.get();
    if (!button || button->name() != name || button->destroying() || !button->activeInHierarchy() ||
        !onScreen(runtime, *button))
      continue;
    if (!within) return button;
    // The walk starts at the button itself, so `within` may also be the button.
    for (const engine::Object* up = button; up; up = up->parentObject())
      if (up == within) return button;
  }
  return nullptr;
}

}  // namespace campaign
