#pragma once
// Reaching components by their registered name, for the few types this code
// must talk to without depending on their headers (the bot brain, the
// tutorial script): they may be absent from a build, and then so is every
// instance of them.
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
