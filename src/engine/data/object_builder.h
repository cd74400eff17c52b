#pragma once
// The first phase of a load: objects, their components and fields built from
// JSON, template instances expanded from their files, and object references
// handed to PendingRefs for the second phase. Nothing built here is awake:
// the caller holds a BuildScope.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/asset_files.h"
#include "engine/data/pending_refs.h"
#include "engine/json/load_report.h"

namespace engine {

class ObjectBuilder {
 public:
  ObjectBuilder(World& world, AssetFiles& files, LoadReport& report, PendingRefs& pending)
      : world_(world), files_(files), report_(report), pending_(pending) {}

  // Builds what j describes (a plain object or a template instance) below
  // parent; as template objects when asTemplate. Paths in its fields are read
  // in scope. at.object is the parent's path; defaultName names an object
  // that gives no name (the root of a template file). Empty when j is not an
  // object at all.
  ObjectRef build(const nlohmann::json& j, const DataPlace& at, ObjectRef parent, int scope,
                  bool asTemplate, const std::string& defaultName = {});

  // Builds the content of templates/<path>.json below parent and resolves the
  // paths written in it. Empty when the template cannot be used at all; the
  // fault is reported at usedAt (with component and field when a field asked).
  ObjectRef buildTemplate(const std::string& path, const DataPlace& usedAt, ObjectRef parent,
                          bool asTemplate, std::string_view component = {},
                          std::string_view field = {});

 private:
  using json = nlohmann::json;
  ObjectRef buildPlain(const json& j, const DataPlace& at, ObjectRef parent, int scope,
                       bool asTemplate, const std::string& defaultName);
  ObjectRef buildInstance(const json& j, const DataPlace& at, ObjectRef parent, int scope,
                          bool asTemplate, const std::string& defaultName);
  ObjectRef make(const std::string& name, ObjectRef parent, bool asTemplate);
  bool readName(const json& j, const DataPlace& at, std::string& name);
  // tag, active, position, rotation, scale; false when key is none of them.
  bool applyProperty(Object& o, std::string_view key, const json& value, const DataPlace& at);
  void unknownKey(const std::string& key, const DataPlace& at);
  void addComponents(Object& o, const json& j, const DataPlace& at, int scope);
  void addComponent(Object& o, const json& c, const DataPlace& at, int scope);
  void addChildren(ObjectRef o, const json& j, const DataPlace& at, int scope, bool asTemplate);
  void applyOverrides(Object& root, const json& set, const DataPlace& at, int scope);
  // "add": {"Child/Path": [components...]} puts components on named children of a copy.
  void addToChildren(Object& root, const json& add, const DataPlace& at, int scope);
  // The descendant a "Child/Path" names, or nullptr with the fault reported;
  // at.object becomes the path walked.
  Object* namedDescendant(Object& root, const std::string& path, DataPlace& at);
  Component* overrideTarget(Object& o, const std::string& typeSpec, const DataPlace& at);
  void fillField(Component& c, std::string_view name, const json& value, const DataPlace& at,
                 int scope);
  // Reports an art id or sound name of a filled field that the game does not hold.
  void checkIds(const FieldInfo& f, void* address, const DataPlace& at, std::string_view component);

  World& world_;
  AssetFiles& files_;
  LoadReport& report_;
  PendingRefs& pending_;
  std::vector<std::string> expanding_;  // template instances being built, outermost first
};

}  // namespace engine
