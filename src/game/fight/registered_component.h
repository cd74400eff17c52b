#pragma once
// Reaching components by their registered name, for code that reads another
// floor's components without their headers (the simulated player reading the
// menu's cards). The fight itself reaches higher floors only through the
// bases of fight_hooks.h.
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace game {

// The first live component of obj registered as typeName, or nullptr (also
// when no type of that name is registered).
engine::Component* componentNamed(const engine::Object& obj, std::string_view typeName);
// The field fieldName of c, as registered; MissingReference when its type
// has no field of that name and kind.
int& intField(engine::Component& c, std::string_view fieldName);
bool& boolField(engine::Component& c, std::string_view fieldName);
std::string& textField(engine::Component& c, std::string_view fieldName);
engine::ObjectRef& objectField(engine::Component& c, std::string_view fieldName);

}  // namespace game
