#pragma once
// The one argument of a call by name: none, an int, a float, a text or an object.
#include <string>
#include <variant>

#include "engine/core/object_ref.h"

namespace engine {

using Value = std::variant<std::monostate, int, float, std::string, ObjectRef>;

}  // namespace engine
