#include "game/widgets/esc_close.h"

#include "engine/core/world.h"

namespace game {
namespace {

void lastMarked(const engine::Object& o, engine::ObjectRef& found) {
  if (!o.activeInHierarchy()) return;
  if (const auto* mark = o.get<EscClose>(); mark && mark->enabled() && mark->button.get())
    found = mark->button;
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) lastMarked(*c, found);
}

}  // namespace

engine::ObjectRef EscClose::closeButton(engine::World& world) {
  engine::ObjectRef found;
  for (const engine::ObjectRef& root : world.roots())
    if (const engine::Object* r = root.get()) lastMarked(*r, found);
  return found;
}

}  // namespace game
