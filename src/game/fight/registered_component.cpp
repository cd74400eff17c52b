#include "game/fight/registered_component.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"

namespace game {

engine::Component* componentNamed(const engine::Object& obj, std::string_view typeName) {
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return nullptr;
  for (const auto& c : obj.components())
    if (!c->destroying() && &c->type() == info) return c.get();
  return nullptr;
}

int& intField(engine::Component& c, std::string_view fieldName) {
  const engine::FieldInfo* f = c.type().field(fieldName);
  if (!f || f->kind != engine::FieldKind::Int)
    throw engine::MissingReference(c.type().name + " has no int field \"" + std::string(fieldName) +
                                   "\"");
  return *static_cast<int*>(f->address(c));
}

}  // namespace game
