// Components find objects and load scenes by exact name. Every scene of the
// build holds each object its components look up, and each scene they may
// load is in the build: a renamed object fails here, not in a player's fight.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/type_registry.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

void collect(const engine::Object& o, std::set<std::string>& names,
             std::set<const engine::TypeInfo*>& types) {
  names.insert(o.name());
  for (const auto& c : o.components()) types.insert(&c->type());
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) collect(*c, names, types);
}

class SceneNames : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneNames, EveryLookedUpObjectAndLoadedSceneExists) {
  support::Harness h(1);
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load(GetParam()));
  std::set<std::string> names;
  std::set<const engine::TypeInfo*> types;
  // Right after the load, before any start step removes what it may.
  for (const engine::ObjectRef& root : h.world().roots())
    if (const engine::Object* r = root.get()) collect(*r, names, types);
  std::string missing;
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
