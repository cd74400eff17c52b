#pragma once
// The second phase of a load: object references written as paths wait here
// until the objects they name are built. A path is read in the terms of the
// file it is written in: in a scene (and the parts it includes) from the
// scene's top-level objects, in a template from the template's root ("." is
// the root itself).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/field_reader.h"
#include "engine/json/load_report.h"

namespace engine {

struct PendingRef {
  ObjectRef* single = nullptr;             // an Object field, or
  std::vector<ObjectRef>* list = nullptr;  // an ObjectList field and the element
  size_t index = 0;
  RefText ref;
  int scope = -1;
  DataPlace at;
  std::string component, field;
  bool live = true;

  const void* slot() const { return single ? static_cast<const void*>(single) : list; }
  void assign(ObjectRef value) const { (single ? *single : (*list)[index]) = value; }
};

class PendingRefs {
 public:
  int sceneScope();
  // The root is set once it is built.
  int templateScope();
  void setRoot(int scope, ObjectRef root);
  void addTop(int scope, ObjectRef top);
  // An object standing in for one that could not be built (its fault is
  // reported already): paths through it fail without a second message.
  void markBroken(ObjectRef object);

  void add(PendingRef ref);
  // The field is written again: what waited for its old value is dropped.
  void cancel(const void* slot);
  // Resolves the paths written in one scope, reporting each that leads nowhere.
  void resolvePaths(int scope, LoadReport& report);
  // The template references not handled yet, taken out of the table.
  std::vector<PendingRef> takeTemplateRefs();

 private:
  struct Scope {
    bool scene = false;
    ObjectRef root;
    std::vector<ObjectRef> tops;
    std::vector<size_t> refs;
  };
  Object* follow(const Scope& scope, const std::string& path, std::string& error,
                 bool& quiet) const;
  bool broken(const Object& object) const;

  std::vector<PendingRef> refs_;
  std::vector<Scope> scopes_;
  std::unordered_map<const void*, std::vector<size_t>> bySlot_;
  std::vector<size_t> templateRefs_;
  std::unordered_set<uint64_t> broken_;
};

}  // namespace engine
