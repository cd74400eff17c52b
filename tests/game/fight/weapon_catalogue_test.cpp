// The weapon catalogue as shipped: every template loads in the layout the
// fight expects, wakes up in a fight without a failure, and higher tiers hit
// harder, weigh more and reach farther.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box2d_access.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/fight_types.h"
#include "game/fight/on_weapon.h"
#include "game/fight/weapon_main.h"
#include "game/profile/profile_types.h"
#include "game/profile/weapon_collector.h"
#include "game/widgets/weapon_tier.h"
#include "support/harness.h"

namespace {

using engine::Object;
using engine::ObjectRef;

// The loops below index the catalogue up to this count, and only the first test checks that the
// shipped list has this size. Adding or removing a weapon means changing it here too.
constexpr int kWeaponCount = 36;
using game::weaponTier;

class Catalogue : public ::testing::Test {
 protected:
  // The component types are registered before the document is built, because the document names
  // its components by type string. Physics joins the world first as well, so that bodies created
  // later have a module to live in.
  Catalogue() {
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    game::registerProfileTypes();
    game::registerFightTypes();
    harness.world().addModule(physics);
    const nlohmann::json doc = {
        {"include", {"fight/weapons"}},
        {"objects",
         {{{"name", "_MainConfig"},
           {"components", {{{"type", "MainConfig"}, {"enabled", false}, {"players", {nullptr}}}}}},
          {{"name", "dmgText"},
           {"position", {0, 999}},
           {"components",
            {{{"type", "TextLabel"}}, {{"type", "dmgTextEffect"}, {"enabled", false}}}}}}}};
    // A constructor cannot use ASSERT, which returns from the function, so a failed build is
    // recorded with its text and the test body still runs.
    engine::LoadResult built = harness.catalog().buildObjectsFromJson(harness.world(), doc, "test");
    EXPECT_TRUE(built.ok()) << built.text();
    art.loadDirectory(std::string(TF_ASSET_DIR) + "/art");
  }

  game::WeaponCollector& collector() {
    return harness.find("_WeaponCollector").require<game::WeaponCollector>();
  }

