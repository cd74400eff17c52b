/*
 * Carries a stored play time on from run to run: start() loads it, update() adds to it and writes
 * it back at intervals.
 */
#include "game/fight/game_manager.h"

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/profile/keys.h"

namespace game {
namespace {
constexpr float kSaveEvery = 10;  // seconds of real time
}  // namespace

void GameManager::awake() {
  world().claimFirstInstance(*this);
}

void GameManager::start() {
  total_ = world().store().getInt(keys::kBigTimer);
  bigGameTimer = static_cast<float>(total_);
}

void GameManager::update() {
  engine::World& w = world();
  total_ += w.time().realDeltaTime;
  bigGameTimer = static_cast<float>(total_);
  // lastSave_ is still 0 on the first update, so a loaded total of 500 is written back at once and
  // the 10 s spacing counts from there.
  if (total_ - lastSave_ <= kSaveEvery) return;
  // Saturated, so a total beyond the range of int is stored as the limit and does not wrap.
  w.store().setInt(keys::kBigTimer, engine::saturatedInt(total_));
  lastSave_ = total_;
  bigGameTimerTemp = bigGameTimer;
}

void GameManager::describe(engine::TypeBuilder<GameManager>& b) {
  using G = GameManager;
  b.field("bigGameTimer", &G::bigGameTimer).field("bigGameTimerTemp", &G::bigGameTimerTemp);
  b.field("rateItDelay", &G::rateItDelay);
}

}  // namespace game
