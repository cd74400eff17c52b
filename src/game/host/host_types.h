#pragma once
// Registers the host services: the ad service, the outcome dispatcher and the
// pieces that stage rewarded offers (idempotent).
namespace game {

void registerHostTypes();

}  // namespace game
