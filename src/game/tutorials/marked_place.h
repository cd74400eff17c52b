#pragma once
// The first lesson's marked place: the fighter's body right of x = -25 and
// above y = 2 (level 1 is laid out so that this is the platform it shows).
#include "engine/core/object.h"

namespace game::lesson {

bool atMarkedPlace(const engine::Object& body);

}  // namespace game::lesson
