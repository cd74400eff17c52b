/*
 * Finds the marked window that Esc belongs to and closes it. Both searches walk the active objects
 * from the roots through last(), and answer() uses them in turn: newest() picks the window, and
 * anyShown() decides the result when no enabled mark is found. Closing by a button goes through an
 * injected touch, so the window is still there when answer() returns.
 */
#include "game/widgets/esc_close.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace game {
namespace {

void lastMarked(const engine::Object& o, EscClose*& found, bool heldToo) {
  if (!o.activeInHierarchy() || o.destroying()) return;
  // A parent is looked at before its children and a later match replaces an earlier one, so the
  // last in tree order wins.
  if (auto* mark = o.get<EscClose>(); mark && (heldToo || mark->enabled())) found = mark;
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) lastMarked(*c, found, heldToo);
}

EscClose* last(engine::World& world, bool heldToo) {
  EscClose* found = nullptr;
  for (const engine::ObjectRef& root : world.roots())
    if (const engine::Object* r = root.get()) lastMarked(*r, found, heldToo);
  return found;
}

// A touch on the button's middle, handled next frame by whoever handles
// touches there (the menu, the calendar, the fight's controller).
void tap(engine::World& world, const engine::Object& button) {
  auto* input = world.module<engine::Input>();
  engine::Camera* camera = engine::Camera::findMain(world);
  if (!input || !camera) return;
  const auto* collider = button.get<engine::Collider2D>();
  const engine::Vec2 at = button.transformPoint(collider ? collider->offset : engine::Vec2{});
  input->injectTouchBegin(camera->worldToScreen(at, input->screenSize()));
  input->injectTouchEnd();
}

}  // namespace

EscClose* EscClose::newest(engine::World& world) {
  return last(world, false);
}

bool EscClose::anyShown(engine::World& world) {
  return last(world, true) != nullptr;
}

bool EscClose::answer(engine::World& world) {
  EscClose* window = newest(world);
  // True for a switched-off mark tells the caller that the key is taken, though nothing closes
  // here.
  if (!window) return anyShown(world);
  if (window->buttons.empty()) {
    world.destroy(window->object().ref());
    return true;
  }
  for (const engine::ObjectRef& b : window->buttons) {
    const engine::Object* button = b.get();
    if (button && button->activeInHierarchy() && !button->destroying()) {
      tap(world, *button);
      break;
    }
  }
  // Also true when none of the buttons shows: the key is used up and the window stays.
  return true;
}

void EscClose::describe(engine::TypeBuilder<EscClose>& b) {
  b.field("buttons", &EscClose::buttons);
}

}  // namespace game