  // Declared before the harness, so it is destroyed after it: the world inside the harness has
  // been handed this module by reference.
  engine::PhysicsWorld physics{{0, -9.81f}};
  support::Harness harness;
  engine::ArtCatalogue art;
};

TEST_F(Catalogue, EveryWeaponTemplateIsLaidOutForTheFight) {
  auto& c = collector();
  ASSERT_EQ(c.Weapons.size(), static_cast<size_t>(kWeaponCount));
  ASSERT_EQ(c.weaponPrice.size(), c.Weapons.size());
  for (int n = 0; n < kWeaponCount; ++n) {
    SCOPED_TRACE("weapon " + std::to_string(n));
    Object& t = *c.Weapons[static_cast<size_t>(n)];
    EXPECT_TRUE(t.isTemplate());
    EXPECT_FALSE(t.require<game::WeaponMain>().weaponName.empty());
    EXPECT_TRUE(t.require<engine::Rigidbody2D>().bullet());
    EXPECT_FALSE(t.getAll<engine::Collider2D>().empty());
    // The tether starts switched off because an enabled one with a connected body marks a weapon
    // as already held. It limits only the greatest distance, so a held weapon may swing closer
    // than its reach.
    const auto& tether = t.require<engine::DistanceJoint2D>();
    EXPECT_FALSE(tether.enabled());
    EXPECT_TRUE(tether.maxDistanceOnly);
    EXPECT_GE(tether.distance, 2.0f);
    EXPECT_LE(tether.distance, 3.0f);
    EXPECT_NE(t.get<engine::LineRenderer>(), nullptr);
    std::vector<std::string> clips;
    // The lists are compared in order, so a template with the same two clips the other way round
    // fails.
    for (auto* s : t.getAll<engine::AudioSource>()) clips.push_back(s->clip.id);
    EXPECT_EQ(clips, (std::vector<std::string>{"hit", "clash"}));
    EXPECT_NE(t.get<game::OnWeapon>(), nullptr);

    // A missing child ends the whole test at this weapon, since the lines after it dereference the
    // pointer; the weapons that follow are then not looked at.
    Object* picture = t.child("weap2");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(art.contains(picture->require<engine::SpriteRenderer>().art.id));
    ASSERT_NE(t.child("freeWeapon"), nullptr);
    EXPECT_TRUE(art.contains(t.child("freeWeapon")->require<engine::SpriteRenderer>().art.id));
    ASSERT_NE(t.child("effectHitWeapon"), nullptr);
    EXPECT_NE(t.child("effectHitWeapon")->get<engine::ParticleEffect>(), nullptr);
    // The smoke takes the picture of a "weap2" that comes before it.
    const auto& kids = t.children();
    // Gives the position of the first child with that name, or the end when there is none, so two
    // results can be compared as places in the child order.
    auto at = [&](const char* name) {
      return std::find_if(kids.begin(), kids.end(), [&](ObjectRef k) { return k->name() == name; });
    };
    // Smoke is optional. Where it exists, "weap2" must stand earlier in the list; "weap2" itself
    // is known to be present from the assertion above.
    if (at("Smoke") != kids.end()) {
      EXPECT_LT(at("weap2"), at("Smoke"));
    }
  }
}

TEST_F(Catalogue, EveryWeaponWakesUpInAFightWithItsAuras) {
  auto& c = collector();
  engine::World& w = harness.world();
  // Copies are made 6 units apart along x, from 0 to 210 for the last one, so they do not start on
  // top of each other.
  std::vector<ObjectRef> copies;
  for (int n = 0; n < kWeaponCount; ++n)
    copies.push_back(
        w.instantiate(c.Weapons[static_cast<size_t>(n)], {static_cast<float>(n) * 6, 0, 0}, 0));
  // 70 frames of 0.02 s make 1.4 s, which is past the one second a weapon waits before it puts on
  // its auras.
  harness.step(70, 0.02f);
  for (const char* type : {"WeaponMain", "OnWeapon", "Rigidbody2D", "Collider2D"})
    EXPECT_EQ(w.failures(type), 0) << type;
  for (int n = 0; n < kWeaponCount; ++n) {
    SCOPED_TRACE("weapon " + std::to_string(n));
    Object& weapon = *copies[static_cast<size_t>(n)];
    const auto& main = weapon.require<game::WeaponMain>();
    EXPECT_EQ(weapon.tag(), "WeaponFree");
    EXPECT_NE(box2dBody(weapon.require<engine::Rigidbody2D>()), nullptr);
    // Each comparison works both ways: the aura must be there above the limit and must be absent
    // at or below it. A stun of exactly 1.5 or a disarm chance of exactly 15 gives none.
    EXPECT_EQ(weapon.child("fireWeapon(Clone)") != nullptr, main.fireDamage > 0);
    EXPECT_EQ(weapon.child("electicWeapon(Clone)") != nullptr, main.stunCoeficient > 1.5f);
    EXPECT_EQ(weapon.child("sunWeapon(Clone)") != nullptr, main.chanceDisarm > 15);
    // Weapons without smoke skip this check; the others must have taken over the art of their own
    // picture.
    if (Object* smoke = weapon.child("Smoke")) {
      EXPECT_EQ(smoke->require<engine::ParticleEffect>().texture,
                weapon.child("weap2")->require<engine::SpriteRenderer>().art);
    }
  }
}

TEST_F(Catalogue, AHigherTierHitsHarderWeighsMoreReachesFartherAndCostsMore) {
  auto& c = collector();
  // Starts inside out, so the first value sets both ends: after add(12) low and high are both 12.
  struct Range {
    float low = 1e9f, high = -1e9f;
    void add(float v) { low = std::min(low, v), high = std::max(high, v); }
  };
  Range damage[4], mass[4], reach[4], price[4];
  // These ask that at least one shipped weapon has each trait. Without one, the aura checks of the
  // wake-up test would only ever see the absent case.
  bool burns = false, stunsHard = false, disarms = false;
  for (int n = 0; n < kWeaponCount; ++n) {
    const Object& t = *c.Weapons[static_cast<size_t>(n)];
    const auto& main = t.require<game::WeaponMain>();
    // The tier is used unchecked as an index into arrays of four, so it has to lie between 0 and
    // 3.
    const int tier = weaponTier(n);
    damage[tier].add(main.damage);
    mass[tier].add(t.require<engine::Rigidbody2D>().mass());
    reach[tier].add(t.require<engine::DistanceJoint2D>().distance);
    price[tier].add(static_cast<float>(c.weaponPrice[static_cast<size_t>(n)]));
    burns |= main.fireDamage > 0;
    stunsHard |= main.stunCoeficient > 1.5f;
    disarms |= main.chanceDisarm > 15;
  }
  // The strongest value of one tier is held against the weakest of the next, so the ranges may
  // neither overlap nor touch: if a tier's damage ends at 12, the next must begin above 12. The
  // trace counts tiers from one.
  for (int tier = 1; tier < 4; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier + 1));
    EXPECT_LT(damage[tier - 1].high, damage[tier].low);
    EXPECT_LT(mass[tier - 1].high, mass[tier].low);
    EXPECT_LT(reach[tier - 1].high, reach[tier].low);
    EXPECT_LT(price[tier - 1].high, price[tier].low);
  }
  EXPECT_TRUE(burns);
  EXPECT_TRUE(stunsHard);
  EXPECT_TRUE(disarms);
}

TEST_F(Catalogue, APicturesFrameColourShowsItsTier) {
  auto& c = collector();
  // One set of colours per tier, with red, green and blue joined into a text key; alpha is left
  // out.
  std::vector<std::set<std::string>> frames(4);
  for (int n = 0; n < kWeaponCount; ++n) {
    const Object& t = *c.Weapons[static_cast<size_t>(n)];
    const engine::Art* picture =
        art.find(t.child("weap2")->require<engine::SpriteRenderer>().art.id);
    ASSERT_NE(picture, nullptr);
    // Shapes without an outline say nothing about the frame and are passed over.
    for (const engine::Shape& s : picture->shapes)
      if (s.outlineWidth > 0) {
        const engine::Color k = s.outlineColor;
        frames[static_cast<size_t>(weaponTier(n))].insert(
            std::to_string(k.r) + "," + std::to_string(k.g) + "," + std::to_string(k.b));
      }
  }
  // One colour in each tier and four in the union means that no two tiers share a colour; a shared
  // one would merge and leave three.
  std::set<std::string> all;
  for (const auto& f : frames) {
    EXPECT_EQ(f.size(), 1u);
    all.insert(f.begin(), f.end());
  }
  EXPECT_EQ(all.size(), 4u);
}

}  // namespace
