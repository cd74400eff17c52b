#pragma once
// Reads field values from JSON by field kind (see FieldKind): numbers,
// booleans, texts, [x, y] and [x, y, z] vectors, colours, art ids, sounds and
// lists of these. Object references are only read as written here; the loader
// resolves them once everything is built.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/type_registry.h"

namespace engine {

// An object reference as written: null, a path ("HERO/_BodyMain", "." in a
// template for its root) or a template ({"template": "weapons/sword"}).
struct RefText {
  enum class Kind { None, Path, Template };
  Kind kind = Kind::None;
  std::string text;
};

// False when j is none of the three forms; error then says what was expected.
bool readRef(const nlohmann::json& j, RefText& out, std::string& error);

// Fills the member at address (of a kind other than Object and ObjectList).
// On a wrong value: false, error says what was expected and what was found,
// and item is the index of the list element at fault (-1 for the value itself).
bool readValue(FieldKind kind, void* address, const nlohmann::json& j, std::string& error,
               long& item);

// A JSON value as quoted in messages, shortened when long.
std::string shown(const nlohmann::json& j);

}  // namespace engine
