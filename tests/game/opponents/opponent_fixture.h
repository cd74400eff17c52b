#pragma once
// A fight world built in code for the opponents: physics without gravity, a
// match controller whose own frame step is off (tests set its fields), a skin
// catalogue of eight skins, a weapon catalogue of 24 plain weapon templates
// "w0".."w23", the steering-pivot template, and fighters in the layout the
// fight expects: a root with Stats, "_BodyMain" with Controll, a rigid body,
// a sprite and "bashEffect".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "game/fight/controll.h"
#include "game/fight/fight_types.h"
#include "game/fight/main_config.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_brain.h"
#include "game/opponents/bot_move_pivot.h"
#include "game/opponents/opponent_types.h"
#include "game/profile/profile_types.h"
#include "game/profile/weapon_collector.h"

namespace opponent_testing {

using engine::Object;
using engine::ObjectRef;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using game::Stats;

inline constexpr int kWeapons = 24;
inline constexpr int kSkins = 8;
inline constexpr float kTemplateHp = 100;
inline constexpr float kTemplateDamage = 10;
inline constexpr float kTemplateStun = 1;
inline constexpr float kWeaponRotation = 30;  // every weapon template lies turned by this

// Extra health of skin i: 5 × (i + 1), so skin 0 has a bonus too.
inline float skinBonus(int skin) {
  return 5.0f * static_cast<float>(skin + 1);
}

struct Fighter {
  Object* root;
  Object* body;
  Stats& stats() const { return root->require<Stats>(); }
  game::Controll& control() const { return body->require<game::Controll>(); }
  Rigidbody2D& rb() const { return body->require<Rigidbody2D>(); }
  game::BOT& brain() const { return body->require<game::BOT>(); }
};

struct OpponentTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::PhysicsWorld physics{{0, 0}};
  engine::World world{store, clock, log, 7};
  game::MainConfig* config = nullptr;
  ObjectRef pivotTemplate;

  OpponentTest() {
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    game::registerFightTypes();
    game::registerProfileTypes();
    game::registerOpponentTypes();
    world.addModule(physics);
    world.create("Joystick");
    world.create("Canvas");
    world.create("dmgText");
    Object& mc = *world.create("_MainConfig");
    config = &mc.add<game::MainConfig>();
    config->setEnabled(false);
    skinCatalogue();
    weaponCatalogue();
    pivotTemplate = world.createTemplate("bot_pivot");
    ObjectRef point = world.createTemplate("pivot", pivotTemplate);
    point->setLocalPosition({3, 0, 0});
    pivotTemplate->add<game::BotMovePivot>().pivot = point;
  }

  void skinCatalogue() {
    auto& skins = world.create("_SkinCollector")->add<game::SkinCollector>();
    for (int i = 0; i < kSkins; ++i) {
      const std::string name = "skin" + std::to_string(i);
      skins.head.push_back({name + "/head"});
      skins.body.push_back({name + "/body"});
      skins.hand.push_back({name + "/hand"});
      skins.leg.push_back({name + "/leg"});
      skins.hpBonus.push_back(static_cast<int>(skinBonus(i)));
    }
  }

  void weaponCatalogue() {
    auto& weapons = world.create("_WeaponCollector")->add<game::WeaponCollector>();
    for (int i = 0; i < kWeapons; ++i) {
      ObjectRef w = world.createTemplate("w" + std::to_string(i));
      w->setRotation(kWeaponRotation);
      auto& main = w->add<game::WeaponMain>();
      main.damage = kTemplateDamage;
      main.stunCoeficient = kTemplateStun;
      weapons.Weapons.push_back(w);
    }
  }

  // A fighter at `at`; with a difficulty it carries a BOT steered by the
  // pivot template. `extra` adds components to the main body before anything
  // of the fighter wakes up.
  template <class Extra>
  Fighter fighter(const std::string& name, Vec2 at, std::optional<int> difficulty, Extra&& extra) {
    ObjectRef rootRef;
    Fighter f{};
    {
      engine::BuildScope scope(world);
      rootRef = world.create(name);
      Object& root = *rootRef;
      root.setPosition({at.x, at.y, 0});
      auto& stats = root.add<Stats>();
      stats.hp = stats.maxHp = kTemplateHp;
      Object& body = *world.create("_BodyMain", rootRef);
      body.setTag("Hero");
      auto& control = body.add<game::Controll>();
      control.bot = name != "HERO";
      auto& rb = body.add<Rigidbody2D>();
      rb.setDrag(0);
      rb.setGravityScale(0);
      body.add<engine::SpriteRenderer>();
      world.create("bashEffect", body.ref())->setActive(false);
      if (difficulty) {
        auto& brain = body.add<game::BOT>();
        brain.Difficult = *difficulty;
        brain.movePivot = pivotTemplate;
      }
      extra(body);
      f = {&root, &body};
    }
    world.awaken(rootRef);
    return f;
  }
  Fighter fighter(const std::string& name, Vec2 at, std::optional<int> difficulty = {}) {
    return fighter(name, at, difficulty, [](Object&) {});
  }

  // A weapon lying free (tagged "WeaponFree") at `at`.
  Object& weapon(Vec2 at, const std::string& name = "Blade") {
    Object& w = *world.create(name);
    w.setTag("WeaponFree");
    w.setPosition({at.x, at.y, 0});
    w.add<game::WeaponMain>();
    auto& rb = w.add<Rigidbody2D>();
    rb.setDrag(0);
    rb.setGravityScale(0);
    w.add<engine::DistanceJoint2D>().setEnabled(false);
    w.add<engine::LineRenderer>();
    return w;
  }
  // A weapon in f's hand; it keeps its "WeaponFree" tag, as a picked-up one does.
  Object& arm(const Fighter& f) {
    Object& w = weapon(f.body->position().xy() + Vec2{0, 3}, "Held");
    w.require<game::WeaponMain>().SetPlayer(f.body->ref());
    f.control().SetWeapon(w.ref());
    return w;
  }

  // The steering pivot a bot copied for itself.
  game::BotMovePivot& pivotOf(const Fighter& f) {
    return f.brain().movePivot->require<game::BotMovePivot>();
  }

  // Frames of dt seconds each.
  void frames(int n = 1, float dt = engine::GameTime::kFixedStep) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }

  // The scene's top-level objects of that name, in creation order.
  std::vector<ObjectRef> rootsNamed(const std::string& name) {
    std::vector<ObjectRef> out;
    for (ObjectRef r : world.roots())
      if (r->name() == name) out.push_back(r);
    return out;
  }
};

}  // namespace opponent_testing
