#pragma once
// The templates a world holds, by path: each is loaded once per World and kept
// for the run as template objects (never awake, not found by name, only copied
// by World::instantiate).
//
// A shelf is keyed by the World's address; a world made later at the same
// address must not inherit the templates of a gone one, so each shelf leaves
// a template object with a name no other shelf has in its world and checks
// that it is still there.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/string_hash.h"
#include "engine/core/world.h"

namespace engine {

class TemplateShelf {
 public:
  // The template loaded from path in this world, or an empty handle.
  ObjectRef find(World& world, std::string_view path);
  void put(World& world, const std::string& path, ObjectRef root);
  void remove(World& world, std::string_view path);
  // Drops everything kept for world (a scratch world about to go).
  void forget(World& world);

 private:
  struct Shelf {
    ObjectRef marker;
    std::string markerName;
    StringMap<ObjectRef> templates;
  };
  Shelf* shelfOf(World& world, bool make);

  std::unordered_map<const World*, Shelf> shelves_;
};

}  // namespace engine
