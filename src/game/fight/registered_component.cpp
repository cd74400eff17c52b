/*
 * Turns registered names into live components and typed references to their fields. componentNamed
 * resolves the type and scans the object, while the four accessors share fieldAddress, which
 * checks name and kind before giving out an untyped address.
 */
#include "game/fight/registered_component.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"

namespace game {

engine::Component* componentNamed(const engine::Object& obj, std::string_view typeName) {
  const engine::TypeInfo* info = engine::types().find(typeName);
  if (!info) return nullptr;
  // Types are matched by TypeInfo address. A component being destroyed is passed over, so a later
  // live one of the same type can still be found.
  for (const auto& c : obj.components())
    if (!c->destroying() && &c->type() == info) return c.get();
  return nullptr;
}

namespace {

void* fieldAddress(engine::Component& c, std::string_view fieldName, engine::FieldKind kind,
                   const char* kindName) {
  const engine::FieldInfo* f = c.type().field(fieldName);
  // The kind test makes the callers' static_cast valid: intField on a bool field throws here.
  if (!f || f->kind != kind)
    throw engine::MissingReference(c.type().name + " has no " + kindName + " field \"" +
                                   std::string(fieldName) + "\"");
  return f->address(c);
}

}  // namespace

int& intField(engine::Component& c, std::string_view fieldName) {
  return *static_cast<int*>(fieldAddress(c, fieldName, engine::FieldKind::Int, "int"));
}

bool& boolField(engine::Component& c, std::string_view fieldName) {
  return *static_cast<bool*>(fieldAddress(c, fieldName, engine::FieldKind::Bool, "bool"));
}

std::string& textField(engine::Component& c, std::string_view fieldName) {
  return *static_cast<std::string*>(fieldAddress(c, fieldName, engine::FieldKind::Text, "text"));
}

engine::ObjectRef& objectField(engine::Component& c, std::string_view fieldName) {
  return *static_cast<engine::ObjectRef*>(
      fieldAddress(c, fieldName, engine::FieldKind::Object, "object"));
}

}  // namespace game
