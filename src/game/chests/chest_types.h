#pragma once
// Registers the rewards that arrive as a small show: chests, the bonus offers
// after story victories, the in-fight weapon offer, and the daily and weekly
// rewards (idempotent).
namespace game {

void registerChestTypes();

}  // namespace game
