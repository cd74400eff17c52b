/*
 * Tests a body's position against two exclusive limits, so one at exactly y = 2 is not there yet.
 */
#include "game/tutorials/marked_place.h"

namespace game::lesson {
namespace {
constexpr float kPlaceLeft = -25;  // m
constexpr float kPlaceLow = 2;     // m
}  // namespace

bool atMarkedPlace(const engine::Object& body) {
  const engine::Vec3 p = body.position();
  return p.x > kPlaceLeft && p.y > kPlaceLow;
}

}  // namespace game::lesson
