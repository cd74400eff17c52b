/*
 * Finds the mark Esc acts on by walking the scene depth first, parents before children; each later
 * match replaces the earlier one, and an inactive or dying object cuts off its whole subtree.
 */
#include "game/widgets/esc_close.h"

#include "engine/core/world.h"

namespace game {
namespace {

void lastMarked(const engine::Object& o, EscClose*& found) {
  if (!o.activeInHierarchy() || o.destroying()) return;
  if (auto* mark = o.get<EscClose>(); mark && mark->enabled()) found = mark;
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) lastMarked(*c, found);
}

}  // namespace

EscClose* EscClose::newest(engine::World& world) {
  EscClose* found = nullptr;
  for (const engine::ObjectRef& root : world.roots())
    if (const engine::Object* r = root.get()) lastMarked(*r, found);
  return found;
}

}  // namespace game
