#include "game/widgets/esc_close.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {

void lastMarked(const engine::Object& o, EscClose*& found, bool heldToo) {
  if (!o.activeInHierarchy() || o.destroying()) return;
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

}  // namespace

EscClose* EscClose::newest(engine::World& world) {
  return last(world, false);
}

bool EscClose::anyShown(engine::World& world) {
  return last(world, true) != nullptr;
}

void EscClose::describe(engine::TypeBuilder<EscClose>& b) {
  b.field("button", &EscClose::button);
}

}  // namespace game
