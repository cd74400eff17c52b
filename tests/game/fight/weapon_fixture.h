#pragma once
// Fighters (from the fighter fixture) plus weapons built in code in the layout
// the fight expects, and the scene objects weapons copy by name: "dmgText"
// and the effect stand-ins. The test weapon's collider is a trigger, so the
// physics never reports contacts of its own: every contact is one a test
// hands over, as the physics module would after its step.
#include <cmath>
#include <string>

#include "engine/core/collision.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "game/fight/fight_types.h"
#include "game/fight/fighter_fixture.h"
#include "game/fight/fire_damage.h"
#include "game/fight/on_weapon.h"
#include "game/fight/weapon_main.h"
#include "game/profile/profile_types.h"
#include "game/profile/weapon_collector.h"

namespace weapon_testing {

using namespace fighter_testing;
using engine::DistanceJoint2D;
using game::WeaponMain;

struct Weapon {
  Object* object;
  WeaponMain* main;
  Rigidbody2D* body;
  DistanceJoint2D* tether;
  Object* marker;  // "freeWeapon"
  Object* trail;   // "effectHitWeapon"
};

inline constexpr const char* kEffectNames[] = {"flameEffect", "fireWeapon", "electicWeapon",
                                               "sunWeapon"};

struct WeaponTest : FighterTest {
  WeaponTest() {
    game::registerFightTypes();
    game::registerProfileTypes();
    number("dmgText");
    number("restoreHp");
    for (const char* name : kEffectNames) world.create(name)->setPosition({0, 999, 0});
  }

  // A number template: the fighter fixture may already hold a bare one.
  void number(const std::string& name) {
    ObjectRef found = world.tryFind(name);
    Object& text = found ? *found : *world.create(name);
    text.setPosition({0, 999, 0});
    if (!text.get<engine::TextLabel>()) text.add<engine::TextLabel>().text = "";
    if (!text.get<game::dmgTextEffect>()) text.add<game::dmgTextEffect>().setEnabled(false);
  }

  // Designer values of a plain weapon: no crits, no disarms, no fire.
  Weapon weapon(const std::string& name = "Blade", Vec2 at = {0, 50}) {
    Object& w = *world.create(name);
    w.setTag("WeaponFree");
    w.setPosition({at.x, at.y, 0});
    auto& main = w.add<WeaponMain>();
    main.damage = 10;
    main.critDamage = 0.5f;
    auto& body = w.add<Rigidbody2D>();
    body.setDrag(0);
    auto& shape = w.add<engine::Collider2D>();
    shape.shape = "circle";
    shape.radius = 0.2f;
    shape.isTrigger = true;
    auto& tether = w.add<DistanceJoint2D>();
    tether.setEnabled(false);
    tether.distance = 2.5f;
    w.add<engine::LineRenderer>();
    w.add<engine::AudioSource>();
    w.add<game::OnWeapon>();
    Object& marker = *world.create("freeWeapon", w.ref());
    Object& trail = *world.create("effectHitWeapon", w.ref());
    trail.add<engine::ParticleEffect>().playOnAwake = false;
    return {&w, &main, &body, &tether, &marker, &trail};
  }

  // A contact of the weapon with part while moving at v.
  void touch(Weapon& w, Object& part, Vec2 v = {}) {
    w.body->setVelocity(v);
    world.dispatchCollision(*w.object, engine::Collision{part.ref(), part.tag(), nullptr, {}, v},
                            false);
  }
  // The fighter touches the free weapon and takes it; the contact starts the
  // hit cooldown, which is let run out.
  void pickUp(Weapon& w, Fighter& f) {
    touch(w, *f.body);
    pass(0.52f);
  }
  // Game time in frames of one physics step each.
  void pass(float seconds) {
    steps(static_cast<int>(std::ceil(seconds / engine::GameTime::kFixedStep - 1e-3f)));
  }

  // The damage number copies in the scene.
  std::vector<Object*> numbers() {
    std::vector<Object*> out;
    for (ObjectRef r : world.roots())
      if (r->name() == "dmgText(Clone)") out.push_back(r.get());
    return out;
  }
  Object* lastNumber() {
    auto all = numbers();
    return all.empty() ? nullptr : all.back();
  }
};

}  // namespace weapon_testing
