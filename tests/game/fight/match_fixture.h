#pragma once
// A fight built from the real furniture (controls, pause menu, revive offer,
// panels) around stand-in fighters, with the engine modules a fight runs on:
// input with the app's hit test, the recording host, physics. The fight runs
// in a scene named "Fight"; scene loads are recorded, not built.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/world.h"
#include "engine/data/scene_catalog.h"
#include "engine/host/host_module.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/store/memory_store.h"
#include "game/fight/fight_types.h"
#include "game/fight/main_config.h"
#include "game/host/host_types.h"
#include "game/host/ombrel_manager.h"
#include "game/menus/menu.h"
#include "game/menus/menu_types.h"
#include "game/profile/profile_types.h"
#include "game/profile/weapon_collector.h"
#include "game/rewards/get_resources.h"
#include "game/rewards/reward_types.h"
#include "game/widgets/widget_types.h"

namespace match_testing {

// Accepts every scene name and builds an empty scene, keeping the names.
struct RecordedScenes : engine::SceneSource {
  std::vector<std::string> loaded;
  bool contains(const std::string&) const override { return true; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World&, const std::string& name) override { loaded.push_back(name); }
};

// Registers the engine's and the game's component types (idempotent).
inline void registerAll() {
  engine::registerPhysicsTypes();
  engine::registerRenderTypes();
  engine::registerInputTypes();
  engine::registerAudioTypes();
  game::registerProfileTypes();
  game::registerHostTypes();
  game::registerRewardTypes();
  game::registerMenuTypes();
  game::registerWidgetTypes();
  game::registerFightTypes();
}

struct FightEnv {
  // Modules and services outlive the world.
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::Input input;
  engine::PhysicsWorld physics;
  engine::RecordingHost host;
  engine::HostModule hostModule{host};
  engine::SceneCatalog catalog{TF_ASSET_DIR};
  RecordedScenes scenes;
  engine::World world;

  explicit FightEnv(uint64_t seed = 7);

  // The fight: furniture, camera, "HERO" and `opponents` stand-in fighters
  // (a "_BodyMain" with a bot Controll each), and "_MainConfig" with the
  // given MainConfig fields over the defaults (players = every "_BodyMain",
  // the real panel templates). extra objects join the scene's top level.
  game::MainConfig& build(const nlohmann::json& config = nlohmann::json::object(),
                          int opponents = 2, const nlohmann::json& extra = nlohmann::json::array());

  void frames(int n = 1, float seconds = 1.0f / 60.0f);
  // Runs 60 Hz frames for `seconds` of real time.
  void run(float seconds);
  // A touch beginning at the object's position, one frame, then lifted.
  void tap(const engine::Object& target);
  void tapAt(engine::Vec2 worldPoint);
  // An in-world button in view: a box collider (in the buttons' own
  // collision category) with that name and tag.
  engine::Object& button(const std::string& name, engine::Vec2 at,
                         const std::string& tag = "Button");

  int hostCalls(const std::string& method) const;
  engine::Object& mainCamera();
};

struct MatchTest : ::testing::Test, FightEnv {};

inline FightEnv::FightEnv(uint64_t seed) : world(store, clock, log, seed) {
  registerAll();
  world.addModule(input);
  world.addModule(hostModule);
  world.addModule(physics);
  // As the app wires it.
  input.setHitTest([this](engine::Vec2 p) { return physics.overlapPoint(p).object; });
  world.setSceneSource(&scenes);
  world.loadSceneNow("Fight");
  scenes.loaded.clear();
}

inline game::MainConfig& FightEnv::build(const nlohmann::json& config, int opponents,
                                         const nlohmann::json& extra) {
  auto fighter = [](const std::string& name) {
    return nlohmann::json{
        {"name", name},
        {"children",
         {{{"name", "_BodyMain"}, {"components", {{{"type", "Controll"}, {"bot", true}}}}}}}};
  };
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back(
      {{"template", "match/main_camera"}, {"set", {{"CameraMovement.hero", "HERO/_BodyMain"}}}});
  objects.push_back(fighter("HERO"));
  nlohmann::json players = nlohmann::json::array({"HERO/_BodyMain"});
  for (int i = 1; i <= opponents; ++i) {
    const std::string name = "Bot" + std::to_string(i);
    objects.push_back(fighter(name));
    players.push_back(name + "/_BodyMain");
  }
  nlohmann::json mainConfig = {{"type", "MainConfig"},
                               {"players", players},
                               {"victoryMainPrefab", {{"template", "match/victory_panel"}}},
                               {"defeatMainPrefab", {{"template", "match/defeat_panel"}}}};
  for (const auto& [key, value] : config.items()) mainConfig[key] = value;
  objects.push_back({{"name", "_MainConfig"}, {"components", {mainConfig}}});
  for (const nlohmann::json& o : extra) objects.push_back(o);
  engine::LoadResult result = catalog.buildObjectsFromJson(
      world, {{"include", {"fight/furniture"}}, {"objects", objects}}, "match fixture");
  EXPECT_TRUE(result.ok()) << result.text();
  return game::requireMainConfig(world);
}

inline void FightEnv::frames(int n, float seconds) {
  for (int i = 0; i < n; ++i) world.frame(seconds);
}

inline void FightEnv::run(float seconds) {
  frames(static_cast<int>(std::ceil(seconds * 60)));
}

inline void FightEnv::tapAt(engine::Vec2 worldPoint) {
  engine::Camera* camera = engine::Camera::findMain(world);
  ASSERT_NE(camera, nullptr);
  input.injectTouchBegin(camera->worldToScreen(worldPoint, input.screenSize()));
  frames();
  input.injectTouchEnd();
}

inline void FightEnv::tap(const engine::Object& target) {
  tapAt(target.position().xy());
}

inline engine::Object& FightEnv::button(const std::string& name, engine::Vec2 at,
                                        const std::string& tag) {
  engine::Object& b = *world.create(name);
  b.setTag(tag);
  b.setPosition({at.x, at.y, 0});
  auto& box = b.add<engine::Collider2D>();
  box.categoryBits = 0x8000;
  box.maskBits = 0;
  return b;
}

inline int FightEnv::hostCalls(const std::string& method) const {
  int n = 0;
  for (const auto& call : host.calls()) n += call.method == method;
  return n;
}

inline engine::Object& FightEnv::mainCamera() {
  return engine::Camera::findMain(world)->object();
}

}  // namespace match_testing
