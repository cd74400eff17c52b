#pragma once
// Registers the weapon components: WeaponMain, OnWeapon, fireDamage,
// weaponRespawn and AdditionalStats (idempotent).
namespace game {
void registerWeaponTypes();
}  // namespace game
