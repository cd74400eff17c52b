/*
 * Looks up registered component types and their fields, and unpacks the arguments of calls by
 * name. A failed lookup by name returns nullptr, while an unregistered C++ type throws
 * logic_error. An argument of the wrong kind throws StepAbort.
 */
#include "engine/core/type_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  // The result points into fields, so it must not be kept while fields are still being added.
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : byName_) out.push_back(name);
  // Sorted because the unordered map has no fixed order.
  std::sort(out.begin(), out.end());
  return out;
}

void TypeRegistry::failUnregistered(const char* typeName) {
  throw std::logic_error(std::string("component type not registered: ") + typeName);
}

TypeRegistry& types() {
  // Built on the first call, so registration does not depend on the order of static
  // initialisation.
  static TypeRegistry registry;
  return registry;
}

int valueAsInt(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  // Fractions are cut toward zero: 2.9 gives 2.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  throw StepAbort("call by name: expected an integer argument");
}

float valueAsFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  throw StepAbort("call by name: expected a number argument");
}

std::string valueAsText(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  throw StepAbort("call by name: expected a text argument");
}

ObjectRef valueAsObject(const Value& v) {
  if (auto* o = std::get_if<ObjectRef>(&v)) return *o;
  // A call without an argument reads as an empty handle.
  if (std::holds_alternative<std::monostate>(v)) return {};
  throw StepAbort("call by name: expected an object argument");
}

}  // namespace engine
