/*
 * Two watchers that poll object references each frame and destroy their own object once what they
 * watch is gone.
 */
#include "game/fight/red_marker.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {
constexpr float kCountBelow = 0.5f;
}  // namespace

void redMarker::update() {
  engine::World& w = world();
  timer -= w.deltaTime();
  if (timer >= kCountBelow) return;
  nullNum = 0;
  for (const engine::ObjectRef& o : objects)
    if (o.empty()) ++nullNum;
  // With an empty list this compares 0 with 0, so marker and gift go as soon as the delay is over.
  if (nullNum < static_cast<int>(objects.size())) return;
  w.destroy(object().ref());
  w.destroy(gift);
}

void onRedMarker::start() {
  engine::Object& self = object();
  // Stored before the move, since afterwards parent() would give the grandparent.
  prn = self.parent();
  self.setParent(prn->parent());
}

void onRedMarker::update() {
  if (prn.empty()) world().destroy(object().ref());
}

void redMarker::describe(engine::TypeBuilder<redMarker>& b) {
  b.field("timer", &redMarker::timer).field("objects", &redMarker::objects);
  b.field("nullNum", &redMarker::nullNum).field("gift", &redMarker::gift);
}

void onRedMarker::describe(engine::TypeBuilder<onRedMarker>& b) {
  b.field("prn", &onRedMarker::prn);
}

}  // namespace game
