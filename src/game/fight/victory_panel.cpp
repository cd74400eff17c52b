/*
 * Plays the panel as a one-way sequence kept in step, which runs from 0 to 3 and is not set back
 * here. awake hides the parts, then update adds frame time to timer and opens the stages in turn.
 * timer2 starts with the rewards stage and serves both as the background's alpha and as the
 * trigger for the contents.
 */
#include "game/fight/victory_panel.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/match_services.h"
#include "game/host/ombrel_manager.h"

namespace game {

namespace {

constexpr float kTitleAt = 1;         // seconds after the panel appears
constexpr float kRewardsAt = 4.1f;    // the rewards come back and their background fades in
constexpr float kContentsAt = 0.85f;  // background alpha at which the contents show
constexpr engine::Vec3 kAway{999, 999, 999};
constexpr int kBannerPosition = 7;

// The background's tint; its alpha grows with timer2.
constexpr engine::Color kDefeatTint{0.078f, 0, 0.032f, 0};
constexpr engine::Color kVictoryTint{0, 0, 0.08f, 0};

}  // namespace

void victoryMainPrefab::awake() {
  resurcesContain->setActive(false);
  // Moved out of view instead of switched off, so update only has to put it back at its parent's
  // origin.
  resurces->setPosition(kAway);
  textVictory->setActive(false);
}

void victoryMainPrefab::onEnable() {
  requireAdService(world()).ShowBanner(kBannerPosition);
}

void victoryMainPrefab::onDisable() {
  requireAdService(world()).HideBanner();
}

void victoryMainPrefab::update() {
  const float dt = world().deltaTime();
  timer += dt;
  if (timer > kTitleAt && step == 0) {
    step = 1;
    textVictory->setActive(true);
  }
  if (timer > kRewardsAt) {
    // The checks run in stage order, so one long frame can pass from step 0 to 2 without skipping
    // the title.
    if (step == 1) {
      step = 2;
      resurces->setLocalPosition({0, 0, 0});
    }
    timer2 += dt;
    engine::Color tint = defeat ? kDefeatTint : kVictoryTint;
    tint.a = timer2;
    resurcesBg->require<engine::SpriteRenderer>().color = tint;
  }
  // timer2 starts at about 4.1 s, so the contents show near 4.95 s.
  if (timer2 > kContentsAt && step == 2) {
    resurcesContain->setActive(true);
    step = 3;
  }
}

void victoryMainPrefab::describe(engine::TypeBuilder<victoryMainPrefab>& b) {
  using V = victoryMainPrefab;
  b.field("resurces", &V::resurces)
      .field("resurcesBg", &V::resurcesBg)
      .field("resurcesContain", &V::resurcesContain)
      .field("textVictory", &V::textVictory)
      .field("defeat", &V::defeat)
      .field("timer", &V::timer)
      .field("timer2", &V::timer2)
      .field("step", &V::step);
}

}  // namespace game
