#pragma once
// A world with physics and input, a match controller whose fields the tests
// set themselves (its own frame step is switched off), a two-skin catalogue,
// and fighters built in code in the layout the fight expects: a root with
// Stats and a hurt sound, "_BodyMain" with Controll, body, shape, sprite and
// "bashEffect", optionally one hinged limb pinned to a pivot and a "HEAD"
// sprite group, and a health bar two levels down a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"
#include "game/fight/body_point_fix.h"
#include "game/fight/camera_shake.h"
#include "game/fight/controll.h"
#include "game/fight/dmg_text_effect.h"
#include "game/fight/fight_types.h"
#include "game/fight/main_config.h"
#include "game/fight/on_weapon.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"

namespace fighter_testing {

using engine::Object;
using engine::ObjectRef;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using game::Controll;
using game::Stats;

// Stands in for the scene objects whose "DoScript" is called by name (the
// revive offer, the revive effect): counts the calls and keeps the argument.
struct CallProbe : engine::Component {
  int calls = 0;
  ObjectRef argument;
  void DoScript(ObjectRef o) {
    ++calls;
    argument = o;
  }
};

struct Fighter {
  Object* root;
  Object* body;
  Stats* stats;
  game::Controll* control;
  Object* bar;
  Object* limb = nullptr;
};

struct FighterOptions {
  std::string name = "Enemy";
  Vec2 at;
  bool bot = true;
  bool limb = false;
  float hp = 100;
};

struct FighterTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::PhysicsWorld physics{{0, 0}};
  engine::Input input;
  engine::World world{store, clock, log, 11};
  game::MainConfig* config = nullptr;
  game::SkinCollector* skins = nullptr;

  FighterTest() {
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerInputTypes();
    engine::registerAudioTypes();
    game::registerFightTypes();
    engine::types().add<CallProbe>("CallProbe", [](engine::TypeBuilder<CallProbe>& b) {
      b.op("DoScript", &CallProbe::DoScript);
    });
    world.addModule(physics);
    world.addModule(input);
    furnish();
  }

  // What a fight scene holds besides the fighters.
  void furnish() {
    world.create("Joystick");
    world.create("dmgText");
    world.create("Canvas");
    Object& mc = *world.create("_MainConfig");
    config = &mc.add<game::MainConfig>();
    config->setEnabled(false);
    // Defeat's panel and payout are the controller's business; ended, it returns at once.
    config->gameEnd = true;
    Object& catalogue = *world.create("_SkinCollector");
    skins = &catalogue.add<game::SkinCollector>();
    skins->hpBonus = {0, 20};
    skins->head = {{"skin0/head"}, {"skin1/head"}};
    skins->body = {{"skin0/body"}, {"skin1/body"}};
    skins->hand = {{"skin0/hand"}, {"skin1/hand"}};
    skins->leg = {{"skin0/leg"}, {"skin1/leg"}};
    Object& camera = *world.create("Main Camera");
    camera.add<engine::Camera>().main = true;
    camera.add<game::CameraShake>();
  }

  Fighter fighter(const FighterOptions& o) {
    Object& root = *world.create(o.name);
    root.setPosition({o.at.x, o.at.y, 0});
    auto& stats = root.add<Stats>();
    stats.hp = stats.maxHp = o.hp;
    root.add<engine::AudioSource>();
    Object& body = *world.create("_BodyMain", root.ref());
    body.setTag("Hero");
    auto& control = body.add<Controll>();
    control.bot = o.bot;
    auto& rb = body.add<Rigidbody2D>();
    rb.setDrag(0);
    body.add<engine::Collider2D>().shape = "circle";
    body.add<engine::SpriteRenderer>();
    world.create("bashEffect", body.ref())->setActive(false);
    Object& display = *world.create(o.name + " bar");
    Object& row = *world.create("row", display.ref());
    Object& bar = *world.create("hpbar", row.ref());
    Fighter f{&root, &body, &stats, &control, &bar};
    if (o.limb) {
      Object& pivot = *world.create("shoulder", body.ref());
      pivot.setLocalPosition({0.5f, 0, 0});
      Object& limb = *world.create("arm", root.ref());
      limb.setPosition(pivot.position());
      limb.add<Rigidbody2D>().setMass(0.1f);
      auto& shape = limb.add<engine::Collider2D>();
      shape.size = {0.2f, 0.8f};
      shape.offset = {0, -0.4f};
      auto& hinge = limb.add<engine::HingeJoint2D>();
      hinge.connectedBody = body.ref();
      hinge.autoConnectedAnchor = true;
      limb.add<game::bodyPointFix>().pivot = pivot.ref();
      Object& head = *world.create("HEAD", root.ref());
      world.create("headSprite", head.ref())->add<engine::SpriteRenderer>();
      f.limb = &limb;
    }
    return f;
  }

  // The player's fighter "HERO" and one opponent, listed in the controller.
  struct Match {
    Fighter hero;
    Fighter enemy;
  };
  Match match() {
    FighterOptions h;
    h.name = "HERO";
    h.bot = false;
    Fighter hero = fighter(h);
    FighterOptions e;
    e.at = {10, 0};
    Fighter enemy = fighter(e);
    config->players = {hero.body->ref(), enemy.body->ref()};
    hero.stats->SetHpBar(hero.bar->ref());
    enemy.stats->SetHpBar(enemy.bar->ref());
    return {hero, enemy};
  }

  // A weapon hanging on body by its tether, held as a pick-up would leave it.
  Object& weapon(Object& body) {
    Object& w = *world.create("Stick");
    w.setPosition(body.position() + Vec3(0, 3, 0));
    w.add<Rigidbody2D>();
    auto& tether = w.add<engine::DistanceJoint2D>();
    tether.connectedBody = body.ref();
    tether.distance = 3;
    w.add<engine::LineRenderer>();
    w.add<game::WeaponMain>().SetPlayer(body.ref());
    body.require<Controll>().SetWeapon(w.ref());
    return w;
  }

  // A plain object carrying a CallProbe, as the scene objects reached by name.
  CallProbe& probe(const std::string& name) { return world.create(name)->add<CallProbe>(); }

  // One frame of exactly one physics step.
  void steps(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(engine::GameTime::kFixedStep);
  }
  Rigidbody2D& rb(const Object& o) { return o.require<Rigidbody2D>(); }
  // Every log line, for failure messages.
  std::string logText() const {
    std::string out;
    for (const engine::LogLine& l : log.lines()) out += l.text + "\n";
    return out;
  }
};

}  // namespace fighter_testing
