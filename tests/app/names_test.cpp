// Components find objects and load scenes by exact name. Every scene of the
// build holds each object its components look up, and each scene they may
// load is in the build: a renamed object fails here, not in a player's fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

void collect(const engine::Object& o, std::set<std::string>& names,
             std::set<const engine::TypeInfo*>& types,
             std::vector<engine::Component*>& components) {
  names.insert(o.name());
  for (const auto& c : o.components()) {
    types.insert(&c->type());
    components.push_back(c.get());
  }
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) collect(*c, names, types, components);
}

// The names a component looks up while one of its bool fields is set, when
// that field is set in this scene.
void checkConditional(engine::Component& c, const std::set<std::string>& names,
                      std::string& missing) {
  for (const auto& when : c.type().lookupsWhen) {
    const engine::FieldInfo* f = c.type().field(when.boolField);
    if (!f || f->kind != engine::FieldKind::Bool) {
      missing += c.type().name + " has no bool field \"" + when.boolField + "\"; ";
      continue;
    }
    if (!*static_cast<bool*>(f->address(c))) continue;
    for (const std::string& name : when.names)
      if (!names.count(name))
        missing += c.type().name + " with " + when.boolField + " looks up \"" + name + "\"; ";
  }
}

class SceneNames : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneNames, EveryLookedUpObjectAndLoadedSceneExists) {
  support::Harness h(1);
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load(GetParam()));
  std::set<std::string> names;
  std::set<const engine::TypeInfo*> types;
  std::vector<engine::Component*> components;
  // Right after the load, before any start step removes what it may.
  for (const engine::ObjectRef& root : h.world().roots())
    if (const engine::Object* r = root.get()) collect(*r, names, types, components);
  std::string missing;
  for (engine::Component* c : components) checkConditional(*c, names, missing);
  for (const engine::TypeInfo* type : types) {
    for (const std::string& name : type->lookups)
      if (!names.count(name)) missing += type->name + " looks up \"" + name + "\"; ";
    for (const std::string& scene : type->loads)
      if (!h.catalog().contains(scene)) missing += type->name + " loads \"" + scene + "\"; ";
  }
  EXPECT_TRUE(missing.empty()) << missing;
}

INSTANTIATE_TEST_SUITE_P(Build, SceneNames,
                         ::testing::ValuesIn(engine::SceneCatalog(TF_ASSET_DIR).names()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           return scene.param;
                         });

}  // namespace
