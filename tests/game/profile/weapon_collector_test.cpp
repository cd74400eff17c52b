/*
 * Checks that the weapon catalogue's fields are registered with the kinds a scene needs, and that
 * looking up a template outside the list throws instead of returning a reference.
 */
#include "game/profile/weapon_collector.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "game/profile/profile_types.h"

namespace game {
namespace {

TEST(WeaponCollector, RegistersItsSceneFields) {
  registerProfileTypes();
  // Registering twice must be harmless, since every fixture registers its types again.
  registerProfileTypes();
  const engine::TypeInfo* info = engine::types().find("WeaponCollector");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->field("Weapons"), nullptr);
  EXPECT_EQ(info->field("Weapons")->kind, engine::FieldKind::ObjectList);
  ASSERT_NE(info->field("weaponPrice"), nullptr);
  EXPECT_EQ(info->field("weaponPrice")->kind, engine::FieldKind::IntList);
  EXPECT_EQ(info->hooks, 0u);
}

TEST(WeaponCollector, TemplateOnlyInsideTheCatalogue) {
  WeaponCollector collector;
  collector.Weapons = {engine::ObjectRef(nullptr, 4, 1), engine::ObjectRef(nullptr, 9, 2)};
  EXPECT_EQ(weaponTemplate(collector, 1), engine::ObjectRef(nullptr, 9, 2));
  // Two entries make 0 and 1 valid, so 2 is the first index past the end.
  EXPECT_THROW(weaponTemplate(collector, 2), engine::MissingReference);
  EXPECT_THROW(weaponTemplate(collector, -1), engine::MissingReference);
}

}  // namespace
}  // namespace game
