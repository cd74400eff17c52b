#pragma once
// Registers the profile's components: the weapon catalogue WeaponCollector
// (idempotent).
namespace game {

void registerProfileTypes();

}  // namespace game
