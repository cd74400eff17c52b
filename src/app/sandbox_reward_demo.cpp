#include "app/sandbox_reward_demo.h"

#include <string>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/host/ombrel_manager.h"

namespace app {

void SandboxRewardDemo::Ask() {
  game::OmbrelManager* ads = game::OmbrelManager::Instance(world());
  if (!ads) {
    world().log().info("Sandbox: no ad service in this scene");
    return;
  }
  // The service keeps the callback for the whole run, longer than this
  // scene: it finds the demo again by reference when the answer comes.
  ads->ShowReward(
      [self = object().ref()] {
        if (engine::Object* o = self.get())
          if (auto* demo = o->get<SandboxRewardDemo>()) demo->rewarded();
      },
      nullptr);
}

void SandboxRewardDemo::rewarded() {
  ++rewards;
  world().log().info("Sandbox: reward " + std::to_string(rewards) + " received");
  label->require<engine::TextLabel>().text = "Reward received!";
  if (engine::Object* o = counter.get())
    o->require<engine::TextLabel>().text = "Rewards: " + std::to_string(rewards);
}

void SandboxRewardDemo::describe(engine::TypeBuilder<SandboxRewardDemo>& b) {
  b.field("label", &SandboxRewardDemo::label).field("counter", &SandboxRewardDemo::counter);
  b.field("rewards", &SandboxRewardDemo::rewards).op("Ask", &SandboxRewardDemo::Ask);
}

}  // namespace app
