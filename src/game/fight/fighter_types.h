#pragma once
// Registers the fighters' components: Stats, Controll, the skin catalogue
// SkinCollector and bodyPointFix (idempotent).
namespace game {
void registerFighterTypes();
}  // namespace game
